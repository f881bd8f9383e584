#include "store/MoneyFormat.h"

namespace fenmoor {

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

} // namespace fenmoor
