#pragma once

#include "store/Schema.h"
#include "store/Sqlite.h"

#include <QString>
#include <functional>
#include <memory>
#include <string_view>

namespace fenmoor {

// The budget store of one data folder: four SQLite files opened as one connection, the File
// table's file as the main database and the other three attached, so that plain table names
// resolve and one transaction spans all four files.
class Store {
public:
    // True when the folder holds any of the eight table files.
    static bool holdsAnyTableFile(const QString& folder);
    // Creates the folder when needed and a new, empty store in it. Refuses a folder that already
    // holds any table file; leaves nothing behind when it fails.
    static void create(const QString& folder);
    // Opens the store of a folder. A table file that is missing, unreadable or not a database,
    // or lacks its table, is an Error naming the file; nothing is created in its place. A missing
    // definition file is written anew from its table file.
    static std::unique_ptr<Store> open(const QString& folder);

    const QString& folder() const { return folder_; }
    sqlite::Database& db() { return db_; }

    // Adds the ledger index BudgetIdx to the Budget table, and to its definition, when no index
    // of that name (in any letter case) exists.
    void ensureBudgetIndex();

    // Calls back with every record key in the store (budgets, items and ledger entries).
    void forEachRecordKey(const std::function<void(std::string_view)>& visit);

    QString filePath(const QString& name) const;

private:
    Store(QString folder, sqlite::Database db) : folder_(std::move(folder)), db_(std::move(db)) {}
    // Rewrites a table's definition file from the schema its data file holds.
    void writeDefinition(const TableDefinition& table);

    QString folder_;
    sqlite::Database db_;
};

} // namespace fenmoor
