/*
 * Opens stores of older layouts and checks that they end up indistinguishable from new ones, with
 * their rows kept. Older stores come from makeVersionOneStore or from layoutAsOf, and grownLayout
 * supplies a layout one version ahead, so that an upgrade can be tested whatever the current
 * version is. Two kinds of comparison carry the tests: layoutOf compares the structure of tables
 * and indexes, while contents compares every byte in a folder. Both read the files directly, so a
 * store has to be closed before they are called.
 */
#include "store/StoreUpgrade.h"

#include "store/BudgetTable.h"
#include "store/Store.h"
#include "support/Files.h"
#include "support/LayoutAsOf.h"
#include "support/Sql.h"
#include "support/VersionOneStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace fenmoor {
namespace {

using test::fileBytes;
using test::layoutAsOf;
using test::makeVersionOneStore;
using test::scalar;

// This program's layout grown by one version: a new field of Income that the step fills for the
// rows already there, and a new table Goal with an index. `more` runs at the end of the step.
StoreLayout grownLayout(const std::function<void(StoreUpgrade&)>& more = {}, bool addsGoal = true) {
    // This is a copy, so the additions below do not reach the layout that other tests get from
    // current().
    StoreLayout layout = StoreLayout::current();
    const int version = layout.version() + 1;
    // The enum value serves as the position of the table in the list. The version given last marks
    // the field as absent from earlier layouts.
    layout.tables[size_t(Table::Income)].columns.push_back(
        {QStringLiteral("IncomeNote"), QStringLiteral("TEXT"), version});
    layout.tables.push_back(
        {QStringLiteral("Goal"),
         QStringLiteral("goal"),
         {{QStringLiteral("GoalID"), QStringLiteral("TEXT NOT NULL PRIMARY KEY")},
          {QStringLiteral("FileID"), QStringLiteral("TEXT")},
          {QStringLiteral("GoalAmount"), QStringLiteral("REAL")}},
         {{QStringLiteral("GoalFileID"), QStringLiteral("FileID")}},
         version});
    // The lambda captures by value because the layout is returned and its step runs long after
    // this call. Goal is listed in the layout even when addsGoal is false, which gives a table
    // that no step creates.
    layout.steps.push_back({version, [more, addsGoal](StoreUpgrade& store) {
                                store.addColumn(u"Income", u"IncomeNote");
                                if (addsGoal)
                                    store.addTable(u"Goal");
                                // This must follow addColumn, since the field does not exist
                                // before it. A row named Pay gets the note "was Pay".
                                store.db().exec("UPDATE Income SET IncomeNote = 'was ' || "
                                                "IncomeName");
                                // Calling an empty std::function throws std::bad_function_call, so
                                // the default has to be skipped.
                                if (more)
                                    more(store);
                            }});
    return layout;
}

// Every file of a folder with its bytes.
std::map<QString, QByteArray> contents(const QString& folder) {
    // Hidden entries are included so that a leftover of any name makes two snapshots differ. A
    // folder has no bytes to read and gets a fixed marker, which still tells it from a file.
    std::map<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        files[name] = QFileInfo(dir.filePath(name)).isDir() ? QByteArray("<folder>")
                                                            : fileBytes(dir.filePath(name));
    return files;
}

// What a folder's table files hold, table by table: each field with its type and constraints,
// and each index with the fields it is built on.
QString layoutOf(const QString& folder) {
    QString text;
    const QDir dir(folder);
    // Sorting by name gives the same text for two folders whatever order the file system lists
    // them in.
    for (const QString& name : dir.entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name)) {
        // Read-only access lets a folder be inspected without the inspection changing it.
        sqlite::Database db = sqlite::Database::openReadOnly(dir.filePath(name));
        text += name + QLatin1Char('\n');
        // Ordering by cid makes the position of a field count: one added at the end of an old
        // table but declared in the middle of a new one shows up as a difference.
        sqlite::Statement fields(db.handle(),
                                 "SELECT t.name, c.name, c.type, c.\"notnull\", c.pk FROM "
                                 "sqlite_master t, pragma_table_info(t.name) c WHERE t.type = "
                                 "'table' ORDER BY t.name, c.cid");
        while (fields.step())
            text += QStringLiteral("  %1.%2 %3 %4 %5\n")
                        .arg(fields.text(0), fields.text(1), fields.text(2))
                        .arg(fields.integer(3))
                        .arg(fields.integer(4));
        // index_xinfo also lists the columns SQLite appends to find the row; x.key drops those.
        // The left join keeps an index entry that matches no named field, such as an expression.
        sqlite::Statement indexes(db.handle(),
                                  "SELECT i.name, i.tbl_name, c.name, x.\"desc\" FROM "
                                  "sqlite_master i, pragma_index_xinfo(i.name) x "
                                  "LEFT JOIN pragma_table_info(i.tbl_name) c ON c.cid = x.cid "
                                  "WHERE i.type = 'index' AND x.key ORDER BY i.name, x.seqno");
        while (indexes.step())
            text += QStringLiteral("  index %1 on %2.%3 %4\n")
                        .arg(indexes.text(0), indexes.text(1), indexes.text(2))
                        .arg(QLatin1String(indexes.integer(3) ? "desc" : "asc"));
    }
    return text;
}

