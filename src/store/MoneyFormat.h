#pragma once

#include "store/Money.h"

#include <QLocale>
#include <QString>

namespace fenmoor {

// Money as labels and messages show it: the locale's currency format with exactly two decimals,
// rounded half away from zero from the fixed-point amount.
QString formatMoney(Money amount, const QLocale& locale = QLocale());

// The plain number form of the clipboard copy and the command line: shortest form with up to 15
// significant digits, no grouping, no currency symbol (1234.5, -850).
QString formatPlainNumber(double value, QChar decimalPoint = QLatin1Char('.'));

// The same text with a decimal point, written to `out` without allocating (for the long
// listings of the command line); returns its length, at most kPlainNumberCapacity.
inline constexpr int kPlainNumberCapacity = 32;
int writePlainNumber(double value, char* out);

} // namespace fenmoor
