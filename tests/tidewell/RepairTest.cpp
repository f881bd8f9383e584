/*
 * Checks the repair of table files, which are SQLite databases, by spoiling real ones and reading
 * them back. The tests start from a temporary folder; most let the main program's store fill it,
 * then change, damage, lock or remove files in it. They run the repair on one table, or through
 * repairAll on the whole folder, which also records the progress and failure callbacks. Afterwards
 * they open the files again and compare rows by rowid, index names, integrity and leftover files
 * with what was there before. Connections that altered a file are gone before the repair runs,
 * except where a lock is the point of the test.
 */
#include "tidewell/Repair.h"

#include "sqlite/Sqlite.h"
#include "store/Store.h"
#include "support/Files.h"
#include "support/Sql.h"
#include "tables/StoreTables.h"
#include "tidewell/DataTables.h"
#include "tidewell/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace fenmoor::tidewell {
namespace {

using sqlite::Database;
using test::fileBytes;
using test::scalar;
using test::writeFile;

// A data folder made by the main program's store.
struct DataFolder {
    QTemporaryDir dir;
    // The store is created in a folder that already exists, because `dir` is initialised before
    // this body runs. QTemporaryDir deletes the folder with everything in it when the object goes.
    DataFolder() { Store::create(dir.path()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The repair functions are given the folder with a closing slash, which QTemporaryDir::path()
    // does not supply.
    QString folder() const { return dir.path() + QLatin1Char('/'); }
};

// Fills the ledger with `count` entries whose names tell their number; returns them by rowid.
std::map<qint64, QString> fillLedger(const QString& budgetFile, int count) {
    Database db = Database::openExisting(budgetFile);
    // One transaction around all the inserts; otherwise SQLite would commit every row on its own,
    // which is slow for thousands of entries.
    db.exec("BEGIN");
    sqlite::Statement insert(db.handle(),
                             "INSERT INTO Budget (BudgetID, FileID, ID, BudgetDate, BudgetName, "
                             "BudgetAmount, BudgetTotal) VALUES (?1, 'f0000001', 'i0000001', ?2, "
                             "?3, ?4, 0)");
    std::map<qint64, QString> rows;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Entry number %1 of the ledger").arg(i);
        // The number is padded to seven digits, so entry 12 gets the ID "z0000012" and no two
        // entries share one. The amounts run from -40.5 to 55.5 and then start again: entry 100
        // gets 3 - 40.5 = -37.5.
        insert.bindAll(QStringLiteral("z%1").arg(i, 7, 10, QLatin1Char('0')), 45000 + i, name,
                       double(i % 97) - 40.5);
        insert.run();
        // The INSERT names no rowid, so SQLite picks it; it has to be asked for before the next
        // insert replaces it.
        rows[db.lastInsertRowId()] = name;
    }
    db.exec("COMMIT");
    return rows;
}

// Reads the ledger in the same form fillLedger returns, so the two maps can be compared directly.
// The query needs no ORDER BY, since the map sorts by rowid.
std::map<qint64, QString> ledgerRows(const QString& budgetFile) {
    Database db = Database::openExisting(budgetFile);
    sqlite::Statement read(db.handle(), "SELECT rowid, BudgetName FROM Budget");
    std::map<qint64, QString> rows;
    while (read.step())
        rows[read.integer(0)] = read.text(1);
    return rows;
}

// Indexes that SQLite makes by itself for PRIMARY KEY and UNIQUE have a null `sql` and are left
// out, so only those made by a CREATE INDEX statement are listed.
QStringList indexNames(const QString& file) {
    Database db = Database::openExisting(file);
    sqlite::Statement read(db.handle(), "SELECT name FROM sqlite_master WHERE type = 'index' "
                                        "AND sql IS NOT NULL ORDER BY name");
    QStringList names;
    while (read.step())
        names << read.text(0);
    return names;
}

// Every named index of the ledger, as the list of tables gives them, in the order of their names.
QStringList ledgerIndexNames() {
    QStringList names;
    for (const TableIndex& index : storeTable(Table::Budget).indexes)
        names << index.name;
    // The lists are compared element by element, so this order has to match the ORDER BY name in
    // indexNames.
    names.sort();
    return names;
}

// Gives the first row of the check: "ok" for a sound file, otherwise a description of damage.
// Without any row the result is empty, which also differs from "ok".
QString integrity(const QString& file) {
    Database db = Database::openExisting(file);
    sqlite::Statement check(db.handle(), "PRAGMA integrity_check");
    return check.step() ? check.text(0) : QString();
}

// What the two callbacks of repairTables reported during one run, in the order of the calls.
struct RepairRun {
    QList<int> progress;
    QStringList failures;
};

// Runs the repair over the tables that dataTables finds in the folder. Both callbacks write into
// the local `run`, so they are valid only until this function returns.
RepairRun repairAll(const QString& folder) {
    RepairRun run;
    repairTables(
        folder, dataTables(folder), [&run](int position) { run.progress << position; },
        [&run](const QString& message) { run.failures << message; });
    return run;
}

TEST(Repair, TheBarMovesByTheRoundedRunningSumOfEachTable) {
    struct Case {
        QStringList removed;
        QList<int> progress;
    };
    // The sum is rounded, not the single steps. With three tables each is worth 33.33, so the bar
    // shows 33, then 66.67 as 67, then 100; adding up rounded steps of 33 would end at 99.
    const Case cases[] = {
        {{}, {20, 40, 60, 80, 100}},
        {{QStringLiteral("income.dat")}, {25, 50, 75, 100}},
        {{QStringLiteral("income.dat"), QStringLiteral("file.dat")}, {33, 67, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed.join(QLatin1Char(',')).toStdString());
        DataFolder data;
        for (const QString& name : c.removed)
            ASSERT_TRUE(QFile::remove(data.path(name)));
        const RepairRun run = repairAll(data.folder());
        EXPECT_EQ(run.failures, QStringList());
        EXPECT_EQ(run.progress, c.progress);
    }
}

TEST(Repair, ATableInUseIsReportedAndTheOthersAreStillRepaired) {
    DataFolder data;
    fillLedger(data.path(QStringLiteral("budget.dat")), 10);
    // Another program holds the expense table (sorted second) for itself.
    Database other = Database::openExisting(data.path(QStringLiteral("expense.dat")));
    // The exclusive lock lasts until the ROLLBACK below, so it covers the whole repair run.
    other.exec("BEGIN EXCLUSIVE");

    const RepairRun run = repairAll(data.folder());
    // An ASSERT, because the next lines read failures[0], which must exist.
    ASSERT_EQ(run.failures.size(), 1);
    EXPECT_TRUE(run.failures[0].contains(QDir::toNativeSeparators(data.path("expense.dat"))))
        << run.failures[0].toStdString();
    EXPECT_TRUE(run.failures[0].contains(QStringLiteral("locked")))
        << run.failures[0].toStdString();
    // The failed table does not move the bar.
    EXPECT_EQ(run.progress, (QList<int>{20, 40, 60, 80}));
    other.exec("ROLLBACK");
    EXPECT_EQ(ledgerRows(data.path(QStringLiteral("budget.dat"))).size(), 10u);
}

TEST(Repair, ASoundTableKeepsItsRowsGetsItsMissingIndexesAndLosesItsFreePages) {
    DataFolder data;
    const QString budget = data.path(QStringLiteral("budget.dat"));
    const std::map<qint64, QString> rows = fillLedger(budget, 600);
    {
        // The block ends the life of `db` before the repair works on the same file.
        Database db = Database::openExisting(budget);
        // Serves two checks: the repair has an index to restore, and the pages of the dropped
        // index go to the free list.
        db.exec("DROP INDEX BudgetIdx");
        db.exec("DELETE FROM Budget WHERE rowid % 2 = 0"); // leaves free pages
        // Without free pages at this point, the closing check for zero would prove nothing.
        ASSERT_GT(scalar(db, "PRAGMA freelist_count"), 0);
    }
    std::map<qint64, QString> kept;
    // The DELETE took the even rowids, so the odd ones are expected back, under their old numbers.
    for (const auto& [rowid, name] : rows) {
        if (rowid % 2 != 0)
            kept[rowid] = name;
    }

    repairTable(data.folder(), QStringLiteral("budget.dat"));

    EXPECT_EQ(ledgerRows(budget), kept);
    EXPECT_EQ(indexNames(budget), ledgerIndexNames());
    Database db = Database::openExisting(budget);
    EXPECT_EQ(scalar(db, "PRAGMA freelist_count"), 0);
}

// Overwrites one page of the file with bytes SQLite cannot take for a page.
void damagePage(const QString& file, qint64 page) {
    QByteArray bytes = fileBytes(file);
    const qint64 size = 4096;
    // Pages count from 1, so page 3 covers bytes 8192 to 12287. The page must lie wholly inside
    // the file, or the replacement would make the file longer. A failed ASSERT leaves only this
    // function; the calling test goes on.
    ASSERT_LE(page * size, bytes.size());
    bytes.replace((page - 1) * size, size, QByteArray(size, '\xff'));
    writeFile(file, bytes);
}

TEST(Repair, ADamagedTableIsRebuiltWithEveryRowThatCanStillBeRead) {
    DataFolder data;
    const QString budget = data.path(QStringLiteral("budget.dat"));
    const std::map<qint64, QString> rows = fillLedger(budget, 3000);

    // A leaf page of the table in the middle of the ledger, and the rows it holds.
    qint64 page = 0;
    int lost = 0;
    {
        Database db = Database::openExisting(budget);
        ASSERT_EQ(scalar(db, "PRAGMA page_size"), 4096);
        // The dbstat virtual table gives a row per page of the database. On a leaf page of a table
        // `ncell` is the number of rows, and ordering by path lists the leaves in tree order.
        sqlite::Statement leaves(db.handle(),
                                 "SELECT pageno, ncell FROM dbstat WHERE name = 'Budget' AND "
                                 "pagetype = 'leaf' ORDER BY path");
        std::vector<std::pair<qint64, int>> all;
        while (leaves.step())
            all.emplace_back(leaves.integer(0), int(leaves.integer(1)));
        // With more than ten leaves, the middle one is neither the first nor the last: of 11 the
        // one at index 5 is taken. The first and last entries therefore lie on undamaged pages.
        ASSERT_GT(all.size(), 10u);
        std::tie(page, lost) = all[all.size() / 2];
    }
    const QByteArray definition = fileBytes(data.path(QStringLiteral("budget.idx")));
    damagePage(budget, page);
    // Makes sure that the overwritten page really counts as damage before the repair is judged.
    ASSERT_NE(integrity(budget), QStringLiteral("ok"));

    repairTable(data.folder(), QStringLiteral("budget.dat"));

    EXPECT_EQ(integrity(budget), QStringLiteral("ok"));
    const std::map<qint64, QString> repaired = ledgerRows(budget);
    // Everything but the rows of the damaged page, the last entries included, each as it was.
    EXPECT_EQ(repaired.size(), rows.size() - size_t(lost));
    // The last entry lies beyond the damaged page, so finding it shows that reading went on past
    // the damage.
    EXPECT_TRUE(repaired.count(rows.rbegin()->first));
    EXPECT_TRUE(repaired.count(rows.begin()->first));
    // `at` throws for a rowid that was not in the original ledger, so an invented row fails the
    // test too.
    for (const auto& [rowid, name] : repaired)
        EXPECT_EQ(rows.at(rowid), name);
    EXPECT_EQ(indexNames(budget), ledgerIndexNames());
    EXPECT_EQ(fileBytes(data.path(QStringLiteral("budget.idx"))), definition);
    EXPECT_FALSE(QFile::exists(budget + QStringLiteral(".rebuild")));
    // The main program opens the repaired folder.
    EXPECT_NO_THROW(Store::open(data.folder()));
}

TEST(Repair, ARepairedTableFileKeepsTheStoreVersionInItsHeader) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "rebuilt" : "rewritten");
        DataFolder data;
        const QString file = data.path(QStringLiteral("file.dat"));
        {
            Database db = Database::openExisting(file);
            // SQLite keeps this number in the file header, and a new database starts with 0. A
            // rebuilt file can show 7 only if the repair carried the number over.
            sqlite::setUserVersion(db, 7);
            db.exec("INSERT INTO File (FileID, FileDescription) VALUES ('zaOVc222', 'House')");
        }
        if (damaged) {
            damagePage(file, 2); // the File table's own page; the header stays readable
            ASSERT_NE(integrity(file), QStringLiteral("ok"));
        }

