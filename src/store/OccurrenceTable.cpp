/*
 * Reads and writes the stored changes to single occurrences, each SQL statement taken from the
 * connection's statement cache. The reads select the same six columns in the same order, because
 * readChange() picks them by position. A row is keyed by item and planned date; writing replaces
 * the row with that key, while the bulk removals go by item or by budget alone.
 */
#include "store/OccurrenceTable.h"

namespace fenmoor {
namespace {

OccurrenceChange readChange(const sqlite::Statement& q) {
    OccurrenceChange change;
    change.itemId = q.text(0);
    change.fileId = q.text(1);
    change.planned = Date::fromDays(static_cast<int>(q.integer(2)));
    if (!q.isNull(3))
        change.date = Date::fromDays(static_cast<int>(q.integer(3)));
    // NULL stays null here, so "as planned" is kept apart from an amount changed to 0.
    change.amount = q.optionalReal(4);
    change.skipped = q.integer(5) != 0;
    return change;
}

} // namespace

std::vector<OccurrenceChange> OccurrenceTable::forItem(QStringView itemId) {
    return db_
        .cached("SELECT ItemID, FileID, OccurrencePlanned, OccurrenceDate, OccurrenceAmount, "
                "OccurrenceSkipped FROM Occurrence WHERE ItemID = ?1 ORDER BY OccurrencePlanned")
        .bind(1, itemId)
        .allRows(readChange);
}

std::vector<OccurrenceChange> OccurrenceTable::forBudget(QStringView fileId) {
    return db_
        .cached("SELECT ItemID, FileID, OccurrencePlanned, OccurrenceDate, OccurrenceAmount, "
                "OccurrenceSkipped FROM Occurrence WHERE FileID = ?1 "
                "ORDER BY ItemID, OccurrencePlanned")
        .bind(1, fileId)
        .allRows(readChange);
}

std::optional<OccurrenceChange> OccurrenceTable::find(QStringView itemId, Date planned) {
    return db_
        .cached("SELECT ItemID, FileID, OccurrencePlanned, OccurrenceDate, OccurrenceAmount, "
                "OccurrenceSkipped FROM Occurrence WHERE ItemID = ?1 AND OccurrencePlanned = ?2")
        .bindAll(itemId, planned.days())
        .firstRow(readChange);
}

void OccurrenceTable::put(const OccurrenceChange& change) {
    // The primary key is the item and the planned date, so the insert would fail while an older
    // row for the same occurrence remained.
    remove(change.itemId, change.planned);
    auto& q = db_.cached("INSERT INTO Occurrence (ItemID, FileID, OccurrencePlanned, "
                         "OccurrenceDate, OccurrenceAmount, OccurrenceSkipped) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    q.bindAll(change.itemId, change.fileId, change.planned.days());
    if (change.date)
        q.bind(4, change.date->days());
    else
        q.bindNull(4);
    // An absent amount, like an absent date above, must be stored as NULL, which readChange()
    // gives back as "as planned".
    if (change.amount)
        q.bind(5, *change.amount);
    else
        q.bindNull(5);
    q.bind(6, change.skipped ? 1 : 0);
    q.run();
}

void OccurrenceTable::remove(QStringView itemId, Date planned) {
    db_.cached("DELETE FROM Occurrence WHERE ItemID = ?1 AND OccurrencePlanned = ?2")
        .bindAll(itemId, planned.days())
        .run();
}

void OccurrenceTable::removeForItem(QStringView itemId) {
    db_.cached("DELETE FROM Occurrence WHERE ItemID = ?1").bind(1, itemId).run();
}

// Matches the budget key stored on each change itself, so it does not depend on the item rows
// still being there.
void OccurrenceTable::removeForBudget(QStringView fileId) {
    db_.cached("DELETE FROM Occurrence WHERE FileID = ?1").bind(1, fileId).run();
}

} // namespace fenmoor
