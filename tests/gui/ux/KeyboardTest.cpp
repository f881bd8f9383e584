// Keyboard use of the dialogs: where the focus lands when a dialog opens and the order in which
// Tab and Shift+Tab walk its controls.

#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "OpenDocument.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "budgets/BudgetListDialog.h"
#include "budgets/BudgetPropertiesDialog.h"
#include "budgets/PasswordDialog.h"
#include "budgets/SetPasswordDialog.h"
#include "engine/Schedule.h"
#include "items/ItemDialog.h"
#include "shell/MainWindow.h"
#include "support/BudgetFixture.h"
#include "wizard/UpdateBudgetWizard.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// The budget the dialogs work on; its dates bound the items.
struct KeyboardData : BudgetFixture {
    std::unique_ptr<BudgetDocument> document;
    QString fileId;
    KeyboardData() {
        clock.setDate(2024, 3, 20);
        fileId = budget(ymd(2024, 1, 1), ymd(2028, 12, 31), 250, QStringLiteral("Home"));
    }
};

// The name of the control that holds the focus: the date or money box an edit belongs to, not
// the edit inside it.
QString focusName() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("(none)");
    if (focused->objectName() == QLatin1String("edit") && focused->parentWidget())
        return focused->parentWidget()->objectName();
    return focused->objectName();
}

// The controls the focus visits, from where it is, for `steps` presses of Tab (or Shift+Tab).
QStringList walk(int steps, bool backwards = false) {
    QStringList names{focusName()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names.append(focusName());
    }
    return names;
}

using Maker = std::function<std::unique_ptr<QDialog>(KeyboardData&)>;

} // namespace

