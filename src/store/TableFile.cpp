/*
 * Ties each table's SQLite file to the store's one connection and turns what goes wrong there into
 * errors that name the file. A file is attached under its schema name first; the check and the
 * index step then reach it through that schema. Failures met while attaching or checking are
 * sorted into damage and everything else.
 */
#include "store/TableFile.h"

#include "tables/TableChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace fenmoor::detail {

Error tableFileError(const QString& path, const QString& reason) {
    // Both values go in through one arg call, so a path that itself contains "%2" is not filled in
    // a second time.
    return Error(QCoreApplication::translate("Store", "Cannot open the table file \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), reason));
}

Error missingTableFile(const QString& path) {
    // Callers that test with isFile also get here for a folder bearing the file's name, so that
    // case gets its own wording.
    if (QFileInfo(path).isDir())
        return tableFileError(path,
                              QCoreApplication::translate("Store", "it is a folder, not a file."));
    return tableFileError(path, QCoreApplication::translate("Store", "the file does not exist."));
}

Error sqliteFileError(const QString& path, const sqlite::SqliteError& error) {
    return error.isDamage() ? damagedTableFile(path, error.message())
                            : tableFileError(path, error.message());
}

Error damagedTableFile(const QString& path, const QString& reason) {
    return tableFileError(
        path, QCoreApplication::translate("Store",
                                          "%1 The file is damaged; Tidewell's Repair can mend it.")
                  .arg(reason));
}

void attachTableFile(sqlite::Database& db, const QString& path, const QString& schema) {
    // The file is named by a URI with mode=rw, so that ATTACH never creates a missing file.
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=rw");
    try {
        // Full encoding turns a "?" in a file name into "%3F", so only the appended mode=rw is
        // read as the query.
        sqlite::Statement(db.handle(),
                          QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(sqlite::quoted(schema)))
            .bind(1, uri)
            .run();
    } catch (const sqlite::SqliteError& e) {
        throw sqliteFileError(path, e);
    }
}

bool isAttached(sqlite::Database& db, const QString& schema) {
    sqlite::Statement list(db.handle(), "PRAGMA database_list");
    while (list.step()) {
        // Column 1 of database_list is the schema name; SQLite ignores case in it.
        if (list.text(1).compare(schema, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void checkTableFile(sqlite::Database& db, const StoreTable& table, const QString& schema,
                    const QString& path, TableCheck check) {
    try {
        // SQLite returns -1 for a schema the connection does not have, which passes this test, so
        // the file must be attached beforehand.
        if (sqlite3_db_readonly(db.handle(), schema.toUtf8().constData()) == 1)
            throw tableFileError(path,
                                 QCoreApplication::translate("Store", "the file is read-only."));
        // A store still to be upgraded may lack newer fields; bringUpToDate checks them after its
        // steps.
        if (check == TableCheck::Writable)
            return;
        const std::optional<TableFault> fault = missingField(
            db.handle(), table.name,
            check == TableCheck::EveryField ? table.columnNames() : QStringList(), schema);
        if (fault && fault->kind == TableFault::NoTable)
            throw tableFileError(
                path,
                QCoreApplication::translate("Store", "it holds no table %1.").arg(table.name));
        if (fault)
            throw tableFileError(
                path, QCoreApplication::translate("Store", "its table %1 has no field %2.")
                          .arg(table.name, fault->detail));
    } catch (const sqlite::SqliteError& e) {
        // The plain Errors thrown above are not SqliteErrors and leave with their own wording.
        throw sqliteFileError(path, e);
    }
}

bool addIndex(sqlite::Database& db, const StoreTable& table, const TableIndex& index,
              const QString& schema) {
    sqlite::Statement present(db.handle(),
                              QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'index' "
                                             "AND name = ?1 COLLATE NOCASE")
                                  .arg(schema));
    // False tells ensureBudgetIndex that the definition file needs no rewriting.
    if (present.bind(1, index.name).step())
        return false;
    db.exec(table.createIndexSql(index, schema));
    return true;
}

} // namespace fenmoor::detail
