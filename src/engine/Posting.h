#pragma once

#include "engine/Session.h"
#include "store/Money.h"

#include <set>

namespace fenmoor {

// Expands one item of the current budget into its ledger entries, one per occurrence from its
// begin date to its end date (inclusive), each on the day its weekend rule or its change puts it
// and for its changed amount, none for a skipped one, and stores the item's total: the sum of
// what its entries hold. Does not remove earlier
// entries of the item (callers call DeleteItemEntries first) and leaves the running balances to
// the command's RebuildBudget. A "Disabled" item loses its entries and gets a total of 0. A key
// that names no item changes nothing.
void postItem(Session& session, ItemKind kind, QStringView itemId);

// Posts again the items of the current budget that move occurrences off weekends, but for those
// in `alreadyPosted`: the days of their occurrences depend on the budget's period, which a
// command changed.
void repostWeekendItems(Session& session, const std::set<QString>& alreadyPosted = {});

// Removes every ledger entry made from one item. The running balances are brought up to date by
// the RebuildBudget that ends every command.
void deleteItemEntries(Session& session, QStringView itemId);

// The sum of the stored item totals of the current budget, added in four-decimal fixed point;
// 0 when no budget is current or it has no items.
Money sumItemTotals(Session& session, ItemKind kind);

} // namespace fenmoor
