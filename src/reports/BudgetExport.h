#pragma once

#include "engine/Session.h"
#include "store/DateFormat.h"

#include <QList>
#include <QString>

namespace fenmoor {

// The two forms of the Export command, in the order of its save dialog's file types.
enum class BudgetExportType { Tallowby, Html };

// Writes the ledger of the budget `fileId`: as a Tallowby import file, or as the HTML table of the
// ledger grid with the grid's columns `gridColumns` (designed column numbers of
// LedgerGridModel, in the order shown), dates in `format` and money in the current locale. The
// main window and the command line both write through here, so they write the same file.
void exportBudget(Session& session, const QString& fileId, BudgetExportType type,
                  const DateFormat& format, const QList<int>& gridColumns, const QString& path);

// The ledger grid's columns as its layout in the settings shows them, for front ends without the
// grid.
QList<int> storedLedgerGridColumns();

} // namespace fenmoor
