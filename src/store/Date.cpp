/*
 * Converts between stored day numbers, calendar dates, QDate and ISO text. Both directions pass
 * through days since 1970, shifted by kEpochOffset, so fromYmd(1970, 1, 1) holds 25569. fromYmd()
 * and fromQDate() check nothing; fromValidYmd() and fromIso() refuse days that do not exist.
 */
#include "store/Date.h"

namespace fenmoor {
namespace {

// Days from 1970-01-01 to 1899-12-30.
constexpr int kEpochOffset = -25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // Division truncates towards zero; taking off 399 first rounds negative years down, so -1
    // falls in era -1.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, with March as 0: April gives (153 * 1 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of daysFromCivil(). For 0: z is 719468, era 4, doe 135080, yoe 369 and doy 306, so
// mp is 10, which gives 1 January, and the year 1969 becomes 1970.
YearMonthDay civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

} // namespace

bool Date::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table; fromValidYmd() tests it before calling.
int Date::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return kDays[month - 1];
}

Date Date::fromYmd(int year, int month, int day) {
    return Date(static_cast<int>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochOffset));
}

std::optional<Date> Date::fromValidYmd(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month))
        return std::nullopt;
    return fromYmd(year, month, day);
}

Date Date::fromQDate(const QDate& date) {
    return fromYmd(date.year(), date.month(), date.day());
}

YearMonthDay Date::ymd() const {
    return civilFromDays(static_cast<long long>(days_) + kEpochOffset);
}

QDate Date::toQDate() const {
    const YearMonthDay d = ymd();
    return QDate(d.year, d.month, d.day);
}

bool Date::writeIso(char* out) const {
    const YearMonthDay d = ymd();
    if (d.year < 0 || d.year > 9999)
        return false;
    // Fills the digits from the right, 7 in two places as "07", then moves `out` on for the next
    // part.
    auto digits = [&out](int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            out[i] = static_cast<char>('0' + value % 10);
        out += count;
    };
    digits(d.year, 4);
    *out++ = '-';
    digits(d.month, 2);
    *out++ = '-';
    digits(d.day, 2);
    return true;
}

QString Date::toIso() const {
    if (char text[kIsoLength]; writeIso(text))
        return QString::fromLatin1(text, kIsoLength);
    const YearMonthDay d = ymd();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

std::optional<Date> Date::fromIso(QStringView text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    auto number = [&](qsizetype from, qsizetype length) -> int {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            // isDigit() also accepts digits of other scripts; the second test leaves only 0 to 9.
            if (!text[i].isDigit() || text[i].unicode() > '9')
                return -1;
            value = value * 10 + (text[i].unicode() - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    return fromValidYmd(year, month, day);
}

} // namespace fenmoor
