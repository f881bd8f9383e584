#include "engine/BalanceSummary.h"

#include "engine/BalanceLine.h"
#include "engine/Schedule.h"
#include "support/BudgetFixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>

namespace fenmoor {
namespace {

using test::ymd;

Money dollars(double amount) {
    return Money::fromDouble(amount);
}

// A ledger of running balances, one "YYYY-MM-DD total" a line, in ledger order.
std::vector<BalanceEntry> entriesOf(std::initializer_list<std::pair<Date, double>> rows) {
    std::vector<BalanceEntry> entries;
    for (const auto& [date, total] : rows)
        entries.push_back({date, dollars(total)});
    return entries;
}

struct SummaryCase {
    const char* name;
    std::vector<BalanceEntry> entries;
    Date budgetEnd;
    std::optional<Money> keep;
    Money lowest;
    Date lowestDate;
    Shortfall belowZero;
    Shortfall belowKeep;
    Money ending;
};

TEST(BalanceSummary, FollowsTheRulesOfTheSummaryLines) {
    const Date jan1 = ymd(2026, 1, 1);
    const auto jan = [](int day) { return ymd(2026, 1, day); };
    const SummaryCase cases[] = {
        {"never below",
         entriesOf({{jan1, 500}, {jan(5), 160}, {jan(15), 1160}}),
         jan(31),
         std::nullopt,
         dollars(160),
         jan(5),
         {},
         {},
         dollars(1160)},
        // A negative beginning balance: below from the first day, for the two days until pay.
        {"below from the first entry",
         entriesOf({{jan1, -50}, {jan(3), 50}}),
         jan(10),
         std::nullopt,
         dollars(-50),
         jan1,
         {jan1, 2},
         {},
         dollars(50)},
        {"touching zero exactly is not below",
         entriesOf({{jan1, 100}, {jan(2), 0}, {jan(4), 10}}),
         jan(5),
         std::nullopt,
         dollars(0),
         jan(2),
         {},
         {},
         dollars(10)},
        // Below from the 5th to the 7th; the income of the 8th lifts it.
        {"a dip that recovers",
         entriesOf({{jan1, 100}, {jan(5), -200}, {jan(8), 300}}),
         jan(31),
         std::nullopt,
         dollars(-200),
         jan(5),
         {jan(5), 3},
         {},
         dollars(300)},
        // Two dips to the same low: the first one dates it; both count, the second up to the end.
        {"ties for the lowest take the first date",
         entriesOf({{jan1, 100}, {jan(3), -50}, {jan(4), 100}, {jan(6), -50}}),
         jan(7),
         std::nullopt,
         dollars(-50),
         jan(3),
         {jan(3), 3},
         {},
         dollars(-50)},
        // A day's last entry decides its end-of-day balance, whatever the day reached before.
        {"the last entry of a day",
         entriesOf({{jan1, 100}, {jan(2), 300}, {jan(2), -20}, {jan(3), 40}}),
         jan(3),
         std::nullopt,
         dollars(-20),
         jan(2),
         {jan(2), 1},
         {},
         dollars(40)},
        // An item dated before the budget's begin: the days are counted from its date on.
        {"entries dated before the budget's begin",
         entriesOf({{ymd(2025, 12, 20), -50}, {jan1, 50}}),
         jan(10),
         std::nullopt,
         dollars(-50),
         ymd(2025, 12, 20),
         {ymd(2025, 12, 20), 12},
         {},
         dollars(50)},
        // An entry after the budget's end: the days run to it.
        {"an entry after the budget's end",
         entriesOf({{jan1, 100}, {jan(10), -400}}),
         jan(5),
         std::nullopt,
         dollars(-400),
         jan(10),
         {jan(10), 1},
         {},
         dollars(-400)},
        // The beginning balance is already below the amount to keep: from the first entry, until
        // the pay of the 10th.
        {"keep-at-least above the beginning balance",
         entriesOf({{jan1, 100}, {jan(10), 1100}, {jan(20), 450}}),
         jan(25),
         dollars(500),
         dollars(100),
         jan1,
         {},
         {jan1, 9 + 6},
         dollars(450)},
        // The first entry is below the amount to keep, but the day ends above it: it dates the
        // shortfall, and no day counts.
        {"keep-at-least reached again the same day",
         entriesOf({{jan1, 1000}, {jan1, 1200}, {jan1, 1150}}),
         jan(3),
         dollars(1100),
         dollars(1000),
         jan1,
         {},
         {jan1, 0},
         dollars(1150)},
        // A keep-at-least amount below zero, an overdraft the user accepts.
        {"keep-at-least below zero",
         entriesOf({{jan1, 100}, {jan(2), -300}, {jan(4), -600}, {jan(5), 0}}),
         jan(5),
         dollars(-500),
         dollars(-600),
         jan(4),
         {jan(2), 3},
         {jan(4), 1},
         dollars(0)},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BalanceDay> days = balanceDays(c.entries);
        const std::optional<BalanceSummary> summary = summarizeBalance(days, c.budgetEnd, c.keep);
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->lowest, c.lowest);
        EXPECT_EQ(summary->lowestDate, c.lowestDate);
        EXPECT_EQ(summary->belowZero, c.belowZero);
        EXPECT_EQ(summary->belowKeep, c.belowKeep);
        EXPECT_EQ(summary->keepAtLeast, c.keep);
        EXPECT_EQ(summary->ending, c.ending);
        EXPECT_EQ(summary->firstDay, c.entries.front().date);
        EXPECT_EQ(summary->lastDay, std::max(c.entries.back().date, c.budgetEnd));
    }
    EXPECT_FALSE(summarizeBalance({}, jan1, std::nullopt));
}

TEST(BalanceSummary, DaysHoldTheirEndOfDayBalanceUntilTheNextDayWithEntries) {
    const std::vector<BalanceEntry> entries = entriesOf({{ymd(2026, 1, 1), 100},
                                                         {ymd(2026, 1, 4), 300},
                                                         {ymd(2026, 1, 4), -20},
                                                         {ymd(2026, 1, 9), 10}});
    const std::vector<BalanceDay> days = balanceDays(entries);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[1], (BalanceDay{ymd(2026, 1, 4), dollars(100), dollars(-20), dollars(300),
                                   dollars(-20), 1, 2}));
    // The first day opens on its own first balance: there is none before it.
    EXPECT_EQ(days[0].open, dollars(100));

