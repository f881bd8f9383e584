#include "engine/OccurrenceCommands.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/OccurrenceTable.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"
#include "support/Sql.h"
#include "support/VersionOneStore.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using test::ymd;

struct Occurrences : ::testing::Test, test::BudgetFixture {
    Occurrences() { budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000); }

    const DateFormat format{DateFormat::kMonthDayYear};

    // One item's entries as "MM-DD:amount" joined by blanks.
    QString entriesOf(const QString& itemId) {
        QStringList entries;
        for (const LedgerEntry& e : ledger()) {
            if (e.originId == itemId)
                entries << QStringLiteral("%1:%2").arg(e.date.toIso().mid(5)).arg(e.amount);
        }
        return entries.join(' ');
    }
    // One item's changes as "planned>date/amount" or "planned skipped", in planned order.
    QString changesOf(const QString& itemId) {
        QStringList changes;
        for (const OccurrenceChange& c : itemChanges(*session, itemId))
            changes << (c.skipped ? c.planned.toIso().mid(5) + QStringLiteral(" skipped")
                                  : QStringLiteral("%1>%2/%3")
                                        .arg(c.planned.toIso().mid(5),
                                             c.date ? c.date->toIso().mid(5) : QStringLiteral("-"),
                                             c.amount ? QString::number(*c.amount)
                                                      : QStringLiteral("-")));
        return changes.join(' ');
    }
    void change(const QString& itemId, Date planned, std::optional<Date> date,
                std::optional<double> amount) {
        changeOccurrence(*session, itemId, planned,
                         {date, amount ? std::optional(Money::fromDouble(*amount)) : std::nullopt},
                         format);
    }
    // The budget's ending balance as the last rebuild wrote it.
    double ending() { return *ledger().back().total; }
};

TEST_F(Occurrences, OneOccurrenceIsChangedSkippedAndPutBack) {
    // This month's power bill is 140, not the planned 90.
    const QString power = item(ItemKind::Expense, "Power", ymd(2024, 1, 15), ymd(2024, 4, 15),
                               interval::kMonthly, 90);
    struct Step {
        const char* what;
        std::function<void()> run;
        const char* entries;
        double total;
    };
    const Step steps[] = {
        {"amount", [&] { change(power, ymd(2024, 3, 15), std::nullopt, 140); },
         "01-15:-90 02-15:-90 03-15:-140 04-15:-90", 410},
        {"date and amount", [&] { change(power, ymd(2024, 3, 15), ymd(2024, 3, 18), 140); },
         "01-15:-90 02-15:-90 03-18:-140 04-15:-90", 410},
        {"a date before the one planned before it",
         [&] { change(power, ymd(2024, 2, 15), ymd(2024, 1, 10), std::nullopt); },
         "01-10:-90 01-15:-90 03-18:-140 04-15:-90", 410},
        {"skipped", [&] { skipOccurrence(*session, power, ymd(2024, 4, 15), format); },
         "01-10:-90 01-15:-90 03-18:-140", 320},
        {"a changed one skipped",
         [&] { skipOccurrence(*session, power, ymd(2024, 3, 15), format); }, "01-10:-90 01-15:-90",
         180},
        {"a skipped one changed", [&] { change(power, ymd(2024, 4, 15), std::nullopt, 95.5); },
         "01-10:-90 01-15:-90 04-15:-95.5", 275.5},
        {"put back", [&] { restoreOccurrence(*session, power, ymd(2024, 3, 15), format); },
         "01-10:-90 01-15:-90 03-15:-90 04-15:-95.5", 365.5},
        {"an edit that keeps the plan is no change",
         [&] { change(power, ymd(2024, 4, 15), std::nullopt, std::nullopt); },
         "01-10:-90 01-15:-90 03-15:-90 04-15:-90", 360},
        {"an unchanged one put back stays",
         [&] { restoreOccurrence(*session, power, ymd(2024, 1, 15), format); },
         "01-10:-90 01-15:-90 03-15:-90 04-15:-90", 360},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(entriesOf(power), QLatin1String(step.entries)) << step.what;
        // The item's total is what its entries hold; the ledger runs over them.
        EXPECT_EQ(stored(ItemKind::Expense, power).total, step.total) << step.what;
        EXPECT_EQ(ending(), 1000 - step.total) << step.what;
    }
    EXPECT_EQ(changesOf(power), QStringLiteral("02-15>01-10/-"));
}

