#include "store/MoneyFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fenmoor {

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

} // namespace fenmoor
