/*
 * Exercises a store as it lies on disk: table files ending in .dat, each paired with a definition
 * file ending in .idx that holds its SQL. The store tests follow one pattern: make a store, close
 * it, damage or remove one file, open it again, then check both the error text and the bytes left
 * behind. Closing first matters, because the files are changed from outside the open connection.
 * The sort tests go from clause text to a sort value and back, then apply sorts to stored rows.
 */
#include "store/BudgetTable.h"
#include "store/ItemSort.h"
#include "store/ItemTable.h"
#include "support/Files.h"
#include "support/Sql.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using test::fileBytes;
using test::scalar;
using test::TempStore;
using test::writeFile;

// The message of the Error an action throws; empty when it throws none.
template <typename Action> QString errorOf(Action action) {
    // Only Error is caught here; an exception of another type leaves the helper and fails the test
    // that called it.
    try {
        action();
    } catch (const Error& e) {
        return e.message();
    }
    // An action that wrongly succeeds yields an empty text, so the contains() checks of the
    // callers fail instead of passing unnoticed.
    return {};
}

TEST(Store, CreatesEightFilesThatReopenWithTheirData) {
    TempStore t;
    for (const QString& name : tableFileNames())
        EXPECT_TRUE(QFileInfo(t.path(name)).isFile()) << name.toStdString();
    EXPECT_TRUE(fileBytes(t.path("budget.idx")).contains("CREATE TABLE Budget"));
    EXPECT_TRUE(fileBytes(t.path("budget.idx")).contains("CREATE INDEX BudgetIdx"));

    BudgetTable(t.store->db())
        .insert({"zaOVc222",
                 "House",
                 Date::fromYmd(2024, 1, 1),
                 Date::fromYmd(2024, 12, 31),
                 {},
                 250.5});
    // The rows are read back only after reopening, so they must come from the files and not from
    // the connection that wrote them.
    t.reopen();
    const auto budgets = BudgetTable(t.store->db()).all();
    // ASSERT ends the test here when the list is empty; the lines below index budgets[0].
    ASSERT_EQ(budgets.size(), 1u);
    EXPECT_EQ(budgets[0].description, QStringLiteral("House"));
    // 250.5 has an exact binary form, so comparing with == is sound.
    EXPECT_EQ(budgets[0].balance, 250.5);
    EXPECT_EQ(budgets[0].end, Date::fromYmd(2024, 12, 31));
}

TEST(Store, NeverCreatesOverExistingTableFiles) {
    QTemporaryDir dir;
    writeFile(dir.filePath("income.idx"), "mine");
    const QString message = errorOf([&] { Store::create(dir.path()); });
    EXPECT_TRUE(message.contains(QStringLiteral("already holds"))) << message.toStdString();
    // One definition file is enough for a refusal, and the listing shows that the refusal came
    // before a single other file was made.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"income.idx"});
    EXPECT_EQ(fileBytes(dir.filePath("income.idx")), QByteArray("mine"));
}

