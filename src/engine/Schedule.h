#pragma once

#include "store/Date.h"
#include "store/ItemKind.h"
#include "store/Rows.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fenmoor {

// The interval names, exact and case-sensitive: the eleven of old, and three that keep to the
// calendar's month ends and working days.
namespace interval {
inline const QString kOnce = QStringLiteral("Once");
inline const QString kWeekly = QStringLiteral("Weekly");
inline const QString kBiweekly = QStringLiteral("Biweekly");
inline const QString k15Days = QStringLiteral("15 Days");
inline const QString k28Days = QStringLiteral("28 Days");
inline const QString k30Days = QStringLiteral("30 Days");
inline const QString kMonthly = QStringLiteral("Monthly");
inline const QString kBimonthly = QStringLiteral("Bimonthly");
inline const QString kQuarterly = QStringLiteral("Quarterly");
inline const QString kAnnually = QStringLiteral("Annually");
inline const QString kMonthEnd = QStringLiteral("Month End");
inline const QString kSemimonthly = QStringLiteral("Semimonthly");
inline const QString kLastBusinessDay = QStringLiteral("Last Business Day");
inline const QString kDisabled = QStringLiteral("Disabled");
} // namespace interval

// The intervals an item dialog offers, in its order: all fourteen for incomes, all but "28 Days"
// for expenses.
const QStringList& intervalsFor(ItemKind kind);

// The date of the occurrence after `date` for an interval. "Once" and "Disabled" give the date
// itself (their callers stop after one occurrence, or post none). A name outside the list has no
// next occurrence: it gives a date after every date, so that a loop over occurrences ends.
//
// The three calendar intervals step from `date` D to: "Month End", the last day of D's month, or
// of the next month when D is that day; "Semimonthly", the 15th of D's month when D is before
// it, else the last day of D's month when D is not that day, else the 15th of the next month;
// "Last Business Day", the last Monday-to-Friday of D's month when that is after D, else that of
// the next month.
Date nextIntervalDate(Date date, QStringView intervalName);

// The planned dates of an item's occurrences from `begin` to `end` inclusive, each stepped from
// the one before: none for "Disabled", the begin date alone for "Once".
std::vector<Date> plannedDates(Date begin, Date end, QStringView intervalName);

// The day an occurrence planned for `planned` falls on under an item's weekend rule: a Saturday or
// Sunday moves to the Friday before or the Monday after. A move never takes an occurrence out of
// the budget's period, `begin` to `end`: the occurrence then keeps its day.
Date weekendMoved(Date planned, WeekendRule rule, Date begin, Date end);

// Whole months on, keeping the day of the month unless the new month is shorter, in which case
// the new month's last day.
Date addMonths(Date date, int months);
// Whole years on; 29 February becomes 28 February in a common year.
Date addYears(Date date, int years);

} // namespace fenmoor
