#pragma once

#include "engine/Session.h"
#include "store/Money.h"

#include <optional>

namespace fenmoor {

inline const QString kBeginningBalanceName = QStringLiteral("Beginning Balance");

// Makes the current budget's ledger consistent: replaces its beginning-balance entry (a new key
// starting with "1", dated FileBegin, amounting to FileBalance) and writes the running balance of
// every entry in ledger order. Returns the ending balance rounded to four decimals; null, with
// nothing changed, when no budget is current.
//
// Only the balances from the earliest entry a command changed onwards are rewritten; the running
// sum resumes from the balance stored just before it, so the result is exactly that of a full
// pass. A budget this session has not yet rebuilt gets a full pass.
std::optional<Money> rebuildBudget(Session& session);

} // namespace fenmoor
