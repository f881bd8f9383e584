/*
 * Checks the conversions between a day count, a year, month and day, ISO text and the program's
 * display patterns. Fixed examples pin the starting day and the leap year rule, and long loops
 * compare the arithmetic with QDate, which serves as an independent reference. The ISO reader is
 * tried on malformed and impossible dates, and what it accepts must be written back unchanged.
 */
#include "store/Date.h"

#include "store/DateFormat.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

TEST(Date, CountsDaysFromThe30thOfDecember1899) {
    EXPECT_EQ(Date::fromYmd(1899, 12, 30).days(), 0);
    // 31 December 1899 is day 1, so the new year begins at 2.
    EXPECT_EQ(Date::fromYmd(1900, 1, 1).days(), 2);
    EXPECT_EQ(Date::fromYmd(2024, 3, 15).days(), 45366);
    EXPECT_EQ(Date::fromDays(45366).ymd(), (YearMonthDay{2024, 3, 15}));
    // Every day of four centuries converts back to itself.
    for (int days = -1000; days < 146097 + 40000; ++days) {
        const YearMonthDay d = Date::fromDays(days).ymd();
        ASSERT_EQ(Date::fromYmd(d.year, d.month, d.day).days(), days);
        // The round trip alone would miss an error made alike in both directions; QDate catches
        // it.
        ASSERT_EQ(Date::fromDays(days).toQDate(), QDate(1899, 12, 30).addDays(days));
    }
}

TEST(Date, LeapYearsFollowTheGregorianRule) {
    EXPECT_TRUE(Date::isLeapYear(2024));
    EXPECT_FALSE(Date::isLeapYear(2023));
    EXPECT_FALSE(Date::isLeapYear(1900));
    EXPECT_TRUE(Date::isLeapYear(2000));
    EXPECT_EQ(Date::daysInMonth(2024, 2), 29);
    // 2100 divides by 100 but not by 400, so its February keeps 28 days.
    EXPECT_EQ(Date::daysInMonth(2100, 2), 28);
}

TEST(Date, ReadsOnlyRealDatesInIsoForm) {
    struct Case {
        const char* text;
        std::optional<YearMonthDay> date;
    };
    const Case cases[] = {
        {"2024-02-29", YearMonthDay{2024, 2, 29}},
        {"2023-12-31", YearMonthDay{2023, 12, 31}},
        {"2023-02-29", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-04-31", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"24-01-01", std::nullopt},
        {"2024-1-01", std::nullopt},
        {"2024/01/01", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Date> date = Date::fromIso(QString::fromLatin1(c.text));
        // The text must have full-width fields and dashes, so "2024-1-01" is refused although its
        // date exists.
        ASSERT_EQ(date.has_value(), c.date.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(date->ymd(), *c.date) << c.text;
            EXPECT_EQ(date->toIso(), QString::fromLatin1(c.text));
        }
    }
}

TEST(Date, WritesIsoFormForEveryYearFromOneTo9999) {
    // A step of 13 days keeps the loop short and still lands in each year at least 28 times, on
    // shifting days. The early years also check that the year is padded to four digits.
    for (int days = Date::fromYmd(1, 1, 1).days(); days <= Date::fromYmd(9999, 12, 31).days();
         days += 13) {
        const Date date = Date::fromDays(days);
        ASSERT_EQ(date.toIso(), date.toQDate().toString(Qt::ISODate)) << days;
    }
}

TEST(DateFormat, WritesTheProgramsShortDateFormats) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The day and the month are different single digits, so both a swapped order and a missing
    // leading zero would show in the text.
    const Date date = Date::fromYmd(2024, 3, 5);
    struct Case {
        QString pattern;
        QLocale locale;
        QString text;
    };
    const Case cases[] = {
        {DateFormat::kMonthDayYear, us, QStringLiteral("03/05/2024")},
        {DateFormat::kDayMonthYear, us, QStringLiteral("05/03/2024")},
        {DateFormat::kDayMonthNameYear, us, QStringLiteral("05/Mar/24")},
        // "/" stands for the locale's own date separator.
        {DateFormat::kDayMonthYear, german, QStringLiteral("05.03.2024")},
        {QStringLiteral("yyyy-mm-dd"), us, QStringLiteral("2024-03-05")},
        {QStringLiteral("d/m/yy"), us, QStringLiteral("5/3/24")},
        {QStringLiteral("dddd, mmmm d"), us, QStringLiteral("Tuesday, March 5")},
        {QStringLiteral("'day' d"), us, QStringLiteral("day 5")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFormat(c.pattern).format(date, c.locale), c.text) << c.pattern.toStdString();
}

} // namespace
} // namespace fenmoor