TEST_F(Occurrences, RepostingKeepsTheChanges) {
    const QString pay =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 31), ymd(2024, 4, 30), interval::kMonthEnd, 500);
    change(pay, ymd(2024, 2, 29), std::nullopt, 650);
    skipOccurrence(*session, pay, ymd(2024, 3, 31), format);
    const QString before = entriesOf(pay);
    EXPECT_EQ(before, QStringLiteral("01-31:500 02-29:650 04-30:500"));
    deleteItemEntries(*session, pay);
    postItem(*session, ItemKind::Income, pay);
    EXPECT_EQ(entriesOf(pay), before);
    // And in the next run, by an edit that keeps the dates.
    const QString home = session->currentBudgetId();
    reopen();
    session->setCurrentBudget(home);
    EXPECT_EQ(editItem(*session, ItemKind::Income, pay,
                       {"Salary", ymd(2024, 1, 31), ymd(2024, 4, 30), interval::kMonthEnd,
                        Money::fromCents(50000)}),
              0);
    EXPECT_EQ(entriesOf(pay), before);
    EXPECT_EQ(stored(ItemKind::Income, pay).total, 1650);
}

TEST_F(Occurrences, AWeekendMoveKeepsTheSkipAndTheChangeOfItsOccurrence) {
    // Pay on the last day of each month, moved off weekends: 31 August 2024 is a Saturday,
    // 30 November a Saturday, 29 September a Sunday... Changes are keyed by the planned day.
    const QString pay = item(ItemKind::Income, "Pay", ymd(2024, 8, 31), ymd(2024, 11, 30),
                             interval::kMonthEnd, 100);
    ItemFields fields{"Pay",
                      ymd(2024, 8, 31),
                      ymd(2024, 11, 30),
                      interval::kMonthEnd,
                      Money::fromCents(10000),
                      WeekendRule::FridayBefore};
    editItem(*session, ItemKind::Income, pay, fields);
    EXPECT_EQ(entriesOf(pay), QStringLiteral("08-30:100 09-30:100 10-31:100 11-29:100"));
    skipOccurrence(*session, pay, ymd(2024, 8, 31), format);
    change(pay, ymd(2024, 11, 30), std::nullopt, 120);
    EXPECT_EQ(entriesOf(pay), QStringLiteral("09-30:100 10-31:100 11-29:120"));
    // The other way round: the skip and the change stay with their occurrences.
    fields.weekend = WeekendRule::MondayAfter;
    fields.end = ymd(2024, 12, 31);
    EXPECT_EQ(editItem(*session, ItemKind::Income, pay, fields), 0);
    EXPECT_EQ(entriesOf(pay), QStringLiteral("09-30:100 10-31:100 12-02:120 12-31:100"));
    // The skipped occurrence is named by its planned day, not by the day it fell on.
    EXPECT_THROW(restoreOccurrence(*session, pay, ymd(2024, 8, 30), format), Error);
    restoreOccurrence(*session, pay, ymd(2024, 8, 31), format);
    EXPECT_EQ(entriesOf(pay).left(5), QStringLiteral("09-02"));
}

