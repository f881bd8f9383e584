#pragma once

#include "store/Date.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

namespace fenmoor {

// The program's short date format, written the way the settings keep it: "mm/dd/yyyy",
// "dd/mm/yyyy", "dd/mmm/yy" or any other pattern of the same kind. Letters are case-insensitive:
// d, dd (day), ddd, dddd (day name), m, mm (month), mmm, mmmm (month name), yy (two-digit year),
// yyyy (four-digit year); "/" stands for the locale's date separator; text in quotes and every
// other character stand for themselves.
class DateFormat {
public:
    static inline const QString kMonthDayYear = QStringLiteral("mm/dd/yyyy");
    static inline const QString kDayMonthYear = QStringLiteral("dd/mm/yyyy");
    static inline const QString kDayMonthNameYear = QStringLiteral("dd/mmm/yy");

    explicit DateFormat(QString pattern = kMonthDayYear) : pattern_(std::move(pattern)) {}

    const QString& pattern() const { return pattern_; }
    QString format(Date date, const QLocale& locale = QLocale()) const;

    // Reads a typed date whose day, month and year stand in the order of this format. Parts are
    // separated by the locale's date separator, "/", "-", "." or blanks; blanks around the text
    // are ignored. Day and month take one or two digits; where the format shows a month name,
    // the locale's month name or its abbreviation (any letter case) or a number is read. A year
    // of four digits is taken as is, one of one or two digits as a year from 1950 to 2049. Null
    // for anything else, including a day the month does not have.
    std::optional<Date> parse(QStringView text, const QLocale& locale = QLocale()) const;

    // Whether the pattern shows a day, a month and a year, so that what it shows can be read back.
    bool showsWholeDate() const;

    // The separator that "/" stands for: the one the locale's own short date format uses.
    static QChar dateSeparator(const QLocale& locale);

private:
    QString pattern_;
};

} // namespace fenmoor
