#pragma once

#include "items/ItemDialog.h"

namespace fenmoor {

// The dialog of an income item; its intervals include "28 Days".
class TfrmIncome : public ItemDialog {
    Q_OBJECT
public:
    TfrmIncome(const ItemFields& values, const BudgetRow& budget, const DateFormat& format,
               QWidget* parent = nullptr);
};

} // namespace fenmoor
