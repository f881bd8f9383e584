#pragma once

#include "engine/BudgetCommands.h"
#include "store/DateFormat.h"

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace fenmoor {

namespace ui {
class DateBox;
class MoneyBox;
} // namespace ui

// Edits the values of one budget a user can see: name, begin and end dates, beginning balance,
// and the balance to keep at least (an empty box: none). It checks the entries on OK and stores
// nothing: the caller stores `fields()` or not.
class BudgetPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    BudgetPropertiesDialog(const BudgetFields& values, const DateFormat& format,
                           QWidget* parent = nullptr);

    // The entries as accepted; only meaningful after the dialog ended with OK.
    BudgetFields fields() const;

    // Save As asks, below the values, whether the items are continued into the new period.
    void offerToContinueItems(bool checked);
    bool continueItems() const;

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* edtFileDescription_;
    ui::DateBox* edtBegin_;
    ui::DateBox* edtEnd_;
    ui::MoneyBox* edtBalance_;
    ui::MoneyBox* edtKeepAtLeast_;
    QPushButton* btnOk_;
    QPushButton* btnCancel_;
    QGridLayout* grid_;
    QCheckBox* chkContinue_ = nullptr;
};

} // namespace fenmoor
