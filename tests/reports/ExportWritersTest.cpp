// The report's export files, each read back by a reader no one here wrote (xml.etree, xlrd,
// html.parser, wmf2svg, the csv module; a small parser for RTF and plain text), through
// read_export.py beside this file.

#include "common/Error.h"
#include "reports/CsvWriter.h"
#include "reports/ExportFile.h"
#include "reports/GridHtmlExport.h"
#include "reports/ReportExport.h"
#include "reports/ReportTable.h"
#include "reports/TxtWriter.h"
#include "reports/WmfWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace fenmoor::report {
namespace {

// In millimetres. leftAt and rightAt add it to horizontal positions only; tops are used as given,
// so callers that mean a distance from the margin add kMargin themselves.
constexpr double kMargin = 12.7;

// The comma and quotes make CSV quote the field and double its quotes, while & and the angle
// brackets need escaping in XML and HTML.
const QString kAwkward = QStringLiteral("Rent, \"big\" & <co>");
// é is Latin-1, € and the en dash are only in Windows-1252, Ω in neither.
const QString kForeign = QStringLiteral("Caf\u00e9 \u20ac5 \u2013 \u03a9mega");

// The parameters run top before left, but the TextBox initializer starts with left, so keep the
// two orders apart when editing. Every box is 4.5 high, and clip is left at its default for
// callers to set.
TextBox text(double top, double left, double width, const QString& value, Align align,
             ReportFont font = {QStringLiteral("Arial"), 10, false}) {
    return {left, top, width, 4.5, value, align, font};
}
TextBox leftAt(double top, double left, const QString& value) {
    return text(top, kMargin + left, 30, value, Align::Left);
}
// Right-aligned: the text ends at `right`.
TextBox rightAt(double top, double right, const QString& value, double width = 24) {
    // With right = 117.21 and the default width, the box starts at 12.7 + 117.21 - 24 = 105.91 and
    // ends at 129.91. A different width moves only the left edge.
    return text(top, kMargin + right - width, width, value, Align::Right);
}

// The four positions are those of the captions in sampleReport, which is what lets a caption and
// its fields share a table column. An empty total still adds a box, so writers have to cope with a
// field that has no text.
void addLine(ReportPage& page, double top, const QString& date, const QString& name,
             const QString& amount, const QString& total) {
    page.texts.push_back(leftAt(top, 4.23, date));
    page.texts.push_back(leftAt(top, 38.10, name));
    page.texts.back().clip = true; // as the report's name field is: written whole, drawn cut off
    page.texts.push_back(rightAt(top, 117.21, amount));
    page.texts.push_back(rightAt(top, 165.63, total));
}

// Two pages shaped like the budget report: a title and captions on the first, detail lines, an
// entry without its running balance, the summary on the second, rules on both.
ReportDocument sampleReport() {
    ReportDocument doc;
    doc.title = QStringLiteral("Fenmoor Report");
    ReportPage first;
    first.texts.push_back(text(kMargin + 6.35, kMargin + 69.59, 50, doc.title, Align::Left,
                               {QStringLiteral("Arial"), 14, true}));
    first.texts.push_back(leftAt(kMargin + 19.31, 4.23, QStringLiteral("Date")));
    first.texts.push_back(leftAt(kMargin + 19.31, 38.10, QStringLiteral("Name")));
    first.texts.push_back(rightAt(kMargin + 19.31, 117.21, QStringLiteral("Amount")));
    first.texts.push_back(rightAt(kMargin + 19.31, 165.63, QStringLiteral("Total")));
    // A rule is given as its left end, right end, top and height. This one starts at 36.78,
    // between the captions at 32.01 and the first detail line at 39.95.
    first.rules.push_back({kMargin + 0.79, kMargin + 189.71, kMargin + 24.08, 2.38});
    double top = kMargin + 26.46 + 0.79;
    addLine(first, top, QStringLiteral("03/01/2024"), QStringLiteral("Beginning Balance"),
            QStringLiteral("$250.00"), QStringLiteral("$250.00"));
    // The increment inside the argument carries over to the next call, so the three detail lines
    // stand at 39.95, 46.04 and 52.13.
    addLine(first, top += 6.09, QStringLiteral("03/05/2024"), kAwkward, QStringLiteral("$1,500.00"),
            QStringLiteral("$1,750.00"));
    addLine(first, top += 6.09, QStringLiteral("03/09/2024"), kForeign, QStringLiteral("($45.10)"),
            QStringLiteral("$1,704.90"));
    first.rules.push_back({kMargin + 0.79, kMargin + 189.71, 279.4 - kMargin - 6.61 + 2.12, 2.38});

    ReportPage second;
    top = kMargin + 6.61 + 0.79;
    // The empty total becomes an empty last field in CSV, while expectedRows leaves it out of the
    // row.
    addLine(second, top, QStringLiteral("04/01/2024"), QStringLiteral("Salary"),
            QStringLiteral("$0.00"), QString());
    second.texts.push_back(
        rightAt(top + 6.09 + 2.91, 144.20, QStringLiteral("Ending Balance:"), 27));
    // The top repeats the label's expression exactly, because expectedRows puts two boxes in one
    // row only if their tops are equal as doubles.
    second.texts.push_back(rightAt(top + 6.09 + 2.91, 165.63, QStringLiteral("$1,704.90"), 21));
    second.rules.push_back({kMargin + 0.79, kMargin + 189.71, 279.4 - kMargin - 6.61 + 2.12, 2.38});
    doc.pages = {first, second};
    return doc;
}

// The report's lines as a reader should find them: page by page, top to bottom, the non-empty
// texts of a line left to right.
QList<QStringList> expectedRows(const ReportDocument& doc) {
    QList<QStringList> rows;
    for (const ReportPage& page : doc.pages) {
        // Sorted as a copy, since the document is const and its boxes are stored in the order they
        // were added, not in reading order.
        std::vector<TextBox> texts = page.texts;
        std::stable_sort(texts.begin(), texts.end(), [](const TextBox& a, const TextBox& b) {
            return a.top != b.top ? a.top < b.top : a.left < b.left;
        });
        // Starts below any top used here, so the first box opens a row. Being reset for each page,
        // it also keeps a line at the same height on the next page from joining the previous row.
        double top = -1;
        for (const TextBox& box : texts) {
            if (box.top != top) {
                rows.append(QStringList());
                top = box.top;
            }
            // The row has been opened by now, so a line holding nothing but empty texts would
            // still count as an empty row. The Salary line gives three texts: its date, its name
            // and $0.00.
            if (!box.text.isEmpty())
                rows.back().append(box.text);
        }
    }
    return rows;
}

struct ReadBack {
    QList<QStringList> rows;
    int pages = 0;
};

// Runs the format's reader on the file; a reader that refuses the file fails the test.
ReadBack readBack(const QString& format, const QString& path) {
    QProcess reader;
    // The script's path comes from a macro that must expand to a string literal. The script gets
    // the format word and one file path, even for a format that writes several files.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(FENMOOR_EXPORT_READER), format, path});
    reader.waitForFinished(300000);
    const QByteArray out = reader.readAllStandardOutput();
    // An EXPECT rather than an ASSERT, because gtest's fatal assertions cannot be used in a
    // function that returns a value. The function therefore carries on and returns whatever could
    // be parsed.
    EXPECT_EQ(reader.exitCode(), 0)
        << format.toStdString() << " reader refused " << path.toStdString() << ": "
        << reader.readAllStandardError().toStdString();
    ReadBack result;
    // Only standard output is parsed, so the script must print nothing there but one JSON object.
    // Output that is not JSON gives an empty object, hence no rows and 0 pages.
    const QJsonObject json = QJsonDocument::fromJson(out).object();
    for (const QJsonValue& row : json.value(QStringLiteral("rows")).toArray()) {
        QStringList texts;
        // toString gives an empty string for a JSON number or boolean, so the script has to
        // deliver each cell as a string.
        for (const QJsonValue& t : row.toArray())
            texts << t.toString();
        result.rows.append(texts);
    }
    result.pages = json.value(QStringLiteral("pages")).toInt();
    return result;
}

// Keeps the cell and row boundaries in the text, so {"a", "b"} becomes "a | b" and a text that
// slips into the neighbouring cell or row makes the comparison fail.
QString formatted(const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QStringLiteral(" | "));
    return lines.join(QLatin1Char('\n'));
}

