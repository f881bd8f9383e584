#pragma once

#include "engine/BudgetCommands.h"

namespace fenmoor {

// The days from `date` to the last day of its year: 0 on 31 December, 364 on 1 January of a
// common year.
int daysLeftInYear(Date date);

// What the properties dialog shows for the copy: no name, from today to the end of this year,
// a balance of 0.
BudgetFields saveAsPresets(const Clock& clock);
// The same for a copy of `source`, which keeps the source's keep-at-least amount.
BudgetFields saveAsPresets(const Clock& clock, const BudgetRow& source);

// Makes a new budget of `fields`, without a password, holding a copy of every income and expense
// item of the current budget under new keys (dates, amounts, intervals and names unchanged) with
// its changed occurrences, each posted over its own dates, and makes it the current budget with
// its ledger rebuilt. The old budget is left as it was. One command; returns the new budget's key.
QString saveBudgetAs(Session& session, const BudgetFields& fields);

// A copy whose items were continued into its period: its key, and how many items were copied and
// how many left out.
struct ContinuedCopy {
    QString budgetId;
    int continued = 0;
    int leftOut = 0;
};

// Save As that carries the items on into the new budget's period instead of copying their dates:
// each copy begins at its item's first planned occurrence on or after the new begin (stepping the
// item's own schedule, past its old end when need be), and ends at the new end when the item ran
// to the old budget's end or later, else at its own end. An item with no occurrence left in the
// new period (a "Disabled" one among them) is left out. The changed occurrences of a copied item
// from its new begin on come along. Otherwise as saveBudgetAs.
ContinuedCopy continueBudgetAs(Session& session, const BudgetFields& fields);

// What the window and the command line say after a continued copy.
QString continuedCopyMessage(const ContinuedCopy& copy);

} // namespace fenmoor
