/*
 * Drives the report preview window through its buttons, keys and prompts and compares what a user
 * would see with expected values. All tests but the last two lay out a made-up report of a known
 * number of entries, open a ReportPreview on it, click or type, and read back the page, zoom,
 * scroll bars, stored settings or written file. Prompts are answered by a ScriptedPrompts object
 * that is set up before the click that raises them. Printed and exported PDFs are read back as
 * text with pdftotext, which must be installed. The last two tests open the preview from the main
 * window instead.
 */
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "common/Settings.h"
#include "engine/Schedule.h"
#include "preview/PreviewPage.h"
#include "preview/ReportPreview.h"
#include "reports/BudgetReport.h"
#include "shell/MainWindow.h"
#include "support/BudgetFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// A report of `count` detail lines named "Entry 1" ... : 36 on page 1, 39 on each later page.
report::ReportDocument reportOf(int count) {
    // 100 entries put 36 on page 1 and 39 on page 2, which leaves 25 for page 3; page 2 then
    // begins with Entry37 and page 3 with Entry76.
    std::vector<report::ReportRow> rows;
    // The day stays within 01 to 28: entry 1 is dated 03/02/2024, entry 27 is dated 03/28/2024,
    // and entry 28 wraps to 03/01/2024. The name has no blank before its number, because
    // firstEntries looks for it that way.
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("03/%1/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Entry%1").arg(i), QStringLiteral("$%1.00").arg(i),
                        QStringLiteral("$%1.00").arg(i * 10)});
    return report::layOutBudgetReport(rows);
}

QToolButton* button(QWidget* preview, const QString& name) {
    return child<QToolButton>(preview, name);
}

QString pageText(QWidget* preview) {
    return child<QLabel>(preview, QStringLiteral("StatusPanel2"))->text();
}

// "page prior next": the current page and whether Previous and Next are enabled ("+" or "-").
QString state(ReportPreview& preview) {
    // Page 2 with both buttons enabled gives "2 ++". The number comes from the preview and the
    // signs from the buttons, so the string can show the two disagreeing, which the tests of the
    // paging keys count on.
    return QStringLiteral("%1 %2%3")
        .arg(preview.currentPage())
        .arg(button(&preview, "btnPrior")->isEnabled() ? '+' : '-')
        .arg(button(&preview, "btnNext")->isEnabled() ? '+' : '-');
}

// The pages of a PDF as pdftotext reads them.
QStringList pdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    // A program that does not start, takes longer than 30 seconds or exits with an error yields
    // one marker string. It contains no entry name, so the comparison that follows fails instead
    // of passing on no output.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {QStringLiteral("pdftotext failed")};
    // pdftotext ends each page with a form feed, so two pages read as "A\fB\f" split into A, B and
    // an empty piece. Just that last piece is dropped; a blank page in the middle keeps its place.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Which "EntryN" begins each page ("title" for the first page's title).
QStringList firstEntries(const QStringList& pages) {
    QStringList firsts;
    static const QRegularExpression entry(QStringLiteral("Entry\\d+"));
    // The match takes the first entry in reading order with all its digits, so Entry37 is not cut
    // to Entry3. A page without an entry adds an empty string, which keeps the list as long as the
    // page count.
    for (const QString& page : pages)
        firsts << entry.match(page).captured();
    return firsts;
}

// Answers the print dialog as the user would, on the printer the dialog shows, and hands every
// prompt on to the script.
class PrintDialogUser final : public ui::Responder {
public:
    PrintDialogUser(ScriptedPrompts& script, std::function<void(QPrinter&)> choose)
        : script_(script), choose_(std::move(choose)) {
        // Takes the place of the script as the receiver of prompts, so it must be created after
        // the ScriptedPrompts it wraps and before the click that prompts.
        ui::setResponder(this);
    }
    // Puts the script back in charge. The script must outlive this object, which the tests get by
    // declaring it first, since locals are destroyed in reverse order.
    ~PrintDialogUser() override { ui::setResponder(&script_); }

