#pragma once

#include <QString>
#include <optional>

namespace fenmoor {

// Income and expense items are twins that differ in their table, their field names and the sign
// of their ledger entries.
enum class ItemKind { Income, Expense };

// "income" or "expense": the kind's word on the command line and in messages' field names.
QString kindWord(ItemKind kind);
std::optional<ItemKind> kindFromWord(QStringView word);
// "Income" or "Expense": the prefix of the kind's table and field names.
QString kindTitle(ItemKind kind);
// "Income" or "Expense" as the user reads it, in the user's language.
QString kindCaption(ItemKind kind);

} // namespace fenmoor