struct FormatCase {
    ExportFormat format;
    // Serves as file suffix, as the format argument of the reader and as the test's name, so it
    // must be unique and hold only characters gtest accepts in names.
    const char* word;
    int pages;     // as the reader counts them: files, sheets or form feeds
    bool ansiOnly; // characters beyond Windows-1252 are lost ("?")
};

class EveryFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(EveryFormat, ReaderFindsEveryLabelAndFieldInOrder) {
    const FormatCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.") + QLatin1String(c.word));
    const ReportDocument doc = sampleReport();
    exportReport(doc, c.format, path);

    QList<QStringList> expected = expectedRows(doc);
    if (c.ansiOnly)
        for (QStringList& row : expected)
            for (QString& t : row) {
                // Goes by code point, not by UTF-16 unit, so a character stored as a surrogate
                // pair would become one question mark instead of two. In kForeign only the omega
                // is replaced, giving "?mega" at the end.
                QString ansi;
                for (char32_t ch : t.toUcs4())
                    ansi += inCp1252(ch) ? QString::fromUcs4(&ch, 1) : QStringLiteral("?");
                t = ansi;
            }
    const ReadBack read = readBack(QLatin1String(c.word), path);
    EXPECT_EQ(formatted(read.rows), formatted(expected));
    // The sample has two pages. WMF, TXT and RTF keep them apart and expect 2; in the other
    // formats they run on in one file or sheet and expect 1.
    EXPECT_EQ(read.pages, c.pages);
}

