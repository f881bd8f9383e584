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

// Where an item's occurrence goes when its schedule puts it on a Saturday or Sunday. Stored as
// a whole number: 0 (or nothing, in an older store) keeps the day.
enum class WeekendRule { Keep = 0, FridayBefore = 1, MondayAfter = 2 };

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
    WeekendRule weekend = WeekendRule::Keep;
};

// One occurrence of an item changed from its plan: one row of the Occurrence table. The
// occurrence is named by its item and its planned date, the date the item's schedule gives
// before any weekend move. A skipped occurrence posts nothing; otherwise the date or amount it
// holds replaces the plan's (null: as planned).
struct OccurrenceChange {
    QString itemId;
    QString fileId;
    Date planned;
    std::optional<Date> date;
    std::optional<double> amount; // positive for expenses too, as the item's amount
    bool skipped = false;

    friend bool operator==(const OccurrenceChange&, const OccurrenceChange&) = default;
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
