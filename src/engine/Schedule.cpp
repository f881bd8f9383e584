#include "engine/Schedule.h"

#include <algorithm>
#include <limits>

namespace fenmoor {

const QStringList& intervalsFor(ItemKind kind) {
    using namespace interval;
    static const QStringList income{kOnce,    kWeekly,    kBiweekly,  k15Days,   k28Days,  k30Days,
                                    kMonthly, kBimonthly, kQuarterly, kAnnually, kDisabled};
    static const QStringList expense{kOnce,    kWeekly,    kBiweekly,  k15Days,   k30Days,
                                     kMonthly, kBimonthly, kQuarterly, kAnnually, kDisabled};
    return kind == ItemKind::Income ? income : expense;
}

Date addMonths(Date date, int months) {
    const YearMonthDay d = date.ymd();
    const int total = d.year * 12 + (d.month - 1) + months;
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
    return Date::fromDays(std::numeric_limits<int>::max());
}

} // namespace fenmoor
