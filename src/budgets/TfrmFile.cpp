/*
 * A dialog that ignores the values and format it is given, creates no widgets, returns
 * value-initialized fields and leaves accepting and keys to QDialog.
 */
#include "budgets/TfrmFile.h"

namespace fenmoor {

TfrmFile::TfrmFile(const BudgetFields&, const DateFormat&, QWidget* parent)
    : QDialog(parent), edtFileDescription_(nullptr), edtBegin_(nullptr), edtEnd_(nullptr),
      edtBalance_(nullptr), btnOk_(nullptr), btnCancel_(nullptr) {}

BudgetFields TfrmFile::fields() const {
    return {};
}
void TfrmFile::accept() {
    QDialog::accept();
}
void TfrmFile::keyPressEvent(QKeyEvent* event) {
    QDialog::keyPressEvent(event);
}

} // namespace fenmoor
