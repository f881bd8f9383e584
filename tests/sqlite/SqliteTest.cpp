/*
 * Exercises the SQLite wrapper against real database files in temporary folders. Most tests work
 * on one small table whose two constraints, a primary key and a NOT NULL column, supply the
 * failures, while sums and counts of its rows show what was really stored. The error cases run as
 * a table of actions, each in a new folder, and compare the caught error with SQLite's own codes
 * and messages. The others follow one connection through failed statements, nested transactions
 * and the reuse of a cached statement.
 */
#include "sqlite/Sqlite.h"

#include "support/Files.h"
#include "support/Sql.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace fenmoor::sqlite {
namespace {

using test::scalar;
using test::writeFile;

// The error an action throws; fails the test when it throws none.
SqliteError errorOf(const std::function<void()>& action) {
    // Only SqliteError is caught here; another exception type leaves this function and fails the
    // test in GoogleTest itself.
    try {
        action();
    } catch (const SqliteError& e) {
        return e;
    }
    // ADD_FAILURE records the failure and carries on. FAIL() would not compile here, because it
    // returns without a value.
    ADD_FAILURE() << "no error";
    return SqliteError(SQLITE_OK, QString());
}

// Owns the folder the databases live in, and the folder is deleted with it. Declare it before any
// Database that uses it, so that the connections close first.
struct Files {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // IF NOT EXISTS lets a test call this again for a file that already has the table.
    Database table(const char* name) const {
        Database db = Database::openOrCreate(path(name));
        db.exec("CREATE TABLE IF NOT EXISTS T (k TEXT PRIMARY KEY, n INTEGER NOT NULL)");
        return db;
    }
};

TEST(Sqlite, ErrorsCarryTheExtendedCodeAndSayWhetherTheFileIsDamaged) {
    struct Case {
        const char* name;
        std::function<void(Files&)> action;
        int code;
        bool damage;
        const char* says;
    };
    const Case cases[] = {
        {"a second row of one key",
         [](Files& f) {
             Database db = f.table("a.db");
             db.exec("INSERT INTO T VALUES ('x', 1)");
             Statement insert(db.handle(), "INSERT INTO T VALUES (?1, ?2)");
             insert.bindAll(QStringLiteral("x"), 2).run();
         },
         SQLITE_CONSTRAINT_PRIMARYKEY, false, "UNIQUE constraint failed: T.k"},
        {"a field left empty that must not be",
         [](Files& f) { f.table("a.db").exec("INSERT INTO T (k) VALUES ('y')"); },
         SQLITE_CONSTRAINT_NOTNULL, false, "NOT NULL constraint failed: T.n"},
        {"a file that is no database",
         [](Files& f) {
             writeFile(f.path("b.db"), QByteArray(4096, 'x'));
             // SQLite does not look at a file's header until it first needs the content, so a
             // query follows the open to bring the error out.
             Database::openExisting(f.path("b.db")).exec("SELECT * FROM sqlite_master");
         },
         SQLITE_NOTADB, true, "file is not a database"},
        {"a file that is not there", [](Files& f) { Database::openExisting(f.path("missing.db")); },
         SQLITE_CANTOPEN, false, "unable to open database file"},
        {"a file another connection holds",
         [](Files& f) {
             // The holder must stay alive until the second connection has tried to read. The
             // exclusive lock keeps readers out only in the rollback journal modes; in WAL mode
             // the SELECT would succeed.
             Database holder = f.table("c.db");
             holder.exec("BEGIN EXCLUSIVE");
             Database::openExisting(f.path("c.db")).exec("SELECT * FROM T");
         },
         SQLITE_BUSY, false, "database is locked"},
        {"writing a file opened for reading",
         [](Files& f) {
             // The returned connection is a temporary that closes at the end of this statement,
             // leaving a file with its table for the read-only open.
             f.table("d.db");
             Database::openReadOnly(f.path("d.db")).exec("INSERT INTO T VALUES ('z', 1)");
         },
         SQLITE_READONLY, false, "readonly database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the cases that reuse the name "a.db" do not see each
        // other's rows.
        Files files;
        const SqliteError error = errorOf([&] { c.action(files); });
        EXPECT_EQ(error.code(), c.code);
        // SQLite keeps the primary code in the low byte of an extended one:
        // SQLITE_CONSTRAINT_PRIMARYKEY is 1555, and 1555 & 0xff is 19, SQLITE_CONSTRAINT.
        EXPECT_EQ(error.primaryCode(), c.code & 0xff);
        EXPECT_EQ(error.isDamage(), c.damage);
        EXPECT_TRUE(error.message().contains(QLatin1String(c.says)))
            << error.message().toStdString();
        // One family: the store's callers catch every error by its base.
        EXPECT_TRUE(dynamic_cast<const Error*>(&error));
    }
}

TEST(Sqlite, TryExecReportsAFailureWithoutThrowingAndTheConnectionGoesOn) {
    Files files;
    Database db = files.table("a.db");
    EXPECT_EQ(db.tryExec("ROLLBACK"), SQLITE_ERROR); // there is no transaction to leave
    // The refused row leaves nothing behind, so the next insert can use the key 'x' again.
    EXPECT_EQ(db.tryExec("INSERT INTO T VALUES ('x', NULL)"), SQLITE_CONSTRAINT_NOTNULL);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.tryExec("INSERT INTO T VALUES ('x', 1); INSERT INTO T VALUES ('y', 2)"),
              SQLITE_OK);
    // 1 + 2 shows that both statements in the one string were run, not just the first.
    EXPECT_EQ(scalar(db, "SELECT sum(n) FROM T"), 3);
}

TEST(Sqlite, ATransactionKeepsOnlyWhatIsCommittedAndANestedOneIsASavepoint) {
    Files files;
    Database db = files.table("a.db");
    {
        Transaction outer(db);
        db.exec("INSERT INTO T VALUES ('kept', 1)");
        {
            Transaction inner(db); // left by an error: only its own rows go
            db.exec("INSERT INTO T VALUES ('dropped', 2)");
        }
        {
            Transaction inner(db);
            db.exec("INSERT INTO T VALUES ('also kept', 4)");
            inner.commit();
        }
        EXPECT_TRUE(db.inTransaction());
        outer.commit();
    }
    EXPECT_FALSE(db.inTransaction());
    // The rows hold 1, 2 and 4, so each sum names the rows that stayed: 5 is 1 + 4, without the
    // dropped 2.
    EXPECT_EQ(scalar(db, "SELECT sum(n) FROM T"), 5);

    // An outer transaction that is not committed takes its committed inner one along.
    {
        Transaction outer(db);
        {
            Transaction inner(db);
            db.exec("DELETE FROM T");
            inner.commit();
        }
    }
    // The inner commit only released a savepoint. Leaving the outer transaction uncommitted undoes
    // the DELETE, and both rows are back.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM T"), 2);
    // Another connection sees the file as committed.
    Database other = Database::openExisting(files.path("a.db"));
    EXPECT_EQ(scalar(other, "SELECT sum(n) FROM T"), 5);
}

TEST(Sqlite, ACachedStatementStartsAfreshAtEachUse) {
    Files files;
    Database db = files.table("a.db");
    db.exec("INSERT INTO T VALUES ('a', 1); INSERT INTO T VALUES ('b', 2); "
            "INSERT INTO T VALUES ('c', 3)");
    const char* const sql = "SELECT k FROM T WHERE n >= ?1 ORDER BY n";
    // Both references name one cached object, so fetching it again also resets it for whoever
    // still holds the first. With 1 bound, the step below stands on 'a' with 'b' and 'c' unread; a
    // statement that was not reset would go on to 'b'.
    Statement& first = db.cached(sql);
    first.bind(1, 1);
    ASSERT_TRUE(first.step()); // left standing on its first row
    Statement& again = db.cached(sql);
    EXPECT_EQ(&again, &first);
    // Its old binding is gone (NULL matches nothing) and it reads from the start.
    EXPECT_FALSE(again.step());
    again.reset();
    EXPECT_EQ(db.cached(sql).bind(1, 2).allRows([](const Statement& q) { return q.text(0); }),
              (std::vector<QString>{QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace
} // namespace fenmoor::sqlite
