#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The one list of the store's tables and their files. The main program creates, opens and grows
// the store by it; the first-start rule, backups, restore checks and Tidewell's copy walk it, so a
// table added here is covered by all of them at once.
namespace fenmoor {

// A table file's name ends in this ("budget.dat"); its definition file's in that ("budget.idx").
inline const QString kDataFileSuffix = QStringLiteral(".dat");
inline const QString kDefinitionFileSuffix = QStringLiteral(".idx");

// The item of `items` (fields, indexes or tables) with that name, ignoring case; null when none.
template <typename Items> auto namedIn(const Items& items, QStringView name) {
    const typename Items::value_type* found = nullptr;
    for (const auto& item : items) {
        if (name.compare(item.name, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return found;
}

// One field of a table: its name and the rest of its SQL declaration ("TEXT NOT NULL PRIMARY KEY").
struct TableColumn {
    QString name;
    QString declaration;
    // The version of the store's layout that added the field (1: every store has it). A store
    // of an older version lacks it until it is brought up to date.
    int addedIn = 1;
};

// A named index of a table: its name and what it is built on, as SQL ("FileID, BudgetDate").
struct TableIndex {
    QString name;
    QString on;
};

// One table of the store. Each lives in its own SQLite file, "<stem>.dat", beside a definition
// file, "<stem>.idx", that holds the SQL of its table and indexes.
struct StoreTable {
    QString name; // "Budget"
    QString stem; // "budget"
    std::vector<TableColumn> columns;
    std::vector<TableIndex> indexes;
    // The version of the store's layout that added the table; a store of an older version has no
    // file of it until it is brought up to date.
    int addedIn = 1;

    QString dataFileName() const { return stem + kDataFileSuffix; }
    QString definitionFileName() const { return stem + kDefinitionFileSuffix; }
    QStringList columnNames() const;
    // Null when the table has no such field or index (names compared without regard to case).
    const TableColumn* column(QStringView name) const { return namedIn(columns, name); }
    const TableIndex* index(QStringView name) const { return namedIn(indexes, name); }
    // The fields a table file of a store of `version` holds.
    std::vector<TableColumn> columnsIn(int version) const;

    // The SQL that creates the table or one of its indexes; `schema` names the database of the
    // connection it goes into when that is not the main one. SQLite keeps the text without the
    // schema, so the file holds the same SQL either way.
    QString createTableSql(const QString& schema = {}) const;
    QString createIndexSql(const TableIndex& index, const QString& schema = {}) const;
    // The table's, then every index's.
    QStringList createStatements(const QString& schema = {}) const;
};

// The tables of the store as this version of the program lays it out, in the order backup,
// restore and copy take their files. A later version adds a field to a table's columns, or a
// table to the end of the list, together with the step that grows older stores to match (see
// StoreLayout::current() in store/StoreLayout.cpp), and says in addedIn which version that is.
const std::vector<StoreTable>& storeTables();

enum class Table { File, Income, Expense, Budget, Occurrence };
const StoreTable& storeTable(Table table);

// The file names of `tables`: each table's data file, then its definition file, in list order.
QStringList tableFileNames(const std::vector<StoreTable>& tables = storeTables());

// The text of a table's definition file: a line that says what it is, then `sql`, the SQL of the
// table and its indexes as its data file holds them.
QString definitionFileText(const QString& table, const QString& sql);

// The table whose data file has that name (ignoring case: "BUDGET.DAT" is the Budget table's);
// null for any other file.
const StoreTable* storeTableOfFile(QStringView fileName);

} // namespace fenmoor
