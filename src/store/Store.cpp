#include "store/Store.h"

#include "store/StoreUpgrade.h"
#include "store/TableFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace fenmoor {
namespace {

using detail::missingTableFile;
using detail::TableCheck;
using detail::tableFileError;
using sqlite::Database;
using sqlite::SqliteError;
using sqlite::Statement;
using sqlite::Transaction;

// The ledger index on which the running balance relies.
const QString kBudgetIdx = QStringLiteral("BudgetIdx");

void writeDefinition(Database& db, const QDir& folder, const StoreLayout& layout,
                     const StoreTable& table) {
    detail::writeDefinitionFile(
        folder.filePath(table.definitionFileName()),
        detail::currentDefinition(db, table, layout.schemaOf(table)).toUtf8());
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

void Store::create(const QString& folder, const StoreLayout& layout) {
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
        for (const StoreTable& table : layout.tables) {
            const QString path = dir.filePath(table.dataFileName());
            made << path;
            {
                Database db = Database::openOrCreate(path);
                db.exec("PRAGMA journal_mode=DELETE");
                Transaction transaction(db);
                for (const QString& statement : table.createStatements())
                    db.exec(statement);
                if (layout.schemaOf(table) == QLatin1String("main"))
                    sqlite::setUserVersion(db, layout.version());
                transaction.commit();
            }
            made << dir.filePath(table.definitionFileName());
        }
        open(folder, layout); // checks the new store and writes its definition files
    } catch (const Error&) {
        for (const QString& path : made)
            QFile::remove(path);
        throw;
    }
}

std::unique_ptr<Store> Store::open(const QString& folder, const StoreLayout& layout) {
    const QDir dir(folder);
    const auto pathOf = [&dir](const StoreTable& table) {
        return dir.filePath(table.dataFileName());
    };
    std::vector<const StoreTable*> absent;
    for (const StoreTable& table : layout.tables) {
        if (!QFileInfo(pathOf(table)).isFile())
            absent.push_back(&table);
    }
    const StoreTable& main = layout.tables.front();
    if (!absent.empty() && absent.front() == &main)
        throw missingTableFile(pathOf(main));

    std::optional<Database> db;
    int version = 0;
    try {
        db.emplace(Database::openExisting(pathOf(main)));
        version = sqlite::userVersion(*db);
    } catch (const SqliteError& e) {
        throw tableFileError(pathOf(main), e.message());
    }
    sqlite3_busy_timeout(db->handle(), 5000); // wait for another program's write to end
    // A store of an older version may lack the files of tables added since; bringing it up to
    // date makes them, and only then is every table checked in full.
    const bool behind = version < layout.version();
    if (!absent.empty() && !behind)
        throw missingTableFile(pathOf(*absent.front()));
    // A rollback journal (never WAL) keeps each table in its one file and lets one transaction
    // commit atomically across all of them.
    const auto journal = [&db, &layout](const StoreTable& table) {
        const QString schema = layout.schemaOf(table);
        db->exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(schema));
        db->exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema));
    };
    const TableCheck check = behind ? TableCheck::Writable : TableCheck::EveryField;
    for (const StoreTable& table : layout.tables) {
        if (std::find(absent.begin(), absent.end(), &table) != absent.end())
            continue;
        const QString schema = layout.schemaOf(table);
        if (&table != &main)
            detail::attachTableFile(*db, pathOf(table), schema);
        detail::checkTableFile(*db, table, schema, pathOf(table), check);
        journal(table);
    }
    if (behind) {
        StoreUpgrade::bringUpToDate(*db, dir.absolutePath(), layout, version);
        for (const StoreTable* made : absent)
            journal(*made);
    }
    // The ledger is by far the largest file; a rebuild walks all of it. Its pages are read
    // through a memory map rather than copied into the cache, so that a command that reads the
    // ledger once (a listing) does not first fill the cache with all of it; the cache is left to
    // the pages a command changes.
    db->exec("PRAGMA budget.cache_size=-16384");
    db->exec("PRAGMA budget.mmap_size=1073741824");

    std::unique_ptr<Store> store(new Store(dir.absolutePath(), std::move(*db)));
    for (const StoreTable& table : layout.tables) {
        if (!QFileInfo::exists(dir.filePath(table.definitionFileName())))
            writeDefinition(store->db_, dir, layout, table);
    }
    return store;
}

void Store::ensureBudgetIndex() {
    const StoreLayout& layout = StoreLayout::current();
    const StoreTable& budget = *layout.table(u"Budget");
    if (!QFileInfo::exists(filePath(budget.dataFileName())))
        return;
    if (detail::addIndex(db_, budget, *budget.index(kBudgetIdx), layout.schemaOf(budget)))
        writeDefinition(db_, QDir(folder_), layout, budget);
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
