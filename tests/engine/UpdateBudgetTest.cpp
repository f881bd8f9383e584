/*
 * Exercises the update that rolls a budget forward to a new begin date. listUpdateRows gives the
 * occurrences due by that date, a test may edit or delete rows as a user would, and finishUpdate
 * takes the resulting UpdatePlan. It adds incomes to the entered balance, subtracts expenses,
 * moves each listed item past its last row or removes it, and reposts the ledger. updateOutcome
 * and updateOutcomeText describe the same result beforehand without storing it. Each test starts
 * from a fresh 2024 budget made by the fixture, and the rows must be listed before Finish, since
 * Finish changes the items they come from.
 */
#include "engine/UpdateBudget.h"

#include "engine/OccurrenceCommands.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using test::ymd;

// googletest builds a new fixture object for each TEST_F, so the budget created in the constructor
// is never shared between tests. Loops inside one test have to clean up after themselves.
struct UpdateBudget : ::testing::Test, test::BudgetFixture {
    UpdateBudget() { budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000); }

    // The listed rows as "date name amount" (the item's key left out).
    QStringList listed(ItemKind kind, Date updateDate, const ItemSort& order = {}) {
        QStringList lines;
        // Rows keep the order in which they are listed, so comparing the result also checks the
        // sorting. The three-argument arg() fills all places in one pass, so a percent sign in a
        // name is not taken for a place marker.
        for (const UpdateRow& row : listUpdateRows(*session, kind, updateDate, order))
            lines << QStringLiteral("%1 %2 %3")
                         .arg(row.date.toIso(), row.name, row.amount.toString());
        return lines;
    }
    // Reads the budget afresh on each call, so a test sees what finishUpdate stored. There must be
    // a current budget, because the result is dereferenced unchecked.
    BudgetRow current() { return *session->currentBudget(); }
    // Gives an empty optional for a removed item, which lets a test assert that Finish took the
    // item away.
    std::optional<ItemRow> find(ItemKind kind, const QString& id) {
        return ItemTable(store->db(), kind).find(id);
    }
    // The dates of one item's ledger entries, as ISO text joined by blanks.
    QString datesOf(const QString& itemId) {
        QStringList dates;
        for (const LedgerEntry& e : ledger()) {
            // Matching on the origin key rather than the name leaves out the beginning balance and
            // other items that share a name. An item without entries gives an empty text.
            if (e.originId == itemId)
                dates << e.date.toIso();
        }
        return dates.join(' ');
    }
    QString fileBytes() {
        QByteArray all;
        // Joins the contents of every table file, so one comparison covers the whole store. Base64
        // turns the raw bytes into plain text that a failed comparison can print.
        for (const QString& name : tableFileNames())
            all += test::fileBytes(path(name));
        return QString::fromLatin1(all.toBase64());
    }
};

