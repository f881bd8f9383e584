/*
 * Fixes the kind to Income; ItemDialog supplies all the behaviour, including checks and help.
 */
#include "items/TfrmIncome.h"

namespace fenmoor {

TfrmIncome::TfrmIncome(const ItemFields& values, const BudgetRow& budget, const DateFormat& format,
                       QWidget* parent)
    : ItemDialog(ItemKind::Income, values, budget, format, parent) {}

} // namespace fenmoor
