#pragma once

#include <QString>
#include <QStringList>

namespace fenmoor::tidewell {

// The tables of a data folder: the names of its data files ("*.dat") directly in it ("budget.dat"),
// one per table, sorted by name.
QStringList dataTables(const QString& dataFolder);

// What Backup and Repair say before the program ends when the data folder holds no table: how
// to make the tables or point Tidewell at them, or restore them.
QString missingDataMessage(const QString& dataFolder);

} // namespace fenmoor::tidewell