    ui::PromptAnswer answer(const ui::Prompt& prompt) override {
        if (prompt.kind == ui::Prompt::Kind::Print && prompt.printer) {
            QPrinter& printer = *prompt.printer;
            // Recorded before choose_ changes the printer, so preset holds what the dialog would
            // have offered, for example "1-3 x1 uncollated Letter portrait".
            preset =
                QStringLiteral("%1-%2 x%3 %4 %5 %6")
                    .arg(printer.fromPage())
                    .arg(printer.toPage())
                    .arg(printer.copyCount())
                    .arg(printer.collateCopies() ? "collated" : "uncollated")
                    .arg(printer.pageLayout().pageSize().id() == QPageSize::Letter ? "Letter"
                                                                                   : "other")
                    .arg(printer.pageLayout().orientation() == QPageLayout::Portrait ? "portrait"
                                                                                     : "landscape");
            choose_(printer);
        }
        return script_.answer(prompt);
    }
    QString preset;

private:
    ScriptedPrompts& script_;
    std::function<void(QPrinter&)> choose_;
};

} // namespace

// Qt Test runs the private slots as tests, except init, which it calls before each of them. A slot
// ending in _data runs first and fills the table for the slot it is named after. Q_OBJECT in a
// .cpp file needs the .moc include at the end.
class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row too. The preview stores its size in these settings, so without the
    // clearing a row that leaves 900 by 700 behind would upset the tests that expect 800 by 600.
    void init() { openSettings()->clear(); }

    void opensOnPageOneFittedToThePageWidth() {
        ReportPreview preview(reportOf(100));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        QCOMPARE(preview.windowTitle(), QStringLiteral("Fenmoor Report"));
        QCOMPARE(preview.size(), QSize(800, 600));
        QCOMPARE(pageText(&preview), QStringLiteral(" Page 1 of 3"));
        QCOMPARE(state(preview), QStringLiteral("1 -+"));
        // The page's whole width shows: no horizontal scrolling, and not much room to spare.
        auto* area = child<PreviewPage>(&preview, "QRPreview");
        QCOMPARE(area->zoom(), area->pageWidthZoom());
        // A range of zero means the page is no wider than the viewport; the next check sets the
        // lower limit, for example more than 702 pixels for a viewport of 780.
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QVERIFY(area->widget()->width() > area->viewport()->width() * 9 / 10);
        QVERIFY(area->verticalScrollBar()->maximum() > 0);

        QCOMPARE(child<QToolBar>(&preview, "Panel1")->height(), 60);
        QStringList captions;
        for (const char* name : {"btnPrint", "btnExport", "btnFirst", "btnPrior", "btnNext",
                                 "btnLast", "btnZoomIn", "btnZoomOut", "btnClose"})
            captions << button(&preview, name)->text();
        QCOMPARE(captions, (QStringList{"Print", "Export", "First", "Previous", "Next", "Last",
                                        "Zoom In", "Zoom Out", "Close"}));
        QCOMPARE(button(&preview, "btnClose")->toolTip(), QStringLiteral("Close"));
        QCOMPARE(button(&preview, "btnClose")->statusTip(), QStringLiteral("Close Preview"));
        QCOMPARE(button(&preview, "btnFirst")->statusTip(), QStringLiteral("First Page"));
        QVERIFY(!button(&preview, "btnPrint")->icon().isNull());
        QVERIFY(!button(&preview, "btnZoomOut")->icon().isNull());
        QCOMPARE(child<QLabel>(&preview, "StatusPanel1")->text(), QString());
        QCOMPARE(child<QLabel>(&preview, "StatusPanel1")->width(), 200);
        QCOMPARE(child<QLabel>(&preview, "StatusPanel2")->width(), 200);
        QCOMPARE(child<QLabel>(&preview, "StatusPanel3")->width(), 50);
        QVERIFY(preview.findChild<QStatusBar*>("StatusBar"));
    }

    void buttonsPageThroughTheReport_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("next") << QStringList{"btnNext"} << "2 ++"
                              << " Page 2 of 3";
        QTest::newRow("next to the end") << QStringList{"btnNext", "btnNext"} << "3 +-"
                                         << " Page 3 of 3";
        // Last already disables Next, so the second click lands on a disabled button and must
        // change nothing. The row for Previous on page 1 tests the same at the other end.
        QTest::newRow("next on the last page") << QStringList{"btnLast", "btnNext"} << "3 +-"
                                               << " Page 3 of 3";
        QTest::newRow("previous on the first page") << QStringList{"btnPrior"} << "1 -+"
                                                    << " Page 1 of 3";
        QTest::newRow("last then previous") << QStringList{"btnLast", "btnPrior"} << "2 ++"
                                            << " Page 2 of 3";
        QTest::newRow("first") << QStringList{"btnLast", "btnFirst"} << "1 -+"
                               << " Page 1 of 3";
    }

    void buttonsPageThroughTheReport() {
        QFETCH(QStringList, clicks);
        ReportPreview preview(reportOf(100));
        preview.show();
        for (const QString& name : clicks)
            QTest::mouseClick(button(&preview, name), Qt::LeftButton);
        QTEST(state(preview), "state");
        QTEST(pageText(&preview), "text");
    }

    void aOnePageReportDisablesBothPagingButtons() {
        // Without rows the layout still yields one page. The window is not shown here, so these
        // checks also say that the constructor sets the page text and the button states.
        ReportPreview preview(reportOf(0));
        QCOMPARE(state(preview), QStringLiteral("1 --"));
        QCOMPARE(pageText(&preview), QStringLiteral(" Page 1 of 1"));
        QTest::mouseClick(button(&preview, "btnNext"), Qt::LeftButton);
        QTest::mouseClick(button(&preview, "btnLast"), Qt::LeftButton);
        QCOMPARE(state(preview), QStringLiteral("1 --"));
    }

    void keysPageButLeaveTheButtonsAsTheyWere_data() {
        QTest::addColumn<QList<int>>("keys"); // key codes, with modifiers or'ed in
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        const int ctrl = int(Qt::ControlModifier);
        // Each expected state keeps the signs "-+" from page 1: paging by key moves the page but
        // does not refresh the buttons, so page 2 reads "2 -+" where the Next button would give "2
        // ++".
        QTest::newRow("page down") << QList<int>{Qt::Key_PageDown} << "2 -+"
                                   << " Page 2 of 3";
        QTest::newRow("page down past the end")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown} << "3 -+"
            << " Page 3 of 3";
        QTest::newRow("page up on page 1") << QList<int>{Qt::Key_PageUp} << "1 -+"
                                           << " Page 1 of 3";
        QTest::newRow("end") << QList<int>{Qt::Key_End} << "3 -+"
                             << " Page 3 of 3";
        QTest::newRow("ctrl+page down") << QList<int>{ctrl | Qt::Key_PageDown} << "3 -+"
                                        << " Page 3 of 3";
        QTest::newRow("end, page up") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << "2 -+"
                                      << " Page 2 of 3";
        QTest::newRow("end, home") << QList<int>{Qt::Key_End, Qt::Key_Home} << "1 -+"
                                   << " Page 1 of 3";
        QTest::newRow("end, ctrl+page up")
            << QList<int>{Qt::Key_End, ctrl | Qt::Key_PageUp} << "1 -+"
            << " Page 1 of 3";
    }

    void keysPageButLeaveTheButtonsAsTheyWere() {
        QFETCH(QList<int>, keys);
        ReportPreview preview(reportOf(100));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // The page area has the focus and would scroll on these keys; the window sees them first.
        auto* area = child<PreviewPage>(&preview, "QRPreview");
        // Undoes the or'ing of the data rows, which works because key codes and modifier bits do
        // not overlap: Ctrl+Page Down is 0x05000017, which splits into key 0x01000017 and modifier
        // 0x04000000.
        for (int key : keys)
            QTest::keyClick(area, Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
                            Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
        QTEST(state(preview), "state");
        QTEST(pageText(&preview), "text");
        QCOMPARE(area->verticalScrollBar()->value(), 0);
    }

    void arrowKeysMoveTheScrollBarsByOneStep() {
        ReportPreview preview(reportOf(10));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* area = child<PreviewPage>(&preview, "QRPreview");
        for (int i = 0; i < 5; ++i)
            preview.zoomIn();
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        QVERIFY(across->maximum() > 0);
        // Sent to a button, not to the page area, to show that an arrow key scrolls the page when
        // it arrives at another widget of the window too.
        QTest::keyClick(button(&preview, "btnZoomIn"), Qt::Key_Right);
        QTest::keyClick(area, Qt::Key_Down);
        QTest::keyClick(area, Qt::Key_Down);
        QCOMPARE(across->value(), across->singleStep());
        QCOMPARE(down->value(), 2 * down->singleStep());
        QTest::keyClick(area, Qt::Key_Left);
        QTest::keyClick(area, Qt::Key_Up);
        QCOMPARE(across->value(), 0);
        QCOMPARE(down->value(), down->singleStep());
        QCOMPARE(preview.currentPage(), 1);
    }

    void zoomStepsByTenAndStopsAtTenPercent() {
        ReportPreview preview(reportOf(10));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* area = child<PreviewPage>(&preview, "QRPreview");
        const int start = preview.zoom();
        const int startWidth = area->widget()->width();

        QTest::mouseClick(button(&preview, "btnZoomIn"), Qt::LeftButton);
        QCOMPARE(preview.zoom(), start + 10);
        QVERIFY(area->widget()->width() > startWidth);
        QTest::mouseClick(button(&preview, "btnZoomOut"), Qt::LeftButton);
        QCOMPARE(preview.zoom(), start);

        // Down in steps of ten while above ten; the last step leaves 10 or less.
        for (int i = 0; i < 30; ++i)
            QTest::mouseClick(button(&preview, "btnZoomOut"), Qt::LeftButton);
        // Starting at 94, the clicks give 84, 74 and so on to 14 and 4, where zooming out stops,
        // and 94 % 10 is 4. Starting at 90 they stop at 10, so a remainder of 0 needs its own
        // case. Thirty clicks are enough for a start of up to 310.
        const int floor = start % 10 == 0 ? 10 : start % 10;
        QCOMPARE(preview.zoom(), floor);
        QVERIFY(area->widget()->width() < startWidth / 5);
        // Zoom In adds ten points from there too.
        QTest::mouseClick(button(&preview, "btnZoomIn"), Qt::LeftButton);
        QCOMPARE(preview.zoom(), floor + 10);
    }

    void theWindowSizeIsRememberedBetweenRuns_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close button") << false;
        QTest::newRow("Escape key") << true;
    }

    void theWindowSizeIsRememberedBetweenRuns() {
        QFETCH(bool, escape);
        {
            ReportPreview preview(reportOf(1));
            QCOMPARE(preview.size(), QSize(800, 600));
            preview.show();
            preview.resize(900, 700);
            if (escape)
                QTest::keyClick(&preview, Qt::Key_Escape);
            else
                QTest::mouseClick(button(&preview, "btnClose"), Qt::LeftButton);
            QVERIFY(!preview.isVisible());
        }
        {
            // Read after the block above has closed and destroyed the preview. The sizes are
            // compared as text, because a settings file may hand numbers back as strings.
            const std::unique_ptr<QSettings> settings = openSettings();
            QCOMPARE(settings->value("Settings/Preview Width").toString(), QStringLiteral("900"));
            QCOMPARE(settings->value("Settings/Preview Height").toString(), QStringLiteral("700"));
        }
        ReportPreview again(reportOf(1));
        QCOMPARE(again.size(), QSize(900, 700));
    }

    void unreadableStoredSizesFallBackToTheDefaults() {
        {
            // The block ends before the preview is built, so the QSettings object is destroyed,
            // and its values written, by then. One value is no number and the other is a number
            // below zero; both must give way to the default.
            const std::unique_ptr<QSettings> settings = openSettings();
            settings->setValue("Settings/Preview Width", "wide");
            settings->setValue("Settings/Preview Height", "-5");
        }
        ReportPreview preview(reportOf(1));
        QCOMPARE(preview.size(), QSize(800, 600));
    }

    void opensCentredOnItsOwner() {
        QWidget owner;
        owner.setGeometry(100, 80, 1000, 900);
        owner.show();
        ReportPreview preview(reportOf(1), &owner);
        // Within the pixel that halving an even size loses.
        const QPoint offset = preview.geometry().center() - owner.frameGeometry().center();
        // QRect::center rounds: an owner from x 100 with width 1000 has its centre at 599, not
        // 599.5. Two such roundings can differ by one pixel in each direction, which makes a total
        // of 2.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void exportWritesTheChosenTypeUnderTheNameAsTyped_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("text") << "Text File (*.TXT)" << QByteArray();
        QTest::newRow("pdf") << "Adobe Document (*.PDF)" << QByteArray("%PDF-");
        QTest::newRow("csv") << "Comma Separated File (*.CSV)" << QByteArray();
    }

    void exportWritesTheChosenTypeUnderTheNameAsTyped() {
        QFETCH(QString, filter);
        QFETCH(QByteArray, begins);
        QTemporaryDir dir;
        // The name has no extension, so the type can come only from the chosen filter, and an
        // extension added by the program would show up in the folder listing below.
        const QString path = dir.filePath(QStringLiteral("budget"));
        ScriptedPrompts prompts;
        prompts.expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Export Report"),
                       saveAnswer(path, filter));

        ReportPreview preview(reportOf(3));
        QTest::mouseClick(button(&preview, "btnExport"), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(prompts.asked().at(0).filters,
                 QStringLiteral("Adobe Document (*.PDF);;XML File (*.XML);;Excel File "
                                "(*.XLS);;HTML File (*.HTM);;Metafile (*.WMF);;Comma Separated "
                                "File (*.CSV);;Text File (*.TXT);;RTF File (*.RTF)"));
        // Exactly one file, named as typed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"budget"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.startsWith(begins));
        // Entry3 is the last of three rows, so its presence shows the rows were written to the
        // end. Text in a PDF is usually compressed and cannot be searched in the raw bytes, so
        // that branch goes through pdftotext.
        if (begins.isEmpty())
            QVERIFY2(content.contains("Entry3") && content.contains("Ending Balance"),
                     content.constData());
        else
            QVERIFY(pdfPages(path).join("").contains("Entry3"));
    }

    void aCancelledExportWritesNothing() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        // Expected without an answer, unlike the saveAnswer of the other export tests: this plays
        // the user who cancels.
        prompts.expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Export Report"));
        ReportPreview preview(reportOf(3));
        QTest::mouseClick(button(&preview, "btnExport"), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void anExportThatCannotBeWrittenShowsTheError() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        // The folder "missing" is not created, so opening the file must fail. The script expects
        // the error after the save dialog, which makes it prompt number 1 counting from 0.
        prompts.expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Export Report"),
                       saveAnswer(dir.filePath(QStringLiteral("missing/budget.txt")),
                                  QStringLiteral("Text File (*.TXT)")));
        prompts.expect(ScriptedPrompts::Kind::Error);
        ReportPreview preview(reportOf(3));
        QTest::mouseClick(button(&preview, "btnExport"), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(!prompts.asked().at(1).text.isEmpty());
    }

    void printPrintsTheChosenRangeWithCopiesAndCollation_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QStringList>("pages"); // the first entry on each printed page
        QTest::newRow("all pages")
            << 0 << 0 << 1 << false << QStringList{"Entry1", "Entry37", "Entry76"};
        QTest::newRow("pages 2 to 3") << 2 << 3 << 1 << false << QStringList{"Entry37", "Entry76"};
        // Collated copies repeat the range as a whole, pages 2, 3, 2, 3; the uncollated row
        // repeats each page before the next, 1, 1, 2, 2.
        QTest::newRow("two collated copies")
            << 2 << 3 << 2 << true << QStringList{"Entry37", "Entry76", "Entry37", "Entry76"};
        QTest::newRow("two uncollated copies")
            << 1 << 2 << 2 << false << QStringList{"Entry1", "Entry1", "Entry37", "Entry37"};
    }

    void printPrintsTheChosenRangeWithCopiesAndCollation() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("printed.pdf"));
        ScriptedPrompts prompts;
        prompts.expect(ScriptedPrompts::Kind::Print, QStringLiteral("Fenmoor Report"), yesAnswer());
        // Printing to a PDF needs no real printer and leaves a file to read back. The lambda holds
        // references to the locals above, which outlive user because they are declared before it.
        PrintDialogUser user(prompts, [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            // A from of 0 leaves the dialog's own range alone, which covers all three pages.
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            printer.setCopyCount(copies);
            printer.setCollateCopies(collate);
        });

        ReportPreview preview(reportOf(100));
        QTest::mouseClick(button(&preview, "btnPrint"), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        // The same for all rows, since it is recorded before the row's choices are applied. The
        // range 1-3 comes from the three pages that 100 entries fill.
        QCOMPARE(user.preset, QStringLiteral("1-3 x1 uncollated Letter portrait"));
        QTEST(firstEntries(pdfPages(output)), "pages");
    }

    void aCancelledPrintDialogPrintsNothing() {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("printed.pdf"));
        ScriptedPrompts prompts;
        prompts.expect(ScriptedPrompts::Kind::Print, QStringLiteral("Fenmoor Report"));
        // The output file is still set, so that a print started in spite of the cancel would land
        // where the last check looks.
        PrintDialogUser user(prompts, [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
        });
        ReportPreview preview(reportOf(100));
        QTest::mouseClick(button(&preview, "btnPrint"), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(!QFile::exists(output));
    }

    void thePreviewCommandShowsTheCurrentBudgetsLedger() {
        BudgetFixture data;
        data.budget(ymd(2024, 3, 1), ymd(2024, 12, 31), 1000, QStringLiteral("Home"));
        // Monthly from 15 March to 15 December makes ten rents of 850, so 1000 falls to 150 after
        // the first and to 1000 - 8500 = -7500 after the last.
        data.item(ItemKind::Expense, QStringLiteral("Rent"), ymd(2024, 3, 15), ymd(2024, 12, 15),
                  interval::kMonthly, 850);
        data.close();

        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window);
        child<QAction>(&window, "mi_ddmmyyyy")->trigger();

        QStringList seen;
        // Registered before the click, because a modal preview holds up the code that opened it
        // until it closes. The callback therefore collects the texts and closes the window itself;
        // without the click on btnClose the test would hang.
        whenModal(QStringLiteral("TQRStandardPreview"), [&seen](QWidget* dialog) {
            auto* preview = static_cast<ReportPreview*>(dialog);
            const report::ReportPage& page = preview->document().pages.at(0);
            for (const report::TextBox& box : page.texts)
                seen << box.text;
            // Title and page text go in last, so the final text box of the page, the ending
            // balance, sits third from the end.
            seen << preview->windowTitle() << pageText(preview);
            clickChild(dialog, QStringLiteral("btnClose"));
        });
        auto* preview = child<QAction>(&window, "miPreview");
        QVERIFY(preview->isEnabled());
        QCOMPARE(preview->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QTest::mouseClick(child<QToolButton>(&window, "btnPreview"), Qt::LeftButton);
        QTRY_VERIFY(!seen.isEmpty());
        QVERIFY2(seen.contains("01/03/2024") && seen.contains("15/03/2024") &&
                     seen.contains("Rent") && seen.contains("($850.00)") &&
                     seen.contains("$1,000.00") && seen.contains("$150.00"),
                 qPrintable(seen.join('|')));
        // The ending balance: 1000 less ten rents.
        QCOMPARE(seen.at(seen.size() - 3), QStringLiteral("($7,500.00)"));
        QCOMPARE(seen.at(seen.size() - 2), QStringLiteral("Fenmoor Report"));
        QCOMPARE(seen.last(), QStringLiteral(" Page 1 of 1"));
        // The report walked the ledger to its end: the ledger grid stands on the last entry.
        auto* ledger = child<QTableView>(&window, "BudgetGrid");
        QCOMPARE(ledger->currentIndex().row(), ledger->model()->rowCount() - 1);
        QCOMPARE(ledger->model()->rowCount(), 11);

        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    void withoutABudgetThePreviewShowsOneEmptyPage() {
        BudgetFixture data; // a store without budgets
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        QStringList seen;
        whenModal(QStringLiteral("TQRStandardPreview"), [&seen](QWidget* dialog) {
            auto* preview = static_cast<ReportPreview*>(dialog);
            for (const report::ReportPage& page : preview->document().pages)
                for (const report::TextBox& box : page.texts)
                    seen << box.text;
            seen << pageText(preview);
            clickChild(dialog, QStringLiteral("btnClose"));
        });
        child<QAction>(&window, "miPreview")->trigger();
        // The preview has been closed by the time the trigger returns, so seen is complete without
        // waiting. The whole list is compared in order, and a stray detail row would fail it.
        QCOMPARE(seen, (QStringList{"Fenmoor Report", "Date", "Name", "Amount", "Total",
                                    "Ending Balance:", "", " Page 1 of 1"}));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
};

FENMOOR_GUI_TEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
