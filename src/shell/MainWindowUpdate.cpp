// The main window's commands that roll the current budget forward and copy it under a new name.

#include "budgets/BudgetPropertiesDialog.h"
#include "common/Settings.h"
#include "document/ItemGridModel.h"
#include "engine/SaveBudgetAs.h"
#include "shell/AutomaticBackup.h"
#include "shell/MainWindow.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"
#include "wizard/UpdateBudgetWizard.h"

#include <QTabWidget>

namespace fenmoor {

void MainWindow::updateBudget() {
    if (!document_->session())
        return;
    QString finishError;
    ui::showingError(this, [&] {
        if (!document_->currentBudget())
            return;
        UpdateBudgetWizard wizard(*document_, itemModel(ItemKind::Income)->sort(),
                                  itemModel(ItemKind::Expense)->sort(), this);
        // Finish rewrites the ledger and moves items on: the data as it was is kept first.
        wizard.setBeforeFinish([this, &wizard] {
            return backUpAutomatically(&wizard, document_->dataFolder(), clock_);
        });
        if (wizard.exec() == QDialog::Accepted)
            finishError = wizard.finishError();
    });
    // Finish showed the store as it is now, whether it went through or not; a failure is
    // reported after that.
    if (!finishError.isEmpty())
        ui::prompts::error(this, finishError);
}

void MainWindow::saveBudgetAs() {
    if (!document_->session())
        return;
    ui::showingError(this, [this] {
        const std::optional<BudgetRow> source = document_->currentBudget();
        if (!source)
            return;
        pages_->setCurrentIndex(0);
        BudgetPropertiesDialog dialog(saveAsPresets(clock_, *source), document_->dateFormat(),
                                      this);
        dialog.offerToContinueItems(settings::text(settings::kContinueItems) == QLatin1String("1"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const bool continueItems = dialog.continueItems();
        settings::setText(settings::kContinueItems,
                          continueItems ? QStringLiteral("1") : QStringLiteral("0"));
        if (!continueItems) {
            ui::WaitCursor wait;
            document_->saveBudgetAs(dialog.fields());
            return;
        }
        ContinuedCopy copy;
        {
            ui::WaitCursor wait;
            copy = document_->continueBudgetAs(dialog.fields());
        }
        ui::prompts::information(this, continuedCopyMessage(copy));
    });
}

} // namespace fenmoor
