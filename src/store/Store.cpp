#include "store/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace fenmoor {
namespace {

using sqlite::Database;
using sqlite::SqliteError;
using sqlite::Statement;
using sqlite::Transaction;

Error tableFileError(const QString& path, const QString& reason) {
    return Error(QStringLiteral("Cannot open the table file \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), reason));
}

// An attached file is named by a URI with mode=rw, so that ATTACH never creates a missing file.
QString readWriteUri(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=rw");
}

void checkTable(Database& db, const TableDefinition& table, const QString& path) {
    try {
        if (sqlite3_db_readonly(db.handle(), table.schema.toUtf8().constData()) == 1)
            throw tableFileError(path, QStringLiteral("the file is read-only."));
        const QString pragma =
            QStringLiteral("PRAGMA %1.table_info(%2)").arg(table.schema, table.name);
        const QByteArray sql = pragma.toUtf8();
        Statement info(db.handle(), sql.constData());
        QStringList present;
        while (info.step())
            present << info.text(1);
        if (present.isEmpty())
            throw tableFileError(path, QStringLiteral("it holds no table %1.").arg(table.name));
        for (const QString& field : table.fields) {
            if (!present.contains(field, Qt::CaseInsensitive))
                throw tableFileError(
                    path, QStringLiteral("its table %1 has no field %2.").arg(table.name, field));
        }
    } catch (const SqliteError& e) {
        throw tableFileError(path, e.message());
    }
}

} // namespace

QString Store::filePath(const QString& name) const {
    return QDir(folder_).filePath(name);
}

bool Store::holdsAnyTableFile(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : tableFileNames()) {
        if (QFileInfo::exists(dir.filePath(name)))
            return true;
    }
    return false;
}

void Store::create(const QString& folder) {
    const QDir dir(folder);
    if (holdsAnyTableFile(folder))
        throw Error(QStringLiteral("The data folder \"%1\" already holds table files; no new "
                                   "store is made there.")
                        .arg(QDir::toNativeSeparators(dir.absolutePath())));
    if (!QDir().mkpath(dir.absolutePath()))
        throw Error(QStringLiteral("Cannot create the data folder \"%1\".")
                        .arg(QDir::toNativeSeparators(dir.absolutePath())));
    QStringList made;
    try {
        for (const TableDefinition& table : tableDefinitions()) {
            const QString path = dir.filePath(table.dataFileName());
            made << path;
            {
                Database db = Database::openOrCreate(path);
                db.exec("PRAGMA journal_mode=DELETE");
                Transaction transaction(db);
                for (const QString& statement : table.statements)
                    db.exec(statement);
                transaction.commit();
            }
            made << dir.filePath(table.definitionFileName());
        }
        open(folder); // checks the new store and writes its definition files
    } catch (const Error&) {
        for (const QString& path : made)
            QFile::remove(path);
        throw;
    }
}

std::unique_ptr<Store> Store::open(const QString& folder) {
    const QDir dir(folder);
    for (const TableDefinition& table : tableDefinitions()) {
        const QString path = dir.filePath(table.dataFileName());
        if (!QFileInfo(path).isFile())
            throw tableFileError(path, QStringLiteral("the file does not exist."));
    }

    const TableDefinition& file = tableDefinition(Table::File);
    const QString filePath = dir.filePath(file.dataFileName());
    std::optional<Database> db;
    try {
        db.emplace(Database::openExisting(filePath));
    } catch (const SqliteError& e) {
        throw tableFileError(filePath, e.message());
    }
    sqlite3_busy_timeout(db->handle(), 5000); // wait for another program's write to end
    checkTable(*db, file, filePath);
    for (const TableDefinition& table : tableDefinitions()) {
        if (table.schema == QLatin1String("main"))
            continue;
        const QString path = dir.filePath(table.dataFileName());
        try {
            const QByteArray attach =
                QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(table.schema).toUtf8();
            Statement(db->handle(), attach.constData()).bind(1, readWriteUri(path)).run();
        } catch (const SqliteError& e) {
            throw tableFileError(path, e.message());
        }
        checkTable(*db, table, path);
    }
    // A rollback journal (never WAL) keeps each table in its one file and lets one transaction
    // commit atomically across all four.
    for (const TableDefinition& table : tableDefinitions()) {
        db->exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(table.schema));
        db->exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(table.schema));
    }
    // The ledger is by far the largest file; a rebuild walks all of it. Its pages are read
    // through a memory map rather than copied into the cache, so that a command that reads the
    // ledger once (a listing) does not first fill the cache with all of it; the cache is left to
    // the pages a command changes.
    db->exec("PRAGMA budget.cache_size=-16384");
    db->exec("PRAGMA budget.mmap_size=1073741824");

    std::unique_ptr<Store> store(new Store(dir.absolutePath(), std::move(*db)));
    for (const TableDefinition& table : tableDefinitions()) {
        if (!QFileInfo::exists(dir.filePath(table.definitionFileName())))
            store->writeDefinition(table);
    }
    return store;
}

void Store::writeDefinition(const TableDefinition& table) {
    const QString path = filePath(table.definitionFileName());
    const QByteArray sql = QStringLiteral("SELECT sql FROM %1.sqlite_master "
                                          "WHERE sql IS NOT NULL AND tbl_name = ?1 "
                                          "ORDER BY type <> 'table', rowid")
                               .arg(table.schema)
                               .toUtf8();
    Statement query(db_.handle(), sql.constData());
    query.bind(1, table.name);
    QString text =
        QStringLiteral("-- Definition of the table %1: its fields and indexes.\n").arg(table.name);
    while (query.step())
        text += query.text(0) + QStringLiteral(";\n");
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        throw Error(QStringLiteral("Cannot write the table definition file \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), out.errorString()));
}

void Store::ensureBudgetIndex() {
    const TableDefinition& budget = tableDefinition(Table::Budget);
    if (!QFileInfo::exists(filePath(budget.dataFileName())))
        return;
    Statement query(db_.handle(), "SELECT 1 FROM budget.sqlite_master "
                                  "WHERE type = 'index' AND name = ?1 COLLATE NOCASE");
    query.bind(1, kBudgetIdxName);
    if (query.step())
        return;
    db_.exec(kCreateBudgetIdx);
    writeDefinition(budget);
}

void Store::forEachRecordKey(const std::function<void(std::string_view)>& visit) {
    static const char* const kQueries[] = {
        "SELECT FileID FROM File",
        "SELECT IncomeID FROM Income",
        "SELECT ExpenseID FROM Expense",
        "SELECT BudgetID FROM Budget",
    };
    for (const char* sql : kQueries) {
        Statement query(db_.handle(), sql);
        while (query.step())
            visit(query.utf8(0));
    }
}

} // namespace fenmoor
