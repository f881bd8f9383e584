/*
 * Looks into table files through SQLite and returns the first thing wrong, or nothing when all is
 * well. One group of checks works on an open connection; tableFileFault() opens a single file and
 * runs them in turn, turning SQLite's errors into a fault as well. brokenReference() instead
 * attaches several files to one connection, so that rows of one can be looked up in another. A
 * broken reference is likewise a return value, while SQLite's errors leave the other functions as
 * exceptions.
 */
#include "tables/TableChecks.h"

#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace fenmoor {
namespace {

QString schemaPrefix(const QString& schema) {
    return schema.isEmpty() ? QString() : sqlite::quoted(schema) + QLatin1Char('.');
}

// A file URI that opens `path` for reading only.
QString readOnlyUri(const QString& path) {
    // The encoding keeps a character of the path from being read as part of the URI: a "?" in a
    // folder name becomes "%3F", so the only query is the mode=ro added here.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=ro");
}

} // namespace

std::optional<TableFault> missingField(sqlite3* db, const QString& table, const QStringList& fields,
                                       const QString& schema) {
    const QStringList present = sqlite::columnsOf(db, table, schema);
    // A table in SQLite has at least one column, so an empty list means that there is no such
    // table.
    if (present.isEmpty())
        return TableFault{TableFault::NoTable, table};
    for (const QString& field : fields) {
        if (!present.contains(field, Qt::CaseInsensitive))
            return TableFault{TableFault::MissingField, field};
    }
    return std::nullopt;
}

std::optional<TableFault> missingField(sqlite3* db, const StoreTable& table, int version,
                                       const QString& schema) {
    QStringList fields;
    // A field newer than the store is not asked for: Expense in a store of version 1 passes
    // without ExpenseWeekend (added in 2), but in one of version 2 the lack of it is a fault.
    for (const TableColumn& field : table.columnsIn(std::max(version, table.addedIn)))
        fields << field.name;
    return missingField(db, table.name, fields, schema);
}

std::optional<TableFault> integrityFault(sqlite3* db, const QString& schema) {
    // The argument 1 ends the check at its first finding; a sound database gives the single row
    // "ok".
    sqlite::Statement check(
        db, QStringLiteral("PRAGMA %1integrity_check(1)").arg(schemaPrefix(schema)));
    // No row at all leaves the text empty, which is not "ok" and so counts as damage too.
    const QString found = check.step() ? check.text(0) : QString();
    if (found == QLatin1String("ok"))
        return std::nullopt;
    return TableFault{TableFault::Damaged, found};
}

std::optional<TableFault> codeFault(sqlite3* db) {
    sqlite::Statement code(db, "SELECT type, name FROM sqlite_master "
                               "WHERE type IN ('trigger', 'view') LIMIT 1");
    if (!code.step())
        return std::nullopt;
    return TableFault{code.text(0) == QLatin1String("trigger") ? TableFault::Trigger
                                                               : TableFault::View,
                      code.text(1)};
}

std::optional<TableFault> tableFileFault(const QString& path, const StoreTable& table,
                                         int version) {
    // Integrity comes first, as the later checks rely on what the file says of its own schema. An
    // SQLite error in any of these steps, not just in opening, ends up as Unreadable.
    try {
        sqlite::Database db = sqlite::Database::openReadOnly(path);
        if (std::optional<TableFault> fault = integrityFault(db.handle()))
            return fault;
        if (std::optional<TableFault> fault = codeFault(db.handle()))
            return fault;
        return missingField(db.handle(), table, version);
    } catch (const sqlite::SqliteError& e) {
        return TableFault{TableFault::Unreadable, e.message()};
    }
}

std::optional<BrokenReference>
brokenReference(const std::vector<std::pair<const StoreTable*, QString>>& files) {
    // The main database is empty and in memory; each table file is attached beside it under its
    // stem, which is why the queries below say income.Income or file.File.
    sqlite::Database db = sqlite::Database::openReadOnly(QStringLiteral(":memory:"));
    for (const auto& [table, path] : files) {
        sqlite::Statement(
            db.handle(),
            QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(sqlite::quoted(table->stem)))
            .bind(1, readOnlyUri(path))
            .run();
    }
    struct Check {
        const char* rows; // the stem of the table whose rows are checked
        const char* sql;
        BrokenReference broken;
    };
    // Each query looks for one offending row. A NULL FileID equals nothing, so it counts as a
    // missing budget. An entry's item must be of the same budget: ID "E7" in budget "B1" is broken
    // if Expense E7 belongs to "B2". Entries whose ID is NULL or their own FileID need no item.
    static const Check kChecks[] = {
        {"income",
         "SELECT 1 FROM income.Income i WHERE NOT EXISTS "
         "(SELECT 1 FROM file.File f WHERE f.FileID = i.FileID) LIMIT 1",
         BrokenReference::IncomeWithoutBudget},
        {"expense",
         "SELECT 1 FROM expense.Expense e WHERE NOT EXISTS "
         "(SELECT 1 FROM file.File f WHERE f.FileID = e.FileID) LIMIT 1",
         BrokenReference::ExpenseWithoutBudget},
        {"budget",
         "SELECT 1 FROM budget.Budget b WHERE NOT EXISTS "
         "(SELECT 1 FROM file.File f WHERE f.FileID = b.FileID) LIMIT 1",
         BrokenReference::EntryWithoutBudget},
        {"budget",
         "SELECT 1 FROM budget.Budget b WHERE b.ID IS NOT NULL AND b.ID <> b.FileID "
         "AND NOT EXISTS (SELECT 1 FROM income.Income i WHERE i.IncomeID = b.ID "
         "AND i.FileID = b.FileID) "
         "AND NOT EXISTS (SELECT 1 FROM expense.Expense e WHERE e.ExpenseID = b.ID "
         "AND e.FileID = b.FileID) LIMIT 1",
         BrokenReference::EntryWithoutItem},
        {"occurrence",
         "SELECT 1 FROM occurrence.Occurrence o "
         "WHERE NOT EXISTS (SELECT 1 FROM income.Income i WHERE i.IncomeID = o.ItemID "
         "AND i.FileID = o.FileID) "
         "AND NOT EXISTS (SELECT 1 FROM expense.Expense e WHERE e.ExpenseID = o.ItemID "
         "AND e.FileID = o.FileID) LIMIT 1",
         BrokenReference::OccurrenceWithoutItem},
    };
    // Only the table whose rows are checked is looked for in `files`. The queries also read file,
    // income and expense, so those must be among `files` whenever a table checked against them is.
    for (const Check& check : kChecks) {
        // A table the store does not have yet holds nothing.
        const bool present = std::any_of(files.begin(), files.end(), [&](const auto& file) {
            return file.first->stem == QLatin1String(check.rows);
        });
        // `present` is tested first, so no statement is prepared against a database that was not
        // attached.
        if (present && sqlite::Statement(db.handle(), check.sql).step())
            return check.broken;
    }
    return std::nullopt;
}

int recordedStoreVersion(const QString& path) {
    sqlite::Database db = sqlite::Database::openReadOnly(path);
    // SQLite's user_version is 0 until it is set, so a file without a recorded version gives 1.
    return std::max(1, sqlite::userVersion(db));
}

} // namespace fenmoor
