#include "store/MoneyFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace fenmoor {
namespace {

// What the box takes before the decimals: the calculator and the store hold it exactly.
constexpr qsizetype kMaxWholeDigits = 11;

bool isSpaceLike(QChar c) {
    return c == u' ' || c == QChar(0x00a0) || c == QChar(0x202f) || c == QChar(0x2009);
}

bool isApostropheLike(QChar c) {
    return c == u'\'' || c == QChar(0x2019);
}

// `c` typed for the locale's group separator `group`.
bool isGroupSeparator(QChar c, QStringView group) {
    if (group.size() != 1)
        return false;
    const QChar g = group[0];
    return c == g || (isSpaceLike(g) && isSpaceLike(c)) ||
           (isApostropheLike(g) && isApostropheLike(c));
}

// Digit runs parted by group separators form a grouping: the first of one to three digits,
// every later one of exactly three.
bool isGrouping(const std::vector<QStringView>& runs) {
    if (runs.front().isEmpty() || runs.front().size() > 3)
        return false;
    for (size_t i = 1; i < runs.size(); ++i) {
        if (runs[i].size() != 3)
            return false;
    }
    return true;
}

QString joined(const std::vector<QStringView>& runs) {
    QString digits;
    for (QStringView run : runs)
        digits += run;
    return digits;
}

// Strips a leading sign; true when it was a minus.
bool takeSign(QStringView& text, const QLocale& locale) {
    if (text.isEmpty())
        return false;
    for (const QString& minus :
         {QStringLiteral("-"), QStringLiteral("\u2212"), locale.negativeSign()}) {
        if (!minus.isEmpty() && text.startsWith(minus)) {
            text = text.mid(minus.size());
            return true;
        }
    }
    for (const QString& plus : {QStringLiteral("+"), locale.positiveSign()}) {
        if (!plus.isEmpty() && text.startsWith(plus)) {
            text = text.mid(plus.size());
            return false;
        }
    }
    return false;
}

} // namespace

QString formatMoney(Money amount, const QLocale& locale) {
    const qint64 v = amount.tenThousandths();
    const qint64 cents = v >= 0 ? (v + 50) / 100 : (v - 50) / 100;
    return locale.toCurrencyString(static_cast<double>(cents) / 100.0, QString(), 2);
}

namespace {

// The decimal digits of a number (no leading or trailing zeros) and the power of ten of the
// first: 1234.5 is "12345" and 3.
struct Digits {
    char digits[20];
    int count = 0;
    int exponent = 0;
};

// Reads the digits and exponent of std::to_chars's scientific form ("-1.2345e+03").
Digits digitsOf(const char* text, const char* end) {
    Digits d;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && d.count < int(sizeof d.digits))
            d.digits[d.count++] = *p;
    }
    std::from_chars(p + 1 + (p[1] == '+'), end, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// The text of printf's "%.15g" for these digits: fixed notation unless the exponent is below -4
// or 15 and over, trailing zeros dropped.
int writeGeneral(bool negative, const Digits& d, char* out) {
    char* p = out;
    if (negative)
        *p++ = '-';
    if (d.exponent < -4 || d.exponent >= 15) {
        *p++ = d.digits[0];
        if (d.count > 1) {
            *p++ = '.';
            p = std::copy(d.digits + 1, d.digits + d.count, p);
        }
        *p++ = 'e';
        *p++ = d.exponent < 0 ? '-' : '+';
        const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
        if (magnitude < 10)
            *p++ = '0';
        p = std::to_chars(p, out + kPlainNumberCapacity, magnitude).ptr;
    } else if (d.exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -d.exponent - 1, '0');
        p = std::copy(d.digits, d.digits + d.count, p);
    } else {
        for (int i = 0; i <= d.exponent; ++i)
            *p++ = i < d.count ? d.digits[i] : '0';
        if (d.count > d.exponent + 1) {
            *p++ = '.';
            p = std::copy(d.digits + d.exponent + 1, d.digits + d.count, p);
        }
    }
    return int(p - out);
}

} // namespace

int writePlainNumber(double value, char* out) {
    if (value == 0.0) {
        out[0] = '0'; // also for negative zero
        return 1;
    }
    // The shortest digits that read back as the same double: up to fifteen of them are the
    // number rounded to fifteen digits already.
    char text[kPlainNumberCapacity];
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    Digits d = digitsOf(text, end);
    // Qt's own text (which every other place the program shows a number uses) where the
    // standard library's differs: an exact tie at the fifteenth digit, a number of exactly
    // sixteen digits ending in 5, which it rounds to even and Qt away from zero; and numbers
    // without a double's full precision (subnormal, infinite, not a number).
    if (!std::isnormal(value) || (d.count == 16 && d.digits[15] == '5')) {
        const QByteArray qt = QByteArray::number(value, 'g', 15);
        std::copy(qt.begin(), qt.end(), out);
        return int(qt.size());
    }
    if (d.count > 15) {
        end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
        d = digitsOf(text, end);
    }
    return writeGeneral(value < 0, d, out);
}