Q_DECLARE_METATYPE(Maker)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabOrder_data() {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QStringList>("order");

        const auto item = [](ItemKind kind) {
            return [kind](KeyboardData& data) -> std::unique_ptr<QDialog> {
                const ItemFields values{QString(), ymd(2024, 3, 20), ymd(2028, 12, 31), QString(),
                                        Money()};
                return std::make_unique<ItemDialog>(kind, values, *data.session->currentBudget(),
                                                    DateFormat());
            };
        };
        QTest::newRow("income") << Maker(item(ItemKind::Income))
                                << QStringList{"edtIncomeName", "edtBegin",   "edtEnd",
                                               "cboInterval",   "cboWeekend", "edtAmount",
                                               "btnOk",         "btnCancel"};
        QTest::newRow("expense") << Maker(item(ItemKind::Expense))
                                 << QStringList{"edtExpenseName", "edtBegin",   "edtEnd",
                                                "cboInterval",    "cboWeekend", "edtAmount",
                                                "btnOk",          "btnCancel"};
        QTest::newRow("budget properties") << Maker([](KeyboardData&) -> std::unique_ptr<QDialog> {
            return std::make_unique<BudgetPropertiesDialog>(
                BudgetFields{QString(), ymd(2023, 3, 20), ymd(2029, 3, 20), Money()}, DateFormat());
        }) << QStringList{"edtFileDescription", "edtBegin", "edtEnd",   "edtBalance",
                          "edtKeepAtLeast",     "btnOk",    "btnCancel"};
        QTest::newRow("save as properties") << Maker([](KeyboardData&) -> std::unique_ptr<QDialog> {
            auto dialog = std::make_unique<BudgetPropertiesDialog>(
                BudgetFields{QString(), ymd(2023, 3, 20), ymd(2023, 12, 31), Money()},
                DateFormat());
            dialog->offerToContinueItems(false);
            return dialog;
        }) << QStringList{"edtFileDescription", "edtBegin",    "edtEnd", "edtBalance",
                          "edtKeepAtLeast",     "chkContinue", "btnOk",  "btnCancel"};
        QTest::newRow("update wizard") << Maker([](KeyboardData& data) -> std::unique_ptr<QDialog> {
            data.document = openDocument(data);
            return std::make_unique<UpdateBudgetWizard>(*data.document, ItemSort(), ItemSort());
        }) << QStringList{"edtDate", "edtBalance", "btnNext_Welcome", "btnCancel_Welcome"};
        // Without a password there is no old one to type: its box is off and out of the way.
        QTest::newRow("set password") << Maker([](KeyboardData& data) -> std::unique_ptr<QDialog> {
            data.document = openDocument(data);
            return std::make_unique<SetPasswordDialog>(*data.document, data.fileId);
        }) << QStringList{"PasswordEdit", "ConfirmEdit", "OkBtn", "CancelBtn"};
        QTest::newRow("change password")
            << Maker([](KeyboardData& data) -> std::unique_ptr<QDialog> {
                   setBudgetPassword(*data.session, data.fileId, QStringLiteral("pw"));
                   data.document = openDocument(data);
                   return std::make_unique<SetPasswordDialog>(*data.document, data.fileId);
               })
            << QStringList{"CurrentPasswordEdit", "PasswordEdit", "ConfirmEdit", "OkBtn",
                           "CancelBtn"};
        QTest::newRow("password") << Maker([](KeyboardData& data) -> std::unique_ptr<QDialog> {
            return std::make_unique<PasswordDialog>(*data.session->currentBudget());
        }) << QStringList{"edtPassword", "OkBtn", "CancelBtn"};
        QTest::newRow("budget list") << Maker([](KeyboardData& data) -> std::unique_ptr<QDialog> {
            data.document = openDocument(data);
            return std::make_unique<BudgetListDialog>(*data.document);
        }) << QStringList{"FileGrid", "btnClose", "btnNew", "btnEdit", "btnDelete", "btnPassword"};
    }

    // The focus starts where `order` does (the first box of a form), Tab walks the controls in
    // that order and comes round to the first; Shift+Tab walks the same way back.
    void tabOrder() {
        ScriptedPrompts prompts;
        QFETCH(Maker, make);
        QFETCH(QStringList, order);
        KeyboardData data;
        const std::unique_ptr<QDialog> dialog = make(data);
        QVERIFY(showActive(*dialog));

        QStringList round = order;
        round.append(order.first());
        QCOMPARE(walk(order.size()), round);
        std::reverse(round.begin(), round.end());
        QCOMPARE(walk(order.size(), true), round);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Back from the budget list, the income list has the keys and stands on its first item,
    // shown as selected: Delete asks about the item the user sees marked, Down moves on.
    void theMainWindowOpensWithItsListsOnTheirFirstRow() {
        KeyboardData data;
        const QString pay = data.item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 1, 15),
                                      ymd(2024, 12, 31), interval::kMonthly, 100);
        data.item(ItemKind::Income, QStringLiteral("Gift"), ymd(2024, 6, 1), ymd(2024, 6, 1),
                  interval::kOnce, 25);
        data.item(ItemKind::Expense, QStringLiteral("Rent"), ymd(2024, 1, 1), ymd(2024, 12, 31),
                  interval::kMonthly, 40);
        data.close();
        ScriptedPrompts prompts;
        prompts.expectConfirm(QStringLiteral("Delete selected Income?"), false);
        MainWindow window(data.folder(), data.clock);
        showChoosing(window);
        QVERIFY(showActive(window));

        auto* income = child<QTableView>(&window, QStringLiteral("IncomeGrid"));
        QCOMPARE(QApplication::focusWidget(), income);
        for (const char* name : {"IncomeGrid", "ExpenseGrid", "BudgetGrid"}) {
            auto* grid = child<QTableView>(&window, QLatin1String(name));
            QVERIFY2(grid->selectionModel()->isRowSelected(0, {}), name);
            QCOMPARE(grid->currentIndex().row(), 0);
        }
        QTest::keyClick(income, Qt::Key_Delete);
        QVERIFY(income->selectionModel()->isRowSelected(0, {}));
        QTest::keyClick(income, Qt::Key_Down);
        QVERIFY(income->selectionModel()->isRowSelected(1, {}));

        // Enter edits the selected item, as a double-click does; Escape leaves it as it was.
        QString edited;
        whenModal(QStringLiteral("TfrmIncome"), [&edited](QWidget* dialog) {
            edited = child<QLineEdit>(dialog, QStringLiteral("edtIncomeName"))->text();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(income, Qt::Key_Return);
        QCOMPARE(edited, QStringLiteral("Gift"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
};

FENMOOR_GUI_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
