/*
 * Writes one budget's ledger to a file: the Tallowby branch passes the table's entries straight to
 * its writer, while the Html branch loads them into a grid model first and writes the columns the
 * caller lists.
 */
#include "reports/BudgetExport.h"

#include "reports/GridHtmlExport.h"
#include "document/LedgerGridModel.h"
#include "reports/TallowbyExport.h"
#include "store/BudgetTable.h"
#include "store/LedgerTable.h"

namespace fenmoor {

void exportBudget(Session& session, const QString& fileId, BudgetExportType type,
                  const DateFormat& format, const QList<int>& gridColumns, const QString& path) {
    switch (type) {
    case BudgetExportType::Tallowby:
        report::writeTallowby(LedgerTable(session.db()).all(fileId), format, path);
        return;
    case BudgetExportType::Html: {
        LedgerGridModel model(format);
        model.load(session.db(), fileId);
        // Stays empty when the budget has no row; the table is written all the same.
        QString title;
        if (const std::optional<BudgetRow> budget = BudgetTable(session.db()).find(fileId))
            title = budget->description;
        report::writeGridHtml(model, gridColumns, title, path);
        return;
    }
    }
}

QList<int> storedLedgerGridColumns() {
    return storedColumnOrder(LedgerGridModel::kLayoutSection, LedgerGridModel::designedColumns());
}

} // namespace fenmoor