TEST_F(Occurrences, AWeekendMoveStaysWithinTheBudget) {
    // The budget begins on Saturday 6 January 2024 and ends on Sunday 30 June.
    editBudget(*session, session->currentBudgetId(),
               {"Home", ymd(2024, 1, 6), ymd(2024, 6, 30), Money::fromCents(100000)});
    const QString before = addItem(*session, ItemKind::Income,
                                   {"Pay", ymd(2024, 1, 6), ymd(2024, 6, 30), interval::kMonthly,
                                    Money::fromCents(100), WeekendRule::FridayBefore});
    const QString after = addItem(*session, ItemKind::Expense,
                                  {"Rent", ymd(2024, 6, 30), ymd(2024, 6, 30), interval::kOnce,
                                   Money::fromCents(100), WeekendRule::MondayAfter});
    // Not on Friday 5 January, before the beginning balance; not on 1 July, after the end.
    EXPECT_EQ(entriesOf(before), QStringLiteral("01-06:1 02-06:1 03-06:1 04-05:1 05-06:1 06-06:1"));
    EXPECT_EQ(entriesOf(after), QStringLiteral("06-30:-1"));
    EXPECT_EQ(ledger().front().name, QStringLiteral("Beginning Balance"));
    // A wider period lets them move; the items are posted again with the budget's new dates.
    editBudget(*session, session->currentBudgetId(),
               {"Home", ymd(2024, 1, 1), ymd(2024, 7, 31), Money::fromCents(100000)});
    EXPECT_EQ(entriesOf(before), QStringLiteral("01-05:1 02-06:1 03-06:1 04-05:1 05-06:1 06-06:1"));
    EXPECT_EQ(entriesOf(after), QStringLiteral("07-01:-1"));
    EXPECT_EQ(ending(), 1005);
}

TEST_F(Occurrences, AFailedChangeLeavesTheFilesAsTheyWere) {
    const QString power = item(ItemKind::Expense, "Power", ymd(2024, 1, 15), ymd(2024, 12, 15),
                               interval::kMonthly, 90);
    skipOccurrence(*session, power, ymd(2024, 5, 15), format);
    const auto bytes = [&] { return test::folderFiles(folder()); };
    const auto before = bytes();
    // The store refuses the item's entries when it is posted again.
    store->db().exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Budget "
                     "WHEN NEW.BudgetName = 'Power' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(change(power, ymd(2024, 3, 15), std::nullopt, 140), sqlite::SqliteError);
    EXPECT_THROW(restoreOccurrence(*session, power, ymd(2024, 5, 15), format), sqlite::SqliteError);
    store->db().exec("DROP TRIGGER refuse");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(changesOf(power), QStringLiteral("05-15 skipped"));
}

TEST_F(Occurrences, AnItemEditKeepsTheChangesStillOnItsSchedule) {
    struct Case {
        const char* what;
        ItemFields fields;
        int dropped;
        const char* changes;
    };
    const ItemFields plan{"Rent", ymd(2024, 1, 1), ymd(2024, 6, 1), interval::kMonthly,
                          Money::fromCents(50000)};
    const auto with = [&](auto edit) {
        ItemFields fields = plan;
        edit(fields);
        return fields;
    };
    const char* all = "02-01>-/550 03-01 skipped 05-01>05-03/-";
    const Case cases[] = {
        {"a new name", with([](ItemFields& f) { f.name = "Flat"; }), 0, all},
        {"a new amount", with([](ItemFields& f) { f.amount = Money::fromCents(52000); }), 0, all},
        {"a weekend rule", with([](ItemFields& f) { f.weekend = WeekendRule::MondayAfter; }), 0,
         all},
        {"a later end", with([](ItemFields& f) { f.end = ymd(2024, 12, 31); }), 0, all},
        {"an end before May", with([](ItemFields& f) { f.end = ymd(2024, 4, 30); }), 1,
         "02-01>-/550 03-01 skipped"},
        {"a begin in March", with([](ItemFields& f) { f.begin = ymd(2024, 3, 1); }), 1,
         "03-01 skipped 05-01>05-03/-"},
        {"another day of the month", with([](ItemFields& f) { f.begin = ymd(2024, 1, 2); }), 3, ""},
        {"bimonthly", with([](ItemFields& f) { f.interval = interval::kBimonthly; }), 1,
         "03-01 skipped 05-01>05-03/-"},
        {"disabled", with([](ItemFields& f) { f.interval = interval::kDisabled; }), 3, ""},
    };
    for (const Case& c : cases) {
        const QString rent = addItem(*session, ItemKind::Expense, plan);
        change(rent, ymd(2024, 2, 1), std::nullopt, 550);
        skipOccurrence(*session, rent, ymd(2024, 3, 1), format);
        change(rent, ymd(2024, 5, 1), ymd(2024, 5, 3), std::nullopt);
        change(rent, ymd(2024, 4, 1), std::nullopt, 1);
        restoreOccurrence(*session, rent, ymd(2024, 4, 1), format);
        EXPECT_EQ(editItem(*session, ItemKind::Expense, rent, c.fields), c.dropped) << c.what;
        EXPECT_EQ(changesOf(rent), QLatin1String(c.changes)) << c.what;
        deleteItem(*session, ItemKind::Expense, rent);
    }
    EXPECT_EQ(droppedChangesMessage(0), QString());
    EXPECT_EQ(droppedChangesMessage(1),
              QStringLiteral("1 changed occurrence was dropped: its planned date is no longer "
                             "on the item's schedule."));
    EXPECT_EQ(droppedChangesMessage(3),
              QStringLiteral("3 changed occurrences were dropped: their planned dates are no "
                             "longer on the item's schedule."));
}

