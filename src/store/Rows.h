#pragma once

#include "store/Date.h"
#include "store/ItemKind.h"

#include <QString>
#include <optional>

namespace fenmoor {

// Names of budgets and items hold at most this many characters.
inline constexpr int kMaxNameLength = 35;

// A budget: one row of the File table.
struct BudgetRow {
    QString id;
    QString description;
    Date begin;
    Date end;
    QString password; // a password hash, an old plain-text password, or empty
    double balance = 0;
    // The balance the user wants to keep at least; null when none is set.
    std::optional<double> keepAtLeast = std::nullopt;
};

// An income or expense item: one row of the Income or Expense table. Amount and total are
// positive for both kinds; the sign is applied only in the ledger.
struct ItemRow {
    ItemKind kind = ItemKind::Income;
    QString id;
    QString fileId;
    QString name;
    Date begin;
    Date end;
    QString interval;
    double amount = 0;
    double total = 0;
};

// A ledger entry: one row of the Budget table.
struct LedgerEntry {
    QString id;
    QString fileId;
    QString originId; // the item's key, or the budget's own key for the beginning balance
    Date date;
    QString name;
    double amount = 0;
    std::optional<double> total; // empty until the ledger is rebuilt
};

} // namespace fenmoor
