/*
 * Drives the budget list dialog with simulated clicks and keys over a store that each test fills
 * for itself, then checks what the dialog shows, what it returns and what the store holds
 * afterwards. List ties together the store, the document opened on it and the dialog; its helpers
 * for the grid need show() to have run. The checks expect a dialog opened by a click to be over
 * when the click returns, so Dialogs answers such dialogs from a timer, by objectName. Message and
 * confirmation prompts go through ScriptedPrompts instead. Answers and expected prompts therefore
 * have to be registered before the click that needs them.
 */
#include "GuiTestMain.h"
#include "ModalDriver.h"
#include "OpenDocument.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "budgets/BudgetListDialog.h"
#include "budgets/BudgetListModel.h"
#include "common/Settings.h"
#include "document/Colours.h"
#include "engine/Password.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "support/Sql.h"
#include "ui/GridLayout.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <functional>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// The text is matched in full, so the two blanks between the sentences count.
const QString kNoBudgets = QStringLiteral("There aren't any Budgets.  Click New to create one.");

// The name is put in as stored, between double quotes; deleteQuestion("Home") ends in: the Budget
// named "Home"?
QString deleteQuestion(const QString& name) {
    return QStringLiteral("Are you sure you want to Delete the Budget named \"%1\"?").arg(name);
}

// Answers the modal dialogs that the list opens, by objectName, and records which came. A
// dialog without an answer is cancelled, so that a test never hangs on one.
class Dialogs : public QObject {
public:
    using Act = std::function<void(QDialog*)>;

    // Polling starts with the object, so it has to exist before the click that opens a dialog.
    // Once that click is waiting for the dialog, only the timer can still run test code.
    Dialogs() { schedule(); }
    // Answers are kept in the order they are added, and each is used up by one dialog. To answer
    // two dialogs of the same name, call this twice; the second dialog would otherwise be
    // cancelled. Returning the object allows calls to be chained.
    Dialogs& on(const QString& name, Act act) {
        acts_.append({name, std::move(act)});
        return *this;
    }
    // The objectName of each dialog met, in order of appearance, including those that were
    // cancelled for want of an answer.
    QStringList seen;

private:
    void schedule() {
        // A single shot that poll() renews, not a repeating timer. With this object as its
        // context, a shot still pending when the object is destroyed is dropped, so nothing fires
        // into the next test.
        QTimer::singleShot(5, this, [this] { poll(); });
    }
    void poll() {
        schedule(); // first, so that dialogs opened by an answer are seen too
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The answered mark is needed because a dialog can stay open for several polls, for
        // instance while its answer is still running or has opened a further dialog above it.
        // Without the mark it would be listed in seen again and use up a second answer.
        if (!modal || !modal->isVisible() || modal->property("answered").toBool())
            return;
        // Set before the answer runs: an answer that enters an event loop of its own lets poll()
        // in again while this dialog is still the active one.
        modal->setProperty("answered", true);
        seen << modal->objectName();
        // The first answer added under this name wins. Those for other names are passed over and
        // stay, so answers needn't be added in the order in which the dialogs will come.
        for (qsizetype i = 0; i < acts_.size(); ++i) {
            if (acts_[i].first == modal->objectName()) {
                // Taken out of the list before it is called, so that a poll that comes during the
                // call can neither find it again nor shift the index in use.
                const Act act = acts_.takeAt(i).second;
                act(modal);
                return;
            }
        }
        // Reached when no answer has this name. The dialog is in seen by now, so a test that
        // didn't expect it still fails on its list of names.
        modal->reject();
    }
    QList<QPair<QString, Act>> acts_;
};

// Makes an answer for later use: the text is copied into the lambda, because the function has long
// returned when the timer calls it.
Dialogs::Act typePassword(const QString& typed) {
    return [typed](QDialog* prompt) {
        child<QLineEdit>(prompt, "edtPassword")->setText(typed);
        clickChild(prompt, "OkBtn");
    };
}

