/*
 * Pins down the calendar arithmetic behind repeating items, using literal dates throughout.
 * addMonths and addYears are checked for the way they shorten a day the target month lacks.
 * nextIntervalDate takes a date and an interval name and gives the following date, plannedDates
 * lists a whole range for such a name, and weekendMoved shifts one planned day off a weekend. The
 * tests share no state, only the ymd helper, so they can run in any order.
 */
#include "engine/Schedule.h"

#include <gtest/gtest.h>
#include <vector>

namespace fenmoor {
namespace {

Date ymd(int y, int m, int d) {
    return Date::fromYmd(y, m, d);
}

// The day is kept when the target month has it and otherwise becomes that month's last day. 30
// November 2023 plus 3 months has no 30 February to land on and gives the 29th, while plus 2
// months stays on the 30th.
TEST(Schedule, AddMonthsClampsToTheShorterMonth) {
    struct Case {
        Date from;
        int months;
        Date to;
    };
    // The century years check the full leap rule: 2100 is no leap year, so 29 January goes to 28
    // February, while 2000 is one and keeps a 29th. Month counts of a year or more, in either
    // direction, clamp by the year they land in.
    const Case cases[] = {
        {ymd(2023, 1, 31), 1, ymd(2023, 2, 28)},
        {ymd(2024, 1, 31), 1, ymd(2024, 2, 29)},
        {ymd(2023, 3, 31), 1, ymd(2023, 4, 30)},
        {ymd(2023, 8, 31), 1, ymd(2023, 9, 30)},
        {ymd(2023, 11, 30), 3, ymd(2024, 2, 29)},
        {ymd(2023, 11, 30), 2, ymd(2024, 1, 30)},
        {ymd(2023, 12, 15), 1, ymd(2024, 1, 15)},
        {ymd(2023, 12, 31), 2, ymd(2024, 2, 29)},
        {ymd(2100, 1, 29), 1, ymd(2100, 2, 28)},
        {ymd(2000, 1, 30), 1, ymd(2000, 2, 29)},
        // Moving back, as a new budget's preset does.
        {ymd(2024, 2, 29), -12, ymd(2023, 2, 28)},
        {ymd(2024, 2, 29), 60, ymd(2029, 2, 28)},
        {ymd(2024, 3, 31), -1, ymd(2024, 2, 29)},
        {ymd(2024, 1, 15), -1, ymd(2023, 12, 15)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addMonths(c.from, c.months), c.to) << c.from.toIso().toStdString();
}

TEST(Schedule, AddYearsKeepsTheDayUnless29February) {
    EXPECT_EQ(addYears(ymd(2024, 2, 29), 1), ymd(2025, 2, 28));
    // The last day of February is not treated as a month end here: 28 February 2023 stays on the
    // 28th although 2024 has a 29th.
    EXPECT_EQ(addYears(ymd(2023, 2, 28), 1), ymd(2024, 2, 28));
    EXPECT_EQ(addYears(ymd(2024, 2, 29), 4), ymd(2028, 2, 29));
    EXPECT_EQ(addYears(ymd(2023, 12, 31), 1), ymd(2024, 12, 31));
}

TEST(Schedule, NextIntervalDateByName) {
    // Late December makes every repeating interval cross the year end, and a 28th exists in every
    // month, so clamping cannot blur the results.
    const Date d = ymd(2023, 12, 28);
    struct Case {
        QString name;
        Date next;
    };
    // Once and Disabled hand back the date they were given, so a caller that repeats the step must
    // end on those two names itself. The intervals named in days or weeks count days (28 December
    // plus 15 is 12 January); the month and year ones keep the 28th.
    const Case cases[] = {
        {interval::kOnce, d},
        {interval::kWeekly, ymd(2024, 1, 4)},
        {interval::kBiweekly, ymd(2024, 1, 11)},
        {interval::k15Days, ymd(2024, 1, 12)},
        {interval::k28Days, ymd(2024, 1, 25)},
        {interval::k30Days, ymd(2024, 1, 27)},
        {interval::kMonthly, ymd(2024, 1, 28)},
        {interval::kBimonthly, ymd(2024, 2, 28)},
        {interval::kQuarterly, ymd(2024, 3, 28)},
        {interval::kAnnually, ymd(2024, 12, 28)},
        {interval::kDisabled, d},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextIntervalDate(d, c.name), c.next) << c.name.toStdString();
    // Names are exact; an unknown one has no next occurrence, so no loop over it stalls.
    EXPECT_GT(nextIntervalDate(d, u"monthly"), ymd(9999, 12, 31));
}

TEST(Schedule, AClampedDayIsCarriedIntoLaterMonths) {
    // Each step sees only the previous result, not the first date. Once February has cut the 31st
    // to the 28th, March starts from the 28th and the 31st never comes back.
    Date date = ymd(2023, 1, 31);
    QStringList steps;
    for (int i = 0; i < 5; ++i) {
        date = nextIntervalDate(date, interval::kMonthly);
        steps << date.toIso();
    }
    EXPECT_EQ(steps.join(' '),
              QStringLiteral("2023-02-28 2023-03-28 2023-04-28 2023-05-28 2023-06-28"));
    // The same holds for years: 29 February 2024 becomes 28 February 2025, and the second step
    // starts from that 28th.
    EXPECT_EQ(nextIntervalDate(nextIntervalDate(ymd(2024, 2, 29), interval::kAnnually),
                               interval::kAnnually),
              ymd(2026, 2, 28));
}

TEST(Schedule, DialogsOfferFourteenAndThirteenIntervals) {
    EXPECT_EQ(intervalsFor(ItemKind::Income).size(), 14);
    EXPECT_EQ(intervalsFor(ItemKind::Expense).size(), 13);
    // The position matters as well as the count: an interval inserted ahead of the fifth entry
    // fails here.
    EXPECT_EQ(intervalsFor(ItemKind::Income)[4], interval::k28Days);
    EXPECT_FALSE(intervalsFor(ItemKind::Expense).contains(interval::k28Days));
    // The calendar intervals come after "Annually", before "Disabled", in both lists.
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        const QStringList& names = intervalsFor(kind);
        const qsizetype annually = names.indexOf(interval::kAnnually);
        // Without a length, mid() runs to the end of the list, so this also proves that nothing
        // follows "Disabled".
        EXPECT_EQ(names.mid(annually),
                  (QStringList{interval::kAnnually, interval::kMonthEnd, interval::kSemimonthly,
                               interval::kLastBusinessDay, interval::kDisabled}));
    }
}

TEST(Schedule, CalendarIntervalsKeepToMonthEndsAndWorkingDays) {
    struct Case {
        QString name;
        Date from;
        Date next;
    };
    // A start that is itself a due day moves on to the next one: from the 15th, Semimonthly gives
    // the last day, not the 15th again. Month End from 28 February 2024 moves a single day,
    // because the leap year makes the 29th the last.
    const Case cases[] = {
        // Month End: this month's last day, or the next month's from a last day.
        {interval::kMonthEnd, ymd(2024, 1, 10), ymd(2024, 1, 31)},
        {interval::kMonthEnd, ymd(2024, 1, 31), ymd(2024, 2, 29)},
        {interval::kMonthEnd, ymd(2023, 1, 31), ymd(2023, 2, 28)},
        {interval::kMonthEnd, ymd(2024, 2, 29), ymd(2024, 3, 31)},
        {interval::kMonthEnd, ymd(2024, 2, 28), ymd(2024, 2, 29)},
        {interval::kMonthEnd, ymd(2023, 4, 30), ymd(2023, 5, 31)},
        {interval::kMonthEnd, ymd(2023, 12, 31), ymd(2024, 1, 31)},
        {interval::kMonthEnd, ymd(2100, 1, 31), ymd(2100, 2, 28)},
        {interval::kMonthEnd, ymd(2000, 1, 31), ymd(2000, 2, 29)},
        // Semimonthly: the 15th, the last day, the 15th of the next month.
        {interval::kSemimonthly, ymd(2024, 1, 1), ymd(2024, 1, 15)},
        {interval::kSemimonthly, ymd(2024, 1, 14), ymd(2024, 1, 15)},
        {interval::kSemimonthly, ymd(2024, 1, 15), ymd(2024, 1, 31)},
        {interval::kSemimonthly, ymd(2024, 2, 20), ymd(2024, 2, 29)},
        {interval::kSemimonthly, ymd(2023, 2, 15), ymd(2023, 2, 28)},
        {interval::kSemimonthly, ymd(2024, 2, 29), ymd(2024, 3, 15)},
        {interval::kSemimonthly, ymd(2023, 12, 31), ymd(2024, 1, 15)},
        {interval::kSemimonthly, ymd(2023, 11, 30), ymd(2023, 12, 15)},
        // Last Business Day: the month's last Monday-to-Friday when it is still ahead.
        {interval::kLastBusinessDay, ymd(2024, 8, 1), ymd(2024, 8, 30)},   // 31st a Saturday
        {interval::kLastBusinessDay, ymd(2024, 8, 30), ymd(2024, 9, 30)},  // a Monday
        {interval::kLastBusinessDay, ymd(2024, 8, 31), ymd(2024, 9, 30)},  // after it
        {interval::kLastBusinessDay, ymd(2024, 3, 10), ymd(2024, 3, 29)},  // 31st a Sunday
        {interval::kLastBusinessDay, ymd(2023, 12, 29), ymd(2024, 1, 31)}, // over the year end
        {interval::kLastBusinessDay, ymd(2024, 1, 31), ymd(2024, 2, 29)},  // leap day, Thursday
        {interval::kLastBusinessDay, ymd(2026, 2, 1), ymd(2026, 2, 27)},   // 28th a Saturday
        {interval::kLastBusinessDay, ymd(2020, 2, 28), ymd(2020, 3, 31)},  // 29th a Saturday
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextIntervalDate(c.from, c.name), c.next)
            << c.name.toStdString() << " from " << c.from.toIso().toStdString();
}

TEST(Schedule, CalendarIntervalsNeverDrift) {
    // A year of each from its first date: the day never sticks at a short month's end.
    const auto year = [](const QString& name, Date begin) {
        QStringList days;
        // The begin date is the first one listed when it is a due day, so twelve month ends from
        // 31 January fill the year.
        for (Date date : plannedDates(begin, ymd(2024, 12, 31), name))
            days << QString::number(date.day());
        return days.join(' ');
    };
    // After 29 February the list returns to 31, unlike a monthly item begun on the 31st, which
    // would stay on the 29th from then on.
    EXPECT_EQ(year(interval::kMonthEnd, ymd(2024, 1, 31)),
              QStringLiteral("31 29 31 30 31 30 31 31 30 31 30 31"));
    EXPECT_EQ(year(interval::kSemimonthly, ymd(2024, 10, 15)), QStringLiteral("15 31 15 30 15 31"));
    // Days short of the month's end are weekends stepped over: 31 March 2024 is a Sunday, so
    // Friday the 29th stands for it, and April is back on the 30th.
    EXPECT_EQ(year(interval::kLastBusinessDay, ymd(2024, 1, 31)),
              QStringLiteral("31 29 29 30 31 28 31 30 30 31 29 31"));
}

TEST(Schedule, PlannedDatesRunFromBeginToEnd) {
    // Both bounds are inclusive: 15 January is the end date and still listed.
    EXPECT_EQ(plannedDates(ymd(2024, 1, 1), ymd(2024, 1, 15), interval::kWeekly),
              (std::vector<Date>{ymd(2024, 1, 1), ymd(2024, 1, 8), ymd(2024, 1, 15)}));
    // Once yields its begin date a single time, although nextIntervalDate would return that same
    // date for ever.
    EXPECT_EQ(plannedDates(ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kOnce),
              std::vector<Date>{ymd(2024, 1, 1)});
    EXPECT_TRUE(plannedDates(ymd(2024, 1, 1), ymd(2024, 12, 31), interval::kDisabled).empty());
    // An end before the begin gives an empty list even for Once, whose begin date would otherwise
    // be listed.
    EXPECT_TRUE(plannedDates(ymd(2024, 2, 1), ymd(2024, 1, 1), interval::kOnce).empty());
}

TEST(Schedule, WeekendRuleMovesSaturdaysAndSundaysOnly) {
    // Wide enough that no move in the table below reaches either bound, so those rows show the
    // rule alone. The bounds are tested separately at the end.
    const Date begin = ymd(2024, 1, 1);
    const Date end = ymd(2024, 12, 31);
    struct Case {
        Date planned; // 2024-08-30 is a Friday
        WeekendRule rule;
        Date falls;
    };
    // A Saturday goes back one day or forward two, a Sunday back two or forward one. Sunday 1
    // September with FridayBefore therefore lands in the previous month, on 30 August.
    const Case cases[] = {
        {ymd(2024, 8, 31), WeekendRule::Keep, ymd(2024, 8, 31)},
        {ymd(2024, 8, 31), WeekendRule::FridayBefore, ymd(2024, 8, 30)},
        {ymd(2024, 8, 31), WeekendRule::MondayAfter, ymd(2024, 9, 2)},
        {ymd(2024, 9, 1), WeekendRule::Keep, ymd(2024, 9, 1)},
        {ymd(2024, 9, 1), WeekendRule::FridayBefore, ymd(2024, 8, 30)},
        {ymd(2024, 9, 1), WeekendRule::MondayAfter, ymd(2024, 9, 2)},
        // Weekdays stay where they are.
        {ymd(2024, 8, 30), WeekendRule::FridayBefore, ymd(2024, 8, 30)},
        {ymd(2024, 8, 30), WeekendRule::MondayAfter, ymd(2024, 8, 30)},
        {ymd(2024, 9, 2), WeekendRule::FridayBefore, ymd(2024, 9, 2)},
        {ymd(2024, 9, 4), WeekendRule::MondayAfter, ymd(2024, 9, 4)},
        // Into the next month.
        {ymd(2024, 6, 29), WeekendRule::MondayAfter, ymd(2024, 7, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekendMoved(c.planned, c.rule, begin, end), c.falls)
            << c.planned.toIso().toStdString() << " rule " << static_cast<int>(c.rule);
    // Into the next year (2023-12-30 is a Saturday).
    EXPECT_EQ(weekendMoved(ymd(2023, 12, 30), WeekendRule::MondayAfter, ymd(2023, 1, 1),
                           ymd(2024, 12, 31)),
              ymd(2024, 1, 1));
    // A move that would leave the budget's period keeps the planned day.
    EXPECT_EQ(weekendMoved(ymd(2024, 6, 1), WeekendRule::FridayBefore, ymd(2024, 6, 1), end),
              ymd(2024, 6, 1));
    // The upper bound works like the lower one: 29 December 2024 is a Sunday and the period's last
    // day, so the Monday after it is out of reach and the planned day stays.
    EXPECT_EQ(weekendMoved(ymd(2024, 12, 29), WeekendRule::MondayAfter, begin, ymd(2024, 12, 29)),
              ymd(2024, 12, 29));
}

} // namespace
} // namespace fenmoor
