#include "engine/Posting.h"

#include "engine/Schedule.h"
#include "store/ItemTable.h"
#include "store/LedgerTable.h"

namespace fenmoor {

void postIncomeItem(Session& session, QStringView itemId) {
    postItem(session, ItemKind::Income, itemId);
}

void postExpenseItem(Session& session, QStringView itemId) {
    postItem(session, ItemKind::Expense, itemId);
}

void postItem(Session& session, ItemKind kind, QStringView itemId) {
    const QString fileId = session.currentBudgetId();
    if (fileId.isEmpty())
        return;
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
    entry.amount = kind == ItemKind::Income ? item->amount : -item->amount;
    double total = 0;
    for (Date date = item->begin; date <= item->end;) {
        total += item->amount;
        entry.id = session.newRecordId();
        entry.date = date;
        ledger.insert(entry);
        if (item->interval == interval::kOnce)
            break;
        date = nextIntervalDate(date, item->interval);
    }
    if (item->begin <= item->end)
        session.ledgerChanged(fileId, item->begin);
    items.setTotal(item->id, total);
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
    for (double total : ItemTable(session.db(), kind).totals(session.currentBudgetId()))
        sum += Money::fromDouble(total);
    return sum;
}

} // namespace fenmoor
