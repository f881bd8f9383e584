#pragma once

#include "engine/OccurrenceCommands.h"
#include "store/DateFormat.h"
#include "store/Rows.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace fenmoor {

namespace ui {
class DateBox;
class MoneyBox;
} // namespace ui

// Changes one occurrence of an item, that occurrence only: the day it falls on and its amount.
// It shows what was planned; OK refuses a date that is not one, or a day other than the plan's
// outside the budget's period, and keeps the dialog open. It stores nothing: the caller stores
// `edit()` or not.
class OccurrenceDialog : public QDialog {
    Q_OBJECT
public:
    // `item` is the occurrence's item, `occurrence` the occurrence as it is posted now, `budget`
    // the open budget; dates are shown in `format`.
    OccurrenceDialog(const ItemRow& item, const ItemOccurrence& occurrence, const BudgetRow& budget,
                     const DateFormat& format, QWidget* parent = nullptr);

    // The entries as a change: a date or an amount only where it differs from the plan's.
    // Only meaningful after the dialog ended with OK.
    OccurrenceEdit edit() const;

    void accept() override;

private:
    BudgetRow budget_;
    DateFormat format_;
    Date planDate_; // the planned day moved off a weekend
    Money planAmount_;
    QLabel* lblPlanned_;
    ui::DateBox* edtDate_;
    ui::MoneyBox* edtAmount_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
};

} // namespace fenmoor
