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
// item of the current budget under new keys (dates, amounts, intervals and names unchanged),
// each posted over its own dates, and makes it the current budget with its ledger rebuilt. The
// old budget is left as it was. One command; returns the new budget's key.
QString saveBudgetAs(Session& session, const BudgetFields& fields);

} // namespace fenmoor
