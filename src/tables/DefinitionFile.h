#pragma once

#include "sqlite/Sqlite.h"

#include <QByteArray>
#include <QString>

// A table's definition file ("budget.idx"): the SQL of its table and indexes as its table file
// holds them, beside that file. The store writes it when it makes or grows a table, Tidewell when
// a repaired table lacks it; both through here.
namespace fenmoor {

// The text of the definition file of the table `table` as the database `schema` of `db` ("main"
// or an attached one) holds it. Throws sqlite::SqliteError when the schema cannot be read.
QString definitionFileTextOf(sqlite3* db, const QString& table, const QString& schema = {});

// Writes a definition file in one piece: a crash leaves the old text or the new one. Refuses a
// symbolic link in its place, which would take the text out of the data folder. Throws Error.
void writeDefinitionFile(const QString& path, const QByteArray& text);

} // namespace fenmoor
