/*
 * Copies the current budget's items into a newly stored budget, with their dates unchanged or
 * carried on into the new period. Both ways run through copyBudget, inside one command. The new
 * budget is stored and made current before the items are copied, because postItem works on the
 * session's current budget; the rebuild comes after the last posting. On failure the session goes
 * back to the old budget.
 */
#include "engine/SaveBudgetAs.h"

#include "engine/Ledger.h"
#include "engine/Occurrences.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/ItemTable.h"
#include "store/OccurrenceTable.h"

#include <QCoreApplication>
#include <algorithm>

namespace fenmoor {

// Counts 1 January as day 1. For 1 March 2024 that is day 61, and 366 - 61 leaves 305.
int daysLeftInYear(Date date) {
    const int dayOfYear = date.days() - Date::fromYmd(date.year(), 1, 1).days() + 1;
    return (Date::isLeapYear(date.year()) ? 366 : 365) - dayOfYear;
}

BudgetFields saveAsPresets(const Clock& clock) {
    const Date today = clock.today();
    return {QString(), today, today.addDays(daysLeftInYear(today)), Money()};
}

BudgetFields saveAsPresets(const Clock& clock, const BudgetRow& source) {
    BudgetFields presets = saveAsPresets(clock);
    presets.keepAtLeast = keepAtLeastOf(source);
    return presets;
}

namespace {

// Where a copy of an item begins and ends in the new period; null when it has no occurrence left
// there.
std::optional<ItemRow> continuedItem(ItemRow item, const BudgetRow& from, const BudgetFields& to) {
    // Disabled must be ruled out before the stepping below: its next date is the same date, so the
    // loop would not end.
    if (item.interval == interval::kDisabled || item.begin > item.end)
        return std::nullopt;
    const Date end = item.end >= from.end ? to.end : item.end;
    Date first = item.begin;
    if (item.interval != interval::kOnce) {
        // Steps from the item's own begin so that its rhythm is kept: a weekly item from 3
        // January, continued from 1 February, begins on 7 February.
        while (first < to.begin)
            first = nextIntervalDate(first, item.interval);
    }
    // The first test can only catch a "Once" item, as the loop has moved the others up to the new
    // begin. The last is needed because an item that keeps its own end may end after the new
    // period.
    if (first < to.begin || first > end || first > to.end)
        return std::nullopt;
    item.begin = first;
    item.end = end;
    return item;
}

ContinuedCopy copyBudget(Session& session, const BudgetFields& fields, bool continueItems) {
    const QString oldId = session.currentBudgetId();
    if (oldId.isEmpty())
        throw Error(QCoreApplication::translate("SaveBudgetAs", "No budget is open."));
    Command command(session);
    const BudgetRow source = storedBudget(session, oldId); // the source must still be there

    ContinuedCopy copied;
    copied.budgetId = storeNewBudget(session, fields);
    session.setCurrentBudget(copied.budgetId);
    try {
        OccurrenceTable changes(session.db());
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            ItemTable items(session.db(), kind);
            // In the order of their keys, the order in which they were made.
            std::vector<ItemRow> sources = items.list(oldId);
            std::ranges::sort(sources, {}, &ItemRow::id);
            for (const ItemRow& item : sources) {
                std::optional<ItemRow> copy =
                    continueItems ? continuedItem(item, source, fields) : item;
                // Happens only when continuing; a plain copy takes every item, disabled ones
                // included.
                if (!copy) {
                    ++copied.leftOut;
                    continue;
                }
                ++copied.continued;
                copy->id = session.newRecordId();
                copy->fileId = copied.budgetId;
                copy->total = 0;
                // The row and its changes must be stored before postItem, which looks the item up
                // by its key and reads the changes from their table.
                items.insert(*copy);
                for (OccurrenceChange change : changes.forItem(item.id)) {
                    change.itemId = copy->id;
                    change.fileId = copied.budgetId;
                    changes.put(change);
                }
                // A continued copy keeps only the changes of the occurrences it still has.
                if (continueItems)
                    dropStrayChanges(session, *copy);
                postItem(session, kind, copy->id);
            }
        }
        rebuildBudget(session);
        command.commit();
    } catch (...) {
        // The new budget is rolled back with the command; the session must not point at it.
        session.setCurrentBudget(oldId);
        // The command was declared outside the try block, so it is still open here and rolls back
        // as the exception leaves the function.
        throw;
    }
    return copied;
}

} // namespace

QString saveBudgetAs(Session& session, const BudgetFields& fields) {
    return copyBudget(session, fields, false).budgetId;
}

ContinuedCopy continueBudgetAs(Session& session, const BudgetFields& fields) {
    return copyBudget(session, fields, true);
}

QString continuedCopyMessage(const ContinuedCopy& copy) {
    // Each count is translated on its own, since one translate call picks the plural form for a
    // single number.
    const auto items = [](int count) {
        return QCoreApplication::translate("SaveBudgetAs", "%n item(s)", nullptr, count);
    };
    return QCoreApplication::translate(
               "SaveBudgetAs", "%1 continued into the new period; %2 left out, with no occurrence "
                               "left in it.")
        .arg(items(copy.continued), items(copy.leftOut));
}

} // namespace fenmoor
