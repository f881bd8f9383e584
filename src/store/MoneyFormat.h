#pragma once

#include "store/Money.h"

#include <QLocale>
#include <QString>
#include <optional>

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
// An amount as the user types it into a money box, in the locale's own form: an optional sign,
// digits with the locale's group separator where it stands correctly (groups of three), and the
// locale's decimal separator. A "." is read as the decimal point too where it cannot be misread:
// where the locale groups with "." only when the text could not be a grouping ("12.50" in
// de_DE, while "1.234" stays one thousand two hundred and thirty-four); elsewhere unless three
// digits follow it with nothing to say which is meant ("1.234" in fr_FR). A blank, no-break or
// narrow no-break space all stand for a space-like group separator, and "'" for a typographic
// one. At most `decimals` decimals (any number, rounded to the ten-thousandth, when negative)
// and eleven digits before them. Null for anything else: nothing is ever guessed.
std::optional<Money> parseMoneyEntry(QStringView text, const QLocale& locale = QLocale(),
                                     int decimals = 2);

// The text a money box shows for an amount, which parseMoneyEntry() reads back: the locale's
// decimal separator, no grouping, `decimals` places rounded half away from zero ("1250,00" in
// de_DE), or every decimal the amount holds when `decimals` is negative ("-12,5").
QString moneyEntryText(Money amount, const QLocale& locale = QLocale(), int decimals = 2);

} // namespace fenmoor
