#pragma once

#include "tidewell/SqliteFile.h"
#include "tidewell/TableDefinition.h"

#include <QString>

namespace fenmoor::tidewell::detail {

// Builds a fresh file from the definition with every row of the damaged file that can be read,
// then puts it in the damaged file's place. Leaves any transaction of `damaged` and closes it.
// Throws SqlError when the fresh file cannot be built or cannot replace the damaged one.
void rebuild(Database& damaged, const QString& path, const Definition& definition);

// Writes a missing definition file from the table file's own schema, as the main program does.
void writeMissingDefinition(const QString& dataPath, const QString& definitionPath);

} // namespace fenmoor::tidewell::detail
