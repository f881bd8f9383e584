/*
 * Turns budget items into dated ledger entries and sums the totals stored with them. Posting only
 * inserts, so a second posting must follow deleteItemEntries, as repostWeekendItems does, or the
 * entries would double. Posting and deleting both tell the session the earliest date they touched
 * in a budget, which is where its next partial rebuild starts.
 */
#include "engine/Posting.h"

#include "engine/Occurrences.h"
#include "engine/Schedule.h"
#include "store/ItemTable.h"
#include "store/LedgerTable.h"
#include "store/OccurrenceTable.h"

namespace fenmoor {

void postItem(Session& session, ItemKind kind, QStringView itemId) {
    const std::optional<BudgetRow> budget = session.currentBudget();
    if (!budget)
        return;
    const QString& fileId = budget->id;
    ItemTable items(session.db(), kind);
    const std::optional<ItemRow> item = items.find(itemId);
    if (!item)
        return;
    if (item->interval == interval::kDisabled) {
        deleteItemEntries(session, item->id);
        items.setTotal(item->id, 0.0);
        return;
    }

    LedgerTable ledger(session.db());
    LedgerEntry entry;
    entry.fileId = fileId;
    entry.originId = item->id;
    entry.name = item->name;
    // The ledger is signed but the item's total is not: an expense of 50 is entered as -50 and
    // adds 50 to the total.
    const double sign = kind == ItemKind::Income ? 1.0 : -1.0;
    double total = 0;
    std::optional<Date> earliest;
    for (const ItemOccurrence& occurrence :
         itemOccurrences(*item, OccurrenceTable(session.db()).forItem(item->id), *budget)) {
        if (occurrence.skipped)
            continue;
        total += occurrence.amount;
        entry.id = session.newRecordId();
        entry.date = occurrence.date;
        entry.amount = sign * occurrence.amount;
        ledger.insert(entry);
        // Taken as a minimum because a weekend rule or a change can put a later occurrence on an
        // earlier day.
        if (!earliest || occurrence.date < *earliest)
            earliest = occurrence.date;
    }
    // With no entry inserted there is no date to report, but the total below is still stored, as
    // 0.
    if (earliest)
        session.ledgerChanged(fileId, *earliest);
    items.setTotal(item->id, total);
}

void repostWeekendItems(Session& session, const std::set<QString>& alreadyPosted) {
    const QString fileId = session.currentBudgetId();
    if (fileId.isEmpty())
        return;
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (const ItemRow& item : ItemTable(session.db(), kind).list(fileId)) {
            if (item.weekend == WeekendRule::Keep || alreadyPosted.contains(item.id))
                continue;
            deleteItemEntries(session, item.id);
            postItem(session, kind, item.id);
        }
    }
}

void deleteItemEntries(Session& session, QStringView itemId) {
    const std::map<QString, Date> removed = LedgerTable(session.db()).removeByOrigin(itemId);
    for (const auto& [fileId, from] : removed)
        session.ledgerChanged(fileId, from);
}

Money sumItemTotals(Session& session, ItemKind kind) {
    Money sum;
    if (session.currentBudgetId().isEmpty())
        return sum;
    // Each total is made fixed point before it is added, so binary rounding does not build up over
    // many items.
    for (double total : ItemTable(session.db(), kind).totals(session.currentBudgetId()))
        sum += Money::fromDouble(total);
    return sum;
}

} // namespace fenmoor
