/*
 * Writes dates by a pattern of d, m and y runs and reads typed dates back by the same pattern.
 * patternFields() and format() each scan the pattern, and their rules for quotes, letter case and
 * run lengths must agree. For reading, only the order of the fields counts: DateReader matches
 * them one by one, accepts several separators and backtracks over names.
 */
#include "store/DateFormat.h"

#include <QList>

namespace fenmoor {
namespace {

// One or two letters mean a number, three or more a name: "ddd dd.mm.yyyy" gives DayName, Day,
// Month, Year.
enum class Field { Day, DayName, Month, MonthName, Year };

// The fields of a pattern in their order; quoted text and other characters are not fields.
QList<Field> patternFields(const QString& pattern) {
    QList<Field> fields;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            // A quote that is never closed takes in the rest of the pattern.
            i = end < 0 ? n : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        if (lower != u'd' && lower != u'm' && lower != u'y') {
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern[i + run].toLower() == lower)
            ++run;
        i += run;
        if (lower == u'd')
            fields.append(run <= 2 ? Field::Day : Field::DayName);
        else if (lower == u'm')
            fields.append(run <= 2 ? Field::Month : Field::MonthName);
        else
            fields.append(Field::Year);
    }
    return fields;
}

// Common separators are accepted whatever the locale, so 1.2.2024 and 1/2/2024 both read under one
// pattern.
bool isSeparator(QChar c, QChar localeSeparator) {
    return c == localeSeparator || c == u'/' || c == u'-' || c == u'.' || c == u',' || c.isSpace();
}

// Reads a typed date field by field. Names may end in a dot that is also a separator
// ("01.Jan..50" and "01.Jan.50" in German), so a name is tried at every length that matches
// and the rest is read after each until one reading takes the whole text.
class DateReader {
public:
    // Keeps a view of the text and a reference to the fields, so both must outlive the reader.
    // Standalone month names are added because some languages write a month differently without a
    // day.
    DateReader(QStringView text, const QList<Field>& fields, const QLocale& locale)
        : text_(text), fields_(fields), separator_(DateFormat::dateSeparator(locale)) {
        for (int month = 1; month <= 12; ++month) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                addName(monthNames_, locale.monthName(month, type), month);
                addName(monthNames_, locale.standaloneMonthName(month, type), month);
            }
        }
        for (int day = 1; day <= 7; ++day) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat})
                addName(dayNames_, locale.dayName(day, type), day);
        }
    }

    std::optional<Date> read() { return readField(0, 0); }

