// The main window's commands on the items of the current budget.

#include "common/Error.h"
#include "engine/ItemCommands.h"
#include "engine/Posting.h"
#include "items/ItemDialog.h"
#include "shell/ItemGridModel.h"
#include "shell/LedgerGridModel.h"
#include "shell/MainWindow.h"
#include "store/ItemTable.h"
#include "store/LedgerTable.h"
#include "store/MoneyFormat.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace fenmoor {
namespace {

// The tab of an item kind: Income first, Expenses second.
int pageOf(ItemKind kind) {
    return kind == ItemKind::Income ? 0 : 1;
}

} // namespace

void MainWindow::AddIncomeItem() {
    addItemOf(ItemKind::Income);
}

void MainWindow::AddExpenseItem() {
    addItemOf(ItemKind::Expense);
}

void MainWindow::EditIncomeItemClick() {
    editItemOf(ItemKind::Income);
}

void MainWindow::EditExpenseItem2Click() {
    editItemOf(ItemKind::Expense);
}

void MainWindow::DeleteIncomeItemClick() {
    deleteItemOf(ItemKind::Income);
}

void MainWindow::DeleteExpenseItem3Click() {
    deleteItemOf(ItemKind::Expense);
}

QTableView* MainWindow::itemGrid(ItemKind kind) const {
    return kind == ItemKind::Income ? incomeGrid_ : expenseGrid_;
}

ItemGridModel* MainWindow::itemModel(ItemKind kind) const {
    return kind == ItemKind::Income ? incomeModel_ : expenseModel_;
}

int MainWindow::selectedItemRow(ItemKind kind) const {
    // A list always stands on one of its items; before the user picks one, on its first.
    const QModelIndex current = itemGrid(kind)->currentIndex();
    if (current.isValid())
        return current.row();
    return itemModel(kind)->rowCount() > 0 ? 0 : -1;
}

void MainWindow::addItemOf(ItemKind kind) {
    if (!session_)
        return;
    pages_->setCurrentIndex(pageOf(kind));
    try {
        // No item is stored without the budget it belongs to.
        const std::optional<BudgetRow> budget = session_->currentBudget();
        if (!budget)
            return;
        // A new item runs from today, or from the budget's begin while that lies ahead, to the
        // budget's end; name and interval are left for the user.
        const Date today = clock_.today();
        ItemFields values;
        values.begin = today > budget->begin ? today : budget->begin;
        values.end = budget->end;
        ItemDialog dialog(kind, values, *budget, dateFormat_, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        ui::WaitCursor wait;
        const QString added = addItem(*session_, kind, dialog.fields());
        showItemChange(kind, added);
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

void MainWindow::editItemOf(ItemKind kind) {
    if (!session_)
        return;
    pages_->setCurrentIndex(pageOf(kind));
    const int row = selectedItemRow(kind);
    if (row < 0)
        return;
    const ItemRow selected = itemModel(kind)->item(row);
    try {
        const std::optional<BudgetRow> budget = session_->currentBudget();
        const std::optional<ItemRow> stored = ItemTable(session_->db(), kind).find(selected.id);
        if (!budget || !stored)
            return;
        const ItemFields values{stored->name, selected.begin, selected.end, stored->interval,
                                Money::fromDouble(stored->amount)};
        ItemDialog dialog(kind, values, *budget, dateFormat_, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        ui::WaitCursor wait;
        editItem(*session_, kind, selected.id, dialog.fields());
        showItemChange(kind, selected.id);
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

void MainWindow::deleteItemOf(ItemKind kind) {
    if (!session_)
        return;
    const int row = selectedItemRow(kind);
    if (row < 0)
        return;
    pages_->setCurrentIndex(pageOf(kind));
    // The question is about the item the list stands on; show which one that is.
    itemGrid(kind)->selectRow(row);
    if (!ui::prompts::confirm(this, QStringLiteral("Delete selected %1?").arg(kindTitle(kind))))
        return;
    try {
        ui::WaitCursor wait;
        deleteItem(*session_, kind, itemModel(kind)->item(row).id);
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
    // The list is read again whether or not the delete went through, and stands on its first
    // item.
    try {
        showItemChange(kind, QString());
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

void MainWindow::showItemChange(ItemKind kind, const QString& itemId) {
    const QString fileId = session_->currentBudgetId();
    ItemGridModel* model = itemModel(kind);
    QTableView* grid = itemGrid(kind);
    model->load(session_->db(), fileId);
    const int row = model->rowOf(itemId);
    if (row >= 0 || model->rowCount() > 0) {
        grid->selectRow(std::max(row, 0));
        grid->scrollTo(model->index(std::max(row, 0), 0));
    }

    // The command rebuilt the ledger; show it and its ending balance.
    ledgerModel_->load(session_->db(), fileId);
    if (const std::optional<double> ending = LedgerTable(session_->db()).lastTotal(fileId))
        showEndingBalance(Money::fromDouble(*ending));
    refreshItemTotal(kind);
}

void MainWindow::refreshItemTotal(ItemKind kind, bool leadingBlank) {
    if (!session_)
        return;
    const std::optional<BudgetRow> budget = session_->currentBudget();
    if (!budget)
        return;
    showItemTotal(kind, formatMoney(Money::fromDouble(budget->balance)),
                  formatMoney(sumItemTotals(*session_, kind)), leadingBlank);
}

void MainWindow::showItemTotal(ItemKind kind, const QString& balance, const QString& total,
                               bool leadingBlank) {
    QLabel* label = kind == ItemKind::Income ? lblIncomeTotal_ : lblExpenseTotal_;
    label->setText((leadingBlank ? QStringLiteral(" ") : QString()) +
                   QStringLiteral("Beginning Balance: ") + balance + QStringLiteral("     Total ") +
                   kindTitle(kind) + QStringLiteral(": ") + total);
}

void MainWindow::showEndingBalance(Money ending) {
    lblBudgetTotal_->setText(QStringLiteral("Ending Balance: ") + formatMoney(ending));
}

} // namespace fenmoor