int recordedVersion(const QString& folder) {
    // The version of the whole store is kept in file.dat alone, in SQLite's user_version, which is
    // 0 in a database where it was never set.
    sqlite::Database db = sqlite::Database::openReadOnly(QDir(folder).filePath("file.dat"));
    return sqlite::userVersion(db);
}

// The message of the Error an action throws; empty when it throws none.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

struct Layouts {
    const char* name;
    StoreLayout layout;
};

// Growing to the current layout runs the program's own steps; growing further adds one more step
// on top of them.
std::vector<Layouts> layoutsToGrowTo() {
    return {{"this program's", StoreLayout::current()}, {"one grown further", grownLayout()}};
}

TEST(StoreUpgrade, AStoreOfVersionOneIsBroughtUpToDateAndLaidOutLikeANewOne) {
    for (const auto& [name, layout] : layoutsToGrowTo()) {
        SCOPED_TRACE(name);
        QTemporaryDir old;
        makeVersionOneStore(old.path());
        // A store of version one records 0 and not 1, so this is the starting value the upgrade
        // has to recognise.
        ASSERT_EQ(recordedVersion(old.path()), 0);

        {
            // The block ends the store, so its connection is closed before the files are read from
            // outside.
            const auto store = Store::open(old.path(), layout);
            auto& db = store->db();
            EXPECT_EQ(scalar(db, "SELECT count(*) FROM File WHERE FileDescription = 'House'"), 1);
            EXPECT_EQ(scalar(db, "SELECT count(*) FROM Income"), 1);
            EXPECT_EQ(scalar(db, "SELECT sum(BudgetTotal) FROM Budget"), 250);
        }
        EXPECT_EQ(recordedVersion(old.path()), layout.version());

        QTemporaryDir fresh;
        Store::create(fresh.path(), layout);
        EXPECT_EQ(recordedVersion(fresh.path()), layout.version());
        EXPECT_EQ(layoutOf(old.path()), layoutOf(fresh.path()));
        // Equal lists of files rule out both a missing new table and a journal or temporary file
        // left by the upgrade.
        EXPECT_EQ(QDir(old.path()).entryList(QDir::Files),
                  QDir(fresh.path()).entryList(QDir::Files));

        // Each definition file names every field and index of its table.
        for (const StoreTable& table : layout.tables) {
            const QByteArray definition = fileBytes(old.filePath(table.definitionFileName()));
            QStringList names = table.columnNames();
            // The prefix asks for the statement that creates the index; the bare name could also
            // occur elsewhere in the definition.
            for (const TableIndex& index : table.indexes)
                names << QStringLiteral("CREATE INDEX ") + index.name;
            for (const QString& field : names)
                EXPECT_TRUE(definition.contains(field.toUtf8()))
                    << table.name.toStdString() << " lacks " << field.toStdString();
        }
    }
}

