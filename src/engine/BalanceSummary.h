#pragma once

#include "sqlite/Sqlite.h"
#include "store/Date.h"
#include "store/DateFormat.h"
#include "store/Money.h"
#include "store/Rows.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace fenmoor {

// The running balance after one ledger entry.
struct BalanceEntry {
    Date date;
    Money total;
};

// Appends the running balance of the next entry in ledger order: its stored balance, or, where
// none was written yet (a ledger not rebuilt), the balance before it plus its amount.
void appendBalanceEntry(std::vector<BalanceEntry>& entries, Date date, double amount,
                        std::optional<double> total);

// A budget's ledger as its running balances, in ledger order.
std::vector<BalanceEntry> readBalanceEntries(sqlite::Database& db, const QString& fileId);

// One day that has ledger entries.
struct BalanceDay {
    Date date;
    // What the day starts with: the day before's closing balance; on the first day, the first
    // entry's own running balance, as there is no balance before it.
    Money open;
    // The lowest and highest running balance of the day's entries.
    Money low;
    Money high;
    // After the day's last entry: the balance at the end of the day, which holds on every day
    // up to the next day with entries.
    Money close;
    int firstEntry = 0; // the position of the day's first entry in ledger order
    int entryCount = 0;

    friend bool operator==(const BalanceDay&, const BalanceDay&) = default;
};

// The days with entries, in date order; `entries` must be in ledger order.
std::vector<BalanceDay> balanceDays(std::span<const BalanceEntry> entries);

// The day whose end-of-day balance holds on `date`: the last day with entries on or before it;
// null before the first.
const BalanceDay* dayHolding(std::span<const BalanceDay> days, Date date);

// When and for how long the balance is below a line.
struct Shortfall {
    // The date of the first entry whose running balance is below the line.
    std::optional<Date> from;
    // The calendar days whose end-of-day balance is below the line.
    int days = 0;

    friend bool operator==(const Shortfall&, const Shortfall&) = default;
};

// What the balance does over a budget, as the summary lines, the chart and the command line
// state it.
struct BalanceSummary {
    // The smallest running balance of any entry, the beginning balance included, dated by the
    // first entry in ledger order that reaches it.
    Money lowest;
    Date lowestDate;
    Shortfall belowZero;
    // The budget's keep-at-least amount, and the shortfall below it (none without an amount).
    std::optional<Money> keepAtLeast;
    Shortfall belowKeep;
    // The last entry's running balance.
    Money ending;
    // Days are counted from the first entry's date to this one: the later of the last entry's
    // date and the budget's end.
    Date firstDay;
    Date lastDay;
};

// Null when there are no days (a ledger without entries).
std::optional<BalanceSummary> summarizeBalance(std::span<const BalanceDay> days, Date budgetEnd,
                                               std::optional<Money> keepAtLeast);

// A stored budget's balance as its ledger holds it: the days with entries and the summary (null
// for a ledger without entries).
struct BudgetBalance {
    std::vector<BalanceDay> days;
    std::optional<BalanceSummary> summary;
};
BudgetBalance readBudgetBalance(sqlite::Database& db, const BudgetRow& budget);

// The summary in words, for the line under the ledger and the chart:
// "Lowest balance ($3,020.00) on 12/18/2026 · below zero on 42 days from 12/05/2026".
QString summaryLine(const BalanceSummary& summary, const DateFormat& format,
                    const QLocale& locale = QLocale());

// What the status bar says when a budget is opened whose balance goes below zero or below its
// keep-at-least amount, naming the first such date; empty when it never does.
QString shortfallNotice(const BalanceSummary& summary, const DateFormat& format,
                        const QLocale& locale = QLocale());

} // namespace fenmoor
