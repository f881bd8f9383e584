/*
 * Drives the main window through the commands that add, edit and delete incomes and expenses, then
 * checks the grids, the totals lines, the ledger and the store. A test builds an OpenBudget, which
 * fills a data folder and opens a MainWindow on it. Reactions are set up before the command that
 * needs them: answerItemDialog arms a handler for the item dialog, and ScriptedPrompts takes the
 * expected question or error. namesOf turns an item kind into object names and captions, so one
 * test body can serve both kinds. Where a command should have no effect, OpenBudget::state is
 * compared before and after it.
 */
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "common/Settings.h"
#include "shell/MainWindow.h"
#include "store/ItemTable.h"
#include "store/LedgerTable.h"
#include "support/BudgetFixture.h"
#include "ui/DateBox.h"
#include "ui/MoneyBox.h"
#include "ui/Style.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// Lets the test data columns carry an ItemKind through Qt's meta type system. The macro has to
// stand outside any namespace, hence the qualified name ahead of the using lines.
Q_DECLARE_METATYPE(fenmoor::ItemKind)

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// The names of the grids, dialogs, menus and commands of an item kind.
struct Names {
    // The initialisers in namesOf fill these by position. All ten are strings, so two swapped
    // entries would still compile and only show up as a child or caption that is not found.
    QString grid, dialog, nameBox, menu, tab, label, add, edit, remove, question;
};

// Any kind other than Income gets the expense names. The captions and the question must match the
// window's texts exactly, as they are compared as whole strings.
Names namesOf(ItemKind kind) {
    if (kind == ItemKind::Income)
        return {"IncomeGrid",    "TfrmIncome",
                "edtIncomeName", "AdvPopupMenu1",
                "TabSheet1",     "lblIncomeTotal",
                "Add Income",    "Edit Income",
                "Delete Income", "Delete selected Income?"};
    return {"ExpenseGrid",    "TfrmExpense",
            "edtExpenseName", "AdvPopupMenu2",
            "TabSheet2",      "lblExpenseTotal",
            "Add Expense",    "Edit Expense",
            "Delete Expense", "Delete selected Expense?"};
}

// What an item dialog shows, "name|begin|end|interval|amount".
QString shownIn(QWidget* dialog, const Names& names) {
    // Empty boxes still take their place between the bars: a new item reads
    // "|03/05/2024|12/31/2024||0.00", with nothing before the first bar for the name and nothing
    // between the two adjacent ones for the interval.
    return QStringList{child<QLineEdit>(dialog, names.nameBox)->text(),
                       child<ui::DateBox>(dialog, "edtBegin")->text(),
                       child<ui::DateBox>(dialog, "edtEnd")->text(),
                       child<QComboBox>(dialog, "cboInterval")->currentText(),
                       child<ui::MoneyBox>(dialog, "edtAmount")->text()}
        .join(QLatin1Char('|'));
}

// Entries to type into an item dialog; a null value leaves its box as it is.
struct Typed {
    // The order is the one used in the braced lists of the tests. A default QString() is null and
    // means "leave alone", whereas an empty but non-null string would still be typed.
    QString name, begin, end, interval, amount;
};

