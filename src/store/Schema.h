#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace fenmoor {

// One of the store's tables. Each lives in its own database file, "<stem>.dat", beside a
// definition file, "<stem>.idx", that holds the SQL of its table and indexes.
struct TableDefinition {
    QString name;           // "Budget"
    QString schema;         // name of the file within the one connection: "main" or the stem
    QString stem;           // "budget"
    QStringList statements; // CREATE TABLE first, then CREATE INDEX
    QStringList fields;     // every field the program relies on

    QString dataFileName() const { return stem + QStringLiteral(".dat"); }
    QString definitionFileName() const { return stem + QStringLiteral(".idx"); }
};

enum class Table { File, Income, Expense, Budget, Occurrence };
inline constexpr size_t kTableCount = 5;

const std::array<TableDefinition, kTableCount>& tableDefinitions();
const TableDefinition& tableDefinition(Table table);

// The file names that make up a store, two a table, in the order backup, restore and copy use.
QStringList tableFileNames();

// The ledger index on which the running balance relies, as created when it is missing.
extern const char* const kBudgetIdxName;
extern const char* const kCreateBudgetIdx;

} // namespace fenmoor