INSTANTIATE_TEST_SUITE_P(Report, EveryFormat,
                         ::testing::Values(FormatCase{ExportFormat::Xml, "xml", 1, false},
                                           FormatCase{ExportFormat::Xls, "xls", 1, false},
                                           FormatCase{ExportFormat::Htm, "htm", 1, false},
                                           FormatCase{ExportFormat::Wmf, "wmf", 2, true},
                                           FormatCase{ExportFormat::Csv, "csv", 1, false},
                                           FormatCase{ExportFormat::Txt, "txt", 2, false},
                                           FormatCase{ExportFormat::Rtf, "rtf", 2, false}),
                         [](const auto& info) { return std::string(info.param.word); });

TEST(ReportTable, ColumnsArePlacedByPositionAndCaptionsShareTheirFieldsColumns) {
    const ReportTable table = tabulate(sampleReport(), true);
    // Date, Name, the title, Amount, "Ending Balance:", Total.
    ASSERT_EQ(table.columns.size(), 6u);
    // An anchor is the edge a text is aligned to: the left edge for dates, names and the title,
    // the right edge for amounts and totals. "Ending Balance:" has a box starting at 117.20,
    // almost at the amounts' anchor, yet gets its own column because it ends at 144.20.
    const double anchors[] = {4.23, 38.10, 69.59, 117.21, 144.20, 165.63};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(table.columns[i].anchor, kMargin + anchors[i], 1e-9) << i;
    // Cells follow each other without overlapping.
    for (size_t i = 1; i < 6; ++i)
        EXPECT_DOUBLE_EQ(table.columns[i].left, table.columns[i - 1].right) << i;

    // Returns the column of the first cell with this text, or -1 if there is none. Look up only
    // texts that occur once: $250.00, for instance, stands in both the amount and the total
    // column.
    auto columnOf = [&](const QString& value) {
        for (const TableRow& row : table.rows)
            for (const TableCell& cell : row.cells)
                if (cell.text == value)
                    return cell.column;
        return -1;
    };
    EXPECT_EQ(columnOf(QStringLiteral("Amount")), columnOf(QStringLiteral("$1,500.00")));
    EXPECT_EQ(columnOf(QStringLiteral("Total")), columnOf(QStringLiteral("$1,750.00")));
    EXPECT_EQ(columnOf(QStringLiteral("Fenmoor Report")), 2);
    EXPECT_EQ(columnOf(QStringLiteral("Ending Balance:")), 4);

    // Title, captions, rule, three lines, rule; one line, summary, rule.
    ASSERT_EQ(table.rows.size(), 10u);
    const bool rules[] = {false, false, true, false, false, false, true, false, false, true};
    for (size_t i = 0; i < table.rows.size(); ++i)
        EXPECT_EQ(table.rows[i].isRule, rules[i]) << i;
    // Pages count from 0. Rows 0 to 6 belong to the first page, so row 7, the Salary line, is the
    // first of the second.
    EXPECT_EQ(table.rows[7].page, 1);
}

