#pragma once

#include "sqlite/Sqlite.h"
#include "tables/StoreTables.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The checks of the store's table files, for everything that takes in table files it did not
// write itself: a restore checks an archive's files before placing them, bringing a store up to
// date checks that every field arrived, Tidewell's Repair finds the files it must rebuild. Each
// check says what it found; the caller says it to the user in its own words.
namespace fenmoor {

// What a check found wrong with a table file.
struct TableFault {
    enum Kind {
        Unreadable,   // SQLite cannot read it; `detail` is SQLite's text
        Damaged,      // its integrity check failed; `detail` is the check's first finding (empty
                      // when the check gave none)
        NoTable,      // it holds no table of the name asked for
        MissingField, // the table lacks the field `detail`
        Trigger,      // it holds the trigger `detail`, SQL of its own that would run on a change
        View,         // it holds the view `detail`
    };
    Kind kind;
    QString detail;
};

// The first of `fields` that the table `table` in the database `schema` ("main" when empty, or an
// attached one) lacks, names compared without regard to case; NoTable when there is no such
// table. Throws sqlite::SqliteError.
std::optional<TableFault> missingField(sqlite3* db, const QString& table, const QStringList& fields,
                                       const QString& schema = {});
// The same against the fields the store's `table` has in a store of `version` (a table added
// after `version` is judged as it was added).
std::optional<TableFault> missingField(sqlite3* db, const StoreTable& table, int version,
                                       const QString& schema = {});

// Damaged when SQLite's full integrity check of the database `schema` finds anything. Throws
// sqlite::SqliteError.
std::optional<TableFault> integrityFault(sqlite3* db, const QString& schema = {});

// Trigger or View when the database holds either: the store never has one. Throws
// sqlite::SqliteError.
std::optional<TableFault> codeFault(sqlite3* db);

// Every check above on the table file at `path`, opened for reading only, as the file of `table`
// in a store of `version`; Unreadable when SQLite cannot read it.
std::optional<TableFault> tableFileFault(const QString& path, const StoreTable& table, int version);

// How the store's tables can fail to belong together: rows that name a budget or an item that is
// not there.
enum class BrokenReference {
    IncomeWithoutBudget,
    ExpenseWithoutBudget,
    EntryWithoutBudget,    // a ledger entry
    EntryWithoutItem,      // a ledger entry whose item is not one of its budget
    OccurrenceWithoutItem, // a changed occurrence whose item is not one of its budget
};

// The first broken reference among the table files `files` (a file of each table of a store; a
// table not among them is one the store does not have yet), each opened for reading only: every
// item and every ledger entry belongs to a budget, every entry to an item of its budget or to the
// budget itself (its beginning balance), and every changed occurrence to an item of its budget.
// Throws sqlite::SqliteError when a file cannot be read.
std::optional<BrokenReference>
brokenReference(const std::vector<std::pair<const StoreTable*, QString>>& files);

// The version of its store that the store's first table file at `path` records (1 for one made
// before versions were recorded), which says what tables and fields the store has (see addedIn
// in StoreTables.h). Throws sqlite::SqliteError.
int recordedStoreVersion(const QString& path);

} // namespace fenmoor