TEST_F(UpdateBudget, ListsEachOccurrenceUpToTheUpdateDate) {
    struct Case {
        const char* what;
        // The item's own period, apart from the update date: a row needs to lie within both
        // limits.
        Date begin, end;
        QString interval;
        Date updateDate;
        const char* dates;
    };
    // The weekly item ending on 20 January stops at the 15th, since the 22nd is past its end
    // although the update date is in June. The monthly item from the 31st shows the carried clamp:
    // 29 February is followed by 29 March and 29 April.
    const Case cases[] = {
        {"monthly", ymd(2024, 1, 15), ymd(2024, 12, 31), interval::kMonthly, ymd(2024, 3, 20),
         "2024-01-15 2024-02-15 2024-03-15"},
        {"an occurrence on the update date", ymd(2024, 1, 15), ymd(2024, 12, 31),
         interval::kMonthly, ymd(2024, 3, 15), "2024-01-15 2024-02-15 2024-03-15"},
        {"month ends stay clamped", ymd(2024, 1, 31), ymd(2024, 12, 31), interval::kMonthly,
         ymd(2024, 4, 30), "2024-01-31 2024-02-29 2024-03-29 2024-04-29"},
        {"never past the item's end", ymd(2024, 1, 1), ymd(2024, 1, 20), interval::kWeekly,
         ymd(2024, 6, 1), "2024-01-01 2024-01-08 2024-01-15"},
        {"once, before the date", ymd(2024, 2, 1), ymd(2024, 12, 31), interval::kOnce,
         ymd(2024, 3, 1), "2024-02-01"},
        {"once, after the date", ymd(2024, 3, 2), ymd(2024, 12, 31), interval::kOnce,
         ymd(2024, 3, 1), ""},
        {"disabled", ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kDisabled, ymd(2024, 6, 1), ""},
        {"begins after the date", ymd(2024, 6, 2), ymd(2024, 12, 31), interval::kWeekly,
         ymd(2024, 6, 1), ""},
        {"an update date before the budget's begin", ymd(2024, 1, 1), ymd(2024, 12, 31),
         interval::kWeekly, ymd(2023, 6, 1), ""},
    };
    for (const Case& c : cases) {
        const QString id = item(ItemKind::Expense, "Bill", c.begin, c.end, c.interval, 12.5);
        QStringList dates;
        for (const UpdateRow& row : listUpdateRows(*session, ItemKind::Expense, c.updateDate)) {
            // Each case has only its own item in the budget, so every row must belong to it.
            EXPECT_EQ(row.itemId, id) << c.what;
            EXPECT_EQ(row.amount, Money::fromCents(1250)) << c.what;
            dates << row.date.toIso();
        }
        EXPECT_EQ(dates.join(' '), QLatin1String(c.dates)) << c.what;
        // Without this the item would still be listed in the next case and break its row check.
        deleteItem(*session, ItemKind::Expense, id);
    }
}

// Rows are grouped by item and not sorted by date overall: Small's 10 February comes before Late's
// 1 February, because Small begins earlier. Small and the premium begin on the same day, so the
// larger amount, 99.99, goes first. The long name is expected cut to its first 30 characters.
TEST_F(UpdateBudget, ListsItemAfterItemInTheListOrderAndEachKindApart) {
    item(ItemKind::Income, "Late", ymd(2024, 2, 1), ymd(2024, 12, 31), interval::kMonthly, 5);
    item(ItemKind::Income, "Small", ymd(2024, 1, 10), ymd(2024, 12, 31), interval::kMonthly, 1);
    item(ItemKind::Income, "Quarterly insurance premium payment", ymd(2024, 1, 10),
         ymd(2024, 12, 31), interval::kOnce, 99.99);
    item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kMonthly, 700);
    // Begin date ascending, larger amounts first, each item's occurrences together.
    EXPECT_EQ(listed(ItemKind::Income, ymd(2024, 3, 1)),
              (QStringList{"2024-01-10 Quarterly insurance premium pa 99.99", "2024-01-10 Small 1",
                           "2024-02-10 Small 1", "2024-02-01 Late 5", "2024-03-01 Late 5"}));
    // Rent turns up only here, which shows that the two kinds are listed apart.
    EXPECT_EQ(listed(ItemKind::Expense, ymd(2024, 3, 1)),
              (QStringList{"2024-01-01 Rent 700", "2024-02-01 Rent 700", "2024-03-01 Rent 700"}));
    // The main window's order, when the user sorted the grid otherwise.
    EXPECT_EQ(
        listed(ItemKind::Income, ymd(2024, 1, 31), {ItemSort::Column::Name, true}),
        (QStringList{"2024-01-10 Small 1", "2024-01-10 Quarterly insurance premium pa 99.99"}));
}

