/*
 * Runs the main window and the start-up code against budget folders built on disk, and checks what
 * the user sees and what is written to the settings. A typical test fills a BudgetFixture, closes
 * it, queues the expected questions in ScriptedPrompts, then builds a MainWindow on the same
 * folder and picks a budget through showChoosing. Prompts and dialogs have to be arranged before
 * the command that raises them, because such a command returns only after it has been answered.
 * Two tests go through startFenmoor instead, which may refuse to give a window at all. The
 * settings outlive a window, so they are the state the tests share, and they are emptied before
 * each one.
 */
#include "shell/MainWindow.h"

#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "common/Settings.h"
#include "document/Colours.h"
#include "engine/Password.h"
#include "shell/GridFont.h"
#include "shell/InstanceGuard.h"
#include "shell/StartUp.h"
#include "store/BudgetTable.h"
#include "store/Store.h"
#include "support/BudgetFixture.h"
#include "ui/Style.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// The arrows the sortable titles of an item grid show: U up, D down, - none.
QString arrows(QTableView* grid) {
    // QIcon has no equality operator, so the icons are compared by their pixels. Both reference
    // images and the header's image are rendered at 16 for the comparison to mean anything.
    const QImage up = ui::icon(QStringLiteral("sort-up")).pixmap(16).toImage();
    const QImage down = ui::icon(QStringLiteral("sort-down")).pixmap(16).toImage();
    QString shown;
    // Stops before section 5, the Total title, which takes clicks but does not sort.
    for (int section = 0; section < 5; ++section) {
        // A title without an arrow gives an invalid variant, which casts to an empty icon and then
        // to a null image. That matches neither reference and so yields the dash.
        const QImage image = qvariant_cast<QIcon>(grid->model()->headerData(section, Qt::Horizontal,
                                                                            Qt::DecorationRole))
                                 .pixmap(16)
                                 .toImage();
        shown += image == up     ? QLatin1Char('U')
                 : image == down ? QLatin1Char('D')
                                 : QLatin1Char('-');
    }
    return shown;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot whose name ends
// in _data is not a test of its own: it fills the table of rows with which the slot of the same
// name is then run, once for each row.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Called before each test and again before each data row. Without it the size, sort order or
    // font that one window wrote at exit would be the next window's starting state. The settings
    // object is a temporary, so its destructor writes the cleared state out at the end of this
    // statement.
    void init() { openSettings()->clear(); }

    // With the settings empty, each value checked here is one the program supplies itself. Other
    // tests rely on the same defaults, for instance when damaged settings fall back to them.
    void firstStartUsesTheDesignedSettings() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        // Declared before the window in these tests, so it is in place for prompts raised while
        // the window is being built, and is destroyed after the window.
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));

        QCOMPARE(window.size(), QSize(800, 600));
        QVERIFY(child<QAction>(&window, "mi_mmddyyyy")->isChecked());
        QVERIFY(!child<QAction>(&window, "mi_ddmmyyyy")->isChecked());
        // The arrow on the second title means that items are listed by begin date, earliest first.
        QCOMPARE(arrows(child<QTableView>(&window, "IncomeGrid")), QStringLiteral("-U---"));
        QCOMPARE(arrows(child<QTableView>(&window, "ExpenseGrid")), QStringLiteral("-U---"));
        const QFont font = child<QTableView>(&window, "BudgetGrid")->font();
        QCOMPARE(font.family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pointSize(), 10);
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Home"));
        QCOMPARE(child<QTabWidget>(&window, "PageControl1")->currentIndex(), 0);
        // The labels are compared as exact text, so the blank at the front and the five blanks in
        // the middle count.
        QCOMPARE(labelText(&window, "lblIncomeTotal"),
                 QStringLiteral(" Beginning Balance: $100.00     Total Income: $0.00"));
        QCOMPARE(labelText(&window, "lblExpenseTotal"),
                 QStringLiteral("Beginning Balance: $100.00     Total Expense: $0.00"));
        // With no items the ending balance is the beginning one: 100 + 0 - 0 = 100.
        QCOMPARE(labelText(&window, "lblBudgetTotal"), QStringLiteral("Ending Balance: $100.00"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Makes a full round trip: one window changes its state and exits, the stored text is
    // inspected, and a second window on the same folder must come up in that state. The first
    // window lives in its own block so that it is gone before the settings are read.
    void settingsAreWrittenAtExitAndRestoredAtStart() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 1, 5), ymd(2024, 1, 5),
                  QStringLiteral("Once"), 10);
        data.item(ItemKind::Income, QStringLiteral("Bonus"), ymd(2024, 1, 9), ymd(2024, 1, 9),
                  QStringLiteral("Once"), 20);
        data.close();
        const QString folder = data.folder();
        {
            ScriptedPrompts prompts;
            MainWindow window(folder, data.clock);
            showChoosing(window, QStringLiteral("Home"));
            window.resize(720, 560);
            child<QAction>(&window, "mi_ddmmyyyy")->trigger();
            auto* incomes = child<QTableView>(&window, "IncomeGrid");
            // The first click on the name title sorts ascending and the second reverses it, which
            // leaves the descending order that the stored text and the second window are checked
            // for.
            clickTitle(incomes, 0);
            clickTitle(incomes, 0);
            // Has to be queued before close(), since the question is asked, and must be answered,
            // inside that call.
            prompts.expectConfirm(kExitQuestion, true);
            QVERIFY(window.close());
            FENMOOR_VERIFY_PROMPTS(prompts);
        }
        {
            const std::unique_ptr<QSettings> settings = openSettings();
            QCOMPARE(settings->value("Settings/Width").toString(), QStringLiteral("720"));
            QCOMPARE(settings->value("Settings/Height").toString(), QStringLiteral("560"));
            QCOMPARE(settings->value("Settings/ShortDateFormat").toString(),
                     QStringLiteral("dd/mm/yyyy"));
            // The order is stored as a whole clause. The title clicked gives the first key and its
            // direction, and the amount, largest first, decides between items that are equal in
            // it.
            QCOMPARE(settings->value("Settings/IncomeSort").toString(),
                     QStringLiteral("ORDER BY Income.IncomeName DESC, Income.IncomeAmount DESC "
                                    "NOCASE"));
            // The expense grid was not clicked, yet its order is written as well, so the stored
            // settings are complete after the first exit.
            QCOMPARE(settings->value("Settings/ExpenseSort").toString(),
                     QStringLiteral("ORDER BY Expense.ExpenseBegin ASC, Expense.ExpenseAmount "
                                    "DESC NOCASE"));
            // The parts are family, charset, colour, points and bold. This is the designed font:
            // charset 1, colour 0, 10 points, not bold.
            QCOMPARE(settings->value("Font/Font").toString(), QStringLiteral("Tahoma,1,0,10,0"));
        }
        ScriptedPrompts prompts;
        MainWindow window(folder, data.clock);
        showChoosing(window, QStringLiteral("Home"));
        QCOMPARE(window.size(), QSize(720, 560));
        QVERIFY(child<QAction>(&window, "mi_ddmmyyyy")->isChecked());
        auto* incomes = child<QTableView>(&window, "IncomeGrid");
        QCOMPARE(arrows(incomes), QStringLiteral("D----"));
        // Pay (5 January) also comes before Bonus (9 January) by date, so it is the arrow checked
        // above that shows the name order was restored.
        QCOMPARE(column(incomes, 0), (QStringList{"Pay", "Bonus"}));
        // 5 January with the day first. With the default format the same cell would read
        // 01/05/2024.
        QCOMPARE(cell(incomes, 0, 1), QStringLiteral("05/01/2024"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Changes are made through the document and not through the window's commands. Titles, grids,
    // labels and menu marks must then follow from the document's notifications alone.
    void theWindowFollowsTheDocument() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));

        // A command run on the document alone: the window only listens.
        window.document().addItem(ItemKind::Income,
                                  {QStringLiteral("Pay"), ymd(2024, 1, 5), ymd(2024, 2, 5),
                                   QStringLiteral("Monthly"), Money::fromCents(1000)});
        auto* incomes = child<QTableView>(&window, "IncomeGrid");
        // The grid shows one row for each item, however often it occurs. The ledger below lists
        // every occurrence.
        QCOMPARE(column(incomes, 0), QStringList{"Pay"});
        // An item just added becomes the current row.
        QCOMPARE(incomes->currentIndex().row(), 0);
        // A monthly item from 5 January to 5 February falls due twice, so Pay appears two times
        // after the opening row.
        QCOMPARE(column(child<QTableView>(&window, "BudgetGrid"), 1),
                 (QStringList{"Beginning Balance", "Pay", "Pay"}));
        // The total counts occurrences and not items: 2 x $10.00 (1000 cents) = $20.00, which
        // brings the ending balance to 100 + 20 = $120.00.
        QCOMPARE(labelText(&window, "lblIncomeTotal"),
                 QStringLiteral("Beginning Balance: $100.00     Total Income: $20.00"));
        QCOMPARE(labelText(&window, "lblBudgetTotal"), QStringLiteral("Ending Balance: $120.00"));

        // The menu mark and the dates already on show both have to change, although no menu item
        // was clicked.
        window.document().setDateFormat(DateFormat::kDayMonthYear);
        QVERIFY(child<QAction>(&window, "mi_ddmmyyyy")->isChecked());
        QCOMPARE(cell(incomes, 0, 1), QStringLiteral("05/01/2024"));

        // Saving under a new name makes the copy the open budget. Its items come along, including
        // Pay, which begins on 5 January, before the new budget's own begin on 1 February.
        window.document().saveBudgetAs(
            {QStringLiteral("Next"), ymd(2024, 2, 1), ymd(2024, 12, 31), Money()});
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Next"));
        QCOMPARE(column(incomes, 0), QStringList{"Pay"});
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Covers the refused exit: the window stays open and nothing is stored.
    void answeringNoToTheExitQuestionKeepsEverything() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        // Gives the window a size other than the default, so that there is something to store if
        // the refused exit were to write settings.
        window.resize(1000, 700);
        prompts.expectConfirm(kExitQuestion, false);
        // QWidget::close() returns false when the close event is ignored, which is how the answer
        // No comes back to the caller.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        // The settings were emptied before the test, so a width found here could only have come
        // from this window.
        QVERIFY(!openSettings()->contains("Settings/Width"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Both guards live in this one process, so the second must be refused even though no other
    // program is running. The order of declaration matters: the first has to hold its place while
    // the second is built.
    void aSecondCopyIsRefused() {
        const InstanceGuard first;
        QVERIFY(first.taken());
        const InstanceGuard second;
        QVERIFY(!second.taken());
        BudgetFixture data;
        data.close();
        ScriptedPrompts prompts;
        prompts.expect(ScriptedPrompts::Kind::Information,
                       QStringLiteral("Fenmoor is already running."));
        // Start-up is handed the guard that was refused. It must tell the user and return no
        // window, even though the data folder itself could be opened.
        QVERIFY(!startFenmoor(*qApp, second, data.folder(), data.clock));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Goes through start-up twice on a folder that does not exist yet: first declining to create
    // it, then agreeing and making the first budget.
    void aNewDataFolderIsCreatedOnlyWhenTheUserAgrees() {
        QTemporaryDir home;
        // Only the path is made here. The temporary directory exists, but the data folder inside
        // it does not, and that is what brings up the question.
        const QString folder = home.filePath(QStringLiteral("data/"));
        const InstanceGuard guard;
        ManualClock clock;
        {
            ScriptedPrompts prompts;
            prompts.expectConfirm(newStoreQuestion(folder), false);
            QVERIFY(!startFenmoor(*qApp, guard, folder, clock));
            // Declining must leave the disk as it was. The second half depends on this too, since
            // it expects the same question again.
            QVERIFY(!QFileInfo::exists(folder));
            FENMOOR_VERIFY_PROMPTS(prompts);
        }
        ScriptedPrompts prompts;
        prompts.expectConfirm(newStoreQuestion(folder), true);
        // With no budget the list cannot be left until one exists.
        prompts.expectError(QStringLiteral("There aren't any Budgets.  Click New to create one."));
        // The steps are nested because each click blocks while a dialog is open. Close comes first
        // and is met with the error queued above, so the list stays open. The handler for the
        // properties dialog is then registered, and only after that is New clicked, which opens
        // it.
        whenModal(QStringLiteral("TfrmFiles"), [](QWidget* list) {
            clickChild(list, QStringLiteral("btnClose"));
            whenModal(QStringLiteral("TfrmFile"), [list](QWidget* properties) {
                child<QLineEdit>(properties, "edtFileDescription")->setText(QStringLiteral("Car"));
                clickChild(properties, QStringLiteral("btnOk"));
                // Closing the list is put off to the event loop, so that it does not happen while
                // the properties dialog is still handling its own OK click. With the list as
                // context object, the call is dropped if the list has gone by then.
                QTimer::singleShot(0, list,
                                   [list] { clickChild(list, QStringLiteral("btnClose")); });
            });
            clickChild(list, QStringLiteral("btnNew"));
        });
        // Does not return until the list has been closed with a budget in it, so the handlers
        // above run inside this call.
        const std::unique_ptr<MainWindow> window = startFenmoor(*qApp, guard, folder, clock);
        QVERIFY(window);
        // Agreeing must have created the folder together with table files, not just an empty
        // directory.
        QVERIFY(Store::holdsAnyTableFile(folder));
        QCOMPARE(window->windowTitle(), QStringLiteral("Fenmoor - Car"));
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(*window, prompts);
    }

    // Each row gives a stored text and the font it must produce when applied over the designed
    // one. The parts are name, charset, colour, points and bold, separated by commas.
    void gridFontValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("charset");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("all five parts") << "Arial,0,255,12,1"
                                        << "Arial" << 0 << 255 << 12 << true;
        // The third part has no comma after it and is not taken, so the colour stays 0 and does
        // not become 255. Points and bold are absent and keep their designed values.
        QTest::newRow("name and charset") << "Arial,0,255"
                                          << "Arial" << 0 << 0 << 10 << false;
        // Without any comma the text is not even taken as a name, so the result is the designed
        // font throughout.
        QTest::newRow("no comma") << "Arial"
                                  << "Tahoma" << 1 << 0 << 10 << false;
        // A part that is not a number keeps its own default, here charset 1, and the parts after
        // it are still applied.
        QTest::newRow("charset not a number") << "Arial,x,255,12,1"
                                              << "Arial" << 1 << 255 << 12 << true;
        // Empty parts change nothing, so this text stands for the designed font.
        QTest::newRow("the default") << ",,,,"
                                     << "Tahoma" << 1 << 0 << 10 << false;
        // Blanks at the ends of a part are dropped, while the one inside Courier New is kept. The
        // last part is 3, which counts as bold just as 1 does.
        QTest::newRow("blanks around parts") << " Courier New , 2 , 65280 , 9 , 3"
                                             << "Courier New" << 2 << 65280 << 9 << true;
        // Once a fuzzer's find: the numbers took the place of "%1" in the name when written.
        QTest::newRow("a name that looks like a placeholder") << "%1,0,0"
                                                              << "%1" << 0 << 0 << 10 << false;
    }

    void gridFontValues() {
        QFETCH(QString, value);
        // apply() changes only the parts it can read, so it needs a font that is already filled
        // in. Starting from the designed one is what gives the missing parts their expected
        // values.
        GridFont font = GridFont::designed();
        font.apply(value);
        QTEST(font.font.family(), "family");
        QTEST(font.charset, "charset");
        // QTEST compares only like types, and the column was declared as int, hence the cast.
        QTEST(static_cast<int>(font.color), "color");
        QTEST(font.font.pointSize(), "points");
        QTEST(font.font.bold(), "bold");
        // What is written reads back the same.
        GridFont again = GridFont::designed();
        // Starts again from the designed font and not from the result above, so whatever matches
        // must have come through the written text.
        again.apply(font.toValue());
        QCOMPARE(again.font.family(), font.font.family());
        // Comparing the written texts covers charset, colour, size and bold in one go.
        QCOMPARE(again.toValue(), font.toValue());
    }

    // Follows a font from the settings file to the income, expense and budget grids, including the
    // change of its colour for legibility.
    void aStoredFontReachesAllThreeGrids() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        // A hand-written value without quotes, as a user would type it into the file.
        {
            // Only the path is taken from the settings object. Opening for writing alone empties
            // the file, and the block closes it, and so flushes it, before the window reads it.
            QFile file(openSettings()->fileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // QSettings reads an unquoted value with commas as a list of strings, and toString()
            // on such a list gives an empty text. The reader therefore has to put the parts
            // together again for the font to arrive.
            file.write("[Font]\nFont=Arial,0,255,12,1\n");
        }
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        for (const char* name : {"IncomeGrid", "ExpenseGrid", "BudgetGrid"}) {
            auto* grid = child<QTableView>(&window, name);
            QCOMPARE(grid->font().family(), QStringLiteral("Arial"));
            QCOMPARE(grid->font().pointSize(), 12);
            QVERIFY(grid->font().bold());
            // The stored red, darkened just enough to read on the grid's white.
            const QColor text = grid->palette().color(QPalette::Text);
            // The stored 255 is red, so red sits in the lowest byte. In Qt's own QRgb the same
            // number would be blue.
            QCOMPARE(text, readableOn(QColor(Qt::red), grid->palette().color(QPalette::Base)));
            // The colour may get darker but must keep its hue, so that the user's choice can still
            // be recognised.
            QCOMPARE(text.hslHue(), QColor(Qt::red).hslHue());
        }
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    // Chooses a font through the grid's popup menu and checks the grids at once, then the stored
    // text after exit.
    void theFontCommandChangesEveryGrid() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        // Stands for the user's choice: the font prompt returns this font instead of opening a
        // dialog.
        ui::PromptAnswer answer;
        answer.font = QFont(QStringLiteral("Courier New"), 14);
        prompts.expect(ScriptedPrompts::Kind::Font, std::nullopt, answer);
        auto* menu = child<QMenu>(&window, "BudgetPopup");
        // The item is found by its caption. If none matched, nothing would be triggered and the
        // sizes below would still be 10, not 14.
        for (QAction* item : menu->actions()) {
            if (item->text() == QStringLiteral("Font"))
                item->trigger();
        }
        for (const char* name : {"IncomeGrid", "ExpenseGrid", "BudgetGrid"})
            QCOMPARE(child<QTableView>(&window, name)->font().pointSize(), 14);
        // Exits before the settings are read, because the font is looked for in what the window
        // leaves behind.
        exitWindow(window, prompts);
        // Family and size come from the choice, while charset 1 and colour 0 are still the
        // designed values.
        QCOMPARE(openSettings()->value("Font/Font").toString(),
                 QStringLiteral("Courier New,1,0,14,0"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Clicks through the titles in turn, checking order, arrow and selection after each click.
    void titleClicksSortAndKeepTheSelection() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        // Adds an item that occurs once, on the given day of January 2024.
        const auto add = [&](const char* name, int day, double amount) {
            data.item(ItemKind::Income, QLatin1String(name), ymd(2024, 1, day), ymd(2024, 1, day),
                      QStringLiteral("Once"), amount);
        };
        add("rent", 5, 10);
        add("Bonus", 1, 20);
        add("Pay", 5, 30);
        add("allowance", 9, 40);
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        auto* grid = child<QTableView>(&window, "IncomeGrid");
        // By date, Bonus (1st) comes first and allowance (9th) last. Pay and rent share the 5th,
        // so the larger amount decides: 30 before 10.
        QCOMPARE(column(grid, 0), (QStringList{"Bonus", "Pay", "rent", "allowance"}));
        grid->selectRow(2); // rent

        struct Step {
            int title;
            QStringList names;
            QString arrows;
        };
        // Each step starts from the order left by the one before, so the steps cannot be
        // rearranged freely. Names sort without regard to case, or allowance would come after
        // Bonus and Pay. A new title starts in its own direction: name and date ascending, amount
        // descending (40, 30, 20, 10). A second click on the same title reverses it.
        const Step steps[] = {
            {0, {"allowance", "Bonus", "Pay", "rent"}, "U----"},
            {0, {"rent", "Pay", "Bonus", "allowance"}, "D----"},
            {1, {"Bonus", "Pay", "rent", "allowance"}, "-U---"},
            {4, {"allowance", "Pay", "Bonus", "rent"}, "----D"},
            {4, {"rent", "Bonus", "Pay", "allowance"}, "----U"},
            {5, {"rent", "Bonus", "Pay", "allowance"}, "----U"}, // Total: same order
        };
        for (const Step& step : steps) {
            clickTitle(grid, step.title);
            QCOMPARE(column(grid, 0), step.names);
            QCOMPARE(arrows(grid), step.arrows);
            // The selection belongs to the item and not to the row number. Over the six steps rent
            // moves through rows 3, 0, 2, 3, 0 and 0, and the current row has to go with it.
            QCOMPARE(cell(grid, grid->currentIndex().row(), 0), QStringLiteral("rent"));
            // In Qt the current index and the selection are separate, so a sort that restored only
            // one of them would pass one of these two checks and not the other.
            QVERIFY(grid->selectionModel()->isRowSelected(grid->currentIndex().row()));
        }
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    // The click must leave both the arrow on show and the order stored at exit as they were.
    void aTitleClickOnAnEmptyGridChangesNothing() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        auto* grid = child<QTableView>(&window, "ExpenseGrid");
        child<QTabWidget>(&window, "PageControl1")->setCurrentIndex(1);
        clickTitle(grid, 0);
        QCOMPARE(arrows(grid), QStringLiteral("-U---"));
        exitWindow(window, prompts);
        // Had the click been taken, the clause would name Expense.ExpenseName as its first key.
        QCOMPARE(openSettings()->value("Settings/ExpenseSort").toString(),
                 QStringLiteral("ORDER BY Expense.ExpenseBegin ASC, Expense.ExpenseAmount DESC "
                                "NOCASE"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // The amounts are chosen so that the balance dips below zero for one row only: 100, then 100 -
    // 120 = -20, then -20 + 50.5 = 30.5.
    void ledgerRowsBelowZeroAreRedAndTheClipboardGetsTheLedger() {
        BudgetFixture data;
        data.budget(ymd(2024, 3, 15), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.item(ItemKind::Expense, QStringLiteral("Rent"), ymd(2024, 3, 16), ymd(2024, 3, 16),
                  QStringLiteral("Once"), 120);
        data.item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 3, 17), ymd(2024, 3, 17),
                  QStringLiteral("Once"), 50.5);
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        auto* ledger = child<QTableView>(&window, "BudgetGrid");
        // Column 3 is the running balance. Amounts below zero are shown in brackets, without a
        // minus sign.
        QCOMPARE(column(ledger, 3), (QStringList{"$100.00", "($20.00)", "$30.50"}));
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                const QVariant color = ledger->model()->index(row, col).data(Qt::ForegroundRole);
                // Compares two truth values, so it checks both ways: the four cells of row 1 must
                // have the colour for negative amounts, and no cell of the other rows may have it.
                // The colour is worked out from the grid's background, as the grid itself must do.
                QCOMPARE(color.isValid() &&
                             qvariant_cast<QColor>(color) ==
                                 negativeAmountColour(ledger->palette().color(QPalette::Base)),
                         row == 1);
            }
        }
        // The new format has to reach rows that are already on show, and the copied text below as
        // well.
        child<QAction>(&window, "mi_ddmmmyy")->trigger();
        QCOMPARE(cell(ledger, 1, 0), QStringLiteral("16/Mar/24"));
        // The clock shows today in the new format at once.
        QVERIFY(labelText(&window, "ClockPanel").startsWith(QStringLiteral("05/Mar/24 ")));

        // Puts a known text on the clipboard, so that a copy that did nothing could not pass on an
        // earlier content.
        QApplication::clipboard()->setText(QStringLiteral("old"));
        // A single selected row must not narrow the copy to that row, and the copy must not move
        // the selection.
        ledger->selectRow(2);
        auto* menu = child<QMenu>(&window, "AdvPopupMenu1");
        for (QAction* item : menu->actions()) {
            if (item->text() == QStringLiteral("Copy Budget to Clipboard"))
                item->trigger();
        }
        // The copy is made for other programs: amounts are plain numbers with a minus sign,
        // without currency, brackets or padding. Columns are parted by tabs, and each row, the
        // last included, ends in a carriage return and line feed.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("15/Mar/24\tBeginning Balance\t100\t100\r\n"
                                "16/Mar/24\tRent\t-120\t-20\r\n"
                                "17/Mar/24\tPay\t50.5\t30.5\r\n"));
        QCOMPARE(ledger->currentIndex().row(), 2);
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    void newBudgetBecomesCurrentWithItsBeginningBalance() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        // The dates proposed for a new budget depend on today, so today is fixed before the window
        // is built.
        data.clock.setDate(2024, 6, 15);
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));

        // New, then Cancel: nothing changes.
        whenModal(QStringLiteral("TfrmFile"),
                  [](QWidget* properties) { clickChild(properties, QStringLiteral("btnCancel")); });
        // Returns only after the dialog has been cancelled by the handler above.
        child<QAction>(&window, "miNew")->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Home"));
        // Counts the rows in the table itself, which shows that the cancelled dialog left nothing
        // behind in the store, not only in the window.
        QCOMPARE(BudgetTable(window.document().session()->db()).all().size(), size_t(1));

        whenModal(QStringLiteral("TfrmFile"), [](QWidget* properties) {
            child<QLineEdit>(properties, "edtFileDescription")->setText(QStringLiteral("House"));
            // edtBalance is not itself a line edit but a widget that contains one, so the text has
            // to be set on the inner box.
            auto* balance = properties->findChild<QWidget*>(QStringLiteral("edtBalance"));
            QLineEdit* box = balance->findChild<QLineEdit*>();
            box->setText(QStringLiteral("250.00"));
            clickChild(properties, QStringLiteral("btnOk"));
        });
        // Uses the toolbar button this time, so the menu and the button are both shown to lead to
        // the same dialog.
        child<QToolButton>(&window, "btnNew")->click();
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - House"));
        const BudgetRow house = *window.document().session()->currentBudget();
        QCOMPARE(house.description, QStringLiteral("House"));
        // The dates were not touched in the dialog, so these are the proposed ones: one year
        // before today, 15 June 2024, and five years after it.
        QCOMPARE(house.begin, ymd(2023, 6, 15));
        QCOMPARE(house.end, ymd(2029, 6, 15));
        QCOMPARE(house.balance, 250.0);
        QCOMPARE(labelText(&window, "lblIncomeTotal"),
                 QStringLiteral("Beginning Balance: $250.00     Total Income: 0.00"));
        QCOMPARE(labelText(&window, "lblExpenseTotal"),
                 QStringLiteral("Beginning Balance: $250.00     Total Expense: 0.00"));
        QCOMPARE(labelText(&window, "lblBudgetTotal"), QStringLiteral("Ending Balance: $250.00"));
        auto* ledger = child<QTableView>(&window, "BudgetGrid");
        // A budget without items still has one ledger row, its beginning balance, dated on the
        // budget's first day.
        QCOMPARE(ledger->model()->rowCount(), 1);
        QCOMPARE(cell(ledger, 0, 0), QStringLiteral("06/15/2023"));
        QCOMPARE(cell(ledger, 0, 1), QStringLiteral("Beginning Balance"));
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    void openChoosesAnotherBudgetAfterItsPassword() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        // The key returned here is what the password is set for. The expense added next belongs to
        // Car, the budget made last, so the order of these fixture calls matters.
        const QString car =
            data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 7, QStringLiteral("Car"));
        data.item(ItemKind::Expense, QStringLiteral("Fuel"), ymd(2024, 2, 1), ymd(2024, 2, 1),
                  QStringLiteral("Once"), 30);
        setBudgetPassword(*data.session, car, QStringLiteral("s3cret"));
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        // Leaves the first page on purpose, so that the check for index 0 below shows that opening
        // a budget goes back to it.
        child<QTabWidget>(&window, "PageControl1")->setCurrentIndex(2);

        whenModal(QStringLiteral("TfrmFiles"), [](QWidget* list) {
            auto* grid = list->findChild<QTableView*>(QStringLiteral("FileGrid"));
            // The open budget is preselected.
            QCOMPARE(cell(grid, grid->currentIndex().row(), 0), QStringLiteral("Home"));
            // Row 1 is Car, as the title checked below confirms. Closing the list is what opens
            // the selected budget.
            grid->selectRow(1);
            // Registered before the click on btnClose, because that click opens the password
            // prompt and does not return until it is answered.
            whenModal(QStringLiteral("TfrmPassword"), [](QWidget* prompt) {
                child<QLineEdit>(prompt, "edtPassword")->setText(QStringLiteral("s3cret"));
                clickChild(prompt, QStringLiteral("OkBtn"));
            });
            clickChild(list, QStringLiteral("btnClose"));
        });
        child<QAction>(&window, "miOpen")->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Car"));
        QCOMPARE(child<QTabWidget>(&window, "PageControl1")->currentIndex(), 0);
        QCOMPARE(column(child<QTableView>(&window, "ExpenseGrid"), 0), QStringList{"Fuel"});
        QCOMPARE(labelText(&window, "lblExpenseTotal"),
                 QStringLiteral("Beginning Balance: $7.00     Total Expense: $30.00"));
        // 7 - 30 = -23, shown in brackets as the ledger does.
        QCOMPARE(labelText(&window, "lblBudgetTotal"), QStringLiteral("Ending Balance: ($23.00)"));
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    // Deletes the budget that is open in the window behind the list, so the window must let go of
    // it and show the one that remains.
    void openAfterDeletingTheOpenBudgetShowsTheChosenOne() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        // Gives Home an income row, so that an empty income grid at the end proves the old rows
        // are gone and not merely that there never were any.
        data.item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 2, 1), ymd(2024, 2, 1),
                  QStringLiteral("Once"), 30);
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 5, QStringLiteral("Car"));
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        prompts.expectConfirm(
            QStringLiteral("Are you sure you want to Delete the Budget named \"Home\"?"), true);
        whenModal(QStringLiteral("TfrmFiles"), [](QWidget* list) {
            // Home is preselected as the open budget, so Delete applies to it without a selection
            // being made. Close then takes what is left, which is Car.
            clickChild(list, QStringLiteral("btnDelete"));
            clickChild(list, QStringLiteral("btnClose"));
        });
        child<QAction>(&window, "miOpen")->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Car"));
        QCOMPARE(child<QTableView>(&window, "IncomeGrid")->model()->rowCount(), 0);
        QCOMPARE(BudgetTable(window.document().session()->db()).all().size(), size_t(1));
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    // The title stays the bare program name, as no budget is open.
    void openWithNoBudgetDoesNothing() {
        BudgetFixture data;
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        child<QAction>(&window, "miOpen")->trigger(); // no dialog would be answered
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // One table file is removed after the fixture is closed. The window must report it, come up
    // without a session, and leave the folder alone.
    void aMissingTableFileIsReportedAndTheWindowStillOpens() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        QVERIFY(QFile::remove(data.path(QStringLiteral("income.dat"))));
        ScriptedPrompts prompts;
        // Expected without a text. What it said is checked further down, where it only has to name
        // the missing file.
        prompts.expect(ScriptedPrompts::Kind::Error);
        MainWindow window(data.folder(), data.clock);
        window.showAndChooseBudget(); // no budget list without a store
        QVERIFY(window.isVisible());
        // Code that uses the document's session must allow for this state: a visible window whose
        // document has none.
        QVERIFY(!window.document().session());
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor"));
        QVERIFY(prompts.asked().value(0).text.contains(QStringLiteral("income.dat")));
        // The missing file must not be replaced by an empty one, which would hide the loss at the
        // next start.
        QVERIFY(!QFileInfo::exists(data.path(QStringLiteral("income.dat"))));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Each setting is damaged in its own way: not a number, negative, empty, an unknown clause,
    // and a font with unreadable parts. Each one falls back separately, and the budget still
    // opens.
    void damagedSettingsTakeTheirDefaults() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        {
            QFile file(openSettings()->fileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The sort clause is quoted because an unquoted semicolon starts a comment in this
            // file format and would cut the value short.
            file.write("[Settings]\nHeight=tall\nWidth=-5\nShortDateFormat=\n"
                       "IncomeSort=\"ORDER BY IncomeName; DROP TABLE File\"\n"
                       "[Font]\nFont=Arial,x,y,z,w\n");
        }
        ScriptedPrompts prompts;
        // Only the sort order is reported to the user. The bad size, date format and font parts
        // are replaced without a word. The clause is refused as a whole and quoted in the message,
        // not run in part.
        prompts.expectError(QStringLiteral(
            "Invalid sort order \"ORDER BY IncomeName; DROP TABLE File\" in the settings.\r"
            "The items are listed by begin date instead."));
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        QCOMPARE(window.size(), QSize(800, 600));
        QVERIFY(child<QAction>(&window, "mi_mmddyyyy")->isChecked());
        QCOMPARE(window.document().dateFormat().pattern(), QStringLiteral("mm/dd/yyyy"));
        QCOMPARE(arrows(child<QTableView>(&window, "IncomeGrid")), QStringLiteral("-U---"));
        // The name in the font value is usable and is kept, while the size, given as z, falls back
        // to 10.
        QCOMPARE(child<QTableView>(&window, "IncomeGrid")->font().family(),
                 QStringLiteral("Arial"));
        QCOMPARE(child<QTableView>(&window, "IncomeGrid")->font().pointSize(), 10);
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Home"));
        FENMOOR_VERIFY_PROMPTS(prompts);
        exitWindow(window, prompts);
    }

    // Each row names an action and the texts it must carry. The ampersand marks the letter that is
    // underlined in the menu.
    void commandsCarryTheirCaptionsShortcutsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("miNew") << "miNew"
                               << "&New..."
                               << "Ctrl+N"
                               << "New Budget" << true;
        QTest::newRow("miOpen") << "miOpen"
                                << "&Open..."
                                << "Ctrl+O"
                                << "Open Budget" << true;
        QTest::newRow("miPreview") << "miPreview"
                                   << "&Preview..."
                                   << "Ctrl+P"
                                   << "Preview Report" << true;
        QTest::newRow("miSave") << "miSave"
                                << "&Save Budget As..."
                                << "Ctrl+S"
                                << "Save Budget As" << true;
        QTest::newRow("miExport") << "miExport"
                                  << "&Export..."
                                  << "Ctrl+E"
                                  << "Export Data" << true;
        QTest::newRow("miBackup") << "miBackup"
                                  << "&Backup Data..."
                                  << "Ctrl+B"
                                  << "Backup Data" << true;
        QTest::newRow("miRestore") << "miRestore"
                                   << "&Restore Data..."
                                   << "Ctrl+R"
                                   << "Restore Data" << true;
        QTest::newRow("miExit") << "miExit"
                                << "E&xit Fenmoor..."
                                << "Ctrl+X"
                                << "Exit Fenmoor" << true;
        QTest::newRow("miHelp") << "miHelp"
                                << "Fenmoor &Help"
                                << "F1"
                                << "Open Help" << true;
        QTest::newRow("miCheckForUpdate") << "miCheckForUpdate"
                                          << "&Check for Update..."
                                          << "F2"
                                          << "Check for Update" << true;
        QTest::newRow("miAbout") << "miAbout"
                                 << "&About Fenmoor..."
                                 << "Ctrl+A"
                                 << "About Fenmoor" << true;
        // The date format has no shortcut, which reads back as an empty text.
        QTest::newRow("mi_ddmmmyy") << "mi_ddmmmyy"
                                    << "dd/mmm/&yy"
                                    << ""
                                    << "Set Date Format to dd/mmm/yy" << true;
    }

    void commandsCarryTheirCaptionsShortcutsAndHints() {
        QFETCH(QString, name);
        // The store holds no budget, so the rows also show that these commands are enabled before
        // one is open.
        BudgetFixture data;
        data.close();
        MainWindow window(data.folder(), data.clock);
        auto* action = window.findChild<QAction*>(name);
        QVERIFY(action);
        QTEST(action->text(), "caption");
        QTEST(action->shortcut().toString(), "shortcut");
        // The hint is kept as the action's status tip, which Qt sends to the window when the
        // pointer is over the command.
        QTEST(action->statusTip(), "hint");
        QTEST(action->isEnabled(), "enabled");
    }

    // Short and long hints are separate columns because they can differ: the calculator's button
    // says Calculator in its tool tip and Open Calculator in the status bar.
    void toolbarButtonsShowTheLongHintInTheStatusBar_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command"); // the action the button is
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortHint");
        QTest::addColumn<QString>("longHint");
        QTest::newRow("btnNew") << "btnNew"
                                << "miNew"
                                << "New"
                                << "New"
                                << "New Budget";
        QTest::newRow("btnOpen") << "btnOpen"
                                 << "miOpen"
                                 << "Open"
                                 << "Open"
                                 << "Open Budget";
        QTest::newRow("btnPreview") << "btnPreview"
                                    << "miPreview"
                                    << "Preview"
                                    << "Preview"
                                    << "Preview Report";
        QTest::newRow("btnIncome") << "btnIncome"
                                   << "AddIncomeItem"
                                   << "Income"
                                   << "Add Income"
                                   << "Add Income";
        QTest::newRow("btnExpense") << "btnExpense"
                                    << "AddExpenseItem"
                                    << "Expense"
                                    << "Add Expense"
                                    << "Add Expense";
        QTest::newRow("btnUpdate") << "btnUpdate"
                                   << "Update"
                                   << "Update"
                                   << "Update Budget"
                                   << "Update Budget";
        QTest::newRow("btnCalculator") << "btnCalculator"
                                       << "Calculator"
                                       << "Calculator"
                                       << "Calculator"
                                       << "Open Calculator";
        QTest::newRow("btnHelp") << "btnHelp"
                                 << "miHelp"
                                 << "Help"
                                 << "Help"
                                 << "Open Help";
    }

    // Each button is its command's action: the action's icon text, tool tip and status tip.
    void toolbarButtonsShowTheLongHintInTheStatusBar() {
        QFETCH(QString, name);
        // Fetched by hand, unlike the other columns that QTEST looks up itself, because the
        // expected text is put together from it below.
        QFETCH(QString, longHint);
        BudgetFixture data;
        data.close();
        MainWindow window(data.folder(), data.clock);
        window.show();
        auto* button = window.findChild<QToolButton*>(name);
        QVERIFY(button);
        // Checked first because the lines below use the action. A failed QVERIFY leaves the test
        // function at once.
        QVERIFY(button->defaultAction());
        QTEST(button->defaultAction()->objectName(), "command");
        QTEST(button->text(), "caption");
        QTEST(button->toolTip(), "shortHint");
        // Sends the window the same event that Qt does when the pointer enters the button, so no
        // mouse movement is needed.
        QStatusTipEvent tip(button->statusTip());
        QApplication::sendEvent(&window, &tip);
        // The panel puts one blank before the hint.
        QCOMPARE(child<QLabel>(&window, "HintPanel")->text(), QLatin1Char(' ') + longHint);
    }

    // A size and place remembered on a larger screen, or at a smaller scale, are shrunk and
    // moved so that the whole window is on the screen.
    void aRememberedSizeLargerThanTheScreenIsFitted() {
        BudgetFixture data;
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.close();
        // Written as text and before the window is built, since the size is read at start.
        settings::setText(settings::kWidth, QStringLiteral("5000"));
        settings::setText(settings::kHeight, QStringLiteral("3000"));
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        // The available area leaves out panels and docks, so it can be smaller than the screen
        // itself.
        const QRect screen = window.screen()->availableGeometry();
        // The frame geometry includes the title bar and borders, which must be on the screen too.
        // The message gives place and size for a failure.
        QVERIFY2(screen.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(window.x())
                                                                         .arg(window.y())
                                                                         .arg(window.width())
                                                                         .arg(window.height())));
        // Both stored measures are larger than the screen, so the fitted frame takes up the
        // available area exactly. Fitting the inner size alone would make the frame too large by
        // its borders.
        QCOMPARE(window.frameGeometry().size(), screen.size());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // "&View" stands between "F&ile" and "H&elp"; its one command follows the desktop's colours
    // and is remembered for both programs.
    void theViewMenuSwitchesToTheDesktopsColours() {
        BudgetFixture data;
        // A beginning balance below zero puts a red amount in the ledger's first row without any
        // items.
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), -100, QStringLiteral("Home"));
        data.close();
        // The two arguments are the button and window colours, from which Qt derives the rest.
        // Base and Text are then set outright, because the checks below depend on their exact
        // values.
        QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        ui::setDesktopPalette(dark);
        settings::setText(settings::kDesktopColours, QStringLiteral("0"));
        // The palette belongs to the whole application, so the starting look is applied here and
        // not left to whichever test ran before.
        ui::applyStyle(*qApp, ui::Look::Fenmoor);

        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        QStringList menus;
        for (QAction* menu : window.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"F&ile", "&View", "H&elp"}));
        QAction* follow = child<QAction>(&window, "miDesktopColours");
        QCOMPARE(follow->text(), QStringLiteral("Follow Desktop &Colours"));
        QVERIFY(follow->isCheckable());
        QVERIFY(!follow->isChecked());
        QCOMPARE(QApplication::palette().color(QPalette::Base),
                 ui::lookPalette().color(QPalette::Base));

        follow->trigger();
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(0x18, 0x18, 0x18));
        // Stored as soon as the command runs, unlike the window size, which is looked for only
        // after exit.
        QCOMPARE(settings::text(settings::kDesktopColours), QStringLiteral("1"));
        // The designed black grid font and the red of the balance below zero stay readable.
        auto* ledger = child<QTableView>(&window, "BudgetGrid");
        QCoreApplication::processEvents(); // the windows take the new palette from the event queue
        const QColor base = ledger->palette().color(QPalette::Base);
        QVERIFY(contrastRatio(ledger->palette().color(QPalette::Text), base) >= 4.5);
        // Row 0, column 3 is the opening balance of -100. Its red has to suit the new dark
        // background, so it cannot be a colour fixed when the window was built.
        const QColor red =
            qvariant_cast<QColor>(ledger->model()->index(0, 3).data(Qt::ForegroundRole));
        QVERIFY(red.isValid());
        QVERIFY(contrastRatio(red, base) >= 4.5);

        // The same command switches back, and both the palette and the stored value must return to
        // where they began.
        follow->trigger();
        QCOMPARE(QApplication::palette().color(QPalette::Base),
                 ui::lookPalette().color(QPalette::Base));
        QCOMPARE(settings::text(settings::kDesktopColours), QStringLiteral("0"));
        exitWindow(window, prompts);
        FENMOOR_VERIFY_PROMPTS(prompts);
        // Takes the dark palette away again, since it was set for the application and would
        // otherwise outlast this test.
        ui::setDesktopPalette(ui::lookPalette());
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so its generated
// meta-object code has to be included after it, as the next line does.
FENMOOR_GUI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
