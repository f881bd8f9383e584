/*
 * Turns the SQL that SQLite holds for a table into the text of its definition file, and puts such
 * a text on disk in one replacement.
 */
#include "tables/DefinitionFile.h"

#include "tables/StoreTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace fenmoor {

QString definitionFileTextOf(sqlite3* db, const QString& table, const QString& schema) {
    return definitionFileText(table, sqlite::schemaText(db, table, schema));
}

void writeDefinitionFile(const QString& path, const QByteArray& text) {
    // Comes before anything is opened, so a refusal leaves both the link and its target as they
    // were.
    if (QFileInfo(path).isSymLink())
        throw Error(QCoreApplication::translate(
                        "Store", "The table definition file \"%1\" is a symbolic link; a "
                                 "definition is only written as a plain file of the data "
                                 "folder. Remove the link, and it is written anew.")
                        .arg(QDir::toNativeSeparators(path)));
    // QSaveFile writes to a temporary file and puts it in place of `path` only in commit(); a
    // throw before that drops the temporary file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) < 0 || !out.commit())
        throw Error(QCoreApplication::translate("Store",
                                                "Cannot write the table definition file \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), out.errorString()));
}

} // namespace fenmoor