    EXPECT_EQ(dayHolding(days, ymd(2025, 12, 31)), nullptr);
    EXPECT_EQ(dayHolding(days, ymd(2026, 1, 1)), &days[0]);
    EXPECT_EQ(dayHolding(days, ymd(2026, 1, 8)), &days[1]);
    EXPECT_EQ(dayHolding(days, ymd(2027, 1, 1)), &days[2]);
}

TEST(BalanceSummary, SaysItInWords) {
    const auto line = [](std::vector<BalanceEntry> entries, Date end, std::optional<Money> keep) {
        const std::vector<BalanceDay> days = balanceDays(entries);
        return summaryLine(*summarizeBalance(days, end, keep), DateFormat());
    };
    const auto notice = [](std::vector<BalanceEntry> entries, Date end, std::optional<Money> keep) {
        const std::vector<BalanceDay> days = balanceDays(entries);
        return shortfallNotice(*summarizeBalance(days, end, keep), DateFormat());
    };
    const std::vector<BalanceEntry> dips =
        entriesOf({{ymd(2026, 12, 1), 800}, {ymd(2026, 12, 5), -20}, {ymd(2026, 12, 18), -3020}});
    EXPECT_EQ(line(dips, ymd(2026, 12, 31), std::nullopt),
              QStringLiteral("Lowest balance ($3,020.00) on 12/18/2026 \u00b7 below zero on 27 "
                             "days from 12/05/2026"));
    EXPECT_EQ(line(dips, ymd(2026, 12, 31), dollars(500)),
              QStringLiteral("Lowest balance ($3,020.00) on 12/18/2026 \u00b7 below zero on 27 "
                             "days from 12/05/2026 \u00b7 below $500.00 on 27 days from "
                             "12/05/2026"));
    EXPECT_EQ(notice(dips, ymd(2026, 12, 31), std::nullopt),
              QStringLiteral("Warning: the balance falls below zero on 12/05/2026."));

    const std::vector<BalanceEntry> holds =
        entriesOf({{ymd(2026, 12, 1), 800}, {ymd(2026, 12, 4), 160}, {ymd(2026, 12, 6), 900}});
    EXPECT_EQ(line(holds, ymd(2026, 12, 6), std::nullopt),
              QStringLiteral("Never below zero \u00b7 lowest $160.00 on 12/04/2026"));
    EXPECT_EQ(line(holds, ymd(2026, 12, 6), dollars(100)),
              QStringLiteral("Never below zero \u00b7 lowest $160.00 on 12/04/2026 \u00b7 never "
                             "below $100.00"));
    EXPECT_EQ(line(holds, ymd(2026, 12, 6), dollars(500)),
              QStringLiteral("Never below zero \u00b7 lowest $160.00 on 12/04/2026 \u00b7 below "
                             "$500.00 on 2 days from 12/04/2026"));
    EXPECT_EQ(line(entriesOf({{ymd(2026, 12, 1), -1}}), ymd(2026, 12, 1), std::nullopt),
              QStringLiteral("Lowest balance ($1.00) on 12/01/2026 \u00b7 below zero on 1 day "
                             "from 12/01/2026"));
    EXPECT_EQ(notice(holds, ymd(2026, 12, 6), std::nullopt), QString());
    EXPECT_EQ(notice(holds, ymd(2026, 12, 6), dollars(500)),
              QStringLiteral("Warning: the balance falls below $500.00 (the amount to keep) on "
                             "12/04/2026."));
    // Both, the earlier first.
    EXPECT_EQ(notice(dips, ymd(2026, 12, 31), dollars(1000)),
              QStringLiteral("Warning: the balance falls below $1,000.00 (the amount to keep) on "
                             "12/01/2026 and below zero on 12/05/2026."));
}

