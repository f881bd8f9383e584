/*
 * Builds a small store from fixed SQL text instead of the program's own layout code, so a change
 * to that code cannot alter what the tests start from. For each table it creates a database file,
 * runs the table's statements, inserts its rows and writes the same statements as text to the
 * definition file beside it. The rows refer to one another by id across the files.
 */
#pragma once

#include "sqlite/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace fenmoor::test {

// Makes in `folder` a store as version 1 of the program lays it out, written down here once and
// for all so that later versions are tested on it: the four table files, each with its definition
// file, no version recorded (as in every store made before versions were), and one budget with an
// income and its two ledger entries.
inline void makeVersionOneStore(const QString& folder) {
    // The stem names the two files on disk and the name appears in the definition's heading. The
    // statements run in list order, so CREATE TABLE has to come before its indexes.
    struct Table {
        const char* stem;
        const char* name;
        QStringList sql;
    };
    const Table tables[] = {
        {"file",
         "File",
         {QStringLiteral("CREATE TABLE File (\n  FileID TEXT NOT NULL PRIMARY KEY,\n"
                         "  FileDescription TEXT,\n  FileBegin INTEGER,\n  FileEnd INTEGER,\n"
                         "  FilePW TEXT,\n  FileBalance REAL\n)")}},
        {"income",
         "Income",
         {QStringLiteral("CREATE TABLE Income (\n  IncomeID TEXT NOT NULL PRIMARY KEY,\n"
                         "  FileID TEXT,\n  IncomeName TEXT,\n  IncomeBegin INTEGER,\n"
                         "  IncomeEnd INTEGER,\n  IncomeInterval TEXT,\n  IncomeAmount REAL,\n"
                         "  IncomeTotal REAL\n)"),
          QStringLiteral("CREATE INDEX IncomeFileID ON Income (FileID)")}},
        {"expense",
         "Expense",
         {QStringLiteral("CREATE TABLE Expense (\n  ExpenseID TEXT NOT NULL PRIMARY KEY,\n"
                         "  FileID TEXT,\n  ExpenseName TEXT,\n  ExpenseBegin INTEGER,\n"
                         "  ExpenseEnd INTEGER,\n  ExpenseInterval TEXT,\n  ExpenseAmount REAL,\n"
                         "  ExpenseTotal REAL\n)"),
          QStringLiteral("CREATE INDEX ExpenseFileID ON Expense (FileID)")}},
        {"budget",
         "Budget",
         {QStringLiteral("CREATE TABLE Budget (\n  BudgetID TEXT NOT NULL,\n  FileID TEXT,\n"
                         "  ID TEXT,\n  BudgetDate INTEGER,\n  BudgetName TEXT,\n"
                         "  BudgetAmount REAL,\n  BudgetTotal REAL\n)"),
          QStringLiteral("CREATE INDEX FileID ON Budget (FileID, BudgetDate, BudgetAmount DESC, "
                         "BudgetID)"),
          QStringLiteral("CREATE INDEX BudgetOrigin ON Budget (ID)"),
          QStringLiteral("CREATE INDEX BudgetIdx ON Budget (BudgetDate, BudgetAmount DESC, "
                         "BudgetID)")}},
    };
    // Matched to the tables by position, so both arrays must keep the same order and length. The
    // ledger's totals run on: the opening balance gives 100.0, and the income of 50.0 brings it to
    // 150.0. The third value of a ledger row is the id of its origin, here the budget itself and
    // then the income.
    const char* const rows[] = {
        "INSERT INTO File VALUES ('zaOVc222', 'House', 45292, 45657, '', 100.0)",
        "INSERT INTO Income VALUES ('zaOVc223', 'zaOVc222', 'Pay', 45300, 45657, 'Once', 50.0, "
        "50.0)",
        "",
        "INSERT INTO Budget VALUES ('zaOVc224', 'zaOVc222', 'zaOVc222', 45292, 'Beginning "
        "Balance', 100.0, 100.0); INSERT INTO Budget VALUES ('zaOVc225', 'zaOVc222', "
        "'zaOVc223', 45300, 'Pay', 50.0, 150.0)",
    };
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (size_t i = 0; i < std::size(tables); ++i) {
        const Table& table = tables[i];
        sqlite::Database db =
            sqlite::Database::openOrCreate(dir.filePath(QLatin1String(table.stem) + ".dat"));
        // In this mode SQLite deletes the journal when a transaction ends, so no extra file stays
        // in the folder, whose whole content the copy tests compare.
        db.exec("PRAGMA journal_mode=DELETE");
        QString definition = QStringLiteral("-- Definition of the table %1: its fields and "
                                            "indexes.\n")
                                 .arg(QLatin1String(table.name));
        for (const QString& sql : table.sql) {
            db.exec(sql);
            // The file gets the very text that was run, closed with a semicolon, so definition and
            // table cannot differ.
            definition += sql + QStringLiteral(";\n");
        }
        db.exec(rows[i]);
        QFile idx(dir.filePath(QLatin1String(table.stem) + ".idx"));
        idx.open(QIODevice::WriteOnly);
        idx.write(definition.toUtf8());
    }
}

} // namespace fenmoor::test