// Answers the next item dialog of a kind: notes what it shows in `shown`, types `typed` and
// ends it with the button `button`.
void answerItemDialog(ItemKind kind, Typed typed, const QString& button, QString* shown = nullptr) {
    // Call this before the command that opens the dialog, because it only arms the handler and
    // returns at once.
    const Names names = namesOf(kind);
    // The handler runs after this function has returned, so it captures copies of the names, the
    // entries and the button. Of `shown` only the pointer is copied, so the string it points to
    // must outlive the command.
    whenModal(names.dialog, [=](QWidget* dialog) {
        // Read before anything is typed, so the caller gets the dialog's own defaults or the
        // stored values, not the new entries.
        if (shown)
            *shown = shownIn(dialog, names);
        if (!typed.name.isNull())
            retype(child<QLineEdit>(dialog, names.nameBox), typed.name);
        if (!typed.begin.isNull())
            retype(child<ui::DateBox>(dialog, "edtBegin")->lineEdit(), typed.begin);
        if (!typed.end.isNull())
            retype(child<ui::DateBox>(dialog, "edtEnd")->lineEdit(), typed.end);
        if (!typed.interval.isNull()) {
            auto* box = child<QComboBox>(dialog, "cboInterval");
            // findText gives -1 for a text that is not in the list, and setting that index leaves
            // the box with no choice.
            box->setCurrentIndex(box->findText(typed.interval));
        }
        if (!typed.amount.isNull())
            retype(child<ui::MoneyBox>(dialog, "edtAmount")->lineEdit(), typed.amount);
        clickChild(dialog, button);
    });
}

// Runs `act` and closes every modal dialog it opens; returns their names.
QStringList dialogsOpenedBy(const std::function<void()>& act) {
    // Meant for commands that should open nothing. If one does open a dialog, its name lands in
    // the list and the comparison fails, where an unanswered dialog would block the test for good.
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        // A modal dialog runs its own event loop inside `act`, and the timer keeps firing there,
        // which is how the dialog gets closed. Pop-up menus are not reported as modal widgets by
        // Qt, so using chooseFromPopup inside `act` adds no names.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened << modal->objectName();
            modal->close();
        }
    });
    closer.start(10);
    act();
    // Gives the 10 ms timer some more turns after `act` has returned, so a dialog that opens with
    // a delay is caught too.
    QTest::qWait(30);
    return opened;
}

