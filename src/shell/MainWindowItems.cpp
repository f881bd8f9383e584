// The main window's commands on the items of the current budget.

#include "document/ItemGridModel.h"
#include "engine/Occurrences.h"
#include "items/ItemDialog.h"
#include "shell/MainWindow.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"

#include <QTabWidget>
#include <QTableView>

namespace fenmoor {
namespace {

// The tab of an item kind: Income first, Expenses second.
int pageOf(ItemKind kind) {
    return kind == ItemKind::Income ? 0 : 1;
}

} // namespace

QTableView* MainWindow::itemGrid(ItemKind kind) const {
    return kind == ItemKind::Income ? incomeGrid_ : expenseGrid_;
}

ItemGridModel* MainWindow::itemModel(ItemKind kind) const {
    return document_->itemModel(kind);
}

int MainWindow::selectedItemRow(ItemKind kind) const {
    // A list always stands on one of its items; before the user picks one, on its first.
    const QModelIndex current = itemGrid(kind)->currentIndex();
    if (current.isValid())
        return current.row();
    return itemModel(kind)->rowCount() > 0 ? 0 : -1;
}

void MainWindow::standOnItem(ItemKind kind, const QString& itemId) {
    const ItemGridModel* model = itemModel(kind);
    const int row = std::max(model->rowOf(itemId), 0);
    if (row < model->rowCount()) {
        QTableView* grid = itemGrid(kind);
        grid->selectRow(row);
        grid->scrollTo(model->index(row, 0));
    }
}

void MainWindow::addItem(ItemKind kind) {
    if (!document_->session())
        return;
    pages_->setCurrentIndex(pageOf(kind));
    ui::showingError(this, [&] {
        // No item is stored without the budget it belongs to.
        const std::optional<BudgetRow> budget = document_->currentBudget();
        if (!budget)
            return;
        // A new item runs from today, or from the budget's begin while that lies ahead, to the
        // budget's end; name and interval are left for the user.
        const Date today = clock_.today();
        ItemFields values;
        values.begin = today > budget->begin ? today : budget->begin;
        values.end = budget->end;
        ItemDialog dialog(kind, values, *budget, document_->dateFormat(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        ui::WaitCursor wait;
        document_->addItem(kind, dialog.fields());
    });
}

void MainWindow::editItem(ItemKind kind) {
    Session* session = document_->session();
    if (!session)
        return;
    pages_->setCurrentIndex(pageOf(kind));
    const int row = selectedItemRow(kind);
    if (row < 0)
        return;
    const ItemRow selected = itemModel(kind)->item(row);
    ui::showingError(this, [&] {
        const std::optional<BudgetRow> budget = document_->currentBudget();
        const std::optional<ItemRow> stored = findItem(*session, selected.id);
        if (!budget || !stored)
            return;
        const ItemFields values{stored->name,
                                selected.begin,
                                selected.end,
                                stored->interval,
                                Money::fromDouble(stored->amount),
                                stored->weekend};
        ItemDialog dialog(kind, values, *budget, document_->dateFormat(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        int dropped = 0;
        {
            ui::WaitCursor wait;
            dropped = document_->editItem(kind, selected.id, dialog.fields());
        }
        if (dropped > 0)
            ui::prompts::information(this, droppedChangesMessage(dropped));
    });
}

void MainWindow::deleteItem(ItemKind kind) {
    if (!document_->session())
        return;
    const int row = selectedItemRow(kind);
    if (row < 0)
        return;
    pages_->setCurrentIndex(pageOf(kind));
    // The question is about the item the list stands on; show which one that is.
    itemGrid(kind)->selectRow(row);
    if (!ui::prompts::confirm(this, kind == ItemKind::Income ? tr("Delete selected Income?")
                                                             : tr("Delete selected Expense?")))
        return;
    // The list is read again whether or not the delete went through, and stands on its first
    // item.
    ui::showingError(this, [&] {
        ui::WaitCursor wait;
        document_->deleteItem(kind, itemModel(kind)->item(row).id);
    });
}

} // namespace fenmoor