// A real ledger through the engine: the beginning balance, an item dated before the budget's
// begin, and a ledger read before any rebuild wrote its balances.
struct BalanceFromTheStore : ::testing::Test, test::BudgetFixture {};

TEST_F(BalanceFromTheStore, ReadsTheRunningBalancesInLedgerOrder) {
    budget(ymd(2026, 1, 1), ymd(2026, 3, 31), 100);
    item(ItemKind::Expense, "Rent", ymd(2026, 1, 15), ymd(2026, 3, 31), interval::kMonthly, 400);
    item(ItemKind::Income, "Pay", ymd(2026, 2, 1), ymd(2026, 3, 31), interval::kMonthly, 1000);
    item(ItemKind::Expense, "Deposit", ymd(2025, 12, 28), ymd(2025, 12, 28), interval::kOnce, 30);
    std::vector<BalanceEntry> expected;
    for (const LedgerEntry& entry : ledger())
        expected.push_back({entry.date, Money::fromDouble(*entry.total)});
    const std::vector<BalanceEntry> read =
        readBalanceEntries(store->db(), session->currentBudgetId());
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].date, expected[i].date) << i;
        EXPECT_EQ(read[i].total, expected[i].total) << i;
    }
    const std::vector<BalanceDay> days = balanceDays(read);
    const BalanceSummary summary = *summarizeBalance(days, ymd(2026, 3, 31), std::nullopt);
    EXPECT_EQ(summary.lowest, dollars(-330));
    EXPECT_EQ(summary.lowestDate, ymd(2026, 1, 15));
    // From the deposit to the beginning balance (4 days), and from the rent of 15 January to the
    // pay of 1 February (17 days).
    EXPECT_EQ(summary.belowZero, (Shortfall{ymd(2025, 12, 28), 4 + 17}));

    // Balances not written yet are summed from the amounts.
    store->db().exec("UPDATE Budget SET BudgetTotal = NULL");
    const std::vector<BalanceEntry> summed =
        readBalanceEntries(store->db(), session->currentBudgetId());
    ASSERT_EQ(summed.size(), expected.size());
    for (size_t i = 0; i < summed.size(); ++i)
        EXPECT_EQ(summed[i].total, expected[i].total) << i;
}

// A long random ledger, with many entries on some days and none on others, as the chart gets it.
std::vector<BalanceEntry> randomLedger(quint32 seed, Date first, int spanDays, int entries) {
    QRandomGenerator random(seed);
    std::map<int, std::vector<qint64>> byDay; // day offset -> amounts in cents
    for (int i = 0; i < entries; ++i) {
        const int day = random.bounded(spanDays);
        const qint64 cents = random.bounded(-200000, 150000);
        byDay[day].push_back(cents);
    }
    std::vector<BalanceEntry> ledger;
    Money running = Money::fromCents(50000);
    ledger.push_back({first, running});
    for (auto& [day, amounts] : byDay) {
        // Ledger order within a day: the larger amount first.
        std::sort(amounts.rbegin(), amounts.rend());
        for (const qint64 cents : amounts) {
            running += Money::fromCents(cents);
            ledger.push_back({first.addDays(day + 1), running});
        }
    }
    return ledger;
}

// The balances a pixel column holds, worked out from the days: the one it enters with, and
// every running balance of the days that start in it.
struct ColumnTruth {
    std::optional<Money> low;
    std::optional<Money> high;
    void add(Money value) {
        low = low ? std::min(*low, value) : value;
        high = high ? std::max(*high, value) : value;
    }
};

