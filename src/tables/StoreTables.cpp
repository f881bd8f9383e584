#include "tables/StoreTables.h"

namespace fenmoor {
namespace {

QString qualified(const QString& schema, const QString& name) {
    return schema.isEmpty() ? name : schema + QLatin1Char('.') + name;
}

} // namespace

QStringList StoreTable::columnNames() const {
    QStringList names;
    for (const TableColumn& column : columns)
        names << column.name;
    return names;
}

std::vector<TableColumn> StoreTable::columnsIn(int version) const {
    std::vector<TableColumn> held;
    for (const TableColumn& column : columns) {
        if (column.addedIn <= version)
            held.push_back(column);
    }
    return held;
}

QString StoreTable::createTableSql(const QString& schema) const {
    QStringList fields;
    for (const TableColumn& column : columns)
        fields << QStringLiteral("  ") + column.name + QLatin1Char(' ') + column.declaration;
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)")
        .arg(qualified(schema, name), fields.join(QStringLiteral(",\n")));
}

QString StoreTable::createIndexSql(const TableIndex& index, const QString& schema) const {
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
        .arg(qualified(schema, index.name), name, index.on);
}

QStringList StoreTable::createStatements(const QString& schema) const {
    QStringList statements{createTableSql(schema)};
    for (const TableIndex& index : indexes)
        statements << createIndexSql(index, schema);
    return statements;
}

