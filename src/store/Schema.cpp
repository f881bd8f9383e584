/*
 * Holds the layout of the store's tables as data: their SQL, their place in the connection and the
 * fields expected in them. The list is built once and shared; both the lookup by enum and the file
 * names follow its order. No table declares a foreign key, so deleting a budget or an item leaves
 * its rows in the other tables until they are deleted by statements of their own.
 */
#include "store/Schema.h"

namespace fenmoor {

// Must stay the name used in kCreateBudgetIdx and in the BudgetIdx statement of
// tableDefinitions(), or a check by this name would look for an index that neither creates.
const char* const kBudgetIdxName = "BudgetIdx";
// Keeps the same columns and order as the BudgetIdx statement in tableDefinitions(); change both
// together. This one names the schema, so it needs a connection on which the budget file is
// attached as "budget". The order is by date, then larger amounts first, then key: on one day 500
// comes before -20, and -20 before -80.
const char* const kCreateBudgetIdx =
    "CREATE INDEX budget.BudgetIdx ON Budget (BudgetDate, BudgetAmount DESC, BudgetID)";

// Entries stand in the order of the Table enum. A new table needs an enum value, a higher
// kTableCount and an entry at the matching position; with too few entries the array still compiles
// and ends in empty definitions. The CREATE TABLE statements name no schema, so SQLite puts the
// table in the main database of the connection that runs them. NOT NULL on the text primary keys
// matters because SQLite would otherwise accept null there. Budget has no primary key, so the
// table itself does not refuse a repeated BudgetID.
const std::array<TableDefinition, kTableCount>& tableDefinitions() {
    // Dates are whole days since 30 December 1899; money is a double. Keys are compared
    // case-sensitively (SQLite's binary collation).
    static const std::array<TableDefinition, kTableCount> tables{{
        {QStringLiteral("File"),
         QStringLiteral("main"),
         QStringLiteral("file"),
         {QStringLiteral("CREATE TABLE File (\n"
                         "  FileID TEXT NOT NULL PRIMARY KEY,\n"
                         "  FileDescription TEXT,\n"
                         "  FileBegin INTEGER,\n"
                         "  FileEnd INTEGER,\n"
                         "  FilePW TEXT,\n"
                         "  FileBalance REAL\n"
                         ")")},
         {QStringLiteral("FileID"), QStringLiteral("FileDescription"), QStringLiteral("FileBegin"),
          QStringLiteral("FileEnd"), QStringLiteral("FilePW"), QStringLiteral("FileBalance")}},
        {QStringLiteral("Income"),
         QStringLiteral("income"),
         QStringLiteral("income"),
         {QStringLiteral("CREATE TABLE Income (\n"
                         "  IncomeID TEXT NOT NULL PRIMARY KEY,\n"
                         "  FileID TEXT,\n"
                         "  IncomeName TEXT,\n"
                         "  IncomeBegin INTEGER,\n"
                         "  IncomeEnd INTEGER,\n"
                         "  IncomeInterval TEXT,\n"
                         "  IncomeAmount REAL,\n"
                         "  IncomeTotal REAL,\n"
                         "  IncomeWeekend INTEGER\n"
                         ")"),
          QStringLiteral("CREATE INDEX IncomeFileID ON Income (FileID)")},
         {QStringLiteral("IncomeID"), QStringLiteral("FileID"), QStringLiteral("IncomeName"),
          QStringLiteral("IncomeBegin"), QStringLiteral("IncomeEnd"),
          QStringLiteral("IncomeInterval"), QStringLiteral("IncomeAmount"),
          QStringLiteral("IncomeTotal"), QStringLiteral("IncomeWeekend")}},
        {QStringLiteral("Expense"),
         QStringLiteral("expense"),
         QStringLiteral("expense"),
         {QStringLiteral("CREATE TABLE Expense (\n"
                         "  ExpenseID TEXT NOT NULL PRIMARY KEY,\n"
                         "  FileID TEXT,\n"
                         "  ExpenseName TEXT,\n"
                         "  ExpenseBegin INTEGER,\n"
                         "  ExpenseEnd INTEGER,\n"
                         "  ExpenseInterval TEXT,\n"
                         "  ExpenseAmount REAL,\n"
                         "  ExpenseTotal REAL,\n"
                         "  ExpenseWeekend INTEGER\n"
                         ")"),
          QStringLiteral("CREATE INDEX ExpenseFileID ON Expense (FileID)")},
         {QStringLiteral("ExpenseID"), QStringLiteral("FileID"), QStringLiteral("ExpenseName"),
          QStringLiteral("ExpenseBegin"), QStringLiteral("ExpenseEnd"),
          QStringLiteral("ExpenseInterval"), QStringLiteral("ExpenseAmount"),
          QStringLiteral("ExpenseTotal"), QStringLiteral("ExpenseWeekend")}},
        {QStringLiteral("Budget"),
         QStringLiteral("budget"),
         QStringLiteral("budget"),
         {QStringLiteral("CREATE TABLE Budget (\n"
                         "  BudgetID TEXT NOT NULL,\n"
                         "  FileID TEXT,\n"
                         "  ID TEXT,\n"
                         "  BudgetDate INTEGER,\n"
                         "  BudgetName TEXT,\n"
                         "  BudgetAmount REAL,\n"
                         "  BudgetTotal REAL\n"
                         ")"),
          // Leads with the budget and carries the ledger order, so one budget's ledger is read
          // in order, and the running balance resumes at any date, without a sort.
          QStringLiteral(
              "CREATE INDEX FileID ON Budget (FileID, BudgetDate, BudgetAmount DESC, BudgetID)"),
          // The entries of one item (or a budget's beginning balance), for re-posting.
          QStringLiteral("CREATE INDEX BudgetOrigin ON Budget (ID)"),
          QStringLiteral(
              "CREATE INDEX BudgetIdx ON Budget (BudgetDate, BudgetAmount DESC, BudgetID)")},
         {QStringLiteral("BudgetID"), QStringLiteral("FileID"), QStringLiteral("ID"),
          QStringLiteral("BudgetDate"), QStringLiteral("BudgetName"),
          QStringLiteral("BudgetAmount"), QStringLiteral("BudgetTotal")}},
        // The occurrences of items changed from their plan, each named by its item and the date
        // its schedule gives it.
        {QStringLiteral("Occurrence"),
         QStringLiteral("occurrence"),
         QStringLiteral("occurrence"),
         {QStringLiteral("CREATE TABLE Occurrence (\n"
                         "  ItemID TEXT NOT NULL,\n"
                         "  FileID TEXT,\n"
                         "  OccurrencePlanned INTEGER NOT NULL,\n"
                         "  OccurrenceDate INTEGER,\n"
                         "  OccurrenceAmount REAL,\n"
                         "  OccurrenceSkipped INTEGER NOT NULL DEFAULT 0,\n"
                         "  PRIMARY KEY (ItemID, OccurrencePlanned)\n"
                         ")"),
          QStringLiteral("CREATE INDEX OccurrenceFileID ON Occurrence (FileID)")},
         {QStringLiteral("ItemID"), QStringLiteral("FileID"), QStringLiteral("OccurrencePlanned"),
          QStringLiteral("OccurrenceDate"), QStringLiteral("OccurrenceAmount"),
          QStringLiteral("OccurrenceSkipped")}},
    }};
    return tables;
}

// Uses the enum value as the array position, with no range check: Table::Budget is 3 and gives the
// fourth entry.
const TableDefinition& tableDefinition(Table table) {
    return tableDefinitions()[static_cast<size_t>(table)];
}

// Gives the data file before the definition file for each table, ten names in all: file.dat,
// file.idx, income.dat, income.idx and so on to occurrence.idx. Reordering the definitions
// reorders these names too.
QStringList tableFileNames() {
    QStringList names;
    for (const TableDefinition& table : tableDefinitions())
        names << table.dataFileName() << table.definitionFileName();
    return names;
}

} // namespace fenmoor