        repairTable(data.folder(), QStringLiteral("file.dat"));

        EXPECT_EQ(integrity(file), QStringLiteral("ok"));
        Database db = Database::openExisting(file);
        EXPECT_EQ(sqlite::userVersion(db), 7);
    }
}

TEST(Repair, AFileThatIsNoDatabaseIsMadeAnewFromItsDefinition) {
    DataFolder data;
    const QString income = data.path(QStringLiteral("income.dat"));
    // The text has 34 bytes, so the file gets 6800, and it does not begin with the header that
    // marks a SQLite database.
    writeFile(income, QByteArray("this is not a database file at all").repeated(200));
    const RepairRun run = repairAll(data.folder());
    EXPECT_EQ(run.failures, QStringList());
    // Making a table anew counts as success: nothing is reported and the bar reaches 100.
    EXPECT_EQ(run.progress, (QList<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(integrity(income), QStringLiteral("ok"));
    EXPECT_EQ(indexNames(income), QStringList{QStringLiteral("IncomeFileID")});
    EXPECT_NO_THROW(Store::open(data.folder()));
}

TEST(Repair, AMissingDefinitionIsWrittenAsTheMainProgramWritesIt) {
    DataFolder data;
    for (const QString& stem : {QStringLiteral("file"), QStringLiteral("budget")}) {
        const QString idx = data.path(stem + QStringLiteral(".idx"));
        const QByteArray written = fileBytes(idx);
        // Guards the comparison below, which two empty files would also pass.
        ASSERT_FALSE(written.isEmpty());
        ASSERT_TRUE(QFile::remove(idx));
        repairTable(data.folder(), stem + QStringLiteral(".dat"));
        EXPECT_EQ(fileBytes(idx), written) << stem.toStdString();
    }
}

TEST(Repair, ADamagedTableWithoutAUsableDefinitionIsReportedAndLeftAsItWas) {
    // One way in which the definition is of no use, with the message expected for it; "%1" in
    // `says` stands for the path of the definition file.
    struct Case {
        const char* name;
        std::optional<QByteArray> definition; // null: no definition file
        const char* says;                     // after the file's name, the whole of the rest
    };
    const Case cases[] = {
        {"no definition", std::nullopt,
         "it is damaged, and its definition file \"%1\" is missing."},
        {"a statement that is no table or index",
         QByteArray("CREATE TABLE Expense (ExpenseID TEXT);\nATTACH DATABASE 'x.db' AS x;\n"),
         "its definition file \"%1\" holds a statement other than CREATE TABLE or CREATE INDEX."},
        {"no table", QByteArray("-- nothing here\n"), "its definition file \"%1\" holds no table."},
        {"not SQL", QByteArray("CREATE TABLE Expense (;\n"),
         "its definition file \"%1\" is not sound SQL: near \";\": syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder data;
        const QString expense = data.path(QStringLiteral("expense.dat"));
        const QString idx = data.path(QStringLiteral("expense.idx"));
        // Nine bytes, repeated to 9000; the escape \x02 ends before the "g", which is no
        // hexadecimal digit.
        const QByteArray garbage = QByteArray("\x01\x02garbage", 9).repeated(1000);
        writeFile(expense, garbage);
        if (c.definition)
            writeFile(idx, *c.definition);
        else
            ASSERT_TRUE(QFile::remove(idx));

        try {
            repairTable(data.folder(), QStringLiteral("expense.dat"));
            // Reached only if the repair did not throw.
            ADD_FAILURE() << "repaired";
        } catch (const Error& failure) {
            // One sentence, naming both files, not one error's text inside another's.
            EXPECT_EQ(failure.message(),
                      QStringLiteral("Cannot repair the table file \"%1\": ")
                              .arg(QDir::toNativeSeparators(expense)) +
                          QString::fromUtf8(c.says).arg(QDir::toNativeSeparators(idx)));
            // The cast on a pointer gives null for another type of error instead of throwing.
            EXPECT_EQ(dynamic_cast<const DefinitionError*>(&failure) != nullptr,
                      c.definition.has_value())
                << "a definition that cannot be used is a DefinitionError, the rest RepairErrors";
        }
        EXPECT_EQ(fileBytes(expense), garbage);
        // The ATTACH statement names a relative path, which SQLite resolves against the working
        // directory, so the check looks there and not in the data folder.
        EXPECT_FALSE(QFile::exists(QStringLiteral("x.db")));
        // The number of files shows that the failed repair left none behind, hidden ones included,
        // and did not write the removed definition: that case has one file fewer.
        const qsizetype tableFiles = tableFileNames().size();
        EXPECT_EQ(QDir(data.dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                  c.definition ? tableFiles : tableFiles - 1);
    }
}

TEST(Repair, TheTablesAreTheDataFilesOfTheFolderInNameOrder) {
    QTemporaryDir dir;
    // The files are not written in name order, and the other two endings must be left out.
    for (const char* name : {"income.dat", "Budget.dat", "file.idx", "notes.txt", "expense.dat"})
        writeFile(dir.filePath(QLatin1String(name)), "x");
    QDir(dir.path()).mkdir(QStringLiteral("below"));
    writeFile(dir.filePath(QStringLiteral("below/archive.dat")), "x");
    EXPECT_EQ(dataTables(dir.path()),
              (QStringList{QStringLiteral("Budget.dat"), QStringLiteral("expense.dat"),
                           QStringLiteral("income.dat")}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_EQ(dataTables(dir.filePath(QStringLiteral("missing"))), QStringList());
}

} // namespace
} // namespace fenmoor::tidewell
