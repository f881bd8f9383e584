#pragma once

#include <QDate>
#include <QString>
#include <compare>
#include <optional>

namespace fenmoor {

struct YearMonthDay {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

// A calendar date without time of day, held as whole days since 30 December 1899: the form in
// which the store keeps every date. The only place that converts between days and calendar dates.
class Date {
public:
    constexpr Date() = default;
    static constexpr Date fromDays(int days) { return Date(days); }
    static Date fromYmd(int year, int month, int day);
    // Null for a day that does not exist (30 February, month 13, ...).
    static std::optional<Date> fromValidYmd(int year, int month, int day);
    static Date fromQDate(const QDate& date);

    constexpr int days() const { return days_; }
    YearMonthDay ymd() const;
    int year() const { return ymd().year; }
    int month() const { return ymd().month; }
    int day() const { return ymd().day; }
    // 1 for Monday to 7 for Sunday.
    constexpr int dayOfWeek() const {
        // Day 0, 30 December 1899, was a Saturday.
        const int fromMonday = (days_ + 5) % 7;
        return (fromMonday < 0 ? fromMonday + 7 : fromMonday) + 1;
    }
    QDate toQDate() const;

    constexpr Date addDays(int n) const { return Date(days_ + n); }

    // "YYYY-MM-DD", the form of the command line.
    QString toIso() const;
    // The same ten characters written to `out`, without allocating, for a date of the years 0 to
    // 9999 (every date the checks let into the store); false, and nothing written, for others.
    static constexpr int kIsoLength = 10;
    bool writeIso(char* out) const;
    static std::optional<Date> fromIso(QStringView text);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    friend constexpr auto operator<=>(Date, Date) = default;
    friend constexpr bool operator==(Date, Date) = default;

private:
    constexpr explicit Date(int days) : days_(days) {}
    int days_ = 0;
};

} // namespace fenmoor