// Neither the budget's end date itself nor a date long before its begin is refused; 1 January
// 2025, one day past the end, is.
TEST_F(UpdateBudget, RefusesOnlyADateAfterTheBudgetsEnd) {
    struct Case {
        Date updateDate;
        QString format;
        // Null where the date is accepted and no message is expected.
        const char* refusal;
    };
    const Case cases[] = {
        {ymd(2024, 12, 31), DateFormat::kMonthDayYear, nullptr},
        {ymd(2020, 1, 1), DateFormat::kMonthDayYear, nullptr},
        {ymd(2025, 1, 1), DateFormat::kMonthDayYear,
         "Date must be less than the File Date of 12/31/2024"},
        {ymd(2030, 7, 4), DateFormat::kDayMonthNameYear,
         "Date must be less than the File Date of 31/Dec/24"},
    };
    // Fixed here because one message spells out a month name, which would otherwise depend on the
    // machine's locale.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases) {
        const std::optional<QString> refusal =
            updateDateRefusal(current(), c.updateDate, DateFormat(c.format), english);
        // The two outcomes need separate checks: fromLatin1 on a null pointer gives a null string,
        // and an optional holding that is not equal to nullopt.
        if (c.refusal)
            EXPECT_EQ(refusal, QString::fromLatin1(c.refusal));
        else
            EXPECT_EQ(refusal, std::nullopt) << c.updateDate.toIso().toStdString();
    }
}

