/*
 * Converts amounts between doubles, text and whole ten-thousandths, the unit a Money counts in.
 * Both ways in round to the nearest unit, with ties to even.
 */
#include "store/Money.h"

#include <cmath>

namespace fenmoor {

Money Money::fromDouble(double stored) {
    // nearbyint rounds in the current rounding mode, which is to nearest with ties to even.
    return Money(static_cast<qint64>(std::nearbyint(stored * kScale)));
}

std::optional<Money> Money::parse(QStringView text) {
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Only ASCII digits pass, because the digit's value is taken by subtracting '0'.
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Ten-thousandths below 2^53 convert to doubles exactly; that allows 900 billion.
    constexpr qint64 kLimit = 9'000'000'000'000'000;
    qint64 units = 0;
    int digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        units = units * 10 + (text[i].unicode() - '0');
        // Checked after each digit, so units cannot overflow however long the text is;
        // 900000000000 itself is refused.
        if (units >= kLimit / kScale)
            return std::nullopt;
    }
    qint64 fraction = 0;
    int fractionDigits = 0;
    int roundDigit = -1;      // the fifth decimal
    bool beyondRound = false; // any non-zero decimal after the fifth
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits) {
            const int d = text[i].unicode() - '0';
            if (fractionDigits < 4)
                fraction = fraction * 10 + d;
            else if (fractionDigits == 4)
                roundDigit = d;
            else if (d != 0)
                beyondRound = true;
            ++fractionDigits;
        }
    }
    // Leftover characters, as in "1,000", give null, and so does a text without digits; ".5" and
    // "5." are read.
    if (i != text.size() || digits == 0)
        return std::nullopt;
    // Fills up to four decimals: "0.5" has fraction 5, which becomes 5000.
    for (int k = fractionDigits; k < 4; ++k)
        fraction *= 10;
    qint64 value = units * kScale + fraction;
    // "1.00005" is a tie on the even 10000 and stays; "1.00015" goes from 10001 to 10002;
    // "1.000051" is above the tie and gives 10001.
    if (roundDigit > 5 || (roundDigit == 5 && (beyondRound || value % 2 != 0)))
        ++value;
    return Money(negative ? -value : value);
}

QString Money::toString() const {
    // Negating as unsigned also works for the smallest qint64, which has no positive counterpart.
    const quint64 magnitude = value_ < 0 ? 0 - static_cast<quint64>(value_) : value_;
    QString text = QString::number(magnitude / kScale);
    if (const quint64 fraction = magnitude % kScale) {
        // The padding keeps leading zeros: 10500 has fraction 500, padded to "0500" and cut to
        // "05", giving "1.05".
        QString decimals = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += QLatin1Char('.') + decimals;
    }
    return value_ < 0 ? QLatin1Char('-') + text : text;
}

} // namespace fenmoor
