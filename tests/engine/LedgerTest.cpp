#include "engine/Ledger.h"

#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"
#include "support/Sql.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using test::ymd;

struct Ledger : ::testing::Test, test::BudgetFixture {};

// The running balances a full pass over the ledger gives, computed here from the entries.
std::vector<double> fullPass(const std::vector<LedgerEntry>& entries) {
    std::vector<double> totals;
    double sum = 0;
    for (const LedgerEntry& e : entries)
        totals.push_back(sum += e.amount);
    return totals;
}

std::vector<double> storedTotals(const std::vector<LedgerEntry>& entries) {
    std::vector<double> totals;
    for (const LedgerEntry& e : entries)
        totals.push_back(e.total.value_or(std::nan("")));
    return totals;
}

TEST_F(Ledger, ABudgetWithoutItemsHoldsItsBeginningBalance) {
    budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000);
    EXPECT_EQ(ledgerLines(), QStringList{"2024-01-01 Beginning Balance 1000 1000"});
    const std::vector<LedgerEntry> entries = ledger();
    EXPECT_TRUE(entries[0].id.startsWith(QLatin1Char('1')));
    EXPECT_EQ(entries[0].originId, session->currentBudgetId());
    EXPECT_EQ(rebuildBudget(*session), Money::fromCents(100000));
}

TEST_F(Ledger, OrdersByDateThenLargerAmountThenKey) {
    budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000);
    item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 1, 1), interval::kOnce, 50);
    item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 1, 1), interval::kOnce, 2000);
    item(ItemKind::Income, "Gift", ymd(2024, 1, 1), ymd(2024, 1, 1), interval::kOnce, 1000);
    item(ItemKind::Income, "Early", ymd(2023, 12, 31), ymd(2023, 12, 31), interval::kOnce, 5);
    EXPECT_EQ(ledgerLines(), (QStringList{
                                 // Entries before the budget's begin count into the balance.
                                 "2023-12-31 Early 5 5",
                                 "2024-01-01 Pay 2000 2005",
                                 // The beginning balance precedes an equal amount.
                                 "2024-01-01 Beginning Balance 1000 3005",
                                 "2024-01-01 Gift 1000 4005",
                                 "2024-01-01 Rent -50 3955",
                             }));
    EXPECT_EQ(rebuildBudget(*session), Money::fromCents(395500));
}

TEST_F(Ledger, RebuildingAgainChangesNothingButTheBeginningKey) {
    budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100);
    item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 3, 1), interval::kMonthly, 10);
    const QStringList before = ledgerLines();
    const QString oldKey = ledger()[0].id;
    rebuildBudget(*session);
    rebuildBudget(*session);
    EXPECT_EQ(ledgerLines(), before);
    EXPECT_NE(ledger()[0].id, oldKey);
    EXPECT_EQ(test::scalar(store->db(), "SELECT count(*) FROM Budget WHERE BudgetName = "
                                        "'Beginning Balance'"),
              1);
}

TEST_F(Ledger, ANewBeginOrBalanceMovesTheBeginningEntry) {
    const QString id = budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100);
    item(ItemKind::Expense, "Rent", ymd(2024, 2, 1), ymd(2024, 3, 1), interval::kMonthly, 30);
    editBudget(*session, id, {"Home", ymd(2024, 2, 15), ymd(2024, 12, 31), Money::fromCents(-500)});
    EXPECT_EQ(ledgerLines(), (QStringList{
                                 "2024-02-01 Rent -30 -30",
                                 "2024-02-15 Beginning Balance -5 -35",
                                 "2024-03-01 Rent -30 -65",
                             }));
}

TEST_F(Ledger, WithoutACurrentBudgetNothingChanges) {
    budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100);
    const QStringList before = ledgerLines();
    const QString id = session->currentBudgetId();
    session->setCurrentBudget(QString());
    EXPECT_EQ(rebuildBudget(*session), std::nullopt);
    session->setCurrentBudget(QStringLiteral("zzzzzzzz")); // a key no budget has
    EXPECT_EQ(rebuildBudget(*session), std::nullopt);
    session->setCurrentBudget(id);
    EXPECT_EQ(ledgerLines(), before);
}

TEST_F(Ledger, DeletingABudgetTakesOnlyItsOwnRows) {
    const QString keep = budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1, "Keep");
    item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 3, 1), interval::kMonthly, 10);
    item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 3, 1), interval::kMonthly, 10);
    const QStringList kept = ledgerLines();
    const QString gone = budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 2, "Gone");
    item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 3, 1), interval::kMonthly, 10);
    item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 3, 1), interval::kMonthly, 10);
    deleteBudget(*session, gone);
    EXPECT_TRUE(session->currentBudgetId().isEmpty());
    auto& db = store->db();
    EXPECT_EQ(test::scalar(db, "SELECT count(*) FROM File"), 1);
    EXPECT_EQ(test::scalar(db, "SELECT count(*) FROM Income"), 1);
    EXPECT_EQ(test::scalar(db, "SELECT count(*) FROM Expense"), 1);
    session->setCurrentBudget(keep);
    EXPECT_EQ(ledgerLines(), kept);
    EXPECT_EQ(test::scalar(db, "SELECT count(*) FROM Budget"), kept.size());
}

