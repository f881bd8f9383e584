#pragma once

#include "items/ItemDialog.h"

namespace fenmoor {

// The dialog of an expense item; its intervals lack "28 Days".
class TfrmExpense : public ItemDialog {
    Q_OBJECT
public:
    TfrmExpense(const ItemFields& values, const BudgetRow& budget, const DateFormat& format,
                QWidget* parent = nullptr);
};

} // namespace fenmoor
