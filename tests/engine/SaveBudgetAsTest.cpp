/*
 * Checks the two ways of making a new budget from the current one, and the values offered for it
 * beforehand. saveBudgetAs copies the items with their dates as they are, while continueBudgetAs
 * starts each item at its first occurrence in the new period and leaves out those with none. Both
 * make the copy the current budget, so code that reads the ledger or the sums afterwards sees the
 * copy until the session is set back. The tests take a snapshot of the source with contents()
 * before copying and compare it afterwards, because neither way may change the source.
 */
#include "engine/SaveBudgetAs.h"

#include "engine/OccurrenceCommands.h"
#include "engine/Password.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "support/Sql.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace fenmoor {
namespace {

using test::ymd;

TEST(SaveAsPresets, RunFromTodayToTheEndOfItsYear) {
    struct Case {
        Date today;
        int daysLeft;
        Date end;
    };
    // Today itself is not counted, so 31 December has 0 days left. 1 March is day 60 of a common
    // year, which leaves 365 - 60 = 305; 29 February is day 60 of a leap year, which leaves 306.
    const Case cases[] = {
        {ymd(2025, 3, 1), 305, ymd(2025, 12, 31)},
        {ymd(2025, 12, 31), 0, ymd(2025, 12, 31)},
        {ymd(2023, 1, 1), 364, ymd(2023, 12, 31)},
        {ymd(2024, 1, 1), 365, ymd(2024, 12, 31)},
        {ymd(2024, 2, 29), 306, ymd(2024, 12, 31)},
        {ymd(2100, 3, 1), 305, ymd(2100, 12, 31)}, // a century that is no leap year
    };
    for (const Case& c : cases) {
        test::ManualClock clock;
        clock.setDate(c.today.year(), c.today.month(), c.today.day());
        EXPECT_EQ(daysLeftInYear(c.today), c.daysLeft) << c.today.toIso().toStdString();
        const BudgetFields presets = saveAsPresets(clock);
        // Description and balance start out empty; just the dates are derived from the clock.
        EXPECT_EQ(presets.description, QString());
        EXPECT_EQ(presets.begin, c.today);
        EXPECT_EQ(presets.end, c.end);
        EXPECT_EQ(presets.balance, Money());
    }
}

// The parameter says whether the source has a password. Tests that do not depend on it use this
// fixture under another name through TEST_F, so they run once and must not call GetParam().
struct SaveAs : ::testing::TestWithParam<bool>, test::BudgetFixture {
    QString source;
    std::vector<QString> incomes, expenses;

    // Three incomes and two expenses, one of them outside the copy's dates and one disabled.
    SaveAs() {
        source = budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000, "This year");
        // Later tests pick items by position: incomes[0] is Pay and expenses[0] is Rent, so new
        // items belong at the end.
        incomes = {
            item(ItemKind::Income, "Pay", ymd(2024, 1, 31), ymd(2024, 12, 31), interval::kMonthly,
                 2500),
            item(ItemKind::Income, "Bonus", ymd(2024, 12, 15), ymd(2024, 12, 15), interval::kOnce,
                 500.5),
            item(ItemKind::Income, "Old job", ymd(2024, 1, 1), ymd(2024, 3, 1), interval::kDisabled,
                 99),
        };
        expenses = {
            item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kMonthly,
                 900),
            item(ItemKind::Expense, "Gas", ymd(2024, 1, 5), ymd(2024, 3, 1), interval::kWeekly,
                 40.25),
        };
    }

    // Everything of one budget but its keys: items with their totals, and the ledger.
    QStringList contents(const QString& fileId) {
        const QString saved = session->currentBudgetId();
        // ledgerLines() reads the current budget, so the wanted one is made current for the moment
        // and the caller's is put back below.
        session->setCurrentBudget(fileId);
        QStringList lines;
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            for (const ItemRow& i : ItemTable(store->db(), kind).list(fileId))
                lines << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                             .arg(kindWord(kind), i.name, i.begin.toIso(), i.end.toIso(),
                                  i.interval)
                             .arg(i.amount)
                             .arg(i.total);
        }
        lines << ledgerLines();
        session->setCurrentBudget(saved);
        return lines;
    }
};