private:
    struct Name {
        QString text;
        int value;
    };

    static void addName(QList<Name>& names, const QString& name, int value) {
        if (name.isEmpty())
            return;
        names.append({name, value});
        // "Jan." is also stored as "Jan". The size test keeps a lone dot from becoming an empty
        // name, which would match anywhere.
        if (name.endsWith(u'.') && name.size() > 1)
            names.append({name.chopped(1), value});
    }

    // Reads field `index` at `pos` and everything after it.
    std::optional<Date> readField(qsizetype index, qsizetype pos) {
        if (index == fields_.size()) {
            // The whole text must be used up and day, month and year all read, so a pattern
            // lacking one of them never yields a date.
            if (pos != text_.size() || day_ < 0 || month_ < 0 || year_ < 0)
                return std::nullopt;
            return Date::fromValidYmd(year_, month_, day_);
        }
        // A separator is required between fields: "010224" is one run of six digits and is refused
        // as a day.
        if (index > 0) {
            pos = skipSeparator(pos);
            if (pos < 0)
                return std::nullopt;
        }
        const qsizetype digits = digitRun(pos);
        const QStringView number = text_.mid(pos, digits);
        switch (fields_[index]) {
        case Field::Day:
            return readValue(day_, digits <= 2 ? toInt(number) : -1, index, pos + digits);
        case Field::Month:
            return readValue(month_, digits <= 2 ? toInt(number) : -1, index, pos + digits);
        case Field::Year:
            return readValue(year_, toYear(number), index, pos + digits);
        case Field::MonthName:
            // A month shown by name may also be typed as a number.
            if (digits > 0)
                return readValue(month_, digits <= 2 ? toInt(number) : -1, index, pos + digits);
            return readName(monthNames_, month_, index, pos);
        case Field::DayName: {
            // The day name must be a known one but is not compared with the date.
            int ignored = 0;
            return readName(dayNames_, ignored, index, pos);
        }
        }
        return std::nullopt;
    }

    // Takes -1 as unreadable. A zero passes here and is refused by fromValidYmd() at the end. A
    // slot left over from a failed attempt does no harm, as the next attempt writes it again.
    std::optional<Date> readValue(int& slot, int value, qsizetype index, qsizetype next) {
        if (value < 0)
            return std::nullopt;
        slot = value;
        return readField(index + 1, next);
    }

    std::optional<Date> readName(const QList<Name>& names, int& slot, qsizetype index,
                                 qsizetype pos) {
        const QStringView rest = text_.mid(pos);
        for (const Name& name : names) {
            if (!rest.startsWith(name.text, Qt::CaseInsensitive))
                continue;
            slot = name.value;
            // With "01.Jan.50", "Jan." leaves "50" without a separator and fails; "Jan" then
            // leaves ".50", which gives 1950. With "01.Jan..50" the first try already succeeds.
            if (std::optional<Date> date = readField(index + 1, pos + name.text.size()))
                return date;
        }
        return std::nullopt;
    }

    // After a separator: blanks, at most one other separator character, blanks; -1 when there
    // is none at `pos`.
    qsizetype skipSeparator(qsizetype pos) const {
        const qsizetype start = pos;
        const qsizetype n = text_.size();
        while (pos < n && text_[pos].isSpace())
            ++pos;
        // Only one mark is taken, so in "1..2" the second dot is left and the next number fails.
        // Blanks alone are enough, as in "1 2".
        if (pos < n && isSeparator(text_[pos], separator_))
            ++pos;
        while (pos < n && text_[pos].isSpace())
            ++pos;
        return pos == start ? -1 : pos;
    }

    qsizetype digitRun(qsizetype pos) const {
        qsizetype end = pos;
        while (end < text_.size() && text_[end] >= u'0' && text_[end] <= u'9')
            ++end;
        return end - pos;
    }

    // Callers pass at most four digits, all 0 to 9 from digitRun(), so the value cannot overflow.
    static int toInt(QStringView digits) {
        if (digits.isEmpty())
            return -1;
        int value = 0;
        for (QChar c : digits)
            value = value * 10 + (c.unicode() - u'0');
        return value;
    }

    // Four digits as they are; one or two digits as a year from 1950 to 2049.
    static int toYear(QStringView digits) {
        if (digits.size() == 4)
            return toInt(digits);
        // Three digits, or more than four, are refused rather than guessed at.
        if (digits.isEmpty() || digits.size() > 2)
            return -1;
        const int yy = toInt(digits);
        return yy < 50 ? 2000 + yy : 1900 + yy;
    }

    QStringView text_;
    const QList<Field>& fields_;
    QChar separator_;
    QList<Name> monthNames_;
    QList<Name> dayNames_;
    // -1 marks a part not read yet. If the pattern names a part twice, the later one counts.
    int day_ = -1;
    int month_ = -1;
    int year_ = -1;
};

} // namespace

// These are the parts DateReader needs, so parse() can succeed only for patterns that pass here. A
// day name does not replace the day number.
bool DateFormat::showsWholeDate() const {
    const QList<Field> fields = patternFields(pattern_);
    return fields.contains(Field::Day) &&
           (fields.contains(Field::Month) || fields.contains(Field::MonthName)) &&
           fields.contains(Field::Year);
}

// Takes the first mark in the locale's short date pattern: "dd.MM.yy" gives a dot. A slash is used
// when the pattern has none of the three.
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
            // Copies the text between the quotes without them. Without a closing quote, `stop` is
            // the pattern's end and `i` goes past it, which ends the loop.
            const qsizetype stop = end < 0 ? n : end;
            out += pattern_.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // A slash stands for the locale's separator, while a dot or hyphen is copied as it is: 3
        // February 2024 in "dd/mm/yy" becomes 03.02.24 where the locale uses dots.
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
        // One letter gives 3, two give 03, three the short name and four or more the long name;
        // months follow the same steps.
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
            // Two-digit years read back as the same year only from 1950 to 2049: 1949 is written
            // as 49, which toYear() takes as 2049.
            out += QStringLiteral("%1").arg(ymd.year % 100, 2, 10, QLatin1Char('0'));
        } else {
            out += QStringLiteral("%1").arg(ymd.year, 4, 10, QLatin1Char('0'));
        }
    }
    return out;
}

std::optional<Date> DateFormat::parse(QStringView text, const QLocale& locale) const {
    // Kept in a local because the reader only refers to it. Outer blanks are trimmed below, since
    // the reader must use up the whole text.
    const QList<Field> fields = patternFields(pattern_);
    return DateReader(text.trimmed(), fields, locale).read();
}

} // namespace fenmoor
