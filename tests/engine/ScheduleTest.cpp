#include "engine/Schedule.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

Date ymd(int y, int m, int d) {
    return Date::fromYmd(y, m, d);
}

TEST(Schedule, AddMonthsClampsToTheShorterMonth) {
    struct Case {
        Date from;
        int months;
        Date to;
    };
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
    EXPECT_EQ(addYears(ymd(2023, 2, 28), 1), ymd(2024, 2, 28));
    EXPECT_EQ(addYears(ymd(2024, 2, 29), 4), ymd(2028, 2, 29));
    EXPECT_EQ(addYears(ymd(2023, 12, 31), 1), ymd(2024, 12, 31));
}

TEST(Schedule, NextIntervalDateByName) {
    const Date d = ymd(2023, 12, 28);
    struct Case {
        QString name;
        Date next;
    };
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
    Date date = ymd(2023, 1, 31);
    QStringList steps;
    for (int i = 0; i < 5; ++i) {
        date = nextIntervalDate(date, interval::kMonthly);
        steps << date.toIso();
    }
    EXPECT_EQ(steps.join(' '),
              QStringLiteral("2023-02-28 2023-03-28 2023-04-28 2023-05-28 2023-06-28"));
    EXPECT_EQ(nextIntervalDate(nextIntervalDate(ymd(2024, 2, 29), interval::kAnnually),
                               interval::kAnnually),
              ymd(2026, 2, 28));
}

TEST(Schedule, DialogsOfferElevenAndTenIntervals) {
    EXPECT_EQ(intervalsFor(ItemKind::Income).size(), 11);
    EXPECT_EQ(intervalsFor(ItemKind::Expense).size(), 10);
    EXPECT_EQ(intervalsFor(ItemKind::Income)[4], interval::k28Days);
    EXPECT_FALSE(intervalsFor(ItemKind::Expense).contains(interval::k28Days));
    EXPECT_EQ(intervalsFor(ItemKind::Expense).last(), interval::kDisabled);
}

} // namespace
} // namespace fenmoor