TEST_P(SaveAs, CopiesEveryItemUnderNewKeys) {
    const bool protectedSource = GetParam();
    if (protectedSource)
        setBudgetPassword(*session, source, "secret");
    // Taken after the password is set, so that what is compared later is the state just before the
    // copy.
    const QStringList sourceBefore = contents(source);
    const BudgetRow sourceRow = storedBudget(*session, source);

    const QString copy = saveBudgetAs(
        *session, {"Next year", ymd(2025, 1, 1), ymd(2025, 12, 31), Money::fromCents(12345)});

    EXPECT_EQ(session->currentBudgetId(), copy);
    const BudgetRow row = storedBudget(*session, copy);
    EXPECT_NE(copy, source);
    EXPECT_EQ(row.description, QStringLiteral("Next year"));
    EXPECT_EQ(row.begin, ymd(2025, 1, 1));
    EXPECT_EQ(row.end, ymd(2025, 12, 31));
    EXPECT_EQ(row.balance, 123.45);
    // The password is not copied: a copy of a protected budget opens without one.
    EXPECT_FALSE(isProtected(row.password));
    // The source is untouched, its password too.
    EXPECT_EQ(contents(source), sourceBefore);
    // contents() does not include the password, so it is compared separately.
    EXPECT_EQ(storedBudget(*session, source).password, sourceRow.password);
    EXPECT_EQ(isProtected(sourceRow.password), protectedSource);

    // Same items, dates unshifted, same occurrences; only the beginning balance moved.
    QStringList expected = sourceBefore;
    // The source's own beginning balance line has no equal in the copy, where date and amount are
    // new. The copy's line is checked by itself and then removed as well.
    expected.removeIf([](const QString& line) { return line.contains("Beginning Balance"); });
    QStringList copied = contents(copy);
    // The copied entries keep their 2024 dates, so a balance dated 1 January 2025 sorts behind
    // them. Its running balance is 123.45 + 12 x 2500 + 500.50 - 12 x 900 - 9 x 40.25 = 19461.70;
    // the disabled item adds nothing.
    const auto beginning = std::ranges::find_if(
        copied, [](const QString& line) { return line.contains("Beginning Balance"); });
    ASSERT_NE(beginning, copied.end());
    // After every entry of the old year.
    EXPECT_EQ(*beginning, QStringLiteral("2025-01-01 Beginning Balance 123.45 ") +
                              QString::number(123.45 + 30000 + 500.5 - 10800 - 40.25 * 9));
    EXPECT_EQ(beginning, copied.end() - 1);
    copied.erase(beginning);
    // Running balances differ by the moved beginning balance; names, dates and amounts do not.
    const auto withoutTotals = [](QStringList lines) {
        // Drops the last word of each line: the running balance of a ledger line, but also the
        // total of an item line. The totals are covered by the sums at the end.
        for (QString& line : lines)
            line = line.section(' ', 0, -2);
        return lines;
    };
    EXPECT_EQ(withoutTotals(copied), withoutTotals(expected));

    // Every copy has a key of its own and belongs to the new budget.
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (const ItemRow& i : ItemTable(store->db(), kind).list(copy)) {
            EXPECT_EQ(i.fileId, copy);
            // Keys are compared with those of the source items of the same kind.
            for (const QString& old : kind == ItemKind::Income ? incomes : expenses)
                EXPECT_NE(i.id, old);
        }
    }
    // The copy is still current here. Incomes are 30000 + 500.50 = 30500.50, expenses 10800 +
    // 362.25 = 11162.25.
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Income), Money::fromCents(3050050));
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Expense), Money::fromCents(1116225));
}

// Runs the suite for false and true, with readable names in place of parameter numbers.
INSTANTIATE_TEST_SUITE_P(ProtectedOrNot, SaveAs, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "protected" : "unprotected");
});

