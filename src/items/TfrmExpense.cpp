/*
 * Fixes the kind to Expense; ItemDialog supplies all the behaviour, including checks and help.
 */
#include "items/TfrmExpense.h"

namespace fenmoor {

TfrmExpense::TfrmExpense(const ItemFields& values, const BudgetRow& budget,
                         const DateFormat& format, QWidget* parent)
    : ItemDialog(ItemKind::Expense, values, budget, format, parent) {}

} // namespace fenmoor
