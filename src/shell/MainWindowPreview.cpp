// The main window's Preview command.

#include "common/Error.h"
#include "preview/ReportPreview.h"
#include "reports/BudgetReport.h"
#include "shell/MainWindow.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"

#include <optional>

namespace fenmoor {

void MainWindow::previewReport() {
    ui::showingError(this, [this] {
        std::optional<report::ReportDocument> report;
        {
            ui::WaitCursor wait;
            // Without a budget (or a store) the report still has its one page.
            const Session* session = document_->session();
            report = session
                         ? report::budgetReportFor(*document_->session(), document_->dateFormat())
                         : report::layOutBudgetReport({});
        }
        ReportPreview preview(std::move(*report), this);
        preview.exec();
        // The report walked the ledger to its end, and the grid shows where it stopped.
        standOnLastEntry();
    });
}

} // namespace fenmoor
