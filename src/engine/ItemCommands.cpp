/*
 * Writes an item's fields to its table and brings the ledger into step with them. The item's row
 * is stored before postItem, which is handed just the kind and the key. rebuildBudget comes after
 * the entries have changed, since it sums what the ledger then holds. An Error thrown on the way
 * leaves before commit() is reached.
 */
#include "engine/ItemCommands.h"

#include "engine/Ledger.h"
#include "engine/Occurrences.h"
#include "engine/Posting.h"
#include "store/ItemTable.h"
#include "store/OccurrenceTable.h"

#include <QCoreApplication>

namespace fenmoor {
namespace {

// Leaves kind, id and fileId alone, so an edited item keeps its key and its budget.
void fill(ItemRow& row, const ItemFields& fields) {
    row.name = fields.name;
    row.begin = fields.begin;
    row.end = fields.end;
    row.interval = fields.interval;
    row.amount = fields.amount.toDouble();
    row.weekend = fields.weekend;
}

} // namespace

QString addItem(Session& session, ItemKind kind, const ItemFields& fields) {
    if (session.currentBudgetId().isEmpty())
        throw Error(QCoreApplication::translate("ItemCommands", "No budget is open."));
    Command command(session);
    ItemRow row;
    row.kind = kind;
    row.id = session.newRecordId();
    row.fileId = session.currentBudgetId();
    fill(row, fields);
    ItemTable(session.db(), kind).insert(row);
    postItem(session, kind, row.id);
    rebuildBudget(session);
    command.commit();
    return row.id;
}

int editItem(Session& session, ItemKind kind, const QString& itemId, const ItemFields& fields) {
    Command command(session);
    ItemTable items(session.db(), kind);
    std::optional<ItemRow> row = items.find(itemId);
    if (!row)
        throw Error(
            (kind == ItemKind::Income
                 ? QCoreApplication::translate("ItemCommands", "No income item has the key %1.")
                 : QCoreApplication::translate("ItemCommands", "No expense item has the key %1."))
                .arg(itemId));
    // Old entries go before the item is posted again; otherwise it would stand in the ledger
    // twice.
    deleteItemEntries(session, itemId);
    fill(*row, fields);
    items.update(*row);
    // Needs the new dates and interval in the row, and must precede posting: if the end moves from
    // 31 March to 28 February, a change planned for 15 March goes.
    const int dropped = dropStrayChanges(session, *row);
    postItem(session, kind, itemId);
    rebuildBudget(session);
    command.commit();
    return dropped;
}

void deleteItem(Session& session, ItemKind kind, const QString& itemId) {
    Command command(session);
    ItemTable(session.db(), kind).remove(itemId);
    OccurrenceTable(session.db()).removeForItem(itemId);
    deleteItemEntries(session, itemId);
    rebuildBudget(session);
    command.commit();
}

QString droppedChangesMessage(int dropped) {
    if (dropped <= 0)
        return {};
    return QCoreApplication::translate(
        "ItemCommands",
        "%n changed occurrence(s) were dropped: their planned date(s) are no longer on the item's "
        "schedule.",
        nullptr, dropped);
}

} // namespace fenmoor
