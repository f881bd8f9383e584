#pragma once

#include "engine/Occurrences.h"
#include "store/DateFormat.h"
#include "store/Money.h"

#include <QLocale>
#include <optional>
#include <vector>

namespace fenmoor {

// What one occurrence of an item becomes: its own date, its own amount, or both; null keeps the
// plan's (the planned day after the weekend rule, the item's amount).
struct OccurrenceEdit {
    std::optional<Date> date;
    std::optional<Money> amount;
};

// The commands on one occurrence of an item of the current budget, named by the item's key and
// the occurrence's planned date. Each stores or removes the change, posts the item again and
// rebuilds the ledger, as one command. They refuse, with an Error whose text names dates in
// `format`: a key that names no item of the current budget, and a planned date that is not one
// of the item's occurrences.

// The refusal of a new date for an occurrence outside the budget's period; null when it lies
// within it.
std::optional<QString> occurrenceDateRefusal(const BudgetRow& budget, Date date,
                                             const DateFormat& format,
                                             const QLocale& locale = QLocale());

// Gives the occurrence the date and amount of `edit`, replacing any earlier change or skip; an
// edit that keeps both puts the occurrence back to the plan. A new date outside the budget's
// period is refused.
void changeOccurrence(Session& session, const QString& itemId, Date planned,
                      const OccurrenceEdit& edit, const DateFormat& format,
                      const QLocale& locale = QLocale());
// The occurrence posts nothing.
void skipOccurrence(Session& session, const QString& itemId, Date planned, const DateFormat& format,
                    const QLocale& locale = QLocale());
// The occurrence posts as planned again; one that was not changed stays as it is.
void restoreOccurrence(Session& session, const QString& itemId, Date planned,
                       const DateFormat& format, const QLocale& locale = QLocale());

// The changed occurrences of one item in planned order, or of one budget's items, item by item
// (in key order).
std::vector<OccurrenceChange> itemChanges(Session& session, const QString& itemId);
std::vector<OccurrenceChange> budgetChanges(Session& session, const QString& fileId);

// The occurrence of an item that a ledger entry of that date and (signed) amount was posted
// from: the changed one planned for `changedPlanned` when the entry is known to be a changed
// occurrence's, else an unchanged one before a changed one that looks the same; null when there
// is none.
std::optional<ItemOccurrence> occurrenceOfEntry(Session& session, const QString& itemId, Date date,
                                                double ledgerAmount,
                                                std::optional<Date> changedPlanned = {});

// A changed occurrence as the ledger shows it: the entry it posted and what was planned.
struct ChangedEntry {
    QString itemId;
    Date date;
    double ledgerAmount; // signed, as the entry holds it
    Date planned;
    double plannedLedgerAmount;
};
// The entries of a budget's changed (and not skipped) occurrences.
std::vector<ChangedEntry> changedEntries(Session& session, const QString& fileId);

} // namespace fenmoor
