#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace fenmoor::tidewell {

// Repairs one table of the data folder, given by its data file's name ("budget.dat"), with
// exclusive access to the file:
// - a file SQLite finds sound keeps its rows: its indexes are rebuilt, indexes its definition
//   names but the file lacks are added, and the file is rewritten compactly;
// - a damaged file (or one that lacks its table) is rebuilt from the table's definition in its
//   ".idx" file (or, without one, from the damaged file's own schema when that can still be
//   read): a fresh file with every row that can still be read, which then replaces it.
// A missing ".idx" file is written from the repaired file's schema. Throws an Error naming the
// file when the table cannot be repaired (RepairError, or DefinitionError when its definition
// file cannot be used), or its definition file cannot be written.
void repairTable(const QString& dataFolder, const QString& dataFile);

// Repairs every table in `dataFiles`, in order. After each repaired table `progress` receives the
// progress bar's new position: the running sum of 100 / number of tables, rounded. A table that
// fails is passed to `failed` with its message, does not advance the bar, and the others are
// still repaired.
void repairTables(const QString& dataFolder, const QStringList& dataFiles,
                  const std::function<void(int)>& progress,
                  const std::function<void(const QString&)>& failed);

} // namespace fenmoor::tidewell
