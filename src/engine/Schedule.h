#pragma once

#include "store/Date.h"
#include "store/ItemKind.h"

#include <QString>
#include <QStringList>

namespace fenmoor {

// The eleven interval names, exact and case-sensitive.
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
inline const QString kDisabled = QStringLiteral("Disabled");
} // namespace interval

// The intervals an item dialog offers, in its order: all eleven for incomes, all but "28 Days"
// for expenses.
const QStringList& intervalsFor(ItemKind kind);

// The date of the occurrence after `date` for an interval. "Once" and "Disabled" give the date
// itself (their callers stop after one occurrence, or post none). A name outside the eleven has no
// next occurrence: it gives a date after every date, so that a loop over occurrences ends.
Date nextIntervalDate(Date date, QStringView intervalName);

// Whole months on, keeping the day of the month unless the new month is shorter, in which case
// the new month's last day.
Date addMonths(Date date, int months);
// Whole years on; 29 February becomes 28 February in a common year.
Date addYears(Date date, int years);

} // namespace fenmoor