TEST(StoreUpgrade, WhatTheLayoutSaysVersionOneHadIsWhatVersionOneMade) {
    QTemporaryDir old;
    makeVersionOneStore(old.path());
    for (const StoreTable& table : StoreLayout::current().tables) {
        SCOPED_TRACE(table.name.toStdString());
        const QString path = old.filePath(table.dataFileName());
        // A table marked as added in version 1 must have a file in the old store, and a later one
        // must have none. A new table with a wrong addedIn is caught here.
        ASSERT_EQ(QFileInfo::exists(path), table.addedIn == 1);
        // There is no file to open for a table that came later.
        if (table.addedIn > 1)
            continue;
        sqlite::Database db = sqlite::Database::openReadOnly(path);
        QStringList fields;
        for (const TableColumn& column : table.columnsIn(1))
            fields << column.name;
        // The lists are compared in order, so a field that has moved fails as well as one that is
        // missing.
        EXPECT_EQ(sqlite::columnsOf(db.handle(), table.name), fields)
            << "a field added since says in addedIn which version added it";
    }
}

TEST(StoreUpgrade, AStoreOfEachEarlierVersionIsBroughtStraightUpToDate) {
    const StoreLayout& current = StoreLayout::current();
    QTemporaryDir fresh;
    Store::create(fresh.path(), current);
    // Each step's version serves as a starting point, so an upgrade is tried from the middle of
    // the sequence and not only from its beginning.
    for (const StoreStep& step : current.steps) {
        SCOPED_TRACE(step.version);
        QTemporaryDir old;
        Store::create(old.path(), layoutAsOf(step.version));
        ASSERT_EQ(recordedVersion(old.path()), step.version);
        // The ledger's key index came with step 5: a store from before it lacks it.
        if (step.version < 5) {
            // The ledger is opened on its own, and the block closes it again before Store::open
            // takes the same file.
            sqlite::Database ledger = sqlite::Database::openExisting(old.filePath("budget.dat"));
            ledger.exec("DROP INDEX BudgetKey");
        }

        // The returned store is not kept, so it closes at the end of this statement and the files
        // can be inspected.
        Store::open(old.path());
        EXPECT_EQ(recordedVersion(old.path()), current.version());
        EXPECT_EQ(layoutOf(old.path()), layoutOf(fresh.path()));
        EXPECT_EQ(QDir(old.path()).entryList(QDir::Files),
                  QDir(fresh.path()).entryList(QDir::Files));
    }
}

TEST(StoreUpgrade, TheNewFieldIsFilledByItsStepForTheRowsAlreadyThere) {
    QTemporaryDir old;
    makeVersionOneStore(old.path());
    const auto store = Store::open(old.path(), grownLayout());
    // Declared after the store, the statement is destroyed before it and so never outlives its
    // connection.
    sqlite::Statement note(store->db().handle(), "SELECT IncomeNote FROM Income");
    ASSERT_TRUE(note.step());
    EXPECT_EQ(note.text(0), QStringLiteral("was Pay"));
}

TEST(StoreUpgrade, ABudgetOfAStoreWithoutTheKeepAtLeastFieldHasNoneAndCanBeGivenOne) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        int version;
    };
    const Case cases[] = {
        {"a store of version one", makeVersionOneStore, 0},
        {"a store of the version before",
         [](const QString& folder) {
             makeVersionOneStore(folder);
             // Opening with the layout of version 3 runs the upgrade only that far, which leaves a
             // store with version one's rows and version 3's fields.
             Store::open(folder, layoutAsOf(3)); // the last version before the field
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir old;
        c.make(old.path());
        ASSERT_EQ(recordedVersion(old.path()), c.version);
        // Checks the starting point: if the definition already named the field, the test would
        // prove nothing about adding it.
        ASSERT_FALSE(fileBytes(old.filePath("file.idx")).contains("FileKeepAtLeast"));
        {
            const auto store = Store::open(old.path());
            BudgetTable budgets(store->db());
            std::optional<BudgetRow> house = budgets.find(u"zaOVc222");
            ASSERT_TRUE(house);
            // A row from before the field reads as having no value, which is different from a
            // limit of 0.
            EXPECT_EQ(house->keepAtLeast, std::nullopt);
            EXPECT_EQ(house->balance, 100.0);
            house->keepAtLeast = 500.0;
            // Writing the row back shows that the added field can be stored to, not just read.
            budgets.update(*house);
        }
        EXPECT_EQ(recordedVersion(old.path()), StoreLayout::current().version());
        // Tidewell's repair rebuilds the table from its definition file: the field is in it.
        EXPECT_TRUE(fileBytes(old.filePath("file.idx")).contains("FileKeepAtLeast REAL"));
        QTemporaryDir fresh;
        Store::create(fresh.path());
        EXPECT_EQ(layoutOf(old.path()), layoutOf(fresh.path()));
        // A fresh store is opened so that the 500.0 is read from the file and not from the
        // connection that wrote it.
        const auto store = Store::open(old.path());
        EXPECT_EQ(BudgetTable(store->db()).find(u"zaOVc222")->keepAtLeast, 500.0);
    }
}

TEST(StoreUpgrade, OpeningAStoreThatIsUpToDateChangesNoByte) {
    for (const auto& [name, layout] : layoutsToGrowTo()) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        makeVersionOneStore(dir.path());
        // The first open does the upgrade and closes; only the second, after the snapshot, has to
        // leave every byte alone.
        Store::open(dir.path(), layout);
        const auto grown = contents(dir.path());
        Store::open(dir.path(), layout);
        EXPECT_EQ(contents(dir.path()), grown);
    }
    // A store a later version of the program has grown further is used as it is.
    QTemporaryDir later;
    makeVersionOneStore(later.path());
    Store::open(later.path(), grownLayout());
    const auto grown = contents(later.path());
    // Here the recorded version is one higher than the current layout's. The store must open
    // without being taken back, and the Goal files, unknown to this layout, must stay.
    Store::open(later.path());
    EXPECT_EQ(contents(later.path()), grown);
}