TEST(Store, ReportsABadTableFileByNameAndCreatesNothing) {
    struct Case {
        const char* file;
        QByteArray content; // null: the file is removed
        const char* reason;
    };
    // A null QByteArray removes the file, while QByteArray("") is empty but not null and so writes
    // a file of zero bytes. SQLite takes such a file for a valid empty database, which is why the
    // expense case complains of a lacking table. The 4096 letters have no SQLite header and so are
    // no database at all.
    const Case cases[] = {
        {"income.dat", QByteArray(), "does not exist"},
        {"budget.dat", QByteArray(4096, 'x'), "not a database"},
        {"file.dat", QByteArray(4096, 'x'), "not a database"},
        {"expense.dat", QByteArray(""), "holds no table Expense"},
    };
    for (const Case& c : cases) {
        TempStore t;
        // Session and store are both let go before the file is swapped, so that no open connection
        // sees the change.
        t.session.reset();
        t.store.reset();
        if (c.content.isNull())
            QFile::remove(t.path(c.file));
        else
            writeFile(t.path(c.file), c.content);
        const QString message = errorOf([&] { Store::open(t.dir.path()); });
        EXPECT_TRUE(message.contains(QLatin1String(c.file))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        // SQLite by default creates a missing database when it opens one, so a removed file must
        // be shown to be still missing after the failed open.
        if (c.content.isNull())
            EXPECT_FALSE(QFileInfo::exists(t.path(c.file)));
        else
            EXPECT_EQ(fileBytes(t.path(c.file)), c.content);
    }
}

TEST(Store, NamesTheFileOfAFolderInItsPlaceAndOfADamagedTable) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"income.dat", "it is a folder, not a file."},
        {"file.dat", "it is a folder, not a file."},
    };
    for (const Case& c : cases) {
        TempStore t;
        t.close();
        // The file has to go first: mkdir cannot make a folder under a name that is taken.
        QFile::remove(t.path(c.file));
        QDir(t.dir.path()).mkdir(QLatin1String(c.file));
        const QString message = errorOf([&] { Store::open(t.dir.path()); });
        EXPECT_TRUE(message.contains(QLatin1String(c.file))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
    }

    // A ledger whose pages are overwritten half way: opening still works, reading it does not.
    TempStore t;
    // One transaction around the loop spares 3000 separate commits, each with its own write to
    // disk.
    t.store->db().exec("BEGIN");
    // The names alone come to 3000 * 60 = 180000 bytes, so the patch of 8192 bytes below fits well
    // inside the file and leaves the header at its start intact.
    for (int i = 0; i < 3000; ++i)
        t.store->db().exec(QStringLiteral("INSERT INTO Budget (BudgetID, FileID, BudgetName) "
                                          "VALUES ('k%1', 'f', '%2')")
                               .arg(i)
                               .arg(QString(60, QLatin1Char('n'))));
    t.store->db().exec("COMMIT");
    t.close();
    QByteArray bytes = fileBytes(t.path("budget.dat"));
    // In a file of 400000 bytes, for example, this overwrites bytes 200000 to 208191. The size of
    // the file stays the same, so the damage shows only when the pages are read.
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 8192; ++i)
        bytes[i] = char(0xa5);
    writeFile(t.path("budget.dat"), bytes);
    t.store = Store::open(t.dir.path());
    try {
        // Summing the lengths needs the name of every row, so the query has to walk the damaged
        // pages; a plain count could be answered without looking at the names.
        t.store->db().exec("SELECT sum(length(BudgetName)) FROM Budget");
        ADD_FAILURE() << "the damage went unseen";
    } catch (const sqlite::SqliteError& e) {
        ASSERT_TRUE(e.isDamage()) << e.message().toStdString();
        // The error is passed through the store that raised it, and the result must carry the full
        // path of the damaged file, not just its table.
        const QString message = t.store->explained(e).message();
        EXPECT_TRUE(message.contains(t.path("budget.dat"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Tidewell's Repair"))) << message.toStdString();
    }
}

TEST(Store, NeverWritesADefinitionThroughASymbolicLink) {
    TempStore t;
    t.close();
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("planted.idx"));
    // The link takes the place of the real definition file, whose name must be free before link()
    // can use it.
    QFile::remove(t.path("budget.idx"));
    ASSERT_TRUE(QFile::link(target, t.path("budget.idx"))); // dangling
    // QFileInfo::exists follows links, so a dangling one looks like a missing file. Since a
    // missing definition is written anew on opening, writing through the link would create the
    // target outside the store's folder.
    const QString message = errorOf([&] { Store::open(t.dir.path()); });
    EXPECT_TRUE(message.contains(QStringLiteral("symbolic link"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(Store, OpeningRemovesASuperJournalNoJournalNames) {
    TempStore t;
    t.close();
    // The length is given because the content ends in a zero byte: 16 characters and the
    // terminator make 17. The -mj part is how SQLite marks the super-journal of a commit that
    // spans several database files.
    writeFile(t.path("file.dat-mj1A2B3C4D5"), QByteArray("/data/budget.dat\0", 17));
    t.reopen();
    EXPECT_FALSE(QFileInfo::exists(t.path("file.dat-mj1A2B3C4D5")));
}

TEST(Store, RewritesAMissingDefinitionFileFromItsTable) {
    TempStore t;
    // The bytes are kept before the file is removed, so the rewritten definition is compared with
    // the original exactly.
    const QByteArray definition = fileBytes(t.path("expense.idx"));
    t.session.reset();
    t.store.reset();
    QFile::remove(t.path("expense.idx"));
    t.reopen();
    EXPECT_EQ(fileBytes(t.path("expense.idx")), definition);
}

TEST(Store, EnsureBudgetIndexAddsTheLedgerIndexOnlyWhenMissing) {
    TempStore t;
    auto& db = t.store->db();
    const char* countIndexes = "SELECT count(*) FROM budget.sqlite_master WHERE type = 'index'";
    // The starting count is measured, not written as a number, because sqlite_master also lists
    // the indexes SQLite makes itself for keys.
    const qint64 indexes = scalar(db, countIndexes);

    db.exec("DROP INDEX budget.BudgetIdx");
    t.store->ensureBudgetIndex();
    // The drop takes the count to one less than at the start, so equality here means that exactly
    // one index came back.
    EXPECT_EQ(scalar(db, countIndexes), indexes);
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM budget.sqlite_master WHERE name = 'BudgetIdx'"), 1);
    EXPECT_TRUE(fileBytes(t.path("budget.idx")).contains("CREATE INDEX BudgetIdx"));

    // An index of that name in other letter case counts as present.
    db.exec("DROP INDEX budget.BudgetIdx");
    // SQLite compares index names without regard to case, so creating BudgetIdx beside this one
    // would fail.
    db.exec("CREATE INDEX budget.budgetidx ON Budget (BudgetDate)");
    t.store->ensureBudgetIndex();
    EXPECT_EQ(scalar(db, countIndexes), indexes);
    // The = operator does respect case, so this finds the index made above and shows that it was
    // not replaced by one spelled BudgetIdx.
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM budget.sqlite_master WHERE name = 'budgetidx'"), 1);
}

TEST(Store, OneTransactionSpansAllFourFiles) {
    TempStore t;
    auto& db = t.store->db();
    {
        // Leaving the block destroys the transaction without a commit, which must undo the inserts
        // in each of the three tables.
        sqlite::Transaction transaction(db);
        db.exec("INSERT INTO File (FileID) VALUES ('zaOVc222')");
        db.exec("INSERT INTO Income (IncomeID, FileID) VALUES ('zaOVc223', 'zaOVc222')");
        db.exec("INSERT INTO Budget (BudgetID, FileID) VALUES ('zaOVc224', 'zaOVc222')");
        // not committed
    }
    // Counts cannot be negative, so a sum of 0 means that each table is empty.
    EXPECT_EQ(scalar(db, "SELECT (SELECT count(*) FROM File) + (SELECT count(*) FROM Income) + "
                         "(SELECT count(*) FROM Budget)"),
              0);
}

TEST(ItemSort, ClausesRoundTripThroughTheirText) {
    // A default sort is by begin date, ascending, with the larger amount first among equal dates.
    // A sort by amount, as in the next check, has no second key.
    EXPECT_EQ(ItemSort().clause(ItemKind::Income),
              QStringLiteral("ORDER BY Income.IncomeBegin ASC, Income.IncomeAmount DESC NOCASE"));
    EXPECT_EQ((ItemSort{ItemSort::Column::Amount, true}).clause(ItemKind::Expense),
              QStringLiteral("ORDER BY Expense.ExpenseAmount DESC NOCASE"));
    EXPECT_EQ((ItemSort{ItemSort::Column::Name, true}).clause(ItemKind::Expense),
              QStringLiteral("ORDER BY Expense.ExpenseName DESC, Expense.ExpenseAmount DESC "
                             "NOCASE"));
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (auto column : {ItemSort::Column::Name, ItemSort::Column::Begin, ItemSort::Column::End,
                            ItemSort::Column::Interval, ItemSort::Column::Amount}) {
            for (bool descending : {false, true}) {
                const ItemSort sort{column, descending};
                // fromClause returns an optional, and an empty one is unequal to every sort, so a
                // clause that cannot be parsed fails here too.
                EXPECT_EQ(ItemSort::fromClause(kind, sort.clause(kind)), sort);
            }
        }
    }
    // Text that clause() would not produce is refused, which keeps a second statement out of the
    // query. The next check refuses a well-formed clause because it belongs to the other kind.
    EXPECT_FALSE(ItemSort::fromClause(ItemKind::Income, u"ORDER BY IncomeName; DROP TABLE File"));
    EXPECT_FALSE(ItemSort::fromClause(
        ItemKind::Income, u"ORDER BY Expense.ExpenseBegin ASC, Expense.ExpenseAmount DESC NOCASE"));
}

// Title clicks, written as the clause texts the settings keep: (clause now, clicked title,
// clause after, arrows on Name/Begin/End/Interval/Amount after).
TEST(ItemSort, TitleClicksFollowTheSortRuleAndShowTheirArrows) {
    using C = ItemSort::Column;
    struct Case {
        const char* before;
        C title;
        const char* after;
        const char* arrows; // U up, D down, - none; one letter a sortable column
    };
    // A click on another title sorts by it afresh, and a click on the sorted title turns the
    // direction round. Fresh sorts ascend, except by amount, which starts descending: from
    // IncomeBegin ASC, a click on Amount gives IncomeAmount DESC and the arrows "----D".
    const Case cases[] = {
        {"ORDER BY Income.IncomeBegin ASC, Income.IncomeAmount DESC NOCASE", C::Name,
         "ORDER BY Income.IncomeName ASC, Income.IncomeAmount DESC NOCASE", "U----"},
        {"ORDER BY Income.IncomeName ASC, Income.IncomeAmount DESC NOCASE", C::Name,
         "ORDER BY Income.IncomeName DESC, Income.IncomeAmount DESC NOCASE", "D----"},
        {"ORDER BY Income.IncomeName DESC, Income.IncomeAmount DESC NOCASE", C::Name,
         "ORDER BY Income.IncomeName ASC, Income.IncomeAmount DESC NOCASE", "U----"},
        {"ORDER BY Income.IncomeName DESC, Income.IncomeAmount DESC NOCASE", C::Begin,
         "ORDER BY Income.IncomeBegin ASC, Income.IncomeAmount DESC NOCASE", "-U---"},
        {"ORDER BY Income.IncomeBegin ASC, Income.IncomeAmount DESC NOCASE", C::Begin,
         "ORDER BY Income.IncomeBegin DESC, Income.IncomeAmount DESC NOCASE", "-D---"},
        {"ORDER BY Income.IncomeEnd DESC, Income.IncomeAmount DESC NOCASE", C::End,
         "ORDER BY Income.IncomeEnd ASC, Income.IncomeAmount DESC NOCASE", "--U--"},
        {"ORDER BY Income.IncomeBegin ASC, Income.IncomeAmount DESC NOCASE", C::Interval,
         "ORDER BY Income.IncomeInterval ASC, Income.IncomeAmount DESC NOCASE", "---U-"},
        {"ORDER BY Income.IncomeBegin ASC, Income.IncomeAmount DESC NOCASE", C::Amount,
         "ORDER BY Income.IncomeAmount DESC NOCASE", "----D"},
        {"ORDER BY Income.IncomeAmount DESC NOCASE", C::Amount,
         "ORDER BY Income.IncomeAmount ASC NOCASE", "----U"},
        {"ORDER BY Income.IncomeAmount ASC NOCASE", C::Amount,
         "ORDER BY Income.IncomeAmount DESC NOCASE", "----D"},
    };
    // The order here must match the positions of the letters in Case::arrows.
    const C titles[] = {C::Name, C::Begin, C::End, C::Interval, C::Amount};
    for (const Case& c : cases) {
        const std::optional<ItemSort> before =
            ItemSort::fromClause(ItemKind::Income, QString::fromLatin1(c.before));
        ASSERT_TRUE(before) << c.before;
        const ItemSort after = before->clicked(c.title);
        EXPECT_EQ(after.clause(ItemKind::Income), QString::fromLatin1(c.after)) << c.before;
        QString arrows;
        for (C title : titles) {
            const ItemSort::Arrow arrow = after.arrowOn(title);
            arrows += arrow == ItemSort::Arrow::Up     ? 'U'
                      : arrow == ItemSort::Arrow::Down ? 'D'
                                                       : '-';
        }
        EXPECT_EQ(arrows, QString::fromLatin1(c.arrows)) << c.after;
    }
}

TEST(ItemSort, ListsItemsInTheChosenOrder) {
    TempStore t;
    ItemTable items(t.store->db(), ItemKind::Income);
    const auto add = [&](const char* id, const char* name, int day, double amount) {
        items.insert({ItemKind::Income, id, "zaOVc222", name, Date::fromYmd(2024, 1, day),
                      Date::fromYmd(2024, 12, 31), "Weekly", amount, 0});
    };
    // The rows are chosen to collide: rent and Pay begin on the same day, Pay and allowance have
    // the same amount, and the names mix upper and lower case.
    add("zaOVc230", "rent", 5, 10);
    add("zaOVc231", "Bonus", 1, 20);
    add("zaOVc232", "Pay", 5, 30);
    add("zaOVc233", "allowance", 9, 30);
    const auto names = [&](const ItemSort& sort) {
        QStringList list;
        for (const ItemRow& row : items.list(u"zaOVc222", sort))
            list << row.name;
        return list.join(QLatin1Char(','));
    };
    // Begin days run 1, 5, 5, 9; on day 5 the amount decides, so Pay with 30 comes before rent
    // with 10.
    EXPECT_EQ(names({}), QStringLiteral("Bonus,Pay,rent,allowance"));
    // Turning the date order round leaves the tie-break alone: Pay still precedes rent.
    EXPECT_EQ(names({ItemSort::Column::Begin, true}), QStringLiteral("allowance,Pay,rent,Bonus"));
    // Letter case is ignored; by plain byte order, allowance would come last but one, after Bonus
    // and Pay.
    EXPECT_EQ(names({ItemSort::Column::Name, false}), QStringLiteral("allowance,Bonus,Pay,rent"));
    // Equal amounts keep the order in which the items were stored.
    EXPECT_EQ(names({ItemSort::Column::Amount, true}), QStringLiteral("Pay,allowance,Bonus,rent"));
    // This is not the descending list reversed: Pay still stands before allowance, because it was
    // stored first.
    EXPECT_EQ(names({ItemSort::Column::Amount, false}), QStringLiteral("rent,Bonus,Pay,allowance"));
}

} // namespace
} // namespace fenmoor
