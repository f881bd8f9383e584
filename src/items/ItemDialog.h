#pragma once

#include "engine/ItemCommands.h"
#include "store/DateFormat.h"
#include "store/Rows.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace fenmoor {

namespace ui {
class DateBox;
class MoneyBox;
} // namespace ui

// Edits one income or expense item of the open budget: name, begin and end dates, interval, what
// happens to an occurrence on a weekend, and amount. OK runs the entry checks against the budget's
// dates and keeps the dialog open on the first that fails; the dialog stores nothing, the caller
// stores `fields()` or not. The income and expense dialogs are this one with their own names and
// interval lists.
class ItemDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `values`; an interval that is not in the kind's list shows as none chosen. `budget`
    // is the open budget, whose dates bound the item's, shown in `format` in the messages.
    ItemDialog(ItemKind kind, const ItemFields& values, const BudgetRow& budget,
               const DateFormat& format, QWidget* parent = nullptr);

    ItemKind kind() const { return kind_; }

    // The entries as accepted: the name, interval and amount as typed and the dates of the two
    // date boxes. Only meaningful after the dialog ended with OK.
    ItemFields fields() const;

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString chosenInterval() const;

    ItemKind kind_;
    BudgetRow budget_;
    DateFormat format_;
    QLineEdit* edtName_;
    ui::DateBox* edtBegin_;
    ui::DateBox* edtEnd_;
    QComboBox* cboInterval_;
    QComboBox* cboWeekend_;
    ui::MoneyBox* edtAmount_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
};

} // namespace fenmoor
