/*
 * A dialog that takes a session and a file id and creates no widgets; accept() closes it through
 * QDialog without touching the session, and keys go to QDialog.
 */
#include "budgets/TfrmSetPassword.h"

namespace fenmoor {

TfrmSetPassword::TfrmSetPassword(Session& session, const QString& fileId, QWidget* parent)
    : QDialog(parent), session_(session), fileId_(fileId), currentPasswordLabel_(nullptr),
      currentPasswordEdit_(nullptr), passwordEdit_(nullptr), confirmEdit_(nullptr), okBtn_(nullptr),
      cancelBtn_(nullptr) {}

void TfrmSetPassword::accept() {
    QDialog::accept();
}
void TfrmSetPassword::keyPressEvent(QKeyEvent* event) {
    QDialog::keyPressEvent(event);
}

} // namespace fenmoor
