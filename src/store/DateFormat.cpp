#include "store/DateFormat.h"

namespace fenmoor {

QChar DateFormat::dateSeparator(const QLocale& locale) {
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    for (QChar c : pattern) {
        if (c == u'/' || c == u'.' || c == u'-')
            return c;
    }
    return QLatin1Char('/');
}

QString DateFormat::format(Date date, const QLocale& locale) const {
    const YearMonthDay ymd = date.ymd();
    const QDate qdate = date.toQDate();
    QString out;
    const qsizetype n = pattern_.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern_[i];
        const QChar lower = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype end = pattern_.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += pattern_.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'/') {
            out += dateSeparator(locale);
            ++i;
            continue;
        }
        if (lower != u'd' && lower != u'm' && lower != u'y') {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern_[i + run].toLower() == lower)
            ++run;
        i += run;
        if (lower == u'd') {
            if (run == 1)
                out += QString::number(ymd.day);
            else if (run == 2)
                out += QStringLiteral("%1").arg(ymd.day, 2, 10, QLatin1Char('0'));
            else
                out += locale.dayName(qdate.dayOfWeek(),
                                      run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else if (lower == u'm') {
            if (run == 1)
                out += QString::number(ymd.month);
            else if (run == 2)
                out += QStringLiteral("%1").arg(ymd.month, 2, 10, QLatin1Char('0'));
            else
                out += locale.monthName(ymd.month,
                                        run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else if (run <= 2) {
            out += QStringLiteral("%1").arg(ymd.year % 100, 2, 10, QLatin1Char('0'));
        } else {
            out += QStringLiteral("%1").arg(ymd.year, 4, 10, QLatin1Char('0'));
        }
    }
    return out;
}

} // namespace fenmoor