// One weekly income of 100.00 from 1 January to `end`, updated to 15 January: three rows, 1, 8
// and 15 January, which each case changes before Finish.
TEST_F(UpdateBudget, FinishMovesTheItemPastItsLastRow) {
    struct Case {
        const char* what;
        Date end;
        // Indexes into the rows as first listed, in ascending order; the erase loop below depends
        // on that order.
        std::vector<int> deleted; // row indexes
        std::optional<Date> editedLastDate;
        std::optional<Money> editedFirstAmount;
        Money balance;             // the new beginning balance
        std::optional<Date> begin; // the item's new begin; null: the item is gone
        const char* dates;         // the item's entries after Finish
    };
    // Each balance is the entered 200.00 plus the rows kept, so three rows of 100.00 give 500.00.
    // The item resumes one week after its last kept row: with the 15th deleted it restarts from
    // the 8th, on the 15th, while a gap in the middle changes only the balance. With no row left
    // the item does not move at all. An edited last date counts as the new starting point: 17
    // January plus 7 days is the 24th. The item stays only if that next date is before its end.
    const Case cases[] = {
        {"all kept",
         ymd(2024, 3, 1),
         {},
         {},
         {},
         Money::fromCents(50000),
         ymd(2024, 1, 22),
         "2024-01-22 2024-01-29 2024-02-05 2024-02-12 2024-02-19 2024-02-26"},
        {"the next occurrence falls on the end",
         ymd(2024, 1, 22),
         {},
         {},
         {},
         Money::fromCents(50000),
         std::nullopt,
         ""},
        {"the next occurrence falls before the end",
         ymd(2024, 1, 23),
         {},
         {},
         {},
         Money::fromCents(50000),
         ymd(2024, 1, 22),
         "2024-01-22"},
        {"the last row deleted",
         ymd(2024, 1, 31),
         {2},
         {},
         {},
         Money::fromCents(40000),
         ymd(2024, 1, 15),
         "2024-01-15 2024-01-22 2024-01-29"},
        {"a row between kept ones deleted",
         ymd(2024, 1, 31),
         {1},
         {},
         {},
         Money::fromCents(40000),
         ymd(2024, 1, 22),
         "2024-01-22 2024-01-29"},
        {"every row deleted",
         ymd(2024, 1, 31),
         {0, 1, 2},
         {},
         {},
         Money::fromCents(20000),
         ymd(2024, 1, 1),
         "2024-01-01 2024-01-08 2024-01-15 2024-01-22 2024-01-29"},
        {"the last row moved to the day it happened",
         ymd(2024, 1, 31),
         {},
         ymd(2024, 1, 17),
         {},
         Money::fromCents(50000),
         ymd(2024, 1, 24),
         "2024-01-24 2024-01-31"},
        {"the amount really paid",
         ymd(2024, 1, 31),
         {},
         {},
         Money::fromCents(12050),
         Money::fromCents(52050),
         ymd(2024, 1, 22),
         "2024-01-22 2024-01-29"},
    };
    for (const Case& c : cases) {
        const QString id =
            item(ItemKind::Income, "Pay", ymd(2024, 1, 1), c.end, interval::kWeekly, 100);
        // The entered balance of 200.00 replaces the budget's old 1000.00, which has no part in
        // the result.
        UpdatePlan plan{ymd(2024, 1, 15),
                        Money::fromCents(20000),
                        listUpdateRows(*session, ItemKind::Income, ymd(2024, 1, 15)),
                        {}};
        // An ASSERT, because the lines below index rows 0 to 2 and would run past the end of a
        // shorter list.
        ASSERT_EQ(plan.incomes.size(), 3u) << c.what;
        // Edits come before the deletions, while the indexes still match the rows as listed.
        if (c.editedLastDate)
            plan.incomes[2].date = *c.editedLastDate;
        if (c.editedFirstAmount)
            plan.incomes[0].amount = *c.editedFirstAmount;
        // Erasing from the highest index down keeps the remaining indexes valid; going upwards,
        // removing row 0 would shift row 1 into its place.
        for (auto index = c.deleted.rbegin(); index != c.deleted.rend(); ++index)
            plan.incomes.erase(plan.incomes.begin() + *index);

        EXPECT_EQ(finishUpdate(*session, plan), c.balance) << c.what;
        EXPECT_EQ(current().begin, ymd(2024, 1, 15)) << c.what;
        // The budget row holds its balance as a double, so the expected Money is converted before
        // the comparison.
        EXPECT_EQ(current().balance, c.balance.toDouble()) << c.what;
        const std::optional<ItemRow> moved = find(ItemKind::Income, id);
        EXPECT_EQ(moved.has_value(), c.begin.has_value()) << c.what;
        // Reading either optional needs both to be set; a mismatch has already been reported by
        // the check above.
        if (moved && c.begin) {
            EXPECT_EQ(moved->begin, *c.begin) << c.what;
            EXPECT_EQ(moved->end, c.end) << c.what;
            // The total is the amount times the dates still ahead, so six dates give 600. Counting
            // by split() works only for a non-empty text, as an empty one still gives one part;
            // items that remain have at least one date.
            EXPECT_EQ(moved->total, 100.0 * QString(c.dates).split(' ').size()) << c.what;
        }
        EXPECT_EQ(datesOf(id), QLatin1String(c.dates)) << c.what;
        // A surviving item would add its rows to the next case's list, which must hold exactly
        // three.
        if (moved)
            deleteItem(*session, ItemKind::Income, id);
        // finishUpdate has moved the begin to 15 January and replaced the balance, so both are put
        // back for the next case.
        editBudget(*session, session->currentBudgetId(),
                   {"Home", ymd(2024, 1, 1), ymd(2024, 12, 31), Money::fromCents(100000)});
    }
}

