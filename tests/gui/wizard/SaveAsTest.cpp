/*
 * Drives the miSave action of the main window, which copies the open budget under a new name and
 * period, and checks both the stored rows and what the window shows afterwards. SaveAsWindow
 * writes the source budget through the fixture, closes that store and opens the same folder in a
 * MainWindow. The dialog is modal, so a test registers its handler with whenModal before it
 * triggers the action; the handler fills in the dialog and closes it, and the checks after the
 * trigger see the result. ScriptedPrompts holds the expected messages and is verified last.
 */
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "common/Settings.h"
#include "engine/Password.h"
#include "engine/Schedule.h"
#include "shell/MainWindow.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "ui/DateBox.h"
#include "ui/MoneyBox.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// A data folder holding "This year" with three incomes and two expenses, opened in the main
// window on 1 March 2025.
struct SaveAsWindow {
    BudgetFixture data;
    QString source;
    // Declared after data, so it is destroyed first, while the folder and clock it was built with
    // still exist.
    std::unique_ptr<MainWindow> window;

    explicit SaveAsWindow(bool protectedSource) {
        data.clock.setDate(2025, 3, 1);
        source = data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000, QStringLiteral("This year"));
        // Monthly from the 31st still gives twelve occurrences in the year: the totals below count
        // 12 x 2,500.00, so the short months are not skipped.
        data.item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 1, 31), ymd(2024, 12, 31),
                  interval::kMonthly, 2500);
        data.item(ItemKind::Income, QStringLiteral("Bonus"), ymd(2024, 12, 15), ymd(2024, 12, 15),
                  interval::kOnce, 500);
        data.item(ItemKind::Income, QStringLiteral("Gift"), ymd(2024, 6, 1), ymd(2024, 6, 1),
                  interval::kOnce, 50);
        data.item(ItemKind::Expense, QStringLiteral("Rent"), ymd(2024, 1, 1), ymd(2024, 12, 31),
                  interval::kMonthly, 900);
        data.item(ItemKind::Expense, QStringLiteral("Car"), ymd(2024, 3, 1), ymd(2024, 3, 1),
                  interval::kOnce, 300);
        if (protectedSource)
            setBudgetPassword(*data.session, source, QStringLiteral("secret"));
        // The fixture lets go of the store before the window opens the same folder; from here on
        // the data is read through the window's session.
        data.close();
        // The answer to the budget list has to be in place before showAndChooseBudget, which is
        // where the choice is made.
        chooseInList(QString(), protectedSource ? QStringLiteral("secret") : QString());
        window = std::make_unique<MainWindow>(data.folder(), data.clock);
        window->showAndChooseBudget();
    }

    std::vector<BudgetRow> budgets() {
        return BudgetTable(window->document().session()->db()).all();
    }
};

} // namespace

class SaveAsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so a remembered chkContinue
    // choice cannot leak from one case into the next.
    void init() { openSettings()->clear(); }

    void theCopyBecomesTheOpenBudget_data() {
        QTest::addColumn<bool>("protectedSource");
        QTest::newRow("unprotected") << false;
        QTest::newRow("protected") << true;
    }

    void theCopyBecomesTheOpenBudget() {
        QFETCH(bool, protectedSource);
        ScriptedPrompts prompts;
        SaveAsWindow w(protectedSource);
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Fenmoor - This year"));
        // Leaves the first tab, so that the later check for index 0 proves the window went back to
        // the income page by itself.
        child<QTabWidget>(w.window.get(), QStringLiteral("PageControl1"))->setCurrentIndex(2);

        whenModal(QStringLiteral("TfrmFile"), [](QWidget* dialog) {
            // The presets: no name, today to the end of its year, nothing in hand.
            auto* name = child<QLineEdit>(dialog, QStringLiteral("edtFileDescription"));
            QCOMPARE(name->text(), QString());
            QCOMPARE(child<ui::DateBox>(dialog, QStringLiteral("edtBegin"))->text(),
                     QStringLiteral("03/01/2025"));
            QCOMPARE(child<ui::DateBox>(dialog, QStringLiteral("edtEnd"))->text(),
                     QStringLiteral("12/31/2025"));
            QCOMPARE(child<ui::MoneyBox>(dialog, QStringLiteral("edtBalance"))->text(),
                     QStringLiteral("0.00"));
            saveShot(*dialog, QStringLiteral("4-save-as"));
            name->setText(QStringLiteral("Next year"));
            // Moves the begin from the preset 1 March back to 1 January. The end is left at its
            // preset, which is why the copy must end on 31 December 2025.
            child<ui::DateBox>(dialog, QStringLiteral("edtBegin"))
                ->lineEdit()
                ->setText(QStringLiteral("01/01/2025"));
            child<ui::MoneyBox>(dialog, QStringLiteral("edtBalance"))
                ->lineEdit()
                ->setText(QStringLiteral("250"));
            clickChild(dialog, QStringLiteral("btnOk"));
        });
        child<QAction>(w.window.get(), QStringLiteral("miSave"))->trigger();

        const std::vector<BudgetRow> budgets = w.budgets();
        QCOMPARE(budgets.size(), size_t(2));
        // The size check above returns from the test when it fails, so index 1 exists here. The
        // source comes first in the list and the copy second.
        const BudgetRow& copy = budgets[1];
        QCOMPARE(copy.description, QStringLiteral("Next year"));
        QCOMPARE(copy.begin, ymd(2025, 1, 1));
        QCOMPARE(copy.end, ymd(2025, 12, 31));
        QCOMPARE(copy.balance, 250.0);
        // The copy starts without a password even when its source has one, and the source keeps
        // its own.
        QVERIFY(!isProtected(copy.password));
        QCOMPARE(isProtected(budgets[0].password), protectedSource);
        QCOMPARE(w.window->document().session()->currentBudgetId(), copy.id);

        // The window shows the copy, on its income page.
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Fenmoor - Next year"));
        QCOMPARE(child<QTabWidget>(w.window.get(), QStringLiteral("PageControl1"))->currentIndex(),
                 0);
        // The grids count items, not occurrences: all three incomes are copied although their
        // dates lie before the new begin.
        QCOMPARE(
            child<QTableView>(w.window.get(), QStringLiteral("IncomeGrid"))->model()->rowCount(),
            3);
        QCOMPARE(
            child<QTableView>(w.window.get(), QStringLiteral("ExpenseGrid"))->model()->rowCount(),
            2);
        // 12 x 2,500.00 + 500.00 + 50.00 = 30,550.00.
        QCOMPARE(labelText(w.window.get(), "lblIncomeTotal"),
                 QStringLiteral("Beginning Balance: $250.00     Total Income: $30,550.00"));
        // 12 x 900.00 + 300.00 = 11,100.00.
        QCOMPARE(labelText(w.window.get(), "lblExpenseTotal"),
                 QStringLiteral("Beginning Balance: $250.00     Total Expense: $11,100.00"));
        // 250.00 + 30,550.00 - 11,100.00: every occurrence, those before the new begin too.
        QCOMPARE(labelText(w.window.get(), "lblBudgetTotal"),
                 QStringLiteral("Ending Balance: $19,700.00"));
        // The beginning balance, then Pay, Bonus, Gift, Rent and Car: 28 rows.
        QCOMPARE(
            child<QTableView>(w.window.get(), QStringLiteral("BudgetGrid"))->model()->rowCount(),
            1 + 12 + 1 + 1 + 12 + 1);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void continuingTheItemsIsRememberedAndReported() {
        ScriptedPrompts prompts;
        // Pay and Rent run on into 2025; Bonus, Gift and Car lie before its begin.
        prompts.expect(ScriptedPrompts::Kind::Information,
                       QStringLiteral("2 items continued into the new period; 3 items left out, "
                                      "with no occurrence left in it."));
        SaveAsWindow w(false);
        // Runs one whole save: checkedBefore is the state the box must be offered in, check the
        // state it is left in. The inner handler copies both flags, so it does not depend on this
        // call's variables.
        const auto saveAs = [&](bool checkedBefore, bool check) {
            whenModal(QStringLiteral("TfrmFile"), [=](QWidget* dialog) {
                auto* box = child<QCheckBox>(dialog, QStringLiteral("chkContinue"));
                QCOMPARE(box->text(), QStringLiteral("&Continue the items into the new period"));
                QCOMPARE(box->isChecked(), checkedBefore);
                box->setChecked(check);
                child<QLineEdit>(dialog, QStringLiteral("edtFileDescription"))
                    ->setText(QStringLiteral("Next year"));
                child<ui::DateBox>(dialog, QStringLiteral("edtBegin"))
                    ->lineEdit()
                    ->setText(QStringLiteral("01/01/2025"));
                clickChild(dialog, QStringLiteral("btnOk"));
            });
            child<QAction>(w.window.get(), QStringLiteral("miSave"))->trigger();
        };
        // The settings were cleared by init, so the box starts unchecked; ticking it must be
        // stored as "1".
        saveAs(false, true);
        QCOMPARE(settings::text(settings::kContinueItems), QStringLiteral("1"));
        auto* ledger = child<QTableView>(w.window.get(), QStringLiteral("BudgetGrid"));
        // The beginning balance comes first: no copy lies in the old year.
        QCOMPARE(ledger->model()->index(0, 1).data().toString(),
                 QStringLiteral("Beginning Balance"));
        QCOMPARE(ledger->model()->index(0, 0).data().toString(), QStringLiteral("01/01/2025"));
        // Rent falls on the same day as the balance, so this row shows that the balance is placed
        // ahead of items of equal date.
        QCOMPARE(ledger->model()->index(1, 0).data().toString(), QStringLiteral("01/01/2025"));
        // The balance and twelve occurrences each of Pay and Rent; the three one-time items add
        // nothing.
        QCOMPARE(ledger->model()->rowCount(), 1 + 12 + 12);
        // The next copy offers the last choice, and a copy as it is says nothing.
        saveAs(true, false);
        QCOMPARE(settings::text(settings::kContinueItems), QStringLiteral("0"));
        // The source and two copies. Both copies are called "Next year", so a name already in use
        // is accepted.
        QCOMPARE(w.budgets().size(), size_t(3));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void cancelOrABlankNameMakesNoBudget() {
        ScriptedPrompts prompts;
        // The name is left at its empty preset, so pressing OK must raise this error.
        prompts.expectError(QStringLiteral("Budget Name cannot be left blank."));
        SaveAsWindow w(false);
        whenModal(QStringLiteral("TfrmFile"), [](QWidget* dialog) {
            clickChild(dialog, QStringLiteral("btnOk"));
            // The refused OK must leave the dialog open, so that the same handler can go on to
            // cancel it.
            QVERIFY(dialog->isVisible());
            clickChild(dialog, QStringLiteral("btnCancel"));
        });
        child<QAction>(w.window.get(), QStringLiteral("miSave"))->trigger();
        QCOMPARE(w.budgets().size(), size_t(1));
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Fenmoor - This year"));
        QCOMPARE(w.window->document().session()->currentBudgetId(), w.source);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
};

FENMOOR_GUI_TEST_MAIN(SaveAsTest)
#include "SaveAsTest.moc"
