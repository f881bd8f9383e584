/*
 * Turns a budget's ledger into running balances, folds them into one record per day with entries,
 * and derives from those days the lowest balance and the shortfalls below zero and below the
 * amount to keep. Data runs one way: entries, days, summary, then the two functions that put the
 * summary into words. Each step trusts the order it is given and nothing here sorts, so entries
 * must arrive in ledger order with ascending dates. Stored doubles become Money as entries are
 * read, so every comparison is made between Money values.
 */
#include "engine/BalanceSummary.h"

#include "engine/BudgetCommands.h"
#include "store/LedgerTable.h"
#include "store/MoneyFormat.h"

#include <QCoreApplication>
#include <algorithm>

namespace fenmoor {
namespace {

const QString kSeparator = QStringLiteral(" \u00b7 ");

// The shortfall below `line`: first date from the days' lowest balances, length from their
// end-of-day balances, each held up to the next day with entries or to `lastDay`.
Shortfall shortfallBelow(std::span<const BalanceDay> days, Money line, Date lastDay) {
    // The two results are independent: a day that dips below the line and closes above it sets
    // `from` but adds nothing to `days`, so a shortfall can have a date and a length of 0.
    Shortfall shortfall;
    for (size_t i = 0; i < days.size(); ++i) {
        const BalanceDay& day = days[i];
        if (!shortfall.from && day.low < line)
            shortfall.from = day.date;
        if (day.close < line) {
            // The end is exclusive, hence the extra day after `lastDay`. A low close on the 10th
            // with the next entries on the 14th counts 4 days (10 to 13); a low close on the 14th
            // as the last entry, with `lastDay` the 20th, counts 7.
            const Date holdsUntil = i + 1 < days.size() ? days[i + 1].date : lastDay.addDays(1);
            shortfall.days += holdsUntil.days() - day.date.days();
        }
    }
    return shortfall;
}

QString dayCount(int days) {
    return QCoreApplication::translate("BalanceSummary", "%n day(s)", nullptr, days);
}

// The line of zero in the phrases below.
QString zero() {
    return QCoreApplication::translate("BalanceSummary", "zero");
}

// The keep-at-least amount as the notice names it.
QString amountToKeep(Money amount, const QLocale& locale) {
    return QCoreApplication::translate("BalanceSummary", "%1 (the amount to keep)")
        .arg(formatMoney(amount, locale));
}

// "below zero on 42 days from 12/05/2026", "never below zero".
QString belowPhrase(const QString& line, const Shortfall& shortfall, const DateFormat& format,
                    const QLocale& locale) {
    // The date decides, not the length: a fall that recovers within its day is still reported,
    // with a count of 0 days.
    if (!shortfall.from)
        return QCoreApplication::translate("BalanceSummary", "never below %1").arg(line);
    return QCoreApplication::translate("BalanceSummary", "below %1 on %2 from %3")
        .arg(line, dayCount(shortfall.days), format.format(*shortfall.from, locale));
}

} // namespace

void appendBalanceEntry(std::vector<BalanceEntry>& entries, Date date, double amount,
                        std::optional<double> total) {
    // A stored total replaces the running sum and becomes the base for what follows: a stored
    // 100.00 followed by an entry of -30.00 without a total gives 70.00. With nothing before it,
    // an entry without a total starts from zero.
    const Money before = entries.empty() ? Money() : entries.back().total;
    entries.push_back(
        {date, total ? Money::fromDouble(*total) : before + Money::fromDouble(amount)});
}

std::vector<BalanceEntry> readBalanceEntries(sqlite::Database& db, const QString& fileId) {
    std::vector<BalanceEntry> entries;
    LedgerTable(db).forEachBalance(fileId,
                                   [&](Date date, double amount, std::optional<double> total) {
                                       appendBalanceEntry(entries, date, amount, total);
                                   });
    return entries;
}

std::vector<BalanceDay> balanceDays(std::span<const BalanceEntry> entries) {
    std::vector<BalanceDay> days;
    for (size_t i = 0; i < entries.size(); ++i) {
        const BalanceEntry& entry = entries[i];
        // Only the latest day is compared, so entries of one date must be adjacent or the date
        // would get two records. After a close of 100, entries reaching 150 and then 80 on one
        // date give open 100, high 150, low 80, close 80; the opening balance does not enter low
        // or high.
        if (days.empty() || days.back().date != entry.date) {
            const Money open = days.empty() ? entry.total : days.back().close;
            days.push_back(
                {entry.date, open, entry.total, entry.total, entry.total, static_cast<int>(i), 0});
        }
        BalanceDay& day = days.back();
        day.low = std::min(day.low, entry.total);
        day.high = std::max(day.high, entry.total);
        day.close = entry.total;
        ++day.entryCount;
    }
    return days;
}

const BalanceDay* dayHolding(std::span<const BalanceDay> days, Date date) {
    // Finds the first day after `date` and steps back one. With days on the 5th and 9th, the 7th
    // gives the 5th, the 9th gives itself and the 4th gives null. The result points into the
    // caller's days and is valid only as long as they are.
    const auto after = std::upper_bound(days.begin(), days.end(), date,
                                        [](Date d, const BalanceDay& day) { return d < day.date; });
    return after == days.begin() ? nullptr : &*(after - 1);
}

std::optional<BalanceSummary> summarizeBalance(std::span<const BalanceDay> days, Date budgetEnd,
                                               std::optional<Money> keepAtLeast) {
    if (days.empty())
        return std::nullopt;
    BalanceSummary summary;
    summary.firstDay = days.front().date;
    // Entries may lie past the budget's end; taking the later date keeps the last day's count in
    // shortfallBelow from going negative.
    summary.lastDay = std::max(days.back().date, budgetEnd);
    // Seeded from the first day, not from zero, so a balance that stays positive still reports its
    // real lowest value.
    summary.lowest = days.front().low;
    summary.lowestDate = days.front().date;
    for (const BalanceDay& day : days) {
        // Strictly lower only: a tie keeps the earlier date.
        if (day.low < summary.lowest) {
            summary.lowest = day.low;
            summary.lowestDate = day.date;
        }
    }
    // The comparison is strict: a balance of exactly zero is not a shortfall.
    summary.belowZero = shortfallBelow(days, Money(), summary.lastDay);
    summary.keepAtLeast = keepAtLeast;
    // Without an amount `belowKeep` keeps its empty default, which shortfallNotice reads as no
    // fall.
    if (keepAtLeast)
        summary.belowKeep = shortfallBelow(days, *keepAtLeast, summary.lastDay);
    summary.ending = days.back().close;
    return summary;
}

BudgetBalance readBudgetBalance(sqlite::Database& db, const BudgetRow& budget) {
    BudgetBalance balance;
    balance.days = balanceDays(readBalanceEntries(db, budget.id));
    balance.summary = summarizeBalance(balance.days, budget.end, keepAtLeastOf(budget));
    return balance;
}

QString summaryLine(const BalanceSummary& summary, const DateFormat& format,
                    const QLocale& locale) {
    const QString lowest = formatMoney(summary.lowest, locale);
    const QString lowestDate = format.format(summary.lowestDate, locale);
    QString line;
    if (summary.belowZero.from)
        line = QCoreApplication::translate("BalanceSummary", "Lowest balance %1 on %2")
                   .arg(lowest, lowestDate) +
               kSeparator + belowPhrase(zero(), summary.belowZero, format, locale);
    else
        line = QCoreApplication::translate("BalanceSummary", "Never below zero") + kSeparator +
               QCoreApplication::translate("BalanceSummary", "lowest %1 on %2")
                   .arg(lowest, lowestDate);
    if (summary.keepAtLeast)
        line += kSeparator + belowPhrase(formatMoney(*summary.keepAtLeast, locale),
                                         summary.belowKeep, format, locale);
    return line;
}

QString shortfallNotice(const BalanceSummary& summary, const DateFormat& format,
                        const QLocale& locale) {
    QStringList falls;
    // Adds nothing for a line that was never crossed, so the calls below need not test for it.
    const auto fall = [&](const QString& line, const Shortfall& shortfall) {
        if (shortfall.from)
            falls << QCoreApplication::translate("BalanceSummary", "below %1 on %2")
                         .arg(line, format.format(*shortfall.from, locale));
    };
    // The earlier fall first: a keep-at-least amount above zero is reached before zero.
    const bool keepFirst =
        summary.belowKeep.from &&
        (!summary.belowZero.from || *summary.belowKeep.from <= *summary.belowZero.from);
    // On equal dates the amount to keep is named first. An amount below zero can be reached after
    // zero, which is why the dates are compared and the order is not fixed.
    if (keepFirst && summary.keepAtLeast)
        fall(amountToKeep(*summary.keepAtLeast, locale), summary.belowKeep);
    fall(zero(), summary.belowZero);
    if (!keepFirst && summary.keepAtLeast)
        fall(amountToKeep(*summary.keepAtLeast, locale), summary.belowKeep);
    if (falls.isEmpty())
        return {};
    return QCoreApplication::translate("BalanceSummary", "Warning: the balance falls %1.")
        .arg(falls.join(QCoreApplication::translate("BalanceSummary", " and ")));
}

} // namespace fenmoor
