// Writes the budget report as PDF and reads it back with poppler's tools, which no one here
// wrote: pdftotext -bbox for the words and where they stand, pdftoppm for the rules.

#include "common/Error.h"
#include "reports/BudgetReport.h"
#include "reports/PdfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace fenmoor::report {
namespace {

constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kMargin = 12.7;

struct Word {
    int page;
    double left, top, right, bottom; // mm from the paper's top-left corner
    QString text;
};

struct PdfText {
    std::vector<QSizeF> pageSizes; // mm
    std::vector<Word> words;

    std::vector<Word> find(const QString& text) const {
        std::vector<Word> found;
        for (const Word& w : words)
            if (w.text == text)
                found.push_back(w);
        return found;
    }
};

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

PdfText readPdf(const QString& path) {
    const QString html = QString::fromUtf8(run("pdftotext", {"-bbox", path, "-"}));
    PdfText result;
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            result.pageSizes.emplace_back(m.captured(1).toDouble() * kMmPerPoint,
                                          m.captured(2).toDouble() * kMmPerPoint);
            continue;
        }
        QString text = m.captured(7);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
        result.words.push_back(
            {int(result.pageSizes.size()), m.captured(3).toDouble() * kMmPerPoint,
             m.captured(4).toDouble() * kMmPerPoint, m.captured(5).toDouble() * kMmPerPoint,
             m.captured(6).toDouble() * kMmPerPoint, text});
    }
    return result;
}

// One page rendered in grey at ten pixels to the millimetre.
QImage renderPage(const QString& pdf, int page, const QString& folder) {
    const QString prefix = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    run("pdftoppm", {"-gray", "-r", "254", "-f", QString::number(page), "-l", QString::number(page),
                     "-singlefile", pdf, prefix});
    return QImage(prefix + ".pgm");
}

// The rows (in mm from the top) where a dark horizontal line runs across most of the page.
std::vector<double> ruleRows(const QImage& image) {
    std::vector<double> rows;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
        if (dark > image.width() * 8 / 10 && (rows.empty() || y / 10.0 - rows.back() > 0.5))
            rows.push_back(y / 10.0);
    }
    return rows;
}

std::vector<ReportRow> ledger(int count) {
    std::vector<ReportRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("03/%1/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Item%1").arg(i),
                        QLocale(QLocale::English, QLocale::UnitedStates)
                            .toCurrencyString(i * 1.25 - 40, QString(), 2),
                        QStringLiteral("$%L1.00").arg(i * 1000)});
    return rows;
}

class PdfReport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("report.pdf");
};

TEST_F(PdfReport, HoldsEveryRowAsTextOnLetterPages) {
    const std::vector<ReportRow> rows = ledger(80);
    writePdf(layOutBudgetReport(rows), path);
    const PdfText pdf = readPdf(path);

    ASSERT_EQ(pdf.pageSizes.size(), 3u);
    for (const QSizeF& size : pdf.pageSizes) {
        EXPECT_NEAR(size.width(), 215.9, 0.1);
        EXPECT_NEAR(size.height(), 279.4, 0.1);
    }
    // Rows 1-36 on page 1, 37-75 on page 2, the rest on page 3.
    for (int i = 0; i < int(rows.size()); ++i) {
        SCOPED_TRACE(rows[i].name.toStdString());
        const int page = i < 36 ? 1 : i < 75 ? 2 : 3;
        const auto name = pdf.find(rows[i].name);
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].page, page);
        // Each field stands on the same line as the name.
        for (const QString& field : {rows[i].date, rows[i].amount, rows[i].total}) {
            const auto words = pdf.find(field);
            const bool onLine = std::any_of(words.begin(), words.end(), [&](const Word& w) {
                return w.page == page && std::abs(w.top - name[0].top) < 0.1;
            });
            EXPECT_TRUE(onLine) << field.toStdString();
        }
    }
    const auto ending = pdf.find("Balance:");
    ASSERT_EQ(ending.size(), 1u);
    EXPECT_EQ(ending[0].page, 3);
    EXPECT_EQ(pdf.find("$80,000.00").size(), 2u); // the last row and the summary
}

