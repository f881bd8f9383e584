#include "store/MoneyFormat.h"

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

QString formatPlainNumber(double value, QChar decimalPoint) {
    if (value == 0.0)
        return QStringLiteral("0"); // also for negative zero
    QString text = QString::number(value, 'g', 15);
    if (decimalPoint != u'.')
        text.replace(u'.', decimalPoint);
    return text;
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
