#pragma once

#include "engine/Session.h"
#include "store/Money.h"

namespace fenmoor {

// The values of a budget that its properties dialog edits, already checked.
struct BudgetFields {
    QString description;
    Date begin;
    Date end;
    Money balance;
    // The balance to keep at least; null for none.
    std::optional<Money> keepAtLeast = std::nullopt;
};

// The values a budget's properties dialog shows for a stored budget.
BudgetFields budgetFieldsOf(const BudgetRow& row);
// A stored budget's keep-at-least amount; null when it has none.
std::optional<Money> keepAtLeastOf(const BudgetRow& row);

// A new budget's presets: today moved back 12 calendar months, today moved on 60 calendar months,
// a balance of 0, no name.
BudgetFields newBudgetPresets(const Clock& clock);

// A budget's row as stored now; an Error naming the key when no budget has it.
BudgetRow storedBudget(Session& session, const QString& fileId);

// Each command commits as a whole or not at all.

// Stores a new budget under a new key and returns the key. The current budget stays current and
// no ledger is touched: the new budget gets its entries when it is opened.
QString storeNewBudget(Session& session, const BudgetFields& fields);
// Stores a new budget under a new key and makes it current, with its beginning-balance entry.
QString createBudget(Session& session, const BudgetFields& fields);
// Stores a budget's changed values, then rebuilds the current budget's ledger.
void editBudget(Session& session, const QString& fileId, const BudgetFields& fields);
// Removes a budget with its items, their changed occurrences and its ledger entries, and nothing
// of any other budget.
void deleteBudget(Session& session, const QString& fileId);
// Stores a new password (already checked): its hash, or empty to remove protection.
void setBudgetPassword(Session& session, const QString& fileId, const QString& newPassword);
// After `typed` has opened a protected budget: a password an older store keeps as plain text is
// replaced by its hash. Nothing happens for a hash or a password that does not match.
void hashPlainPassword(Session& session, const QString& fileId, const QString& typed);

} // namespace fenmoor
