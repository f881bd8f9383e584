#include "store/Store.h"

#include "common/StagedFiles.h"
#include "store/StoreUpgrade.h"
#include "store/TableFile.h"
#include "tables/DefinitionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    writeDefinitionFile(
        folder.filePath(table.definitionFileName()),
        definitionFileTextOf(db.handle(), table.name, layout.schemaOf(table)).toUtf8());
}

// Removes super-journals that no journal names. SQLite makes one beside the main file for a
// transaction that spans several files and removes it when the commit ends; a process killed in
// between leaves it behind for good once the journals that named it are played back or gone.
// Runs while the connection holds the write lock of every file, so that no commit of another
// process is under way.
void removeSuperJournalDebris(Database& db, const QDir& dir, const QString& mainFile) {
    const QStringList superJournals =
        dir.entryList({mainFile + QStringLiteral("-mj*")}, QDir::Files | QDir::Hidden);
    if (superJournals.isEmpty())
        return;
    Transaction transaction(db);
    const QStringList journals =
        dir.entryList({QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden);
    for (const QString& superJournal : superJournals) {
        const bool named = std::any_of(journals.begin(), journals.end(), [&](const QString& j) {
            QFile journal(dir.filePath(j));
            return !journal.open(QIODevice::ReadOnly) ||
                   journal.readAll().contains(superJournal.toUtf8());
        });
        if (!named)
            QFile::remove(dir.filePath(superJournal));
    }
    transaction.commit();
}

} // namespace

QString Store::filePath(const QString& name) const {
    return QDir(folder_).filePath(name);
}

bool Store::holdsAnyTableFile(const QString& folder) {
    // What a restore left half done is finished first, so that the folder is judged whole. When
    // that fails, opening the store reports it.
    try {
        finishInterruptedSwap(folder);
    } catch (const Error&) {
    }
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
        throw Error(QCoreApplication::translate(
                        "Store", "The data folder \"%1\" already holds table files; no new "
                                 "store is made there.")
                        .arg(QDir::toNativeSeparators(dir.absolutePath())));
    if (!QDir().mkpath(dir.absolutePath()))
        throw Error(QCoreApplication::translate("Store", "Cannot create the data folder \"%1\".")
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
    finishInterruptedSwap(folder); // before anything reads a table file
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
        // Wait for another program's write to end, from the first read on.
        sqlite3_busy_timeout(db->handle(), 5000);
        version = sqlite::userVersion(*db);
    } catch (const SqliteError& e) {
        throw detail::sqliteFileError(pathOf(main), e);
    }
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
    removeSuperJournalDebris(*db, dir, main.dataFileName());
    // The ledger is by far the largest file; a rebuild walks all of it. Its pages are read
    // through a memory map rather than copied into the cache, so that a command that reads the
    // ledger once (a listing) does not first fill the cache with all of it; the cache is left to
    // the pages a command changes.
    db->exec("PRAGMA budget.cache_size=-16384");
    db->exec("PRAGMA budget.mmap_size=1073741824");

    std::unique_ptr<Store> store(new Store(dir.absolutePath(), std::move(*db)));
    for (const StoreTable& table : layout.tables) {
        const QFileInfo definition(dir.filePath(table.definitionFileName()));
        if (!definition.exists() || definition.isSymLink())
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

void Store::forEachRecordKeyBetween(const QString& from, const QString& to,
                                    const std::function<void(std::string_view)>& visit) {
    static const char* const kQueries[] = {
        "SELECT FileID FROM File WHERE FileID >= ?1 AND FileID < ?2",
        "SELECT IncomeID FROM Income WHERE IncomeID >= ?1 AND IncomeID < ?2",
        "SELECT ExpenseID FROM Expense WHERE ExpenseID >= ?1 AND ExpenseID < ?2",
        "SELECT BudgetID FROM Budget WHERE BudgetID >= ?1 AND BudgetID < ?2",
    };
    for (const char* sql : kQueries) {
        Statement& query = db_.cached(sql);
        query.bindAll(from, to);
        while (query.step())
            visit(query.utf8(0));
        query.reset();
    }
}

Error Store::explained(const sqlite::SqliteError& error) {
    if (!error.isDamage())
        return Error(error.message());
    // SQLite does not say which of the files it found damaged: each is checked.
    const StoreLayout& layout = StoreLayout::current();
    for (const StoreTable& table : layout.tables) {
        try {
            Statement check(db_.handle(), QStringLiteral("PRAGMA %1.quick_check(1)")
                                              .arg(sqlite::quoted(layout.schemaOf(table))));
            if (check.step() && check.text(0) == QStringLiteral("ok"))
                continue;
        } catch (const SqliteError&) {
        }
        return detail::damagedTableFile(filePath(table.dataFileName()), error.message());
    }
    return Error(error.message());
}

bool Store::holdsRecordKey(const QString& key) {
    static const char* const kQueries[] = {
        "SELECT 1 FROM File WHERE FileID = ?1",
        "SELECT 1 FROM Income WHERE IncomeID = ?1",
        "SELECT 1 FROM Expense WHERE ExpenseID = ?1",
        "SELECT 1 FROM Budget WHERE BudgetID = ?1",
    };
    for (const char* sql : kQueries) {
        Statement& query = db_.cached(sql);
        const bool found = query.bind(1, key).step();
        query.reset();
        if (found)
            return true;
    }
    return false;
}

} // namespace fenmoor