TEST(StoreUpgrade, AFailedUpgradeLeavesEveryFileAsItWas) {
    struct Case {
        const char* name;
        StoreLayout layout;
        std::function<void(const QDir&)> prepare;
        const char* says;
    };
    // The cases fail at different points: inside the step once its changes are made, for lack of a
    // table file that no step creates, for lack of an old table file, and at a definition file. In
    // the first, the new field, the Goal files and the filled notes all have to be undone.
    const Case cases[] = {
        {"a step that fails after it changed the files",
         grownLayout(
             [](StoreUpgrade& store) { store.db().exec("UPDATE Expense SET NoSuchField = 1"); }),
         {},
         "cannot be brought up to date: no such column: NoSuchField"},
        {"a new table without the step that makes it",
         grownLayout({}, false),
         {},
         "goal.dat\": the file does not exist."},
        {"a table file of the old layout that is missing", grownLayout(),
         [](const QDir& dir) { QFile::remove(dir.filePath("expense.dat")); },
         "expense.dat\": the file does not exist."},
        {"a definition file that cannot be read", grownLayout(),
         [](const QDir& dir) {
             // A folder under the definition's name exists but cannot be read as a file; the real
             // file must go first to free the name.
             QFile::remove(dir.filePath("budget.idx"));
             dir.mkdir("budget.idx");
         },
         "Cannot read the table definition file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        makeVersionOneStore(dir.path());
        if (c.prepare)
            c.prepare(QDir(dir.path()));
        // Taken after prepare, so the damage done on purpose is part of the state that must be
        // preserved.
        const auto before = contents(dir.path());

        const QString message = errorOf([&] { Store::open(dir.path(), c.layout); });
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << message.toStdString();
        // Comparing whole folders also catches a goal.dat or goal.idx that the failed upgrade left
        // behind.
        EXPECT_EQ(contents(dir.path()), before);
    }
}

TEST(StoreUpgrade, AnEmptyFileThatAStoppedUpgradeLeftForItsNewTableIsTakenIn) {
    QTemporaryDir dir;
    makeVersionOneStore(dir.path());
    // A file of zero bytes is an empty database to SQLite, so the step can create its table in it,
    // and the upgrade need not refuse because the file exists.
    test::writeFile(dir.filePath("goal.dat"), QByteArray());
    const auto store = Store::open(dir.path(), grownLayout());
    // The query itself would fail if Goal had not been created, so a count of 0 shows a table that
    // exists and is empty.
    EXPECT_EQ(scalar(store->db(), "SELECT count(*) FROM Goal"), 0);
    EXPECT_TRUE(fileBytes(dir.filePath("goal.idx")).contains("CREATE INDEX GoalFileID"));
}

} // namespace
} // namespace fenmoor
