#pragma once

#include "common/Error.h"
#include "sqlite/Sqlite.h"
#include "tables/StoreTables.h"

#include <QString>

// How the store handles the file of one table on its one connection; shared by opening and
// growing a store.
namespace fenmoor::detail {

// An Error naming a table file and what is wrong with it.
Error tableFileError(const QString& path, const QString& reason);
// A file that is not there, or a folder in its place.
Error missingTableFile(const QString& path);
// A table file SQLite finds damaged, with SQLite's `reason`, pointing to Tidewell's Repair.
Error damagedTableFile(const QString& path, const QString& reason);
// The error of SQLite about the table file at `path`, as one of the two above.
Error sqliteFileError(const QString& path, const sqlite::SqliteError& error);

// Attaches the table file at `path` under the name `schema`; a missing file is never created.
void attachTableFile(sqlite::Database& db, const QString& path, const QString& schema);
bool isAttached(sqlite::Database& db, const QString& schema);

// How much of a table file checkTableFile() checks; each takes in those before it.
enum class TableCheck {
    Writable,   // the file can be written
    HasTable,   // it holds its table
    EveryField, // the table has every field of the layout
};

// Refuses a table file (attached as `schema`) that fails `check`, naming the file.
void checkTableFile(sqlite::Database& db, const StoreTable& table, const QString& schema,
                    const QString& path, TableCheck check);

// Adds `index` of `table` (attached as `schema`) unless the table file holds an index of that
// name, in any letter case. True when it was added.
bool addIndex(sqlite::Database& db, const StoreTable& table, const TableIndex& index,
              const QString& schema);

} // namespace fenmoor::detail
