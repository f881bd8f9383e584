/*
 * Turns the rows of the document's ledger model into days and a summary, and answers questions
 * about single days from them. The document's signals drive it: a ledger change recomputes
 * everything, while an opened budget only sets a flag that the next recomputation uses up to send
 * the notice. Days refer to their entries by ledger row number, so they hold only for the ledger
 * they were computed from.
 */
#include "document/BalanceOutlook.h"

#include "document/BudgetDocument.h"
#include "document/LedgerGridModel.h"
#include "engine/BudgetCommands.h"
#include "store/MoneyFormat.h"

namespace fenmoor {
namespace {

// A day's tip lists this many entries at most.
constexpr int kEntriesDescribed = 12;

} // namespace

BalanceOutlook::BalanceOutlook(BudgetDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    connect(&document, &BudgetDocument::ledgerChanged, this, &BalanceOutlook::refresh);
    // Dates are formatted when a text is asked for, so a new format needs no recomputation, only a
    // fresh announcement.
    connect(&document, &BudgetDocument::dateFormatChanged, this, &BalanceOutlook::changed);
    connect(&document, &BudgetDocument::openedBudgetChanged, this,
            [this](const QString& name) { opening_ = !name.isNull(); });
    // No budget is marked as opening yet, so this first run sends no notice.
    refresh();
}

void BalanceOutlook::refresh() {
    const LedgerGridModel& ledger = *document_.ledgerModel();
    std::vector<BalanceEntry> entries;
    entries.reserve(static_cast<size_t>(ledger.rowCount()));
    for (int row = 0; row < ledger.rowCount(); ++row) {
        // One call for each row, in row order: firstEntry is later used as a row number of this
        // same model.
        const LedgerGridModel::Row& entry = ledger.entry(row);
        appendBalanceEntry(entries, entry.date, entry.amount, entry.total);
    }
    days_ = balanceDays(entries);
    summary_.reset();
    if (!days_.empty()) {
        if (const std::optional<BudgetRow> budget = document_.currentBudget())
            summary_ = summarizeBalance(days_, budget->end, keepAtLeastOf(*budget));
    }
    // Keeps days and summary together: without a summary there are no days either.
    if (!summary_)
        days_.clear();
    emit changed();
    if (opening_) {
        // Cleared before the signal, so that a refresh set off by a receiver does not announce the
        // budget twice.
        opening_ = false;
        emit budgetOpened(summary_ ? shortfallNotice(*summary_, document_.dateFormat())
                                   : QString());
    }
}

QString BalanceOutlook::summaryLine() const {
    // The qualified name is needed because this method hides the free function of the same name.
    return summary_ ? fenmoor::summaryLine(*summary_, document_.dateFormat()) : QString();
}

int BalanceOutlook::entryRowFor(Date day) const {
    const BalanceDay* holding = dayHolding(days_, day);
    if (!holding)
        return -1;
    // With firstEntry 4 and entryCount 3, the day itself leads to row 4, and a later day without
    // entries to row 6.
    return holding->date == day ? holding->firstEntry
                                : holding->firstEntry + holding->entryCount - 1;
}

QString BalanceOutlook::describeDay(Date day) const {
    const BalanceDay* holding = dayHolding(days_, day);
    if (!holding || !summary_ || day > summary_->lastDay)
        return {};
    const DateFormat& format = document_.dateFormat();
    QStringList lines{
        format.format(day),
        QStringLiteral("Balance at the end of the day: ") + formatMoney(holding->close),
    };
    // The day found is then an earlier one: its closing balance still holds, but its entries are
    // not this day's.
    if (holding->date != day) {
        lines << QStringLiteral("No entries");
        return lines.join(QLatin1Char('\n'));
    }
    const LedgerGridModel& ledger = *document_.ledgerModel();
    const int shown = std::min(holding->entryCount, kEntriesDescribed);
    for (int i = 0; i < shown; ++i) {
        const LedgerGridModel::Row& entry = ledger.entry(holding->firstEntry + i);
        lines << entry.name + QStringLiteral(": ") + formatMoney(Money::fromDouble(entry.amount));
    }
    // A day with 15 entries lists 12 and ends with "and 3 more".
    if (holding->entryCount > shown)
        lines << QStringLiteral("and %1 more").arg(holding->entryCount - shown);
    return lines.join(QLatin1Char('\n'));
}

} // namespace fenmoor