const std::vector<StoreTable>& storeTables() {
    // Dates are whole days since 30 December 1899; money is a double. Keys are compared
    // case-sensitively (SQLite's binary collation).
    static const std::vector<StoreTable> tables{
        {QStringLiteral("File"),
         QStringLiteral("file"),
         {{QStringLiteral("FileID"), QStringLiteral("TEXT NOT NULL PRIMARY KEY")},
          {QStringLiteral("FileDescription"), QStringLiteral("TEXT")},
          {QStringLiteral("FileBegin"), QStringLiteral("INTEGER")},
          {QStringLiteral("FileEnd"), QStringLiteral("INTEGER")},
          {QStringLiteral("FilePW"), QStringLiteral("TEXT")},
          {QStringLiteral("FileBalance"), QStringLiteral("REAL")},
          // The balance the user wants to keep at least; NULL for none.
          {QStringLiteral("FileKeepAtLeast"), QStringLiteral("REAL"), 4}},
         {}},
        {QStringLiteral("Income"),
         QStringLiteral("income"),
         {{QStringLiteral("IncomeID"), QStringLiteral("TEXT NOT NULL PRIMARY KEY")},
          {QStringLiteral("FileID"), QStringLiteral("TEXT")},
          {QStringLiteral("IncomeName"), QStringLiteral("TEXT")},
          {QStringLiteral("IncomeBegin"), QStringLiteral("INTEGER")},
          {QStringLiteral("IncomeEnd"), QStringLiteral("INTEGER")},
          {QStringLiteral("IncomeInterval"), QStringLiteral("TEXT")},
          {QStringLiteral("IncomeAmount"), QStringLiteral("REAL")},
          {QStringLiteral("IncomeTotal"), QStringLiteral("REAL")},
          // What an occurrence on a Saturday or Sunday does (0 keeps the day, 1 moves it to the
          // Friday before, 2 to the Monday after); NULL in the rows of older stores, read as 0.
          {QStringLiteral("IncomeWeekend"), QStringLiteral("INTEGER"), 2}},
         {{QStringLiteral("IncomeFileID"), QStringLiteral("FileID")}}},
        {QStringLiteral("Expense"),
         QStringLiteral("expense"),
         {{QStringLiteral("ExpenseID"), QStringLiteral("TEXT NOT NULL PRIMARY KEY")},
          {QStringLiteral("FileID"), QStringLiteral("TEXT")},
          {QStringLiteral("ExpenseName"), QStringLiteral("TEXT")},
          {QStringLiteral("ExpenseBegin"), QStringLiteral("INTEGER")},
          {QStringLiteral("ExpenseEnd"), QStringLiteral("INTEGER")},
          {QStringLiteral("ExpenseInterval"), QStringLiteral("TEXT")},
          {QStringLiteral("ExpenseAmount"), QStringLiteral("REAL")},
          {QStringLiteral("ExpenseTotal"), QStringLiteral("REAL")},
          // What an occurrence on a Saturday or Sunday does (0 keeps the day, 1 moves it to the
          // Friday before, 2 to the Monday after); NULL in the rows of older stores, read as 0.
          {QStringLiteral("ExpenseWeekend"), QStringLiteral("INTEGER"), 2}},
         {{QStringLiteral("ExpenseFileID"), QStringLiteral("FileID")}}},
        {QStringLiteral("Budget"),
         QStringLiteral("budget"),
         {{QStringLiteral("BudgetID"), QStringLiteral("TEXT NOT NULL")},
          {QStringLiteral("FileID"), QStringLiteral("TEXT")},
          {QStringLiteral("ID"), QStringLiteral("TEXT")},
          {QStringLiteral("BudgetDate"), QStringLiteral("INTEGER")},
          {QStringLiteral("BudgetName"), QStringLiteral("TEXT")},
          {QStringLiteral("BudgetAmount"), QStringLiteral("REAL")},
          {QStringLiteral("BudgetTotal"), QStringLiteral("REAL")}},
         // Leads with the budget and carries the ledger order, so one budget's ledger is read
         // in order, and the running balance resumes at any date, without a sort.
         {{QStringLiteral("FileID"),
           QStringLiteral("FileID, BudgetDate, BudgetAmount DESC, BudgetID")},
          // The entries of one item (or a budget's beginning balance), for re-posting.
          {QStringLiteral("BudgetOrigin"), QStringLiteral("ID")},
          // The ledger order, on which the running balance relies.
          {QStringLiteral("BudgetIdx"), QStringLiteral("BudgetDate, BudgetAmount DESC, BudgetID")},
          // The entries' own keys, so that a new key is checked against them, and the newest
          // found, without reading the whole ledger.
          {QStringLiteral("BudgetKey"), QStringLiteral("BudgetID")}}},
        // The occurrences of items changed from their plan: each named by its item and the date
        // its schedule gives it (before any weekend move), with its own date or amount (NULL: as
        // planned), or skipped. One row an occurrence at most.
        {QStringLiteral("Occurrence"),
         QStringLiteral("occurrence"),
         {{QStringLiteral("ItemID"), QStringLiteral("TEXT NOT NULL")},
          {QStringLiteral("FileID"), QStringLiteral("TEXT")},
          {QStringLiteral("OccurrencePlanned"), QStringLiteral("INTEGER NOT NULL")},
          {QStringLiteral("OccurrenceDate"), QStringLiteral("INTEGER")},
          {QStringLiteral("OccurrenceAmount"), QStringLiteral("REAL")},
          {QStringLiteral("OccurrenceSkipped"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")}},
         // An item's changes in planned order, for posting; a budget's, for deleting it.
         {{QStringLiteral("OccurrenceItem"), QStringLiteral("ItemID, OccurrencePlanned")},
          {QStringLiteral("OccurrenceFileID"), QStringLiteral("FileID")}},
         3},
    };
    return tables;
}

const StoreTable& storeTable(Table table) {
    return storeTables()[static_cast<size_t>(table)];
}

QStringList tableFileNames(const std::vector<StoreTable>& tables) {
    QStringList names;
    for (const StoreTable& table : tables)
        names << table.dataFileName() << table.definitionFileName();
    return names;
}

QString definitionFileText(const QString& table, const QString& sql) {
    return QStringLiteral("-- Definition of the table %1: its fields and indexes.\n").arg(table) +
           sql;
}

const StoreTable* storeTableOfFile(QStringView fileName) {
    for (const StoreTable& table : storeTables()) {
        if (fileName.compare(table.dataFileName(), Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

} // namespace fenmoor