TEST_F(Occurrences, RefusalsChangeNothing) {
    const QString power = item(ItemKind::Expense, "Power", ymd(2024, 1, 15), ymd(2024, 12, 15),
                               interval::kMonthly, 90);
    const QString elsewhere = [&] {
        const QString home = session->currentBudgetId();
        budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
        const QString id = item(ItemKind::Expense, "Wood", ymd(2024, 1, 15), ymd(2024, 12, 15),
                                interval::kMonthly, 10);
        session->setCurrentBudget(home);
        return id;
    }();
    struct Case {
        const char* what;
        std::function<void()> run;
        QString message;
    };
    const Case cases[] = {
        {"a date after the budget",
         [&] { change(power, ymd(2024, 3, 15), ymd(2025, 1, 1), std::nullopt); },
         "The new date must lie within the budget's period, from 01/01/2024 to 12/31/2024."},
        {"a date before the budget",
         [&] { change(power, ymd(2024, 3, 15), ymd(2023, 12, 31), 10); },
         "The new date must lie within the budget's period, from 01/01/2024 to 12/31/2024."},
        {"not a planned occurrence", [&] { change(power, ymd(2024, 3, 16), std::nullopt, 10); },
         "03/16/2024 is not a planned occurrence of Power."},
        {"a skip off the schedule",
         [&] { skipOccurrence(*session, power, ymd(2025, 1, 15), format); },
         "01/15/2025 is not a planned occurrence of Power."},
        {"an item of another budget",
         [&] { skipOccurrence(*session, elsewhere, ymd(2024, 1, 15), format); },
         QStringLiteral("No item of the open budget has the key ") + elsewhere + '.'},
        {"no such item", [&] { restoreOccurrence(*session, "zzzzzzzz", ymd(2024, 1, 15), format); },
         "No item of the open budget has the key zzzzzzzz."},
    };
    const QStringList before = ledgerLines();
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << " went through";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
        }
        EXPECT_EQ(ledgerLines(), before) << c.what;
        EXPECT_EQ(test::scalar(store->db(), "SELECT COUNT(*) FROM Occurrence"), 0) << c.what;
    }
}

TEST_F(Occurrences, DeletingAnItemOrABudgetDeletesItsChanges) {
    const QString power = item(ItemKind::Expense, "Power", ymd(2024, 1, 15), ymd(2024, 12, 15),
                               interval::kMonthly, 90);
    const QString pay =
        item(ItemKind::Income, "Pay", ymd(2024, 1, 31), ymd(2024, 12, 31), interval::kMonthEnd, 9);
    change(power, ymd(2024, 2, 15), std::nullopt, 100);
    skipOccurrence(*session, pay, ymd(2024, 1, 31), format);
    const QString home = session->currentBudgetId();
    budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 0, "Cabin");
    const QString wood = item(ItemKind::Expense, "Wood", ymd(2024, 1, 15), ymd(2024, 12, 15),
                              interval::kMonthly, 10);
    skipOccurrence(*session, wood, ymd(2024, 1, 15), format);
    const QString cabin = session->currentBudgetId();

    session->setCurrentBudget(home);
    deleteItem(*session, ItemKind::Expense, power);
    EXPECT_TRUE(itemChanges(*session, power).empty());
    EXPECT_EQ(budgetChanges(*session, home).size(), 1u);
    deleteBudget(*session, home);
    EXPECT_TRUE(budgetChanges(*session, home).empty());
    EXPECT_EQ(budgetChanges(*session, cabin).size(), 1u);
}

