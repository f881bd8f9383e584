#pragma once

#include "sqlite/Sqlite.h"
#include "store/StoreLayout.h"

#include <QString>
#include <functional>
#include <memory>
#include <string_view>

namespace fenmoor {

// The budget store of one data folder: one SQLite file per table opened as one connection, the
// first table's file (File) as the main database and the others attached, so that plain table
// names resolve and one transaction spans all the files.
class Store {
public:
    // True when the folder holds any of the store's table files.
    static bool holdsAnyTableFile(const QString& folder);
    // Creates the folder when needed and a new, empty store in it, laid out as `layout` says and
    // of its version. Refuses a folder that already holds any table file; leaves nothing behind
    // when it fails.
    static void create(const QString& folder, const StoreLayout& layout = StoreLayout::current());
    // Opens the store of a folder and brings it up to date with `layout` (see StoreUpgrade). A
    // table file that is missing, unreadable or not a database, or lacks its table, is an Error
    // naming the file; nothing is created in its place. A missing definition file is written
    // anew from its table file.
    static std::unique_ptr<Store> open(const QString& folder,
                                       const StoreLayout& layout = StoreLayout::current());

    const QString& folder() const { return folder_; }
    sqlite::Database& db() { return db_; }

    // Adds the ledger index BudgetIdx to the Budget table, and to its definition, when no index
    // of that name (in any letter case) exists.
    void ensureBudgetIndex();

    // Calls back with every record key in the store (budgets, items and ledger entries) from
    // `from` (included) to `to` (excluded), compared byte by byte; each table's key index finds
    // them.
    void forEachRecordKeyBetween(const QString& from, const QString& to,
                                 const std::function<void(std::string_view)>& visit);
    // True when a budget, an item or a ledger entry has this key.
    bool holdsRecordKey(const QString& key);

    QString filePath(const QString& name) const;

    // An error of SQLite met while using the store, as the user is shown it: damage names the
    // table file that is damaged and points to Tidewell's Repair.
    Error explained(const sqlite::SqliteError& error);

private:
    Store(QString folder, sqlite::Database db) : folder_(std::move(folder)), db_(std::move(db)) {}

    QString folder_;
    sqlite::Database db_;
};

} // namespace fenmoor