TEST_F(UpdateBudget, FinishRollsTheBudgetForward) {
    // A monthly income of 100.00 from 15 January, updated to 20 March.
    const QString pay =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 15), ymd(2024, 12, 31), interval::kMonthly, 100);
    const QString gift =
        item(ItemKind::Income, "Gift", ymd(2024, 2, 1), ymd(2024, 12, 31), interval::kOnce, 25);
    const QString rent =
        item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 5, 1), interval::kMonthly, 40);
    const QString off =
        item(ItemKind::Expense, "Gym", ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kDisabled, 30);
    // Begins and ends on one day after the update date. With no row in the plan it is not tested
    // against its end, and it stays as it is.
    const QString later =
        item(ItemKind::Expense, "Tax", ymd(2024, 4, 15), ymd(2024, 4, 15), interval::kOnce, 300);
    const Date date = ymd(2024, 3, 20);
    UpdatePlan plan{date, Money::fromCents(90000), listUpdateRows(*session, ItemKind::Income, date),
                    listUpdateRows(*session, ItemKind::Expense, date)};
    // Three Pay rows and one Gift; the expenses are Rent's January to March, as Gym is disabled
    // and Tax is not yet due.
    EXPECT_EQ(plan.incomes.size(), 4u);
    EXPECT_EQ(plan.expenses.size(), 3u);

    // 900.00 + 300.00 + 25.00 - 120.00
    EXPECT_EQ(finishUpdate(*session, plan), Money::fromCents(110500));
    EXPECT_EQ(stored(ItemKind::Income, pay).begin, ymd(2024, 4, 15));
    EXPECT_FALSE(find(ItemKind::Income, gift)); // once: counted and removed
    EXPECT_EQ(stored(ItemKind::Expense, rent).begin, ymd(2024, 4, 1));
    EXPECT_EQ(stored(ItemKind::Expense, off).begin, ymd(2024, 1, 1)); // never listed
    EXPECT_EQ(stored(ItemKind::Expense, later).begin, ymd(2024, 4, 15));
    // The last number is the running balance, which starts from the new beginning balance: 1105
    // less 40 is 1065, plus 100 is 1165. Nothing dated before 20 March is left ahead of it.
    EXPECT_EQ(ledgerLines().mid(0, 6),
              (QStringList{"2024-03-20 Beginning Balance 1105 1105", "2024-04-01 Rent -40 1065",
                           "2024-04-15 Pay 100 1165", "2024-04-15 Tax -300 865",
                           "2024-05-01 Rent -40 825", "2024-05-15 Pay 100 925"}));
    // Totals cover only what is still ahead: nine Pay dates from April to December make 900.00. On
    // the expense side Rent's April and May payments and Tax make 380.00, and the disabled Gym
    // adds nothing.
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Income), Money::fromCents(90000));
    EXPECT_EQ(sumItemTotals(*session, ItemKind::Expense), Money::fromCents(38000));
}

TEST_F(UpdateBudget, ListsWhatTheLedgerHoldsAndConsumesTheChanges) {
    const DateFormat format(DateFormat::kMonthDayYear);
    const QString power = item(ItemKind::Expense, "Power", ymd(2024, 1, 15), ymd(2024, 12, 15),
                               interval::kMonthly, 90);
    // The planned day identifies the occurrence. An empty date or amount leaves that part as the
    // item has it, so one call can move a payment, reprice it, or do both.
    const auto change = [&](Date planned, std::optional<Date> date, std::optional<int> cents) {
        changeOccurrence(*session, power, planned,
                         {date, cents ? std::optional(Money::fromCents(*cents)) : std::nullopt},
                         format);
    };
    change(ymd(2024, 1, 15), ymd(2024, 4, 2), std::nullopt); // moved past the update date
    change(ymd(2024, 2, 15), std::nullopt, 14000);           // the bill really was 140
    skipOccurrence(*session, power, ymd(2024, 3, 15), format);
    change(ymd(2024, 4, 15), ymd(2024, 3, 20), std::nullopt); // paid early
    change(ymd(2024, 6, 15), std::nullopt, 9500);             // ahead, untouched by Finish
    const Date date = ymd(2024, 3, 31);
    // Rows are chosen and dated by the day an occurrence really falls on. January's has moved to 2
    // April and March's is skipped, so neither shows, while April's was pulled forward to 20 March
    // and does.
    EXPECT_EQ(listed(ItemKind::Expense, date),
              (QStringList{"2024-02-15 Power 140", "2024-03-20 Power 90"}));
    const UpdatePlan plan{
        date, Money::fromCents(100000), {}, listUpdateRows(*session, ItemKind::Expense, date)};
    // The row keeps the original day beside the actual one; Finish needs it to know which
    // occurrence was settled.
    EXPECT_EQ(plan.expenses[1].planned, ymd(2024, 4, 15));

    // 1000.00 less the changed amount of 140.00 and the regular 90.00.
    EXPECT_EQ(finishUpdate(*session, plan), Money::fromCents(77000));
    // It resumes after April's occurrence, the last one listed, and keeps only June's change.
    EXPECT_EQ(stored(ItemKind::Expense, power).begin, ymd(2024, 5, 15));
    const std::vector<OccurrenceChange> left = itemChanges(*session, power);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].planned, ymd(2024, 6, 15));
    // Two ISO dates of ten characters and the blank between them make 21.
    EXPECT_EQ(datesOf(power).left(21), QStringLiteral("2024-05-15 2024-06-15"));
}