TEST(TxtExport, RightAlignedTextsEndInOneColumnAndPagesAreSeparated) {
    ReportDocument doc = sampleReport();
    // A name long enough to reach the amount's column moves the amount right, never over it.
    addLine(doc.pages[1], 200, QStringLiteral("04/02/2024"), QString(60, QLatin1Char('N')),
            QStringLiteral("$9.99"), QStringLiteral("$1.00"));
    // Decoded as UTF-8, the encoding that lets this format keep the omega that WMF loses.
    const QString out = QString::fromUtf8(txtBytes(doc));
    // One form feed for two pages: it stands between pages and does not follow the last one.
    EXPECT_EQ(out.count(QLatin1Char('\f')), 1);

    const QStringList lines = out.split(QLatin1Char('\n'));
    // Gives the first line containing the value, so a value should be one that no earlier line
    // contains.
    auto lineWith = [&](const QString& value) {
        for (const QString& line : lines)
            if (line.contains(value))
                return line;
        return QString();
    };
    // The position just after the value's last character. Right-aligned texts of different
    // lengths, such as "Amount" and "$1,500.00", agree in this and not in where they start.
    auto endOf = [&](const QString& value) {
        return lineWith(value).indexOf(value) + value.size();
    };
    EXPECT_EQ(endOf(QStringLiteral("Amount")), endOf(QStringLiteral("$1,500.00")));
    EXPECT_EQ(endOf(QStringLiteral("Amount")), endOf(QStringLiteral("($45.10)")));
    EXPECT_EQ(endOf(QStringLiteral("Total")), endOf(QStringLiteral("$1,750.00")));
    EXPECT_EQ(lineWith(QStringLiteral("Date")).indexOf(QStringLiteral("Date")),
              lineWith(QStringLiteral("03/01/2024")).indexOf(QStringLiteral("03/01/2024")));
    // The name box has clip set, yet all 60 letters must be written: clipping concerns drawing
    // only. Two spaces then separate the name from the displaced amount.
    EXPECT_TRUE(lineWith(QStringLiteral("NNNN"))
                    .contains(QString(60, QLatin1Char('N')) + QStringLiteral("  $9.99")));
    // Rules are drawn, between the captions and the first line.
    const qsizetype captions = lines.indexOf(lineWith(QStringLiteral("Date")));
    // value() returns an empty string past the end of the list, so a missing rule fails the check
    // without an invalid access. Trimming allows for an indent before the dashes.
    EXPECT_TRUE(lines.value(captions + 1).trimmed().startsWith(QStringLiteral("-----")));
}

TEST(CsvExport, EveryRecordHasAFieldPerColumnAndQuotesOnlyWhereNeeded) {
    const QByteArray out = csvBytes(sampleReport());
    // Records end in CR LF, so splitting at the line feed leaves a carriage return on each one,
    // which is why the expected records end in \r.
    const QList<QByteArray> records = out.split('\n');
    EXPECT_TRUE(out.endsWith("\r\n"));
    // Six columns make five separators. The empty third and fifth fields are the columns of the
    // title and of "Ending Balance:", which this line does not use. $0.00 further down stays
    // unquoted because it has no comma.
    EXPECT_TRUE(records.contains(
        QByteArray("03/05/2024,\"Rent, \"\"big\"\" & <co>\",,\"$1,500.00\",,\"$1,750.00\"\r")));
    EXPECT_TRUE(records.contains(QByteArray(",,,,Ending Balance:,\"$1,704.90\"\r")));
    EXPECT_TRUE(records.contains(QByteArray("04/01/2024,Salary,,$0.00,,\r")));
}

TEST(SpreadsheetExport, AReportLongerThanASheetGoesOnInFurtherSheets) {
    ReportDocument doc;
    doc.title = QStringLiteral("Fenmoor Report");
    // An XLS sheet holds 65536 rows, so 70000 lines fill one sheet and put 4464 on a second. They
    // all sit on a single report page, so the second sheet can come only from the row limit and
    // not from a page break.
    constexpr int kLines = 70000;
    ReportPage page;
    for (int i = 0; i < kLines; ++i)
        addLine(page, 20 + i * 0.1, QStringLiteral("line %1").arg(i),
                QStringLiteral("a name of thirty-five characters...."), QStringLiteral("$1,234.56"),
                QStringLiteral("$7,890.12"));
    doc.pages.push_back(page);

    QTemporaryDir dir;
    for (const char* word : {"xls", "xml"}) {
        const QString path = dir.filePath(QStringLiteral("long.") + QLatin1String(word));
        exportReport(doc, *exportFormatFromWord(QLatin1String(word)), path);
        if (QLatin1String(word) == QLatin1String("xls")) { // large enough to need extra FAT lists
            // The header of a compound file lists 109 FAT sectors, each with 128 entries for
            // sectors of 512 bytes, which covers 7,143,424 bytes. The check keeps the sample above
            // that size: fewer lines or shorter texts could leave the extra lists untested.
            EXPECT_GT(QFileInfo(path).size(), 109 * 128 * 512);
        }
        const ReadBack read = readBack(QLatin1String(word), path);
        EXPECT_EQ(read.pages, 2) << word;
        // Must stop the test on a mismatch, as the fixed indexes below would otherwise run past
        // the end of the list.
        ASSERT_EQ(read.rows.size(), kLines) << word;
        EXPECT_EQ(read.rows[65535].value(0), QStringLiteral("line 65535")) << word;
        EXPECT_EQ(read.rows[65536].value(0), QStringLiteral("line 65536")) << word;
        EXPECT_EQ(read.rows.back().value(3), QStringLiteral("$7,890.12")) << word;
    }
}