TEST(BalanceLine, KeepsEveryColumnsLowestAndHighestBalanceExactly) {
    const Date first = ymd(2024, 1, 1);
    const std::vector<BalanceEntry> entries = randomLedger(7, first, 2190, 20000);
    const std::vector<BalanceDay> days = balanceDays(entries);
    const double from = first.days();
    const double to = entries.back().date.days() + 31; // past the last entry, as a budget's end
    // Columns wider than a day (thinned), about a day, and narrower than a day.
    for (const int columns : {37, 700, 2222, 9000}) {
        SCOPED_TRACE(columns);
        const std::vector<BalancePoint> points = balanceLine(days, from, to, columns);
        const double width = (to - from) / columns;
        const auto columnOf = [&](double x) {
            return std::clamp(static_cast<int>(std::floor((x - from) / width)), 0, columns - 1);
        };

        std::vector<ColumnTruth> truth(static_cast<size_t>(columns));
        std::vector<bool> hasDay(static_cast<size_t>(columns), false);
        for (size_t i = 0; i < days.size(); ++i) {
            const size_t column = static_cast<size_t>(columnOf(days[i].date.days()));
            if (!hasDay[column] && i > 0)
                truth[column].add(days[i - 1].close); // the balance it enters with
            hasDay[column] = true;
            truth[column].add(days[i].low);
            truth[column].add(days[i].high);
        }

        ASSERT_FALSE(points.empty());
        // The last point carries the ending balance to the end.
        EXPECT_EQ(points.back(), (BalancePoint{to, days.back().close}));
        std::vector<ColumnTruth> drawn(static_cast<size_t>(columns));
        std::vector<int> perColumn(static_cast<size_t>(columns), 0);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const size_t column = static_cast<size_t>(columnOf(points[i].x));
            drawn[column].add(points[i].balance);
            ++perColumn[column];
            // The line holds level between changes: a sloped stretch spans two columns at most
            // (from one column's last extreme into the next column's first).
            if (points[i].balance != points[i + 1].balance) {
                EXPECT_LE(points[i + 1].x - points[i].x, 2 * width + 1e-9) << i;
            }
            EXPECT_LE(points[i].x, points[i + 1].x) << i;
        }
        for (size_t column = 0; column < truth.size(); ++column) {
            EXPECT_LE(perColumn[column], 2) << column;
            if (!hasDay[column])
                continue;
            EXPECT_EQ(drawn[column].low, truth[column].low) << column;
            EXPECT_EQ(drawn[column].high, truth[column].high) << column;
        }
    }
}

TEST(BalanceLine, DrawsAStepPerDayWhenThereIsRoom) {
    const std::vector<BalanceEntry> entries = entriesOf({{ymd(2026, 1, 1), 100},
                                                         {ymd(2026, 1, 3), 400},
                                                         {ymd(2026, 1, 3), -50},
                                                         {ymd(2026, 1, 4), 20}});
    const std::vector<BalanceDay> days = balanceDays(entries);
    const double from = ymd(2026, 1, 1).days();
    // Five days on 500 pixels: the balance holds level, then rises and falls at the start of its
    // day. The level line ends a hundredth of a pixel before the day's column.
    const std::vector<BalancePoint> points = balanceLine(days, from, from + 5, 500);
    const std::vector<std::pair<double, double>> expected{
        {from, 100},     {from + 2 - 0.0001, 100}, {from + 2, 400}, {from + 2, -50},
        {from + 3, -50}, {from + 3, 20},           {from + 5, 20},
    };
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].first, 1e-9) << i;
        EXPECT_EQ(points[i].balance, dollars(expected[i].second)) << i;
    }
}

TEST(BalanceLine, CostsAsManyPointsAsColumnsWhateverTheLedger) {
    const Date first = ymd(2024, 1, 1);
    const std::vector<BalanceEntry> entries = randomLedger(11, first, 2190, 100000);
    const std::vector<BalanceDay> days = balanceDays(entries);
    const std::vector<BalancePoint> points =
        balanceLine(days, first.days(), entries.back().date.days() + 1, 640);
    EXPECT_LE(points.size(), 2u * 640 + 1);
    Money lowest = points.front().balance;
    for (const BalancePoint& point : points)
        lowest = std::min(lowest, point.balance);
    EXPECT_EQ(lowest, summarizeBalance(days, first, std::nullopt)->lowest);
    EXPECT_TRUE(balanceLine({}, 0, 1, 640).empty());
}

} // namespace
} // namespace fenmoor
