/*
 * Changes, skips and restores single occurrences of an item, and matches ledger entries back to
 * the occurrences behind them. The three commands first check the key and planned date in
 * occurrenceItem, then hand storeChange either a change to put or null to remove one. The lookups
 * recompute occurrences with itemOccurrences instead of reading a stored link. Items hold positive
 * amounts while the ledger holds signed ones, so both lookups convert through ledgerSign.
 */
#include "engine/OccurrenceCommands.h"

#include "engine/Ledger.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "store/OccurrenceTable.h"

#include <algorithm>
#include <map>

namespace fenmoor {
namespace {

// An expense of 50 stands in the ledger as -50. Multiplying by the same sign again gives back
// exactly 50, so amounts can be compared for equality in either direction.
double ledgerSign(ItemKind kind) {
    return kind == ItemKind::Income ? 1.0 : -1.0;
}

// The item of the current budget an occurrence command is about, once its planned date is known
// to be one of its occurrences.
ItemRow occurrenceItem(Session& session, const QString& itemId, Date planned,
                       const DateFormat& format, const QLocale& locale) {
    // findItem looks through both kinds regardless of budget, so the fileId test is what keeps out
    // items of other budgets, whose ledgers rebuildBudget would not touch.
    std::optional<ItemRow> item = findItem(session, itemId);
    if (!item || item->fileId != session.currentBudgetId())
        throw Error(QStringLiteral("No item of the open budget has the key %1.").arg(itemId));
    // The search is on dates before any weekend move, and it relies on plannedDates giving them in
    // ascending order.
    if (!std::ranges::binary_search(plannedDates(item->begin, item->end, item->interval), planned))
        throw Error(QStringLiteral("%1 is not a planned occurrence of %2.")
                        .arg(format.format(planned, locale), item->name));
    return *item;
}

// Stores or removes one change and posts its item again, as one command.
void storeChange(Session& session, const ItemRow& item, Date planned,
                 const std::optional<OccurrenceChange>& change) {
    // The change is written before the item is posted again, so that posting can take it into
    // account. All of the item's entries are replaced, not just the one concerned.
    Command command(session);
    OccurrenceTable table(session.db());
    if (change)
        table.put(*change);
    else
        table.remove(item.id, planned);
    deleteItemEntries(session, item.id);
    postItem(session, item.kind, item.id);
    rebuildBudget(session);
    command.commit();
}

} // namespace

std::optional<QString> occurrenceDateRefusal(const BudgetRow& budget, Date date,
                                             const DateFormat& format, const QLocale& locale) {
    if (date >= budget.begin && date <= budget.end)
        return std::nullopt;
    return QStringLiteral("The new date must lie within the budget's period, from %1 to %2.")
        .arg(format.format(budget.begin, locale), format.format(budget.end, locale));
}

void changeOccurrence(Session& session, const QString& itemId, Date planned,
                      const OccurrenceEdit& edit, const DateFormat& format, const QLocale& locale) {
    const ItemRow item = occurrenceItem(session, itemId, planned, format, locale);
    if (edit.date) {
        const std::optional<BudgetRow> budget = session.currentBudget();
        if (budget) {
            if (std::optional<QString> refusal =
                    occurrenceDateRefusal(*budget, *edit.date, format, locale))
                throw Error(*refusal);
        }
    }
    std::optional<OccurrenceChange> change;
    // With neither a date nor an amount, change stays null and storeChange removes the stored one,
    // which puts the occurrence back to the plan.
    if (edit.date || edit.amount) {
        // A part that was not edited is stored as null, not as today's planned value. After an
        // edit of the amount alone, the day still follows the item's weekend rule if that is
        // changed later.
        change = OccurrenceChange{item.id, item.fileId, planned, edit.date, std::nullopt, false};
        if (edit.amount)
            change->amount = edit.amount->toDouble();
    }
    storeChange(session, item, planned, change);
}

void skipOccurrence(Session& session, const QString& itemId, Date planned, const DateFormat& format,
                    const QLocale& locale) {
    const ItemRow item = occurrenceItem(session, itemId, planned, format, locale);
    // A skip carries no date or amount of its own, so a later restore returns to the plan and not
    // to an earlier edit.
    storeChange(session, item, planned,
                OccurrenceChange{item.id, item.fileId, planned, std::nullopt, std::nullopt, true});
}

void restoreOccurrence(Session& session, const QString& itemId, Date planned,
                       const DateFormat& format, const QLocale& locale) {
    const ItemRow item = occurrenceItem(session, itemId, planned, format, locale);
    storeChange(session, item, planned, std::nullopt);
}

std::vector<OccurrenceChange> itemChanges(Session& session, const QString& itemId) {
    return OccurrenceTable(session.db()).forItem(itemId);
}

std::vector<OccurrenceChange> budgetChanges(Session& session, const QString& fileId) {
    return OccurrenceTable(session.db()).forBudget(fileId);
}

std::optional<ItemOccurrence> occurrenceOfEntry(Session& session, const QString& itemId, Date date,
                                                double ledgerAmount,
                                                std::optional<Date> changedPlanned) {
    const std::optional<ItemRow> item = findItem(session, itemId);
    const std::optional<BudgetRow> budget = session.currentBudget();
    if (!item || !budget)
        return std::nullopt;
    // Brings the entry's amount to the item's side: -50 for an expense becomes 50, as the
    // occurrences hold it.
    const double amount = ledgerSign(item->kind) * ledgerAmount;
    std::optional<ItemOccurrence> found;
    for (const ItemOccurrence& occurrence :
         itemOccurrences(*item, itemChanges(session, itemId), *budget)) {
        // A known planned date decides by itself, without comparing day or amount.
        if (changedPlanned && occurrence.planned == *changedPlanned)
            return occurrence;
        // A skipped occurrence posted nothing, so no entry can come from it.
        if (occurrence.skipped || occurrence.date != date || occurrence.amount != amount)
            continue;
        // An unchanged match ends the search only when no planned date was given; with one, the
        // occurrence it names may still follow.
        if (!occurrence.changed && !changedPlanned)
            return occurrence;
        // Keeps the first match in planned order as a fallback, for when nothing better turns up.
        if (!found)
            found = occurrence;
    }
    return found;
}

std::vector<ChangedEntry> changedEntries(Session& session, const QString& fileId) {
    std::vector<ChangedEntry> entries;
    const std::optional<BudgetRow> budget = BudgetTable(session.db()).find(fileId);
    if (!budget)
        return entries;
    // The changes come item by item, so each item is read and stepped through once.
    std::map<QString, std::vector<OccurrenceChange>> byItem;
    // Appending keeps each item's changes in the order they were read, which must be planned order
    // for itemOccurrences.
    for (OccurrenceChange& change : budgetChanges(session, fileId))
        byItem[change.itemId].push_back(std::move(change));
    for (const auto& [itemId, changes] : byItem) {
        const std::optional<ItemRow> item = findItem(session, itemId);
        if (!item)
            continue;
        // For an expense of 50 changed to 60, the entry reports -60 as its amount and -50 as the
        // planned one.
        const double sign = ledgerSign(item->kind);
        for (const ItemOccurrence& occurrence : itemOccurrences(*item, changes, *budget)) {
            if (occurrence.changed && !occurrence.skipped)
                entries.push_back({itemId, occurrence.date, sign * occurrence.amount,
                                   occurrence.planned, sign * item->amount});
        }
    }
    return entries;
}

} // namespace fenmoor