TEST_F(UpdateBudget, AWeekendMovedRowResumesFromItsPlannedDay) {
    // 31 August 2024 is a Saturday; the pay of that month comes on Friday the 30th.
    const QString pay = addItem(*session, ItemKind::Income,
                                {"Pay", ymd(2024, 8, 31), ymd(2024, 12, 31), interval::kMonthEnd,
                                 Money::fromCents(10000), WeekendRule::FridayBefore});
    const Date date = ymd(2024, 8, 30);
    // The planned day, 31 August, is after the update date, yet the row is due because the day it
    // falls on is the 30th.
    EXPECT_EQ(listed(ItemKind::Income, date), QStringList{"2024-08-30 Pay 100"});
    finishUpdate(*session, {date, Money(), listUpdateRows(*session, ItemKind::Income, date), {}});
    // Not 31 August, which stepping from the day it fell on would give.
    EXPECT_EQ(stored(ItemKind::Income, pay).begin, ymd(2024, 9, 30));
    // The rule goes on applying after the roll: 30 November 2024 is a Saturday, so that month's
    // pay falls on Friday the 29th.
    EXPECT_EQ(datesOf(pay), QStringLiteral("2024-09-30 2024-10-31 2024-11-29 2024-12-31"));
}

TEST_F(UpdateBudget, SaysWhatFinishWillDo) {
    item(ItemKind::Income, "Pay", ymd(2024, 1, 15), ymd(2024, 12, 31), interval::kMonthly, 100);
    item(ItemKind::Income, "Gift", ymd(2024, 2, 1), ymd(2024, 12, 31), interval::kOnce, 25);
    item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 4, 1), interval::kMonthly, 40);
    const Date date = ymd(2024, 3, 20);
    UpdatePlan plan{date, Money::fromCents(90000), listUpdateRows(*session, ItemKind::Income, date),
                    listUpdateRows(*session, ItemKind::Expense, date)};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const DateFormat format(DateFormat::kMonthDayYear);
    // Captures the plan by reference, so a second call describes the plan as edited in between.
    const auto said = [&] {
        return updateOutcomeText(updateOutcome(*session, plan), format, english);
    };
    // Gift happens once and is used up. Rent's next date after 1 March is 1 April, which is its
    // end and not before it, so it goes too.
    EXPECT_EQ(said(), QStringLiteral("Finish will begin the budget on 03/20/2024 with a beginning "
                                     "balance of $1,105.00.\nThese items have no occurrence left "
                                     "and will be removed: Gift (income), Rent (expense)."));
    // Rent's March row deleted: it resumes on 1 March, before its end, and stays.
    plan.expenses.pop_back();
    // Rows follow the items' begin dates, so Pay's three come first and Gift is at index 3.
    // Without its row Gift is neither counted nor removed, and the balance becomes 900.00 + 300.00
    // - 80.00.
    plan.incomes.erase(plan.incomes.begin() + 3); // Gift
    EXPECT_EQ(said(), QStringLiteral("Finish will begin the budget on 03/20/2024 with a beginning "
                                     "balance of $1,120.00.\nNo item will be removed."));
    // Saying it changes nothing.
    EXPECT_EQ(current().begin, ymd(2024, 1, 1));
}

