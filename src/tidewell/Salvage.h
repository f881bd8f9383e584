#pragma once

#include "sqlite/Sqlite.h"
#include "tidewell/TableDefinition.h"

#include <QString>

namespace fenmoor::tidewell::detail {

// Builds a fresh file from the definition with every row of the damaged file that can be read,
// then puts it in the damaged file's place. Leaves any transaction of `damaged` and closes it.
// The fresh file keeps the number the damaged one holds in its header for the program
// (PRAGMA user_version: the store's version), where that can still be read. Throws SqliteError
// when the fresh file cannot be built, RepairError when it cannot replace the damaged one.
void rebuild(sqlite::Database& damaged, const QString& path, const Definition& definition);

// Writes a missing definition file from the table file's own schema, through the writer the main
// program uses. Throws SqliteError when the schema cannot be read, Error when the file cannot be
// written.
void writeMissingDefinition(const QString& dataPath, const QString& definitionPath);

} // namespace fenmoor::tidewell::detail
