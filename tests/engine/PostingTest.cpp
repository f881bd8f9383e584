/*
 * Checks how an item with a begin, an end and an interval becomes dated ledger entries, and how
 * its total and the sums over items follow from them. The fixture's item() stores an item and
 * posts it; the tests then read the ledger back, finding an item's entries by originId. Posting
 * adds entries without clearing earlier ones, so a caller that posts an enabled item again has to
 * delete its entries first.
 */
#include "engine/Posting.h"

#include "engine/Schedule.h"
#include "support/BudgetFixture.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using test::ymd;

// Each test starts with an empty three-year budget, beginning balance 0, which the items made by
// item() belong to.
struct Posting : ::testing::Test, test::BudgetFixture {
    Posting() { budget(ymd(2023, 1, 1), ymd(2025, 12, 31), 0); }

    // The dates posted for one item, as ISO text.
    QStringList datesOf(const QString& itemId) {
        QStringList dates;
        for (const LedgerEntry& e : ledger()) {
            if (e.originId == itemId)
                dates << e.date.toIso();
        }
        return dates;
    }
};

TEST_F(Posting, ExpandsAnItemIntoItsOccurrences) {
    struct Case {
        Date begin, end;
        QString interval;
        const char* dates;
    };
    // Each date is stepped from the one before, not from the begin date, so a day clamped by a
    // short month stays clamped: 31 January gives 28 February, then 28 March. An end before the
    // begin gives no dates, even for an item that occurs once.
    const Case cases[] = {
        {ymd(2023, 1, 31), ymd(2023, 6, 30), interval::kMonthly,
         "2023-01-31 2023-02-28 2023-03-28 2023-04-28 2023-05-28 2023-06-28"},
        {ymd(2024, 1, 31), ymd(2024, 6, 30), interval::kMonthly,
         "2024-01-31 2024-02-29 2024-03-29 2024-04-29 2024-05-29 2024-06-29"},
        // An occurrence on the end date is posted.
        {ymd(2024, 1, 1), ymd(2024, 1, 29), interval::kWeekly,
         "2024-01-01 2024-01-08 2024-01-15 2024-01-22 2024-01-29"},
        {ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kOnce, "2024-01-01"},
        {ymd(2024, 5, 1), ymd(2024, 4, 1), interval::kOnce, ""},
        {ymd(2024, 5, 1), ymd(2024, 4, 1), interval::kWeekly, ""},
        {ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kDisabled, ""},
        {ymd(2023, 11, 30), ymd(2024, 9, 1), interval::kQuarterly,
         "2023-11-30 2024-02-29 2024-05-29 2024-08-29"},
        {ymd(2023, 12, 31), ymd(2024, 5, 1), interval::kBimonthly,
         "2023-12-31 2024-02-29 2024-04-29"},
        {ymd(2024, 2, 29), ymd(2025, 12, 31), interval::kAnnually, "2024-02-29 2025-02-28"},
        {ymd(2024, 2, 1), ymd(2024, 3, 31), interval::k15Days,
         "2024-02-01 2024-02-16 2024-03-02 2024-03-17"},
        // Items are posted over their own dates, not clipped to the budget's.
        {ymd(2022, 12, 1), ymd(2023, 1, 5), interval::k30Days, "2022-12-01 2022-12-31"},
    };
    for (const Case& c : cases) {
        const QString id = item(ItemKind::Income, "Pay", c.begin, c.end, c.interval, 100);
        const QStringList dates = datesOf(id);
        EXPECT_EQ(dates.join(' '), QLatin1String(c.dates)) << c.interval.toStdString();
        // The total is the amount times the dates posted: 600 for the first case, 0 where nothing
        // is posted.
        EXPECT_EQ(stored(ItemKind::Income, id).total, 100.0 * dates.size());
    }
}

TEST_F(Posting, ExpensesEnterTheLedgerNegatedButTotalAsEntered) {
    const QString id =
        item(ItemKind::Expense, "Gas", ymd(2024, 1, 1), ymd(2024, 1, 15), interval::kWeekly, 40);
    QStringList amounts;
    for (const LedgerEntry& e : ledger()) {
        if (e.originId == id)
            amounts << QString::number(e.amount);
    }
    // 1, 8 and 15 January, the last being the end date. The sign belongs to the ledger; the item's
    // own total stays positive, 3 x 40 = 120.
    EXPECT_EQ(amounts, (QStringList{"-40", "-40", "-40"}));
    EXPECT_EQ(stored(ItemKind::Expense, id).total, 120.0);
}

TEST_F(Posting, DisablingAnItemRemovesItsEntries) {
    const QString id =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 3, 1), interval::kMonthly, 10);
    ASSERT_EQ(datesOf(id).size(), 3);
    // Opened before the row changes and committed after the posting, so both belong to one
    // command.
    Command command(*session);
    ItemTable(store->db(), ItemKind::Income).update([&] {
        ItemRow row = stored(ItemKind::Income, id);
        row.interval = interval::kDisabled;
        return row;
    }());
    // No deleteItemEntries is called here: posting the item once it is disabled leaves no entries
    // and sets the total to 0.
    postItem(*session, ItemKind::Income, id);
    command.commit();
    EXPECT_TRUE(datesOf(id).isEmpty());
    EXPECT_EQ(stored(ItemKind::Income, id).total, 0.0);
}

TEST_F(Posting, PostingAgainWithoutDeletingDoublesTheEntries) {
    const QString id =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 1), ymd(2024, 2, 1), interval::kMonthly, 10);
    postItem(*session, ItemKind::Income, id);
    // Two dates, 1 January and 1 February, each posted twice.
    EXPECT_EQ(datesOf(id).size(), 4);
    deleteItemEntries(*session, id);
    EXPECT_TRUE(datesOf(id).isEmpty());
    // A key without entries, or without an item, changes nothing.
    deleteItemEntries(*session, u"zzzzzzzz");
    postItem(*session, ItemKind::Expense, u"zzzzzzzz");
    // What remains is the budget's beginning balance, which deleting an item's entries does not
    // touch.
    EXPECT_EQ(ledger().size(), 1u);
}

TEST_F(Posting, SumItemTotalsAddsInFixedPoint) {
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Income), Money());
    // As doubles, 0.1 + 0.2 is not exactly 0.3; the sum has to be exactly 30 cents.
    item(ItemKind::Income, "A", ymd(2024, 1, 1), ymd(2024, 1, 1), interval::kOnce, 0.1);
    item(ItemKind::Income, "B", ymd(2024, 1, 1), ymd(2024, 1, 1), interval::kOnce, 0.2);
    item(ItemKind::Expense, "C", ymd(2024, 1, 1), ymd(2024, 1, 31), interval::kWeekly, 12.345);
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Income), Money::fromCents(30));
    // Five Mondays in January 2024 at 12.345 make 61.725. The half cent is kept, as Money counts
    // ten-thousandths.
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Expense), Money::fromTenThousandths(617250));
    // Another budget's items are not counted.
    budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Other");
    // budget() makes the new budget the current one, and that is the one summed.
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Income), Money());
}

} // namespace
} // namespace fenmoor