TEST(WmfExport, LaterPagesGoToNumberedFiles) {
    // The page index counts from 0 and the number in the name from 1, so index 11 gives _12, while
    // index 0 keeps the path unchanged. The number goes before the last suffix, whose case is
    // kept, or at the end if there is no suffix.
    const struct {
        const char* path;
        int page;
        const char* expected;
    } cases[] = {
        {"/tmp/out/budget.wmf", 0, "/tmp/out/budget.wmf"},
        {"/tmp/out/budget.wmf", 1, "/tmp/out/budget_2.wmf"},
        {"/tmp/out/budget.wmf", 11, "/tmp/out/budget_12.wmf"},
        {"/tmp/out/budget", 2, "/tmp/out/budget_3"},
        {"/tmp/out.d/my.budget.WMF", 1, "/tmp/out.d/my.budget_2.WMF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wmfPagePath(QLatin1String(c.path), c.page), QLatin1String(c.expected))
            << c.path << " " << c.page;
}

TEST(WmfExport, EachPageIsAPlaceableMetafileWithAValidHeader) {
    for (const QByteArray& page : wmfPages(sampleReport())) {
        // The placeable header takes 22 bytes and the metafile header after it 18. Beyond 40
        // bytes, all the fixed offsets read below are in range.
        ASSERT_GT(page.size(), 40);
        // Reads a little-endian 16-bit word at a byte offset. The casts to quint8 come first
        // because a plain char may be signed, and a byte such as 0xD7 would then fill the upper
        // bits with ones.
        const auto word = [&](int at) {
            return quint16(quint8(page[at]) | quint8(page[at + 1]) << 8);
        };
        EXPECT_EQ(word(0) | quint32(word(2)) << 16, 0x9AC6CDD7u);
        // The checksum is the XOR of the ten words before it, bytes 0 to 19, and is stored at byte
        // 20.
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= word(i);
        EXPECT_EQ(word(20), checksum);
        EXPECT_EQ(word(22), 1);      // a memory metafile...
        EXPECT_EQ(word(26), 0x0300); // ...of Windows 3.0, not an enhanced one
        // The metafile header gives its size in 16-bit words and does not count the 22-byte
        // placeable header, hence the doubling and the subtraction.
        const quint32 words = word(28) | quint32(word(30)) << 16;
        EXPECT_EQ(words * 2, quint32(page.size() - 22));
        // A record of three words with function number 0. The length 6 has to be passed, since the
        // literal contains zero bytes and would otherwise end at the first of them.
        EXPECT_EQ(page.right(6), QByteArray("\x03\x00\x00\x00\x00\x00", 6)); // the end record
    }
}

TEST(ReportExport, AFileThatCannotBeCreatedIsAnErrorNamingIt) {
    QTemporaryDir dir;
    // The folder "missing" is never created, so no writer can create its file there.
    const QString path = dir.filePath(QStringLiteral("missing/report.out"));
    // The PDF writer has tests of its own.
    for (const char* word : {"xml", "xls", "htm", "wmf", "csv", "txt", "rtf"}) {
        try {
            exportReport(sampleReport(), *exportFormatFromWord(QLatin1String(word)), path);
            // Records the failure and goes on, so one format that fails to throw does not hide the
            // result of the others.
            ADD_FAILURE() << word << ": no error";
        } catch (const Error& e) {
            // The message shows the path with the platform's separators, so the path is converted
            // before the search; on Windows the slashes become backslashes.
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path)))
                << word << ": " << e.message().toStdString();
        }
    }
    // After all seven attempts the folder must still be empty: a failed export neither creates the
    // missing folder nor leaves a partial file beside it.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(ReportExport, FilterEntriesAndWordsNameTheFormatsInTheDialogsOrder) {
    // Qt's file dialogs take their filters as one string separated by ";;". The position of an
    // entry is the index given to exportFormatFromFilterIndex, so reordering the entries means
    // changing that mapping too.
    const QStringList filters = reportExportFilter().split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 8);
    EXPECT_EQ(filters[0], QStringLiteral("Adobe Document (*.PDF)"));
    EXPECT_EQ(filters[6], QStringLiteral("Text File (*.TXT)"));
    const ExportFormat order[] = {ExportFormat::Pdf, ExportFormat::Xml, ExportFormat::Xls,
                                  ExportFormat::Htm, ExportFormat::Wmf, ExportFormat::Csv,
                                  ExportFormat::Txt, ExportFormat::Rtf};
    // The mixed case is deliberate in effect: words are matched without regard to case. They must
    // still match in full, as "html" below finds nothing.
    const char* words[] = {"pdf", "XML", "xls", "Htm", "wmf", "csv", "txt", "rtf"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(exportFormatFromFilterIndex(i), order[i]) << i;
        EXPECT_EQ(exportFormatFromWord(QLatin1String(words[i])), order[i]) << words[i];
    }
    EXPECT_EQ(exportFormatFromFilterIndex(8), std::nullopt);
    EXPECT_EQ(exportFormatFromFilterIndex(-1), std::nullopt);
    EXPECT_EQ(exportFormatFromWord(QStringLiteral("html")), std::nullopt);
}