TEST_F(Ledger, AFailingStatementRollsTheWholeCommandBack) {
    budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100);
    const QString pay =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 6, 1), interval::kMonthly, 10);
    const QByteArray before =
        test::fileBytes(path("budget.dat")) + test::fileBytes(path("income.dat"));
    const QStringList lines = ledgerLines();
    // The store refuses the fourth entry of the edited item.
    store->db().exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Budget "
                     "WHEN NEW.BudgetName = 'Boom' AND NEW.BudgetDate >= 45383 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(editItem(*session, ItemKind::Income, pay,
                          {"Boom", ymd(2024, 1, 1), ymd(2024, 6, 1), interval::kWeekly,
                           Money::fromCents(500)}),
                 sqlite::SqliteError);
    EXPECT_THROW(
        item(ItemKind::Expense, "Boom", ymd(2024, 4, 1), ymd(2024, 6, 1), interval::kWeekly, 1),
        sqlite::SqliteError);
    EXPECT_EQ(ledgerLines(), lines);
    EXPECT_EQ(stored(ItemKind::Income, pay).name, QStringLiteral("Pay"));
    EXPECT_EQ(test::scalar(store->db(), "SELECT count(*) FROM Expense"), 0);
    EXPECT_EQ(test::fileBytes(path("budget.dat")) + test::fileBytes(path("income.dat")), before);
    // What the session knows of the ledger survived the rollbacks: later commands still balance.
    store->db().exec("DROP TRIGGER refuse");
    item(ItemKind::Expense, "Later", ymd(2024, 3, 1), ymd(2024, 5, 1), interval::kWeekly, 3);
    EXPECT_EQ(storedTotals(ledger()), fullPass(ledger()));
}

TEST_F(Ledger, PartialRebuildsGiveExactlyTheFullResult) {
    QRandomGenerator random(20261213);
    const QString fileId = budget(ymd(2020, 1, 1), ymd(2026, 12, 31), 1234.56);
    const QStringList intervals = intervalsFor(ItemKind::Income);
    std::vector<std::pair<ItemKind, QString>> items;
    const auto randomDate = [&] { return ymd(2020, 1, 1).addDays(random.bounded(7 * 365)); };
    const auto randomFields = [&] {
        Date begin = randomDate();
        Date end = random.bounded(10) == 0 ? begin.addDays(-3) : begin.addDays(random.bounded(900));
        // Cents that add up inexactly in floating point.
        const double amount = random.bounded(100000) / 100.0 + 0.01;
        return ItemFields{"Item", begin, end, intervals[random.bounded(intervals.size() - 1)],
                          Money::fromDouble(amount)};
    };
    for (int step = 0; step < 150; ++step) {
        const int action = items.empty() ? 0 : random.bounded(5);
        if (action <= 1) {
            const ItemKind kind = random.bounded(2) ? ItemKind::Income : ItemKind::Expense;
            items.emplace_back(kind, addItem(*session, kind, randomFields()));
        } else if (action == 2) {
            const auto& [kind, id] = items[random.bounded(static_cast<int>(items.size()))];
            editItem(*session, kind, id, randomFields());
        } else if (action == 3) {
            const size_t index = random.bounded(static_cast<int>(items.size()));
            deleteItem(*session, items[index].first, items[index].second);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            editBudget(*session, fileId,
                       {"Home", randomDate(), ymd(2026, 12, 31),
                        Money::fromCents(random.bounded(200000) - 100000)});
        }
        const std::vector<LedgerEntry> entries = ledger();
        ASSERT_EQ(storedTotals(entries), fullPass(entries)) << "after step " << step;
    }
    // A new run's first rebuild is a full one, and agrees to the bit.
    const std::vector<LedgerEntry> before = ledger();
    reopen();
    session->setCurrentBudget(fileId);
    rebuildBudget(*session);
    EXPECT_EQ(storedTotals(ledger()), storedTotals(before));
}

// A budget whose stored balances are all wrong, as an older store may hold, opened by a new run;
// returns the ledger as it should read.
QStringList staleBudgetInANewRun(test::BudgetFixture& f) {
    f.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 10);
    f.item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 12, 1), interval::kMonthly, 10);
    const QStringList good = f.ledgerLines();
    f.store->db().exec("UPDATE Budget SET BudgetTotal = 999");
    const QString id = f.session->currentBudgetId();
    f.reopen();
    f.session->setCurrentBudget(id);
    return good;
}

TEST_F(Ledger, StaleBalancesOfAnOlderStoreAreRewrittenByTheFirstRebuild) {
    const QStringList good = staleBudgetInANewRun(*this);
    rebuildBudget(*session);
    EXPECT_EQ(ledgerLines(), good);
}

TEST_F(Ledger, ARebuildThatWasRolledBackDoesNotCount) {
    const QStringList good = staleBudgetInANewRun(*this);
    {
        Command command(*session);
        rebuildBudget(*session);
        // not committed: the stale balances come back
    }
    rebuildBudget(*session);
    EXPECT_EQ(ledgerLines(), good);
}

} // namespace
} // namespace fenmoor
