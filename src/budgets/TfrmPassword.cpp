/*
 * A dialog that copies the budget's password but creates no widgets; passes() returns true without
 * showing it, and accept() compares nothing.
 */
#include "budgets/TfrmPassword.h"

namespace fenmoor {

TfrmPassword::TfrmPassword(const BudgetRow& budget, QWidget* parent)
    : QDialog(parent), storedPassword_(budget.password), edtPassword_(nullptr), okBtn_(nullptr),
      cancelBtn_(nullptr) {}

bool TfrmPassword::passes(const BudgetRow&, QWidget*) {
    return true;
}
void TfrmPassword::accept() {
    QDialog::accept();
}

} // namespace fenmoor
