#pragma once

#include "engine/Session.h"
#include "store/Money.h"

namespace fenmoor {

// The values of an item that its dialog edits, already checked.
struct ItemFields {
    QString name;
    Date begin;
    Date end;
    QString interval;
    Money amount;
    WeekendRule weekend = WeekendRule::Keep;
};

// Each command stores the item, removes its old ledger entries, posts it again and rebuilds the
// current budget's ledger, and commits as a whole or not at all.

// Adds an item to the current budget under a new key; returns the key.
QString addItem(Session& session, ItemKind kind, const ItemFields& fields);
// Keeps the item's changed occurrences whose planned dates are still occurrences of it and drops
// the others; returns how many were dropped.
int editItem(Session& session, ItemKind kind, const QString& itemId, const ItemFields& fields);
// Removes the item with its ledger entries and its changed occurrences.
void deleteItem(Session& session, ItemKind kind, const QString& itemId);

// What an item edit that dropped changed occurrences says; empty when it dropped none.
QString droppedChangesMessage(int dropped);

} // namespace fenmoor