QString formatPlainNumber(double value, QChar decimalPoint) {
    char text[kPlainNumberCapacity];
    QString number = QString::fromLatin1(text, writePlainNumber(value, text));
    if (decimalPoint != u'.')
        number.replace(u'.', decimalPoint);
    return number;
}

std::optional<Money> parseMoneyEntry(QStringView text, const QLocale& locale, int decimals) {
    text = text.trimmed();
    const bool negative = takeSign(text, locale);
    const QString decimalMark = locale.decimalPoint();
    const QString group = locale.groupSeparator();

    // The text as runs of digits and the one character between each two.
    std::vector<QStringView> runs;
    QString separators;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            continue;
        runs.push_back(text.mid(start, i - start));
        if (i < text.size())
            separators += text[i];
        start = i + 1;
    }

    std::vector<QStringView> whole = runs;
    QStringView fraction;
    const auto splitAt = [&](qsizetype separator) {
        whole.assign(runs.begin(), runs.begin() + separator + 1);
        fraction = runs[static_cast<size_t>(separator) + 1];
    };
    const auto onlyGroupsBefore = [&](qsizetype end) {
        for (qsizetype i = 0; i < end; ++i) {
            if (!isGroupSeparator(separators[i], group))
                return false;
        }
        return true;
    };

    const qsizetype last = separators.size() - 1;
    if (separators.isEmpty()) {
        // Digits alone.
    } else if (decimalMark.size() == 1 && separators.contains(decimalMark[0])) {
        // The locale's own decimal separator: once, last, with only groups before it.
        if (separators.indexOf(decimalMark[0]) != last || !onlyGroupsBefore(last))
            return std::nullopt;
        splitAt(last);
    } else if (!separators.contains(u'.')) {
        if (!onlyGroupsBefore(separators.size()))
            return std::nullopt;
    } else if (isGroupSeparator(u'.', group)) {
        // "." groups in this locale; it is the decimal point only where it cannot be a group.
        if (!onlyGroupsBefore(separators.size()))
            return std::nullopt;
        if (!isGrouping(runs)) {
            if (separators.size() != 1)
                return std::nullopt;
            splitAt(0);
        }
    } else {
        // "." stands for the decimal point: once, last, with only groups before it.
        if (separators.indexOf(u'.') != last || !onlyGroupsBefore(last))
            return std::nullopt;
        splitAt(last);
        // "1.234" with nothing else to go by could mean a thousand and more.
        if (last == 0 && fraction.size() == 3 && !whole.front().isEmpty() &&
            whole.front().size() <= 3 && whole.front()[0] != u'0')
            return std::nullopt;
    }

    if (whole.size() > 1 && !isGrouping(whole))
        return std::nullopt;
    QString digits = joined(whole);
    if (digits.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    if (decimals >= 0 && fraction.size() > decimals)
        return std::nullopt;
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > kMaxWholeDigits)
        return std::nullopt;
    QString plain = digits;
    if (!fraction.isEmpty())
        plain += u'.' + fraction.toString();
    const std::optional<Money> amount = Money::parse(plain.isEmpty() ? QStringLiteral("0") : plain);
    if (!amount)
        return std::nullopt;
    return negative ? -*amount : *amount;
}

QString moneyEntryText(Money amount, const QLocale& locale, int decimals) {
    QString text;
    if (decimals < 0) {
        text = amount.toString();
    } else {
        // Rounded half away from zero to the places shown.
        qint64 perUnit = Money::kScale;
        for (int i = 0; i < decimals && perUnit > 1; ++i)
            perUnit /= 10;
        const qint64 units = amount.tenThousandths();
        const qint64 rounded = (units < 0 ? units - perUnit / 2 : units + perUnit / 2) / perUnit;
        const qint64 magnitude = rounded < 0 ? -rounded : rounded;
        qint64 scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        text = QString::number(magnitude / scale);
        if (decimals > 0)
            text +=
                u'.' + QStringLiteral("%1").arg(magnitude % scale, decimals, 10, QLatin1Char('0'));
        if (rounded < 0)
            text.prepend(u'-');
    }
    return text.replace(u'.', locale.decimalPoint());
}

} // namespace fenmoor