// Items move only because of rows in the plan, not because of the update date, and a negative
// beginning balance is accepted.
TEST_F(UpdateBudget, FinishWithEmptyListsOnlyMovesTheBeginningBalance) {
    const QString pay =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 15), ymd(2024, 12, 31), interval::kMonthly, 100);
    const UpdatePlan plan{ymd(2024, 6, 30), Money::fromCents(-5025), {}, {}};
    EXPECT_EQ(finishUpdate(*session, plan), Money::fromCents(-5025));
    EXPECT_EQ(current().begin, ymd(2024, 6, 30));
    EXPECT_EQ(stored(ItemKind::Income, pay).begin, ymd(2024, 1, 15));
    // The item's entries before the new begin stay and count into the running balance.
    const QStringList lines = ledgerLines();
    // Twelve monthly entries and the beginning balance.
    EXPECT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("2024-01-15 Pay 100 100"));
    // Six Pay entries, January to June, come before it: 600.00 less 50.25 is 549.75.
    EXPECT_EQ(lines[6], QStringLiteral("2024-06-30 Beginning Balance -50.25 549.75"));
}

TEST_F(UpdateBudget, ARowOfNoItemCountsAndMovesNothing) {
    const QString pay =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 15), ymd(2024, 12, 31), interval::kMonthly, 100);
    // Another budget's item is not this budget's to move.
    const QString home = session->currentBudgetId();
    const QString other = budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Other");
    const QString theirs =
        item(ItemKind::Expense, "Rent", ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kMonthly, 9);
    // The fixture's calls above left the other budget current, and the update has to run on the
    // first one.
    session->setCurrentBudget(home);
    // One row has no item key and the other names an item of the other budget. Both still count: 0
    // + 10.00 - 9.00 gives 1.00.
    const UpdatePlan plan{ymd(2024, 2, 1),
                          Money(),
                          {{QString(), ymd(2024, 1, 20), "Found money", Money::fromCents(1000)}},
                          {{theirs, ymd(2024, 1, 1), "Rent", Money::fromCents(900)}}};
    EXPECT_EQ(finishUpdate(*session, plan), Money::fromCents(100));
    EXPECT_EQ(stored(ItemKind::Income, pay).begin, ymd(2024, 1, 15));
    EXPECT_EQ(stored(ItemKind::Expense, theirs).begin, ymd(2024, 1, 1));
    EXPECT_EQ(storedBudget(*session, other).begin, ymd(2024, 1, 1));
}

// Finish is all or nothing: an error halfway through must reach the caller and leave no trace of
// the steps already done.
TEST_F(UpdateBudget, AFailedFinishChangesNothing) {
    item(ItemKind::Income, "Pay", ymd(2024, 1, 15), ymd(2024, 12, 31), interval::kMonthly, 100);
    item(ItemKind::Expense, "Boom", ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kMonthly, 10);
    const Date date = ymd(2024, 3, 20);
    const UpdatePlan plan{date, Money::fromCents(90000),
                          listUpdateRows(*session, ItemKind::Income, date),
                          listUpdateRows(*session, ItemKind::Expense, date)};
    // Both snapshots are taken before the trigger exists. The bytes show what is on disk, the
    // lines what the session reads back.
    const QStringList lines = ledgerLines();
    const QString before = fileBytes();
    // The store refuses the expense's first entry when it is posted again.
    store->db().exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Budget "
                     "WHEN NEW.BudgetName = 'Boom' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // RAISE(ABORT) undoes only the failing statement and leaves an open transaction open, so
    // undoing the earlier changes is up to finishUpdate.
    EXPECT_THROW(finishUpdate(*session, plan), sqlite::SqliteError);
    // A TEMP trigger lives in the connection's temporary schema, so neither creating nor dropping
    // it alters the table files compared next.
    store->db().exec("DROP TRIGGER refuse");
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(ledgerLines(), lines);
    EXPECT_EQ(current().begin, ymd(2024, 1, 1));
}

} // namespace
} // namespace fenmoor
