/*
 * Works out when items occur: the next date of an interval, the planned dates in a range, and the
 * day a weekend date moves to. plannedDates steps each date from the one before through
 * nextIntervalDate, so a day cut short by a small month stays cut: monthly from 31 January goes to
 * 28 February, then 28 March. Weekend moves are kept apart from this stepping, so they do not
 * shift later planned dates.
 */
#include "engine/Schedule.h"

#include <algorithm>
#include <limits>

namespace fenmoor {

const QStringList& intervalsFor(ItemKind kind) {
    using namespace interval;
    // Both lists are built once and live until the program ends, so the returned reference stays
    // valid.
    static const QStringList income{
        kOnce,      kWeekly,    kBiweekly, k15Days,   k28Days,      k30Days,          kMonthly,
        kBimonthly, kQuarterly, kAnnually, kMonthEnd, kSemimonthly, kLastBusinessDay, kDisabled};
    static const QStringList expense{
        kOnce,      kWeekly,   kBiweekly, k15Days,      k30Days,          kMonthly, kBimonthly,
        kQuarterly, kAnnually, kMonthEnd, kSemimonthly, kLastBusinessDay, kDisabled};
    return kind == ItemKind::Income ? income : expense;
}

// Counts in months since year 0. 30 November 2025 plus 3 gives 24313, which is year 2026 with 1
// left over, so February, and day 30 is cut to 28.
Date addMonths(Date date, int months) {
    const YearMonthDay d = date.ymd();
    const int total = d.year * 12 + (d.month - 1) + months;
    // Integer division rounds toward zero, so negative totals are shifted to round down: -1 gives
    // year -1, month 12.
    const int year = total >= 0 ? total / 12 : (total - 11) / 12;
    const int month = total - year * 12 + 1;
    return Date::fromYmd(year, month, std::min(d.day, Date::daysInMonth(year, month)));
}

Date addYears(Date date, int years) {
    const YearMonthDay d = date.ymd();
    const int year = d.year + years;
    const int day = (d.month == 2 && d.day == 29 && !Date::isLeapYear(year)) ? 28 : d.day;
    return Date::fromYmd(year, d.month, day);
}

namespace {

Date lastDayOfMonth(int year, int month) {
    return Date::fromYmd(year, month, Date::daysInMonth(year, month));
}

// The last Monday-to-Friday of a month.
Date lastBusinessDay(int year, int month) {
    const Date last = lastDayOfMonth(year, month);
    const int dayOfWeek = last.dayOfWeek();
    // Saturday (6) goes back one day and Sunday (7) two, both to Friday: August 2025 ends on
    // Sunday the 31st and gives the 29th.
    return dayOfWeek > 5 ? last.addDays(5 - dayOfWeek) : last;
}

// Takes the day from the month, not from the date before, so 28 February is followed by 31 March.
Date monthEndAfter(Date date) {
    const YearMonthDay d = date.ymd();
    const Date last = lastDayOfMonth(d.year, d.month);
    if (date != last)
        return last;
    const Date next = addMonths(Date::fromYmd(d.year, d.month, 1), 1);
    return lastDayOfMonth(next.year(), next.month());
}

Date semimonthlyAfter(Date date) {
    const YearMonthDay d = date.ymd();
    if (d.day < 15)
        return Date::fromYmd(d.year, d.month, 15);
    const Date last = lastDayOfMonth(d.year, d.month);
    if (date != last)
        return last;
    // Fifteen days after a month's last day is the 15th of the next month, whatever the month
    // lengths.
    return last.addDays(15);
}

Date lastBusinessDayAfter(Date date) {
    const YearMonthDay d = date.ymd();
    const Date inMonth = lastBusinessDay(d.year, d.month);
    // Must be strictly later, or a date on that day would return itself and a loop over dates
    // would not end.
    if (inMonth > date)
        return inMonth;
    const Date next = addMonths(Date::fromYmd(d.year, d.month, 1), 1);
    return lastBusinessDay(next.year(), next.month());
}

} // namespace

Date nextIntervalDate(Date date, QStringView name) {
    using namespace interval;
    if (name == kOnce || name == kDisabled)
        return date;
    if (name == kWeekly)
        return date.addDays(7);
    if (name == kBiweekly)
        return date.addDays(14);
    if (name == k15Days)
        return date.addDays(15);
    if (name == k28Days)
        return date.addDays(28);
    if (name == k30Days)
        return date.addDays(30);
    if (name == kMonthly)
        return addMonths(date, 1);
    if (name == kBimonthly)
        return addMonths(date, 2);
    if (name == kQuarterly)
        return addMonths(date, 3);
    if (name == kAnnually)
        return addYears(date, 1);
    if (name == kMonthEnd)
        return monthEndAfter(date);
    if (name == kSemimonthly)
        return semimonthlyAfter(date);
    if (name == kLastBusinessDay)
        return lastBusinessDayAfter(date);
    return Date::fromDays(std::numeric_limits<int>::max());
}

std::vector<Date> plannedDates(Date begin, Date end, QStringView name) {
    std::vector<Date> dates;
    if (name == interval::kDisabled)
        return dates;
    // The begin date is listed even when it does not fit the interval: "Month End" from 10 January
    // gives 10 January, 31 January, then the end of February. A begin after the end gives no
    // dates.
    for (Date date = begin; date <= end; date = nextIntervalDate(date, name)) {
        dates.push_back(date);
        // "Once" steps to the same date, so without this break the loop would run forever.
        if (name == interval::kOnce)
            break;
    }
    return dates;
}

Date weekendMoved(Date planned, WeekendRule rule, Date begin, Date end) {
    if (rule == WeekendRule::Keep)
        return planned;
    const int dayOfWeek = planned.dayOfWeek(); // 6 Saturday, 7 Sunday
    if (dayOfWeek < 6)
        return planned;
    // Saturday moves by -1 or +2 days, Sunday by -2 or +1.
    const Date moved = rule == WeekendRule::FridayBefore ? planned.addDays(5 - dayOfWeek)
                                                         : planned.addDays(8 - dayOfWeek);
    // In a budget that begins on Saturday 1 March 2025, the Friday before is 28 February, so the
    // occurrence stays on Saturday.
    return moved < begin || moved > end ? planned : moved;
}

} // namespace fenmoor