TEST_F(Occurrences, TheLedgerKnowsWhichEntriesAreChanged) {
    const QString power = item(ItemKind::Expense, "Power", ymd(2024, 1, 15), ymd(2024, 4, 15),
                               interval::kMonthly, 90);
    change(power, ymd(2024, 2, 15), ymd(2024, 2, 20), 140);
    change(power, ymd(2024, 3, 15), ymd(2024, 4, 15), std::nullopt); // onto April's day
    skipOccurrence(*session, power, ymd(2024, 1, 15), format);
    const std::vector<ChangedEntry> entries = changedEntries(*session, session->currentBudgetId());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].date, ymd(2024, 2, 20));
    EXPECT_EQ(entries[0].ledgerAmount, -140);
    EXPECT_EQ(entries[0].planned, ymd(2024, 2, 15));
    EXPECT_EQ(entries[0].plannedLedgerAmount, -90);
    EXPECT_EQ(entries[1].date, ymd(2024, 4, 15));

    // An entry is traced back to its occurrence: the unchanged one first where two look alike.
    const auto plannedOf = [&](Date date, double amount, std::optional<Date> changed = {}) {
        const std::optional<ItemOccurrence> found =
            occurrenceOfEntry(*session, power, date, amount, changed);
        return found ? found->planned.toIso() : QStringLiteral("none");
    };
    EXPECT_EQ(plannedOf(ymd(2024, 2, 20), -140), QStringLiteral("2024-02-15"));
    EXPECT_EQ(plannedOf(ymd(2024, 4, 15), -90), QStringLiteral("2024-04-15"));
    EXPECT_EQ(plannedOf(ymd(2024, 4, 15), -90, ymd(2024, 3, 15)), QStringLiteral("2024-03-15"));
    EXPECT_EQ(plannedOf(ymd(2024, 1, 15), -90), QStringLiteral("none"));
}

// A store made before items had a weekend rule and occurrences could be changed: its items read
// as keeping their days, and its occurrences take changes that last.
TEST(OlderStore, ItsItemsKeepTheirDaysAndTheirOccurrencesTakeChanges) {
    QTemporaryDir dir;
    test::makeVersionOneStore(dir.path());
    test::ManualClock clock;
    const QString budget = QStringLiteral("zaOVc222");
    const QString pay = QStringLiteral("zaOVc223"); // once, on Tuesday 9 January 2024, 50.00
    {
        const auto store = Store::open(dir.path());
        Session session(*store, clock);
        session.setCurrentBudget(budget);
        const ItemRow item = *findItem(session, pay);
        EXPECT_EQ(item.weekend, WeekendRule::Keep);
        EXPECT_TRUE(itemChanges(session, pay).empty());
        changeOccurrence(session, pay, ymd(2024, 1, 9), {ymd(2024, 1, 13), Money::fromCents(7500)},
                         DateFormat(DateFormat::kMonthDayYear));
    }
    const auto store = Store::open(dir.path());
    Session session(*store, clock);
    session.setCurrentBudget(budget);
    EXPECT_EQ(test::ledgerLines(session),
              (QStringList{"2024-01-01 Beginning Balance 100 100", "2024-01-13 Pay 75 175"}));
    ASSERT_EQ(itemChanges(session, pay).size(), size_t(1));
    EXPECT_EQ(findItem(session, pay)->total, 75);
}

} // namespace
} // namespace fenmoor
