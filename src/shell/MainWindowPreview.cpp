// The main window's Preview command.

#include "common/Error.h"
#include "preview/ReportPreview.h"
#include "reports/BudgetReport.h"
#include "shell/LedgerGridModel.h"
#include "shell/MainWindow.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QTableView>
#include <optional>

namespace fenmoor {

void MainWindow::Preview() {
    try {
        std::optional<report::ReportDocument> document;
        {
            ui::WaitCursor wait;
            // Without a budget (or a store) the report still has its one page.
            document = session_ ? report::budgetReportFor(*session_, dateFormat_)
                                : report::layOutBudgetReport({});
        }
        ReportPreview preview(std::move(*document), this);
        preview.exec();
        // The report walked the ledger to its end, and the grid shows where it stopped.
        if (ledgerModel_->rowCount() > 0)
            budgetGrid_->selectRow(ledgerModel_->rowCount() - 1);
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

} // namespace fenmoor
