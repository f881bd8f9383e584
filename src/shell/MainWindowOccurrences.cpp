// The main window's commands on one occurrence of an item: the ledger entry the Budget tab stands
// on changed, skipped or put back to the plan, and the list of an item's changed occurrences.

#include "document/ItemGridModel.h"
#include "document/LedgerGridModel.h"
#include "items/ChangedOccurrencesDialog.h"
#include "items/OccurrenceDialog.h"
#include "shell/MainWindow.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QTableView>

namespace fenmoor {

// The window is the parent of each action made here, so it owns and deletes them. The two
// item-list actions share one caption and differ in the kind their lambda passes on, since a
// triggered signal carries no item kind.
void MainWindow::createOccurrenceActions() {
    const auto action = [this](const char* name, const QString& caption, const QString& hint) {
        auto* made = new QAction(caption, this);
        made->setObjectName(QLatin1String(name));
        made->setStatusTip(hint);
        return made;
    };
    changeOccurrenceAction_ = action("ChangeOccurrence", tr("&Change This Occurrence..."),
                                     tr("Change this occurrence only: its date or amount"));
    skipOccurrenceAction_ = action("SkipOccurrence", tr("&Skip This Occurrence"),
                                   tr("Leave this occurrence out of the budget"));
    restoreOccurrenceAction_ = action("RestoreOccurrence", tr("&Put Back to Plan"),
                                      tr("Put this occurrence back as its item plans it"));
    incomeChangesAction_ = action("IncomeChanges", tr("Changed &Occurrences..."),
                                  tr("List the changed occurrences of this income"));
    expenseChangesAction_ = action("ExpenseChanges", tr("Changed &Occurrences..."),
                                   tr("List the changed occurrences of this expense"));
    connect(changeOccurrenceAction_, &QAction::triggered, this, &MainWindow::changeOccurrence);
    connect(skipOccurrenceAction_, &QAction::triggered, this, &MainWindow::skipOccurrence);
    connect(restoreOccurrenceAction_, &QAction::triggered, this, &MainWindow::restoreOccurrence);
    connect(incomeChangesAction_, &QAction::triggered, this,
            [this] { showChangedOccurrences(ItemKind::Income); });
    connect(expenseChangesAction_, &QAction::triggered, this,
            [this] { showChangedOccurrences(ItemKind::Expense); });
    // Gives the three ledger actions a correct state before the grid has reported any selection;
    // the two item-list actions are not touched by it.
    enableOccurrenceActions();
}

// Derives the state afresh from the current ledger row. It can run before the ledger grid exists:
// a null grid counts as no current entry and disables all three actions.
void MainWindow::enableOccurrenceActions() {
    // The beginning balance is no item's occurrence: the budget's properties change it.
    const QModelIndex current = budgetGrid_ ? budgetGrid_->currentIndex() : QModelIndex();
    bool entry = false;
    bool changed = false;
    if (current.isValid()) {
        const LedgerGridModel::Origin origin = document_->ledgerModel()->origin(current.row());
        // The beginning balance carries the budget's own id as its origin, where other entries
        // carry their item's id. An unchanged item entry thus gives entry true and changed false:
        // change and skip are enabled, put back is not.
        entry = origin.originId != document_->currentBudgetId();
        changed = origin.changedPlanned.has_value();
    }
    changeOccurrenceAction_->setEnabled(entry);
    skipOccurrenceAction_->setEnabled(entry);
    restoreOccurrenceAction_->setEnabled(changed);
}

// Resolves the grid's current row to a stored item and one of its occurrences, and gives null as
// soon as a step finds nothing. The three commands call it inside showingError, because it looks
// the item up through the session.
std::optional<MainWindow::SelectedOccurrence> MainWindow::selectedOccurrence() const {
    Session* session = document_->session();
    const QModelIndex current = budgetGrid_->currentIndex();
    if (!session || !current.isValid())
        return std::nullopt;
    const LedgerGridModel::Origin origin = document_->ledgerModel()->origin(current.row());
    if (origin.originId == document_->currentBudgetId())
        return std::nullopt;
    std::optional<ItemRow> item = findItem(*session, origin.originId);
    // A ledger row holds only a date and an amount, so the occurrence is looked up from these,
    // together with the planned value the row carries if it was changed. An item no longer found
    // gives no occurrence.
    const std::optional<ItemOccurrence> occurrence =
        item ? occurrenceOfEntry(*session, origin.originId, origin.date, origin.amount,
                                 origin.changedPlanned)
             : std::nullopt;
    if (!occurrence)
        return std::nullopt;
    return SelectedOccurrence{std::move(*item), *occurrence};
}

void MainWindow::changeOccurrence() {
    ui::showingError(this, [this] {
        const std::optional<SelectedOccurrence> selected = selectedOccurrence();
        const std::optional<BudgetRow> budget = document_->currentBudget();
        // A null selection also covers a closed store and the beginning balance, so the command
        // ends without a message.
        if (!selected || !budget)
            return;
        OccurrenceDialog dialog(selected->item, selected->occurrence, *budget,
                                document_->dateFormat(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Made only after the dialog has closed, so the wait cursor covers the change itself and
        // not the user's typing.
        ui::WaitCursor wait;
        // The planned value names the occurrence to change, not the date entered in the dialog,
        // which may differ from it.
        document_->changeOccurrence(selected->item.id, selected->occurrence.planned, dialog.edit());
    });
}

void MainWindow::skipOccurrence() {
    ui::showingError(this, [this] {
        if (const std::optional<SelectedOccurrence> selected = selectedOccurrence()) {
            ui::WaitCursor wait;
            document_->skipOccurrence(selected->item.id, selected->occurrence.planned);
        }
    });
}

// Its action is enabled only where the entry's origin has a changedPlanned value.
void MainWindow::restoreOccurrence() {
    ui::showingError(this, [this] {
        if (const std::optional<SelectedOccurrence> selected = selectedOccurrence()) {
            ui::WaitCursor wait;
            document_->restoreOccurrence(selected->item.id, selected->occurrence.planned);
        }
    });
}

void MainWindow::showChangedOccurrences(ItemKind kind) {
    if (!document_->session())
        return;
    // With no item selected this falls back to the first row; -1 means an empty list, which has
    // nothing to show.
    const int row = selectedItemRow(kind);
    if (row < 0)
        return;
    ChangedOccurrencesDialog dialog(*document_, itemModel(kind)->item(row), this);
    dialog.exec();
}

} // namespace fenmoor