using SaveAsContinuing = SaveAs;

TEST_F(SaveAsContinuing, ItemsBeginAtTheirFirstOccurrenceInTheNewPeriod) {
    const DateFormat format(DateFormat::kMonthDayYear);
    // Ends before the budget does, unlike Rent and Pay, so it shows which end dates are carried
    // into the new period and which are kept.
    const QString loan = item(ItemKind::Expense, "Car loan", ymd(2024, 3, 10), ymd(2024, 9, 10),
                              interval::kMonthly, 300);
    // Pay steps 31 Jan, 29 Feb, 29 Mar, ... 29 Dec: its clamped day carries on.
    changeOccurrence(*session, incomes[0], ymd(2024, 2, 29), {std::nullopt, Money::fromCents(1)},
                     format);
    // Moved by a day and given a new amount, yet the copy's change is still looked up by its
    // planned date, 29 August.
    changeOccurrence(*session, incomes[0], ymd(2024, 8, 29),
                     {ymd(2024, 8, 30), Money::fromCents(300000)}, format);
    skipOccurrence(*session, incomes[0], ymd(2024, 9, 29), format);
    skipOccurrence(*session, loan, ymd(2024, 8, 10), format);
    const QStringList sourceBefore = contents(source);

    struct Case {
        const char* what;
        Date begin, end;
        const char* items; // "name begin end" of each copy, incomes first, in list order
        int continued, leftOut;
        const char* changes; // the copies' changes, "name planned"
    };
    // Rent and Pay end with the source budget, so their copies end with the new period, later or
    // earlier; Car loan and Bonus keep their own end. Pay's last date in 2024 is 29 December,
    // hence 29 January in 2025. There are six items, so continued and leftOut add up to 6: in the
    // second case Old job is disabled and Gas ended on 1 March. Changes planned before the new
    // period are dropped, so from September just the skipped 29 September remains.
    const Case cases[] = {
        {"next year", ymd(2025, 1, 1), ymd(2025, 12, 31),
         "Rent 2025-01-01 2025-12-31|Pay 2025-01-29 2025-12-31", 2, 4, ""},
        {"from the middle of the year", ymd(2024, 7, 1), ymd(2025, 6, 30),
         "Rent 2024-07-01 2025-06-30|Car loan 2024-07-10 2024-09-10|"
         "Pay 2024-07-29 2025-06-30|Bonus 2024-12-15 2024-12-15",
         4, 2, "Pay 2024-08-29|Pay 2024-09-29|Car loan 2024-08-10"},
        {"a shorter period that ends before the old end", ymd(2024, 9, 1), ymd(2024, 10, 31),
         "Car loan 2024-09-10 2024-09-10|Rent 2024-09-01 2024-10-31|"
         "Pay 2024-09-29 2024-10-31",
         3, 3, "Pay 2024-09-29"},
    };
    for (const Case& c : cases) {
        // The previous round left its copy current; without this the next copy would be made from
        // that copy.
        session->setCurrentBudget(source);
        const ContinuedCopy copy =
            continueBudgetAs(*session, {"Next", c.begin, c.end, Money::fromCents(100)});
        EXPECT_EQ(session->currentBudgetId(), copy.budgetId) << c.what;
        EXPECT_EQ(copy.continued, c.continued) << c.what;
        EXPECT_EQ(copy.leftOut, c.leftOut) << c.what;
        QStringList items;
        // Changes carry the key of the copied item, which is new in each round, so they are
        // translated into names to be compared.
        std::map<QString, QString> names;
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            for (const ItemRow& i : ItemTable(store->db(), kind).list(copy.budgetId)) {
                items << QStringLiteral("%1 %2 %3").arg(i.name, i.begin.toIso(), i.end.toIso());
                names[i.id] = i.name;
            }
        }
        // Incomes are listed first; in this table the order within a kind is the list's.
        QStringList expected = QString::fromLatin1(c.items).split('|');
        // Both sides are sorted, so the comparison does not depend on the order of the list.
        std::ranges::sort(items);
        std::ranges::sort(expected);
        EXPECT_EQ(items, expected) << c.what;
        QStringList changes;
        for (const OccurrenceChange& change : budgetChanges(*session, copy.budgetId))
            changes << names[change.itemId] + ' ' + change.planned.toIso();
        // An empty text would otherwise split into one empty entry and never equal an empty list
        // of changes.
        QStringList expectedChanges = QString::fromLatin1(c.changes).split('|', Qt::SkipEmptyParts);
        std::ranges::sort(changes);
        std::ranges::sort(expectedChanges);
        EXPECT_EQ(changes, expectedChanges) << c.what;
        // The beginning balance is the first entry of the new ledger, nothing lies before it.
        const std::vector<LedgerEntry> entries = ledger();
        ASSERT_FALSE(entries.empty()) << c.what;
        // Unlike with saveBudgetAs, no item begins before the new period, so the balance comes
        // first instead of last.
        EXPECT_EQ(entries.front().name, QStringLiteral("Beginning Balance")) << c.what;
        EXPECT_EQ(entries.front().date, c.begin) << c.what;
    }
    // Checked after all three copies, so a change made to the source by any of them would show.
    EXPECT_EQ(contents(source), sourceBefore);
    // The two counts choose their wording separately: "4 items" but "1 item".
    EXPECT_EQ(continuedCopyMessage({QString(), 4, 1}),
              QStringLiteral("4 items continued into the new period; 1 item left out, with no "
                             "occurrence left in it."));
}