// Selecting all first makes the first key replace the preset name, where typing alone would add to
// it. The other entries keep their presets, which is how the tests of New get at the preset dates.
Dialogs::Act nameBudget(const QString& name) {
    return [name](QDialog* properties) {
        auto* box = child<QLineEdit>(properties, "edtFileDescription");
        box->selectAll();
        QTest::keyClicks(box, name);
        clickChild(properties, "btnOk");
    };
}

Dialogs::Act cancelWith(const QString& button) {
    return [button](QDialog* dialog) { clickChild(dialog, button); };
}

// Counts the rows that a budget owns in one table. The table name is put into the text because SQL
// can't bind an identifier, and the table must have a FileID column.
qint64 rowsOf(Store& store, const char* table, const QString& fileId) {
    const QByteArray sql =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FileID = '%2'").arg(table, fileId).toUtf8();
    return scalar(store.db(), sql.constData());
}

// A store, its budgets and the list dialog over them, shown as the program shows it.
struct List : BudgetFixture {
    // Declared before the dialog because the dialog is built on a reference to it: members are
    // destroyed in reverse order, so the dialog goes first.
    std::unique_ptr<BudgetDocument> document;
    std::unique_ptr<BudgetListDialog> dialog;

    // Opens the document and the dialog on whatever the store holds now, so tests add their
    // budgets first. A second call replaces both, as columnLayoutIsKeptUnderFileGrid does to see a
    // fresh dialog; references and pointers got from the first are then no longer valid.
    BudgetListDialog& show() {
        document = openDocument(*this);
        dialog = std::make_unique<BudgetListDialog>(*document);
        dialog->show();
        return *dialog;
    }
    // Looked up on each call, so it follows the dialog that show() made last. It reads through the
    // dialog pointer and so can't be used before show().
    QTableView* grid() const { return dialog->findChild<QTableView*>("FileGrid"); }
    // The cast succeeds only if the view holds the budget model itself. A sorting proxy between
    // them would give null here, and would also break the use of view rows as positions in
    // budgets() below.
    const BudgetListModel& model() const {
        return *qobject_cast<const BudgetListModel*>(grid()->model());
    }
    // An invalid current index, as on an empty list, gives an empty id. Otherwise the current row
    // is the position of the budget in the model's own list.
    QString currentId() const {
        const QModelIndex current = grid()->currentIndex();
        return current.isValid() ? model().budgets()[size_t(current.row())].id : QString();
    }
    // Makes the row current through the view without a click. The id has to be one that the list
    // holds.
    void select(const QString& fileId) {
        grid()->setCurrentIndex(model().index(model().rowOf(fileId), 0));
    }
    // Read from the store on each call, not from the model, so a check shows what was really
    // saved. The tests take front() as the first row of the list and back() as the budget added
    // last.
    std::vector<BudgetRow> stored() { return BudgetTable(store->db()).all(); }
    // Writes the text into the row just as given, past setBudgetPassword. The tests use it for
    // empty and blanks-only passwords, which have to reach the store unchanged. The budget must
    // exist, since the result of find() is used unchecked.
    void setStoredPassword(const QString& fileId, const QString& password) {
        BudgetRow row = *BudgetTable(store->db()).find(fileId);
        row.password = password;
        BudgetTable(store->db()).update(row);
    }
};

} // namespace

class BudgetListTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row. Removing the
    // group drops every key below it, so a column layout saved by one dialog can't change the grid
    // of the next.
    void init() {
        std::unique_ptr<QSettings> settings = openSettings();
        settings->remove(QStringLiteral("File Grid"));
    }

    void looksAsDesigned() {
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 10);
        BudgetListDialog& dialog = list.show();
        QCOMPARE(dialog.objectName(), QStringLiteral("TfrmFiles"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Budgets"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));

        const QStringList buttons{"btnNew", "btnEdit", "btnDelete", "btnPassword"};
        const QStringList items{"New1", "Edit1", "Delete1", "Password1"};
        const QStringList captions{"New", "Edit", "Delete", "Password"};
        const QStringList hints{"New Budget", "Edit Budget", "Delete Budget", "Set Password"};
        // Starts below any position in the window, so a first button at x = 0 still passes. From
        // then on each button has to begin further right than the one before, which checks their
        // order on screen.
        int left = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            auto* button = dialog.findChild<QAbstractButton*>(buttons[i]);
            QVERIFY2(button, qPrintable(buttons[i]));
            QCOMPARE(button->text(), captions[i]);
            QCOMPARE(button->toolTip(), captions[i]);
            QCOMPARE(button->statusTip(), hints[i]);
            QVERIFY(button->x() > left);
            left = button->x();
            // The grid's own actions are its popup items, and they must come in the same order as
            // the buttons, so one index serves both.
            QCOMPARE(list.grid()->actions().value(i)->objectName(), items[i]);
            QCOMPARE(list.grid()->actions().value(i)->text(), captions[i]);
        }
        auto* close = dialog.findChild<QPushButton*>("btnClose");
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(close->isDefault());
        // The button's own y counts from its direct parent, which needn't be the dialog, so it is
        // mapped to the dialog before it is compared.
        QVERIFY(close->mapTo(&dialog, QPoint()).y() > list.grid()->y());

        QStringList titles;
        for (int c = 0; c < list.model().columnCount(); ++c)
            titles << list.model().headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles,
                 (QStringList{"Description", "Begin Date", "End Date", "Beginning Balance"}));
        QVERIFY(list.grid()->horizontalHeader()->font().bold());
        QCOMPARE(list.grid()->selectionBehavior(), QAbstractItemView::SelectRows);
        // With edit triggers a double-click could start editing in the cell; here it is one of the
        // ways to open a budget.
        QCOMPARE(list.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // The rows sit on both sides of zero: a cent below is shown in parentheses and red, while zero
    // itself and a cent above are neither. The large debt adds the thousands separator.
    void rowsShowTheStoredValues_data() {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::newRow("a cent below zero") << -0.01 << "($0.01)" << true;
        QTest::newRow("zero") << 0.0 << "$0.00" << false;
        QTest::newRow("a cent above zero") << 0.01 << "$0.01" << false;
        QTest::newRow("large debt") << -12345.5 << "($12,345.50)" << true;
    }

    void rowsShowTheStoredValues() {
        QFETCH(double, balance);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        List list;
        // A budget with a positive balance beside the one under test, to show that the colour of
        // one row doesn't spread to another.
        list.budget(ymd(2023, 3, 15), ymd(2028, 11, 2), 100, "First");
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), balance, "Second");
        list.show();
        const BudgetListModel& model = list.model();
        // Checks the model's answers for consistency as long as it lives and reports faults as
        // test failures. Its constructor takes a pointer to a non-const model, while model() hands
        // out a const one, hence the cast.
        QAbstractItemModelTester tester(const_cast<BudgetListModel*>(&model),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("First"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("03/15/2023"));
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("11/02/2028"));
        QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("$100.00"));
        QCOMPARE(model.index(1, 3).data().toString(), shown);
        // The whole row takes the colour, not just the balance, so every column is asked. No
        // colour at all, as for zero, makes the left side false and matches a red of false.
        for (int column = 0; column < model.columnCount(); ++column) {
            const QVariant colour = model.index(1, column).data(Qt::ForegroundRole);
            // The expected red is worked out from the palette's background, so the comparison
            // holds under light and dark palettes alike.
            QCOMPARE(colour.isValid() &&
                         colour.value<QBrush>().color() ==
                             negativeAmountColour(QGuiApplication::palette().color(QPalette::Base)),
                     red);
            QVERIFY(!model.index(0, column).data(Qt::ForegroundRole).isValid());
        }
    }

    void datesFollowTheProgramsFormat() {
        List list;
        list.budget(ymd(2024, 3, 15), ymd(2025, 1, 2), 0);
        // Opened by hand because List::show() makes the document and the dialog in one go, and the
        // format has to be set between the two.
        const auto document = openDocument(list);
        document->setDateFormat(DateFormat::kDayMonthNameYear);
        BudgetListDialog dialog(*document);
        const QAbstractItemModel* model = dialog.findChild<QTableView*>("FileGrid")->model();
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("15/Mar/24"));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("02/Jan/25"));
    }

    // With no budgets, no way of opening ends the list; each says how to make one.
    void emptyListCannotBeOpened_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("double-click") << "double-click";
    }

    void emptyListCannotBeOpened() {
        QFETCH(QString, how);
        List list;
        ScriptedPrompts prompts;
        // Registered before the key or click, since the error comes up while that is being
        // handled.
        prompts.expectError(kNoBudgets);
        BudgetListDialog& dialog = list.show();
        if (how == "Close")
            clickChild(&dialog, "btnClose");
        else if (how == "Enter")
            QTest::keyClick(list.grid(), Qt::Key_Return);
        else
            QTest::mouseDClick(list.grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.chosenBudgetId().isEmpty());
    }

    void openEndsWithTheChosenBudget_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("double-click") << "double-click";
    }

    void openEndsWithTheChosenBudget() {
        QFETCH(QString, how);
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        // Cabin stands between the other two, so a command that took the first or the last row
        // instead would be caught.
        const QString cabin = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Boat");
        ScriptedPrompts prompts;
        BudgetListDialog& dialog = list.show();
        QCOMPARE(list.currentId(), list.stored().front().id); // the first row at first
        const int row = list.model().rowOf(cabin);
        if (how == "double-click") {
            // The row is not selected beforehand: the double-click has to make it current and open
            // it as well. The other two ways act on the row chosen by select().
            doubleClickRow(list.grid(), row, 1);
        } else {
            list.select(cabin);
            if (how == "Close")
                clickChild(&dialog, "btnClose");
            else
                QTest::keyClick(list.grid(), Qt::Key_Return);
        }
        // Keeps the event loop running until the dialog has gone, so it may also close a little
        // after the key or click.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenBudgetId(), cabin);
        QCOMPARE(dialog.chosenDescription(), QStringLiteral("Cabin"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void positionOnMovesToTheBudget() {
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        const QString cabin = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
        BudgetListDialog& dialog = list.show();
        dialog.positionOn(cabin);
        QCOMPARE(list.currentId(), cabin);
        // An id that isn't in the list leaves the selection where it was and doesn't clear it.
        dialog.positionOn(QStringLiteral("NoSuchId"));
        QCOMPARE(list.currentId(), cabin);
    }

    void escapeDoesNothingButClosingTheWindowEndsWithoutChoice() {
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0);
        ScriptedPrompts prompts;
        BudgetListDialog& dialog = list.show();
        // Sent to the grid and to the dialog, because the key can arrive at either. QDialog by
        // itself rejects on Escape, so the dialog has to hold that back.
        QTest::keyClick(list.grid(), Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // Closing the window is the way out without a choice: the result is Rejected and the
        // chosen id stays empty, where opening a budget gives Accepted and an id.
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.chosenBudgetId().isEmpty());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void newThenCancelStoresNothing() {
        List list;
        const QString home = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        ScriptedPrompts prompts;
        Dialogs dialogs;
        // The answer is waiting before btnNew is clicked; added afterwards, it would come too late
        // for this dialog.
        dialogs.on("TfrmFile", cancelWith("btnCancel"));
        BudgetListDialog& dialog = list.show();
        clickChild(&dialog, "btnNew");
        QCOMPARE(dialogs.seen, QStringList{"TfrmFile"});
        QCOMPARE(list.stored().size(), size_t(1));
        QCOMPARE(list.model().rowCount(), 1);
        // The selection returns to the budget that was current before New.
        QCOMPARE(list.currentId(), home);
        QVERIFY(dialog.isVisible());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void newThenOkSelectsTheNewBudgetWithoutOpeningIt() {
        List list;
        // Fixes today for the preset dates checked below: begin is one year back, 2023-06-10, and
        // end five years on, 2029-06-10.
        list.clock.setDate(2024, 6, 10);
        const QString home = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
        // Gives the document an open budget, so that the check near the end can tell whether New
        // has switched to another.
        list.session->setCurrentBudget(home);
        ScriptedPrompts prompts;
        Dialogs dialogs;
        dialogs.on("TfrmFile", nameBudget("Holiday"));
        BudgetListDialog& dialog = list.show();
        clickChild(&dialog, "btnNew");
        QCOMPARE(dialogs.seen, QStringList{"TfrmFile"});

        const std::vector<BudgetRow> stored = list.stored();
        QCOMPARE(stored.size(), size_t(3));
        // A reference into the local vector, which is why stored is kept in a variable and not
        // read again for each check.
        const BudgetRow& added = stored.back();
        QCOMPARE(added.description, QStringLiteral("Holiday"));
        QCOMPARE(added.begin, ymd(2023, 6, 10));
        QCOMPARE(added.end, ymd(2029, 6, 10));
        QCOMPARE(added.balance, 0.0);
        QVERIFY(!isProtected(added.password));
        QCOMPARE(list.currentId(), added.id);
        QCOMPARE(list.model().rowCount(), 3);
        QVERIFY(dialog.isVisible());
        // Not opened: the open budget stays open and the new one has no ledger yet.
        QCOMPARE(list.document->currentBudgetId(), home);
        // An empty ledger is the second sign that the budget was stored but not opened.
        QVERIFY(LedgerTable(list.store->db()).all(added.id).empty());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void newOnTheLeapDayPresetsTheLastOfFebruary() {
        List list;
        // One year back and five years on are 2023 and 2029, neither a leap year, so 29 February
        // has no counterpart and both presets fall on the 28th. The list is empty here, which also
        // shows that New needs no selected row.
        list.clock.setDate(2024, 2, 29);
        Dialogs dialogs;
        dialogs.on("TfrmFile", nameBudget("Leap"));
        clickChild(&list.show(), "btnNew");
        QCOMPARE(list.stored().size(), size_t(1));
        QCOMPARE(list.stored().front().begin, ymd(2023, 2, 28));
        QCOMPARE(list.stored().front().end, ymd(2029, 2, 28));
    }

    void editStoresTheChangesAndStaysOnTheBudget() {
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        const QString cabin = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
        ScriptedPrompts prompts;
        Dialogs dialogs;
        dialogs.on("TfrmFile", nameBudget("Lake Cabin"));
        BudgetListDialog& dialog = list.show();
        // Moves off the first row, so that an edit that always took the first budget would change
        // Home and fail.
        list.select(cabin);
        clickChild(&dialog, "btnEdit");
        QCOMPARE(dialogs.seen, QStringList{"TfrmFile"});
        QCOMPARE(BudgetTable(list.store->db()).find(cabin)->description,
                 QStringLiteral("Lake Cabin"));
        QCOMPARE(list.currentId(), cabin);
        // The row is looked up again because the list may have been reloaded or reordered after
        // the edit.
        QCOMPARE(list.model().index(list.model().rowOf(cabin), 0).data().toString(),
                 QStringLiteral("Lake Cabin"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void editAndPasswordOnAnEmptyListDoNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Edit") << "btnEdit";
        QTest::newRow("Password") << "btnPassword";
    }

    void editAndPasswordOnAnEmptyListDoNothing() {
        QFETCH(QString, button);
        List list;
        ScriptedPrompts prompts;
        Dialogs dialogs;
        BudgetListDialog& dialog = list.show();
        clickChild(&dialog, button);
        // Nothing is expected to open, so there is no event to wait for. Thirty milliseconds give
        // Dialogs, which polls every five, several chances to notice a dialog that shouldn't be
        // there.
        QTest::qWait(30);
        QVERIFY(dialogs.seen.isEmpty());
        QVERIFY(list.stored().empty());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void deleteRemovesThatBudgetAndNothingElse() {
        List list;
        const Date begin = ymd(2024, 1, 1), end = ymd(2024, 12, 31);
        const QString home = list.budget(begin, end, 100, "Home");
        // These calls name no budget and count on the fixture adding to the one made last, so they
        // have to stay between the two budget() calls.
        list.item(ItemKind::Income, "Pay", begin, end, interval::kMonthly, 1000);
        list.item(ItemKind::Expense, "Rent", begin, end, interval::kMonthly, 800);
        const QString cabin = list.budget(begin, end, 50, "Cabin");
        list.item(ItemKind::Income, "Rental", begin, end, interval::kMonthly, 300);
        list.item(ItemKind::Expense, "Taxes", begin, end, interval::kQuarterly, 90);
        // The four tables in which a budget has rows. The last loop runs over the same four, so
        // its bound must follow a change here.
        const char* tables[] = {"File", "Income", "Expense", "Budget"};
        QList<qint64> cabinRows;
        for (const char* table : tables) {
            // Home must have rows everywhere at the start, or the zero counts after the deletion
            // would prove nothing.
            QVERIFY(rowsOf(*list.store, table, home) > 0);
            // Cabin's counts are noted in table order and compared by the same index afterwards.
            // They must not change at all.
            cabinRows << rowsOf(*list.store, table, cabin);
        }

        ScriptedPrompts prompts;
        // The second argument is the answer given to the question; true lets the deletion go
        // ahead.
        prompts.expectConfirm(deleteQuestion("Home"), true);
        BudgetListDialog& dialog = list.show();
        list.select(home);
        clickChild(&dialog, "btnDelete");
        FENMOOR_VERIFY_PROMPTS(prompts);

        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rowsOf(*list.store, tables[i], home), 0);
            QCOMPARE(rowsOf(*list.store, tables[i], cabin), cabinRows[i]);
        }
        QCOMPARE(list.model().rowCount(), 1);
        // With Home gone its row can't stay current, and the selection moves to the budget that is
        // left.
        QCOMPARE(list.currentId(), cabin);
        QVERIFY(dialog.isVisible());
    }

    void deleteAnsweredNoRemovesNothing() {
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        const QString cabin = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
        ScriptedPrompts prompts;
        prompts.expectConfirm(deleteQuestion("Cabin"), false);
        BudgetListDialog& dialog = list.show();
        list.select(cabin);
        clickChild(&dialog, "btnDelete");
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(list.stored().size(), size_t(2));
        QCOMPARE(list.currentId(), cabin);
    }

    void deleteOnAnEmptyListAsksNothingAndRemovesNothing() {
        List list;
        ScriptedPrompts prompts;
        // Without a current budget there is nothing to ask about, so even the confirmation must
        // not appear.
        clickChild(&list.show(), "btnDelete");
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(list.stored().empty());
    }

    // Open, Edit and Delete of a protected budget first ask for its password; a budget whose
    // password is empty or blanks only asks for nothing.
    void passwordGuardsOpenEditAndDelete_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("password"); // set through the engine; "   " written raw
        QTest::addColumn<QString>("typed");    // empty: no prompt expected
        QTest::addColumn<bool>("goesOn");

        // Three commands with four cases each give twelve rows. Cutting the first three letters
        // turns btnClose into Close for the row name; that button stands for the open command.
        for (const QString command : {"btnClose", "btnEdit", "btnDelete"}) {
            const QByteArray name = command.mid(3).toLatin1();
            const QString none;
            QTest::newRow(name + ", right password") << command << "Secret"
                                                     << "Secret" << true;
            QTest::newRow(name + ", wrong case") << command << "Secret"
                                                 << "secret" << false;
            QTest::newRow(name + ", no password") << command << none << none << true;
            QTest::newRow(name + ", blanks only") << command << "   " << none << true;
        }
    }

    void passwordGuardsOpenEditAndDelete() {
        QFETCH(QString, command);
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(bool, goesOn);

        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        const QString locked = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Locked");
        // An empty or blanks-only password is written raw, so that the store really holds the
        // blanks and the commands have to treat them as no password.
        if (password.trimmed().isEmpty())
            list.setStoredPassword(locked, password);
        else
            setBudgetPassword(*list.session, locked, password);

        ScriptedPrompts prompts;
        Dialogs dialogs;
        // Filled in the order in which the dialogs have to appear: the password first and then,
        // for Edit, the properties.
        QStringList expected;
        if (!typed.isEmpty()) {
            dialogs.on("TfrmPassword", typePassword(typed));
            expected << "TfrmPassword";
            if (!goesOn)
                prompts.expectError(kPasswordIncorrect);
        }
        // Past the password, Edit and Delete are both stopped at their next step, by Cancel here
        // and by No below. No case changes the store, so one check of two budgets fits all twelve.
        if (goesOn && command == "btnEdit") {
            dialogs.on("TfrmFile", cancelWith("btnCancel"));
            expected << "TfrmFile";
        }
        if (goesOn && command == "btnDelete")
            prompts.expectConfirm(deleteQuestion("Locked"), false);

        BudgetListDialog& dialog = list.show();
        list.select(locked);
        clickChild(&dialog, command);
        QTRY_COMPARE(dialogs.seen, expected);
        FENMOOR_VERIFY_PROMPTS(prompts);

        // Only Close with its password passed, or without one, ends the list. Edit and Delete
        // leave it open whatever the password, and so does a refused Close.
        const bool opened = command == "btnClose" && goesOn;
        QCOMPARE(dialog.isVisible(), !opened);
        QCOMPARE(dialog.chosenBudgetId(), opened ? locked : QString());
        QCOMPARE(list.stored().size(), size_t(2));
        QCOMPARE(list.currentId(), locked);
    }

    void setPasswordDialogAsksForTheOldPasswordOnlyWhenThereIsOne_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("oldEntryEnabled");
        QTest::newRow("unprotected") << "" << false;
        QTest::newRow("blanks only") << "  " << false;
        QTest::newRow("protected") << "Secret" << true;
    }

    void setPasswordDialogAsksForTheOldPasswordOnlyWhenThereIsOne() {
        QFETCH(QString, password);
        QFETCH(bool, oldEntryEnabled);
        List list;
        const QString home = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        if (password.trimmed().isEmpty())
            list.setStoredPassword(home, password);
        else
            setBudgetPassword(*list.session, home, password);
        ScriptedPrompts prompts;
        Dialogs dialogs;
        // Stays empty if the dialog never comes up. The comparison then fails even in the rows
        // that expect false, which a plain bool would let through.
        std::optional<bool> enabled;
        dialogs.on("TfrmSetPassword", [&](QDialog* setter) {
            enabled = setter->findChild<QLineEdit*>("CurrentPasswordEdit")->isEnabled();
            clickChild(setter, "CancelBtn");
        });
        clickChild(&list.show(), "btnPassword");
        QCOMPARE(dialogs.seen, QStringList{"TfrmSetPassword"});
        QCOMPARE(enabled, oldEntryEnabled);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void setPasswordThenOkKeepsTheBudgetSelected() {
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        const QString cabin = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
        ScriptedPrompts prompts;
        Dialogs dialogs;
        dialogs.on("TfrmSetPassword", [](QDialog* setter) {
            setter->findChild<QLineEdit*>("PasswordEdit")->setText("lake");
            setter->findChild<QLineEdit*>("ConfirmEdit")->setText("lake");
            clickChild(setter, "OkBtn");
        });
        BudgetListDialog& dialog = list.show();
        list.select(cabin);
        clickChild(&dialog, "btnPassword");
        QCOMPARE(dialogs.seen, QStringList{"TfrmSetPassword"});
        // Compared through passwordMatches because the row doesn't keep the password as typed.
        QVERIFY(passwordMatches(BudgetTable(list.store->db()).find(cabin)->password, "lake"));
        QCOMPARE(list.currentId(), cabin);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void popupItemsRunTheCommandsOfTheirButtons_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialogShown");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("New1") << "New1"
                              << "TfrmFile" << false;
        QTest::newRow("Edit1") << "Edit1"
                               << "TfrmFile" << false;
        // Delete asks through a confirmation, which ScriptedPrompts answers; Dialogs sees nothing,
        // hence the empty name.
        QTest::newRow("Delete1") << "Delete1"
                                 << "" << true;
        QTest::newRow("Password1") << "Password1"
                                   << "TfrmSetPassword" << false;
    }

    void popupItemsRunTheCommandsOfTheirButtons() {
        QFETCH(QString, item);
        QFETCH(QString, dialogShown);
        QFETCH(bool, confirms);
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        ScriptedPrompts prompts;
        if (confirms)
            prompts.expectConfirm(deleteQuestion("Home"), false);
        // No answers are added: whatever opens is recorded and then cancelled, which is all these
        // cases need and leaves the budget as it was.
        Dialogs dialogs;
        BudgetListDialog& dialog = list.show();
        auto* action = dialog.findChild<QAction*>(item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(dialogs.seen, dialogShown.isEmpty() ? QStringList() : QStringList{dialogShown});
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(list.stored().size(), size_t(1));
    }

    void storeFailureIsShownAndTheListStaysOpen() {
        List list;
        const QString home = list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        BudgetListDialog& dialog = list.show();
        // Gone behind the list's back, as if another program had removed it.
        BudgetTable(list.store->db()).remove(home);
        ScriptedPrompts prompts;
        // Only the kind of prompt is given, so the wording of the store's failure can change
        // without breaking the test.
        prompts.expect(ScriptedPrompts::Kind::Error);
        Dialogs dialogs;
        clickChild(&dialog, "btnEdit");
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(dialogs.seen.isEmpty());
        QVERIFY(dialog.isVisible());
        // A busy cursor set for the command has to be taken off on the failing path too; otherwise
        // it would stay over the whole program.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void columnLayoutIsKeptUnderFileGrid() {
        List list;
        list.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Home");
        {
            BudgetListDialog& dialog = list.show();
            QHeaderView* header = list.grid()->horizontalHeader();
            // moveSection counts in positions on screen, so the column is first translated from
            // its model number. Afterwards the order is Balance, Description and then the two
            // dates.
            header->moveSection(header->visualIndex(BudgetListModel::Balance), 0);
            list.grid()->setColumnWidth(BudgetListModel::Description,
                                        ui::gridColumnWidth(*list.grid(), 20));
            dialog.close();
        }
        {
            std::unique_ptr<QSettings> settings = openSettings();
            // Entries are numbered by position on screen, from 1, and hold name, width and title
            // separated by double semicolons. Having moved to the front, Balance is Column1; its
            // width wasn't set here, so any number will do. Description is Column2 with the 20
            // given above.
            QCOMPARE(settings->value("File Grid/Count").toString(), QStringLiteral("4"));
            QVERIFY(QRegularExpression("^FileBalance;;\\d+;;Beginning Balance$")
                        .match(settings->value("File Grid/Column1").toString())
                        .hasMatch());
            QCOMPARE(settings->value("File Grid/Column2").toString(),
                     QStringLiteral("FileDescription;;20;;Description"));
        }
        // A new dialog over the same store has to take its column order and width from the
        // settings that the first one wrote when it closed.
        list.show();
        QHeaderView* header = list.grid()->horizontalHeader();
        QCOMPARE(header->logicalIndex(0), int(BudgetListModel::Balance));
        QCOMPARE(header->logicalIndex(1), int(BudgetListModel::Description));
        QCOMPARE(list.grid()->columnWidth(BudgetListModel::Description),
                 ui::gridColumnWidth(*list.grid(), 20));
    }
};

// The moc include has to follow, at the end: the class with Q_OBJECT is declared in a .cpp file,
// and the generated code needs its full definition.
FENMOOR_GUI_TEST_MAIN(BudgetListTest)
#include "BudgetListTest.moc"