// Right-clicks a grid and chooses an item of its pop-up menu with the mouse.
void chooseFromPopup(QWidget* window, const Names& names, const QString& caption) {
    auto* grid = child<QTableView>(window, names.grid);
    // Viewport coordinates near the top left corner. Only a context menu event is sent and no
    // mouse press, so no press can move the selection before the command runs.
    const QPoint at(10, 10);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &request);
    auto* menu = child<QMenu>(window, names.menu);
    // sendEvent is synchronous, so the menu has to be shown without blocking for this line to be
    // reached while it is open. On failure the macro returns from this helper only; the calling
    // test is marked as failed but runs on.
    QTRY_VERIFY(menu->isVisible());
    for (QAction* action : menu->actions()) {
        if (action->text() == caption) {
            // The click goes to the middle of the item's rectangle as the menu lays it out, so the
            // item is chosen as a user would choose it and not by triggering the action directly.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no pop-up item ") + caption));
}

// The key is sent to the grid itself, without giving it the focus first. The callers bring the
// kind's page to the front beforehand.
void pressKey(QWidget* window, const Names& names, Qt::Key key) {
    QTest::keyClick(child<QTableView>(window, names.grid), key);
}

// A data folder with one budget "Home", 2024, beginning balance 1,000.00, an income "Pay"
// (500.00 once on 1 February) and an expense "Tax" (50.00 once on 1 February); the clock stands
// on 5 March 2024. The main window opens on it as at start-up.
struct OpenBudget {
    // The order of the members matters: the window comes last, so it is destroyed first, while the
    // prompts and the data folder still exist. The prompts are likewise in place before the window
    // is made.
    BudgetFixture data;
    QString pay, tax;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;

    explicit OpenBudget(Date begin = ymd(2024, 1, 1), bool withItems = true) {
        // Set before the window exists, so "today" is 5 March 2024 from its first use. Both stock
        // items, dated 1 February, therefore lie in the past.
        data.clock.setDate(2024, 3, 5);
        data.budget(begin, ymd(2024, 12, 31), 1000, QStringLiteral("Home"));
        if (withItems) {
            pay = data.item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 2, 1),
                            ymd(2024, 2, 1), QStringLiteral("Once"), 500);
            tax = data.item(ItemKind::Expense, QStringLiteral("Tax"), ymd(2024, 2, 1),
                            ymd(2024, 2, 1), QStringLiteral("Once"), 50);
        }
        // The fixture is closed before the window opens the same folder, so the window starts from
        // what is stored there.
        data.close();
        window = std::make_unique<MainWindow>(data.folder(), data.clock);
        showChoosing(*window);
    }

    // Dereferences the session without a check, so a budget must be open in the window. The
    // helpers below that read the store rely on this.
    Session& session() { return *window->document().session(); }
    QTableView* grid(const QString& name) { return child<QTableView>(window.get(), name); }
    QString label(const QString& name) { return labelText(window.get(), name); }
    // Page 0 holds the incomes, page 1 the expenses and page 2 the ledger.
    int page() { return child<QTabWidget>(window.get(), "PageControl1")->currentIndex(); }
    void setPage(int index) {
        child<QTabWidget>(window.get(), "PageControl1")->setCurrentIndex(index);
    }

    // Adds an item of a kind through its dialog, opened with the Insert key on the kind's page.
    void addWithInsert(ItemKind kind, const Typed& typed) {
        setPage(kind == ItemKind::Income ? 0 : 1);
        // The answer is armed first, since the key press below opens the dialog.
        answerItemDialog(kind, typed, QStringLiteral("btnOk"));
        pressKey(window.get(), namesOf(kind), Qt::Key_Insert);
    }

    // Reads the store through a table object of its own, so the result does not depend on what the
    // grids show.
    std::vector<ItemRow> items(ItemKind kind) {
        return ItemTable(session().db(), kind).list(session().currentBudgetId());
    }
    // The ledger as stored, "date name amount total" a line.
    QStringList ledger() { return ledgerLines(session()); }
    // The dates of an item's entries in the ledger grid.
    QStringList ledgerDatesOf(const QString& name) {
        // Column 0 of the ledger grid holds the date and column 1 the item's name. The dates come
        // back as displayed, such as "03/05/2024", while ledger() gives them as "2024-03-05".
        QStringList dates;
        QTableView* ledgerGrid = grid(QStringLiteral("BudgetGrid"));
        for (int row = 0; row < ledgerGrid->model()->rowCount(); ++row)
            if (cell(ledgerGrid, row, 1) == name)
                dates << cell(ledgerGrid, row, 0);
        return dates;
    }
    // Everything a command may change, to compare before and after.
    QString state() {
        // Covers the stored ledger and items, the three totals lines and the first column of each
        // grid. The current row and the page in front are not part of it, so tests that care about
        // them check them separately.
        QStringList all = ledger();
        // The call with five strings fills %1 to %5 in one pass. The amount and the total follow
        // in calls of their own, each filling the lowest marker left, %6 and then %7.
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense})
            for (const ItemRow& item : items(kind))
                all << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                           .arg(item.id, item.name, item.begin.toIso(), item.end.toIso(),
                                item.interval)
                           .arg(item.amount)
                           .arg(item.total);
        for (const char* name : {"lblIncomeTotal", "lblExpenseTotal", "lblBudgetTotal"})
            all << label(QLatin1String(name));
        for (const char* name : {"IncomeGrid", "ExpenseGrid", "BudgetGrid"})
            all << column(grid(QLatin1String(name)), 0).join(QLatin1Char(','));
        return all.join(QLatin1Char('\n'));
    }
};

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row. Every row builds its own OpenBudget, so no row sees the changes of another.
class ItemCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Runs once before the tests, so settings left by an earlier run cannot influence the
        // windows opened here.
        openSettings()->clear();
        useLookForShots(ui::Look::Fenmoor);
    }

    // A new item runs from today, or from the budget's begin while it lies ahead, to the
    // budget's end, with an amount of 0.00 and no name or interval. Cancel stores nothing.
    void aNewItemsDefaults_data() {
        // The expected begin is the later of 5 March and the budget's begin: a budget from 1
        // January gives 03/05/2024, one from 6 March gives 03/06/2024. The row that begins on 5
        // March covers the case where both are equal.
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<Date>("budgetBegin");
        QTest::addColumn<QString>("shown");
        QTest::newRow("income, budget began before today")
            << ItemKind::Income << ymd(2024, 1, 1) << "|03/05/2024|12/31/2024||0.00";
        QTest::newRow("expense, budget began before today")
            << ItemKind::Expense << ymd(2024, 1, 1) << "|03/05/2024|12/31/2024||0.00";
        QTest::newRow("income, budget begins today")
            << ItemKind::Income << ymd(2024, 3, 5) << "|03/05/2024|12/31/2024||0.00";
        QTest::newRow("expense, budget begins tomorrow")
            << ItemKind::Expense << ymd(2024, 3, 6) << "|03/06/2024|12/31/2024||0.00";
        QTest::newRow("income, budget begins in the autumn")
            << ItemKind::Income << ymd(2024, 9, 1) << "|09/01/2024|12/31/2024||0.00";
    }

    void aNewItemsDefaults() {
        QFETCH(ItemKind, kind);
        QFETCH(Date, budgetBegin);
        // Without the stock items the store starts empty, so the check for no items at the end
        // shows that Cancel stored nothing.
        OpenBudget open(budgetBegin, false);
        const Names names = namesOf(kind);
        // Starts on the ledger page, so the later page check proves that the toolbar command
        // itself brings the kind's page to the front, even when the dialog is cancelled.
        open.setPage(2);
        const QString before = open.state();
        QString shown;
        answerItemDialog(kind, {}, QStringLiteral("btnCancel"), &shown);
        child<QToolButton>(open.window.get(), kind == ItemKind::Income ? "btnIncome" : "btnExpense")
            ->click();
        QTEST(shown, "shown");
        QCOMPARE(open.page(), kind == ItemKind::Income ? 0 : 1);
        QCOMPARE(open.state(), before);
        QVERIFY(open.items(kind).empty());
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    // An added item is stored and posted, and stays selected in its grid; the ledger and the
    // totals line of its kind show it, the other kind's line is left as it was.
    void anAddedItemShowsEverywhere_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("incomeLine");
        QTest::addColumn<QString>("expenseLine");
        QTest::addColumn<QString>("ending");
        // The leading space belongs to the income line as it stands at start-up; the line written
        // after an income is added has none. The expense rows expect the space to be still there,
        // so they also notice an income line that was written anew with the same figures.
        const QString startIncome =
            QStringLiteral(" Beginning Balance: $1,000.00     Total Income: $500.00");
        const QString startExpense =
            QStringLiteral("Beginning Balance: $1,000.00     Total Expense: $50.00");
        // Four entries of 100.00 are added. As income that makes 500 + 400 = 900 and an ending
        // balance of 1,000 + 900 - 50 = 1,850; as expense it makes 50 + 400 = 450 and 1,000 + 500
        // - 450 = 1,050.
        QTest::newRow("income from the toolbar")
            << ItemKind::Income << "toolbar"
            << "Beginning Balance: $1,000.00     Total Income: $900.00" << startExpense
            << "Ending Balance: $1,850.00";
        QTest::newRow("expense from the pop-up menu")
            << ItemKind::Expense << "menu" << startIncome
            << "Beginning Balance: $1,000.00     Total Expense: $450.00"
            << "Ending Balance: $1,050.00";
        QTest::newRow("income with the Insert key")
            << ItemKind::Income << "Insert"
            << "Beginning Balance: $1,000.00     Total Income: $900.00" << startExpense
            << "Ending Balance: $1,850.00";
        QTest::newRow("expense with the Insert key on the tabs")
            << ItemKind::Expense << "Insert on the tabs" << startIncome
            << "Beginning Balance: $1,000.00     Total Expense: $450.00"
            << "Ending Balance: $1,050.00";
        QTest::newRow("expense with the Insert key")
            << ItemKind::Expense << "Insert" << startIncome
            << "Beginning Balance: $1,000.00     Total Expense: $450.00"
            << "Ending Balance: $1,050.00";
    }

    void anAddedItemShowsEverywhere() {
        QFETCH(ItemKind, kind);
        QFETCH(QString, trigger);
        OpenBudget open;
        const Names names = namesOf(kind);
        QTableView* grid = open.grid(names.grid);
        open.setPage(kind == ItemKind::Income ? 0 : 1);
        // The begin is left null, so the default of 5 March stands. Monthly up to and including 5
        // June gives four entries.
        answerItemDialog(kind,
                         {QStringLiteral("Lessons"), QString(), QStringLiteral("06/05/2024"),
                          QStringLiteral("Monthly"), QStringLiteral("100")},
                         QStringLiteral("btnOk"));
        // The toolbar branch clicks the income button whatever the kind is, so "toolbar" only fits
        // income rows. Any trigger not named here, "Insert" included, presses the key on the grid.
        if (trigger == QLatin1String("toolbar"))
            child<QToolButton>(open.window.get(), "btnIncome")->click();
        else if (trigger == QLatin1String("menu"))
            chooseFromPopup(open.window.get(), names, names.add);
        else if (trigger == QLatin1String("Insert on the tabs"))
            QTest::keyClick(child<QTabWidget>(open.window.get(), "PageControl1")->tabBar(),
                            Qt::Key_Insert);
        else
            pressKey(open.window.get(), names, Qt::Key_Insert);

        QCOMPARE(open.items(kind).size(), size_t(2));
        QCOMPARE(column(grid, 0),
                 (QStringList{kind == ItemKind::Income ? "Pay" : "Tax", "Lessons"}));
        // The new item begins after 1 February and so sorts into row 1. Qt keeps the current index
        // and the selection apart, hence the two checks.
        QCOMPARE(grid->currentIndex().row(), 1);
        QVERIFY(grid->selectionModel()->isRowSelected(1, {}));
        QCOMPARE(cell(grid, 1, 5), QStringLiteral("$400.00"));
        QCOMPARE(open.ledgerDatesOf(QStringLiteral("Lessons")),
                 (QStringList{"03/05/2024", "04/05/2024", "05/05/2024", "06/05/2024"}));
        QTEST(open.label(QStringLiteral("lblIncomeTotal")), "incomeLine");
        QTEST(open.label(QStringLiteral("lblExpenseTotal")), "expenseLine");
        QTEST(open.label(QStringLiteral("lblBudgetTotal")), "ending");
        QCOMPARE(open.page(), kind == ItemKind::Income ? 0 : 1);
        FENMOOR_VERIFY_PROMPTS(open.prompts);
        // One picture is enough, so only a single data row saves it.
        if (kind == ItemKind::Income && trigger == QLatin1String("toolbar"))
            saveShot(*open.window, QStringLiteral("TfrmMainAfterAdding"));
    }

    // Editing an item from weekly to monthly replaces all its weekly entries with monthly ones;
    // the item stays selected where its new begin date sorts it.
    void editingWeeklyToMonthlyPostsItAnew_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("income, double-click") << ItemKind::Income << "double-click";
        QTest::newRow("expense, double-click") << ItemKind::Expense << "double-click";
        QTest::newRow("income, pop-up menu") << ItemKind::Income << "menu";
        QTest::newRow("expense, pop-up menu") << ItemKind::Expense << "menu";
    }

    void editingWeeklyToMonthlyPostsItAnew() {
        QFETCH(ItemKind, kind);
        QFETCH(QString, trigger);
        OpenBudget open;
        const Names names = namesOf(kind);
        QTableView* grid = open.grid(names.grid);
        // Weekly from 10 January, so it sorts before the item of 1 February.
        open.addWithInsert(kind, {QStringLiteral("Groceries"), QStringLiteral("01/10/2024"),
                                  QStringLiteral("05/31/2024"), QStringLiteral("Weekly"),
                                  QStringLiteral("25")});
        // Weekly from 10 January to 31 May falls on 4 days each in January, February, March and
        // April and on 5 in May, 21 in all.
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(open.ledgerDatesOf(QStringLiteral("Groceries")).size(), 21);
        // The list has the new item first, as the grid does. Its id is kept because the edit moves
        // the item to another row, and the id still finds it there.
        const QString id = open.items(kind).front().id;

        // Another row is current before the command: the command edits the selected one.
        grid->selectRow(1);
        grid->selectRow(0);
        QString shown;
        // Name, end and amount are null and stay as stored; only the begin and the interval
        // change.
        answerItemDialog(kind,
                         {QString(), QStringLiteral("03/01/2024"), QString(),
                          QStringLiteral("Monthly"), QString()},
                         QStringLiteral("btnOk"), &shown);
        if (trigger == QLatin1String("double-click"))
            doubleClickRow(grid, 0);
        else
            chooseFromPopup(open.window.get(), names, names.edit);

        QCOMPARE(shown, QStringLiteral("Groceries|01/10/2024|05/31/2024|Weekly|25.00"));
        // 1 March to 31 May at monthly steps gives three dates. None of the 21 weekly dates may
        // remain, since the whole list is compared.
        QCOMPARE(open.ledgerDatesOf(QStringLiteral("Groceries")),
                 (QStringList{"03/01/2024", "04/01/2024", "05/01/2024"}));
        QCOMPARE(column(grid, 0).last(), QStringLiteral("Groceries"));
        // The new begin of 1 March comes after the stock item's 1 February, so the row changes
        // from 0 to 1 and the selection has to follow.
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(cell(grid, 1, 3), QStringLiteral("Monthly"));
        QCOMPARE(cell(grid, 1, 5), QStringLiteral("$75.00"));
        const ItemRow stored = *ItemTable(open.session().db(), kind).find(id);
        QCOMPARE(stored.interval, QStringLiteral("Monthly"));
        QCOMPARE(stored.begin, ymd(2024, 3, 1));
        const bool income = kind == ItemKind::Income;
        // Three entries of 25 make 75. As income: 500 + 75 = 575, ending at 1,000 + 575 - 50 =
        // 1,525. As expense: 50 + 75 = 125, ending at 1,000 + 500 - 125 = 1,375.
        QCOMPARE(open.label(names.label),
                 income
                     ? QStringLiteral("Beginning Balance: $1,000.00     Total Income: $575.00")
                     : QStringLiteral("Beginning Balance: $1,000.00     Total Expense: $125.00"));
        QCOMPARE(open.label(QStringLiteral("lblBudgetTotal")),
                 income ? QStringLiteral("Ending Balance: $1,525.00")
                        : QStringLiteral("Ending Balance: $1,375.00"));
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    // Cancel after changing every entry leaves the store, the grids and the lines as they were.
    void editThenCancelChangesNothing_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::newRow("income") << ItemKind::Income;
        QTest::newRow("expense") << ItemKind::Expense;
    }

    void editThenCancelChangesNothing() {
        QFETCH(ItemKind, kind);
        OpenBudget open;
        const Names names = namesOf(kind);
        // Taken before the current row is cleared, which does no harm because state() does not
        // record the selection.
        const QString before = open.state();
        // Nothing is selected yet: the command works on the first item.
        open.grid(names.grid)->setCurrentIndex({});
        QString shown;
        answerItemDialog(kind,
                         {QStringLiteral("Other"), QStringLiteral("04/01/2024"),
                          QStringLiteral("04/30/2024"), QStringLiteral("Weekly"),
                          QStringLiteral("9")},
                         QStringLiteral("btnCancel"), &shown);
        chooseFromPopup(open.window.get(), names, names.edit);
        // Shows that the dialog did open on the first item, so the unchanged state below is the
        // work of Cancel and not of a command that did nothing.
        QCOMPARE(shown, kind == ItemKind::Income
                            ? QStringLiteral("Pay|02/01/2024|02/01/2024|Once|500.00")
                            : QStringLiteral("Tax|02/01/2024|02/01/2024|Once|50.00"));
        QCOMPARE(open.state(), before);
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    // Delete asks first; Yes removes the item and its entries and leaves the first row
    // selected, No changes nothing.
    void deleteAsksFirst_data() {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("yes");
        QTest::newRow("income, Delete key, yes") << ItemKind::Income << "Delete" << true;
        QTest::newRow("expense, Delete key, yes") << ItemKind::Expense << "Delete" << true;
        QTest::newRow("income, pop-up menu, yes") << ItemKind::Income << "menu" << true;
        QTest::newRow("expense, pop-up menu, no") << ItemKind::Expense << "menu" << false;
        QTest::newRow("income, Delete key, no") << ItemKind::Income << "Delete" << false;
    }

    void deleteAsksFirst() {
        QFETCH(ItemKind, kind);
        QFETCH(QString, trigger);
        QFETCH(bool, yes);
        OpenBudget open;
        const Names names = namesOf(kind);
        QTableView* grid = open.grid(names.grid);
        open.addWithInsert(kind, {QStringLiteral("Club"), QStringLiteral("03/15/2024"),
                                  QStringLiteral("12/31/2024"), QStringLiteral("Quarterly"),
                                  QStringLiteral("30")});
        // The item begins on 15 March, after the stock item, so row 1 is current and is the one to
        // be deleted.
        QCOMPARE(grid->currentIndex().row(), 1);
        const QString afterAdding = open.state();

        // The question has to be scripted before the command, which asks it while it runs.
        open.prompts.expectConfirm(names.question, yes);
        if (trigger == QLatin1String("Delete"))
            pressKey(open.window.get(), names, Qt::Key_Delete);
        else
            chooseFromPopup(open.window.get(), names, names.remove);
        // Checked before the two answers part ways, so the "no" rows also prove that the question
        // was asked.
        FENMOOR_VERIFY_PROMPTS(open.prompts);
        if (!yes) {
            QCOMPARE(open.state(), afterAdding);
            return;
        }
        QCOMPARE(column(grid, 0), QStringList{kind == ItemKind::Income ? "Pay" : "Tax"});
        QCOMPARE(grid->currentIndex().row(), 0);
        // The ledger grid and the stored ledger are checked separately, as either could keep
        // entries of the deleted item while the other is right.
        QVERIFY(open.ledgerDatesOf(QStringLiteral("Club")).isEmpty());
        QVERIFY(open.ledger().filter(QStringLiteral("Club")).isEmpty());
        // With the item gone the last line is the stock expense, stored as a negative amount:
        // 1,000 + 500 - 50 = 1,450.
        QCOMPARE(open.ledger().last(), QStringLiteral("2024-02-01 Tax -50 1450"));
        QCOMPARE(open.label(names.label),
                 kind == ItemKind::Income
                     ? QStringLiteral("Beginning Balance: $1,000.00     Total Income: $500.00")
                     : QStringLiteral("Beginning Balance: $1,000.00     Total Expense: $50.00"));
        QCOMPARE(open.label(QStringLiteral("lblBudgetTotal")),
                 QStringLiteral("Ending Balance: $1,450.00"));
    }

    // With no item to act on, Edit and Delete do nothing and ask nothing; on the ledger tab the
    // Insert and Delete keys do nothing.
    void nothingToActOn() {
        OpenBudget empty(ymd(2024, 1, 1), false);
        const QString before = empty.state();
        // The prompts expect nothing here, and dialogsOpenedBy must return an empty list for the
        // Delete key and for both pop-up items.
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            const Names names = namesOf(kind);
            empty.setPage(kind == ItemKind::Income ? 0 : 1);
            QCOMPARE(dialogsOpenedBy([&] { pressKey(empty.window.get(), names, Qt::Key_Delete); }),
                     QStringList());
            QCOMPARE(
                dialogsOpenedBy([&] { chooseFromPopup(empty.window.get(), names, names.remove); }),
                QStringList());
            QCOMPARE(
                dialogsOpenedBy([&] { chooseFromPopup(empty.window.get(), names, names.edit); }),
                QStringList());
        }
        QCOMPARE(empty.state(), before);
        FENMOOR_VERIFY_PROMPTS(empty.prompts);

        // No item is stored without the open budget: with none open, Add shows no dialog.
        {
            // OpenBudget cannot serve here because its constructor always makes a budget. The
            // window is declared after the fixture and so is destroyed before it at the end of the
            // block.
            BudgetFixture none;
            none.close();
            MainWindow window(none.folder(), none.clock);
            window.show();
            QCOMPARE(dialogsOpenedBy([&] {
                         child<QToolButton>(&window, "btnIncome")->click();
                         child<QToolButton>(&window, "btnExpense")->click();
                     }),
                     QStringList());
        }

        OpenBudget open;
        const QString withItems = open.state();
        open.setPage(2);
        QTableView* ledger = open.grid(QStringLiteral("BudgetGrid"));
        // The keys go to the ledger grid while it has the focus, with items in the store that a
        // misdirected Delete could reach.
        ledger->setFocus();
        QCOMPARE(dialogsOpenedBy([&] {
                     QTest::keyClick(ledger, Qt::Key_Insert);
                     QTest::keyClick(ledger, Qt::Key_Delete);
                 }),
                 QStringList());
        // An add command would bring an item page to the front, so staying on page 2 is a further
        // sign that none ran.
        QCOMPARE(open.page(), 2);
        QCOMPARE(open.state(), withItems);
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    // A refused entry keeps the dialog open; the item is stored once the entry is mended.
    void aRefusedEntryKeepsTheDialogOpen() {
        OpenBudget open;
        // Scripted first, because the error comes up in the middle of the handler below, during
        // its first click on OK.
        open.prompts.expectError(QStringLiteral("Interval must be set."));
        // One handler plays both attempts: OK without an interval is refused, then the interval
        // and the amount are filled in and OK is clicked again. A failing QVERIFY in here leaves
        // only the lambda, not the test.
        whenModal(QStringLiteral("TfrmExpense"), [](QWidget* dialog) {
            retype(child<QLineEdit>(dialog, "edtExpenseName"), QStringLiteral("Gym"));
            clickChild(dialog, QStringLiteral("btnOk"));
            QVERIFY(dialog->isVisible());
            auto* box = child<QComboBox>(dialog, "cboInterval");
            box->setCurrentIndex(box->findText(QStringLiteral("Once")));
            retype(child<ui::MoneyBox>(dialog, "edtAmount")->lineEdit(), QStringLiteral("35"));
            clickChild(dialog, QStringLiteral("btnOk"));
        });
        child<QToolButton>(open.window.get(), "btnExpense")->click();
        FENMOOR_VERIFY_PROMPTS(open.prompts);
        QCOMPARE(column(open.grid(QStringLiteral("ExpenseGrid")), 0), (QStringList{"Tax", "Gym"}));
        // The begin was never typed, so the single entry falls on the default date, 5 March.
        QCOMPARE(open.ledgerDatesOf(QStringLiteral("Gym")), QStringList{"03/05/2024"});
    }
};

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
FENMOOR_GUI_TEST_MAIN(ItemCommandsTest)
#include "ItemCommandsTest.moc"
