#pragma once

#include "engine/Session.h"
#include "store/Rows.h"

#include <optional>
#include <vector>

namespace fenmoor {

// One occurrence of an item as it is posted: where its schedule puts it, where it falls, and
// what it amounts to, with the item's weekend rule and its change, if any, applied.
struct ItemOccurrence {
    Date planned;   // the date the schedule gives, before any weekend move
    Date scheduled; // the day the plan puts it on: the planned date moved off a weekend
    Date date;      // the day it falls on: the scheduled day, or the changed one
    double amount;  // positive for expenses too, as the item's amount
    bool changed;   // its date or amount is a change's, not the plan's
    bool skipped;   // it posts nothing
};

// The occurrences of an item of `budget` in planned order, none moved off a weekend out of the
// budget's period. `changes` are the item's, in planned order; one whose planned date is not an
// occurrence of the item is not applied.
std::vector<ItemOccurrence> itemOccurrences(const ItemRow& item,
                                            const std::vector<OccurrenceChange>& changes,
                                            const BudgetRow& budget);

// The item of either kind with this key; null when there is none.
std::optional<ItemRow> findItem(Session& session, QStringView itemId);

// Removes the changes of an item whose planned dates are no longer occurrences of it, as after its
// dates or interval changed; returns how many were removed.
int dropStrayChanges(Session& session, const ItemRow& item);

} // namespace fenmoor