TEST_F(PdfReport, PlacesTheBandsAtTheirMillimetres) {
    const std::vector<ReportRow> rows = ledger(40);
    writePdf(layOutBudgetReport(rows), path);
    const PdfText pdf = readPdf(path);

    // Glyph boxes differ from the layout boxes by the letters' side bearings and the font's
    // ascent; half a millimetre tells a misplaced band from that.
    constexpr double kSlack = 0.5;
    auto expectAt = [&](const QString& text, int page, double edge, bool rightAligned, double top) {
        SCOPED_TRACE(text.toStdString());
        const auto found = pdf.find(text);
        ASSERT_FALSE(found.empty());
        const Word& w = found.front();
        EXPECT_EQ(w.page, page);
        EXPECT_NEAR(rightAligned ? w.right : w.left, edge, kSlack);
        EXPECT_NEAR(w.top, top, kSlack);
    };
    // Title (14 pt) and captions of the first page's header.
    expectAt("Fenmoor", 1, kMargin + 69.59, false, kMargin + 6.35);
    expectAt("Date", 1, kMargin + 4.23, false, kMargin + 19.31);
    expectAt("Name", 1, kMargin + 38.10, false, kMargin + 19.31);
    expectAt("Amount", 1, kMargin + 117.21, true, kMargin + 19.31);
    expectAt("Total", 1, kMargin + 165.63, true, kMargin + 19.31);
    // The first and second detail lines of page 1, below its 26.46 mm header.
    for (int i = 0; i < 2; ++i) {
        const double top = kMargin + 26.46 + i * 6.09 + 0.79;
        expectAt(rows[i].date, 1, kMargin + 4.23, false, top);
        expectAt(rows[i].name, 1, kMargin + 38.10, false, top);
        expectAt(rows[i].amount, 1, kMargin + 117.21, true, top);
        expectAt(rows[i].total, 1, kMargin + 165.63, true, top);
    }
    // Page 2 starts right below its 6.61 mm header, and has no title or captions.
    expectAt(rows[36].name, 2, kMargin + 38.10, false, kMargin + 6.61 + 0.79);
    EXPECT_EQ(pdf.find("Fenmoor").size(), 1u);
    EXPECT_EQ(pdf.find("Amount").size(), 1u);
    // The summary after the fourth detail of page 2.
    const double summaryTop = kMargin + 6.61 + 4 * 6.09 + 2.91;
    expectAt("Balance:", 2, kMargin + 144.20, true, summaryTop);
    expectAt("Ending", 2, kMargin + 144.20 - 26, false, summaryTop); // roughly one label width
}

TEST_F(PdfReport, DrawsTheHeaderRuleOnPageOneAndTheFooterRuleOnEveryPage) {
    writePdf(layOutBudgetReport(ledger(40)), path);
    const double headerRule = kMargin + 24.08 + 2.38 / 2;
    const double footerRule = 279.4 - kMargin - 6.61 + 2.12 + 2.38 / 2;

    const std::vector<double> first = ruleRows(renderPage(path, 1, dir.path()));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0], headerRule, 0.3);
    EXPECT_NEAR(first[1], footerRule, 0.3);

    const QImage second = renderPage(path, 2, dir.path());
    const std::vector<double> later = ruleRows(second);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NEAR(later[0], footerRule, 0.3);
    // The rule runs from 0.79 to 189.71 mm inside the margins.
    const int y = int(later[0] * 10 + 0.5);
    int from = -1, to = -1;
    for (int x = 0; x < second.width(); ++x)
        if (qGray(second.pixel(x, y)) < 128) {
            if (from < 0)
                from = x;
            to = x;
        }
    EXPECT_NEAR(from / 10.0, kMargin + 0.79, 0.3);
    EXPECT_NEAR(to / 10.0, kMargin + 189.71, 0.3);
}

// A name too long for its column is drawn cut off where the column ends, so that it cannot run
// into the amount; the PDF still holds the whole name as text.
TEST_F(PdfReport, ALongNameStopsAtItsColumnButStaysWholeAsText) {
    const QString name = QString(35, QLatin1Char('W'));
    writePdf(layOutBudgetReport({{"03/01/2024", name, QString(), QString()}}), path);
    EXPECT_EQ(readPdf(path).find(name).size(), 1u);

    const QImage page = renderPage(path, 1, dir.path());
    ASSERT_FALSE(page.isNull());
    // The detail line's middle, from the name column's end to the amount column's right edge.
    const int y = int((kMargin + 26.46 + 0.79 + 2.25) * 10);
    int dark = 0;
    for (int x = int((kMargin + 38.10 + 54.5) * 10); x < int((kMargin + 117.21) * 10); ++x)
        dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_EQ(dark, 0);
    // The name itself is drawn up to there.
    int inColumn = 0;
    for (int x = int((kMargin + 38.10) * 10); x < int((kMargin + 38.10 + 54) * 10); ++x)
        inColumn += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(inColumn, 50);
}

TEST_F(PdfReport, AnEmptyLedgerIsOnePageWithTheEndingBalanceLabel) {
    writePdf(layOutBudgetReport({}), path);
    const PdfText pdf = readPdf(path);
    EXPECT_EQ(pdf.pageSizes.size(), 1u);
    QStringList words;
    for (const Word& w : pdf.words)
        words << w.text;
    EXPECT_EQ(words, (QStringList{"Fenmoor", "Report", "Date", "Name", "Amount", "Total", "Ending",
                                  "Balance:"}));
}

TEST_F(PdfReport, AFileThatCannotBeWrittenIsAnErrorWithTheFileSystemsText) {
    const QString missing = dir.filePath("no such folder/report.pdf");
    try {
        writePdf(layOutBudgetReport({}), missing);
        FAIL() << "no error";
    } catch (const Error& e) {
        // Named as the other export files name theirs, with the file system's reason.
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(missing))))
            << e.message().toStdString();
        EXPECT_GT(e.message().size(), QStringLiteral("Cannot create file \"%1\". ")
                                          .arg(QDir::toNativeSeparators(missing))
                                          .size());
    }
    EXPECT_FALSE(QFile::exists(missing));

    // A name that is taken by a folder cannot be written either, and the folder stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.pdf"));
    EXPECT_THROW(writePdf(layOutBudgetReport({}), dir.filePath("taken.pdf")), Error);
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.pdf")).isDir());
}

} // namespace
} // namespace fenmoor::report

int main(int argc, char** argv) {
    // Fonts for the PDF need a QGuiApplication; no screen is needed, also when the test list is
    // read at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