TEST_F(SaveAsContinuing, ACopyAsItIsBringsEveryChange) {
    const DateFormat format(DateFormat::kMonthDayYear);
    // One occurrence is skipped and one is moved with its amount kept, so that both kinds of
    // change are seen in the copy.
    skipOccurrence(*session, expenses[0], ymd(2024, 3, 1), format);
    changeOccurrence(*session, expenses[0], ymd(2024, 11, 1), {ymd(2024, 11, 4), std::nullopt},
                     format);
    const QString copy =
        saveBudgetAs(*session, {"Copy", ymd(2025, 1, 1), ymd(2025, 12, 31), Money()});
    const std::vector<OccurrenceChange> changes = budgetChanges(*session, copy);
    // Both changes lie in 2024, outside the copy's 2025 dates, and still come along, because a
    // plain copy does not shift its items.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].skipped);
    EXPECT_EQ(changes[1].date, ymd(2024, 11, 4));
    // Rent has twelve dates; the skipped one does not count and the moved one does: 11 x 900 =
    // 9900.
    EXPECT_EQ(stored(ItemKind::Expense, changes[0].itemId).total, 900 * 11);
    // The changes are copied, not handed over: the source keeps its two.
    EXPECT_EQ(budgetChanges(*session, source).size(), 2u);
}

using SaveAsFailure = SaveAs;

TEST_F(SaveAsFailure, AFailedCopyLeavesNoNewBudget) {
    const QStringList before = contents(source);
    // Refuses just the ledger entries named Gas, so the copy fails while entries are being written
    // and not at the new budget's own row. A TEMP trigger belongs to this connection and is not
    // stored in the file.
    store->db().exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Budget "
                     "WHEN NEW.BudgetName = 'Gas' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(saveBudgetAs(*session, {"Copy", ymd(2025, 1, 1), ymd(2025, 12, 31), Money()}),
                 sqlite::SqliteError);
    store->db().exec("DROP TRIGGER refuse");
    // The session has to fall back along with the store: were the failed copy still current, later
    // commands would work on a budget that does not exist.
    EXPECT_EQ(session->currentBudgetId(), source);
    EXPECT_EQ(BudgetTable(store->db()).all().size(), 1u);
    // The three incomes of the source; one more would be a row left over from the failed copy.
    EXPECT_EQ(test::scalar(store->db(), "SELECT count(*) FROM Income"), 3);
    EXPECT_EQ(contents(source), before);
}

} // namespace
} // namespace fenmoor
