#pragma once

#include "engine/Checks.h"
#include "store/Money.h"
#include "store/Rows.h"

#include <QString>
#include <optional>

namespace fenmoor::cli {

// Turns command-line values into what the dialogs' checks read.

// A "YYYY-MM-DD" date, or the date parser's message for anything else.
DateEntry dateEntry(const QString& text);
// Refuses with the check's message when a check failed.
void refuse(const std::optional<CheckFailure>& failure);
// An amount as plain decimal text; anything else is refused.
Money amountOf(const QString& text);
// Names are limited to what the dialogs' boxes hold.
void checkNameLength(const QString& name);

// An item's weekend rule as the command line names it: keep, before or after.
QString weekendWord(WeekendRule rule);
// The rule of a word; anything else is bad usage.
WeekendRule weekendRuleOf(const QString& word);

} // namespace fenmoor::cli
