// The main window's commands that roll the current budget forward and copy it under a new name.

#include "budgets/BudgetPropertiesDialog.h"
#include "common/Error.h"
#include "engine/SaveBudgetAs.h"
#include "shell/ItemGridModel.h"
#include "shell/MainWindow.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"
#include "wizard/UpdateBudgetWizard.h"

#include <QTabWidget>

namespace fenmoor {

void MainWindow::UpdateBudget() {
    if (!session_)
        return;
    try {
        if (!session_->currentBudget())
            return;
        UpdateBudgetWizard wizard(*session_, dateFormat_, incomeModel_->sort(),
                                  expenseModel_->sort(), this);
        if (wizard.exec() != QDialog::Accepted)
            return;
        // Whether Finish went through or not, the window shows the store as it is now; a
        // failure is reported after that.
        {
            ui::WaitCursor wait;
            reloadItems();
            rebuildLedger();
            refreshTotals(true);
        }
        if (!wizard.finishError().isEmpty())
            ui::prompts::error(this, wizard.finishError());
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

void MainWindow::SaveBudgetAs() {
    if (!session_)
        return;
    try {
        if (!session_->currentBudget())
            return;
        pages_->setCurrentIndex(0);
        BudgetPropertiesDialog dialog(saveAsPresets(clock_), dateFormat_, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const BudgetFields fields = dialog.fields();
        {
            ui::WaitCursor wait;
            saveBudgetAs(*session_, fields);
        }
        setBudgetTitle(fields.description);
        reloadItems();
        rebuildLedger();
        refreshTotals();
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

} // namespace fenmoor