TEST(GridHtmlExport, TableHasTheGridsColumnsInItsOrderAHeaderRowAndAlternatingRows) {
    QStandardItemModel model(3, 4);
    const QStringList titles = {QStringLiteral("Date"), QStringLiteral("Name"),
                                QStringLiteral("Amount"), QStringLiteral("Total")};
    model.setHorizontalHeaderLabels(titles);
    const QStringList names = {QStringLiteral("Beginning Balance"), kAwkward, kForeign};
    for (int row = 0; row < 3; ++row) {
        // The model takes ownership of each item passed to setItem, so nothing here is deleted by
        // hand.
        model.setItem(row, 0, new QStandardItem(QStringLiteral("03/0%1/2024").arg(row + 1)));
        model.setItem(row, 1, new QStandardItem(names[row]));
        auto* amount = new QStandardItem(QStringLiteral("$%1.00").arg(row * 100));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model.setItem(row, 2, amount);
        model.setItem(row, 3, new QStandardItem(row == 2 ? QString() : QStringLiteral("$1.00")));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ledger.htm"));
    // As a user left the grid: Name first, Date second, Total hidden.
    writeGridHtml(model, {1, 0, 2}, QStringLiteral("Home"), path);

    const ReadBack read = readBack(QStringLiteral("htm"), path);
    // The column list holds model indexes in display order: {1, 0, 2} puts Name before Date and,
    // by leaving out 3, drops Total. The header row comes back as the first row.
    EXPECT_EQ(formatted(read.rows),
              formatted({{QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Amount")},
                         {names[0], QStringLiteral("03/01/2024"), QStringLiteral("$0.00")},
                         {names[1], QStringLiteral("03/02/2024"), QStringLiteral("$100.00")},
                         {names[2], QStringLiteral("03/03/2024"), QStringLiteral("$200.00")}}));

    // The parsed rows carry only text, so borders, colours and alignment are checked in the file's
    // own markup.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<table border=\"1\"")));
    EXPECT_EQ(html.count(QStringLiteral("<th>")), 3);
    QStringList colours;
    // Matches only rows whose first cell is a <td>, which keeps the header row out of the colour
    // count.
    const QRegularExpression row(QStringLiteral("<tr bgcolor=\"(#\\w+)\"><td"));
    for (auto m = row.globalMatch(html); m.hasNext();)
        colours << m.next().captured(1);
    ASSERT_EQ(colours.size(), 3);
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_EQ(colours[0], colours[2]);
    // The alignment comes from the model's item. Its vertical flag must not keep the right
    // alignment from being recognised.
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">$100.00</td>")));
}

} // namespace
} // namespace fenmoor::report
