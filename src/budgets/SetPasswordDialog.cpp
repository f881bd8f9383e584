/*
 * Changes a budget's password through the document, working from the stored password read when the
 * dialog opens. The constructor enables the old password's entry only if there is one to give. OK
 * leads to accept(), which has checkPasswordChange() judge the three entries and stores the new
 * password only when they are accepted. The result code says whether storing failed, not whether a
 * change took place.
 */
#include "budgets/SetPasswordDialog.h"

#include "budgets/PasswordButtons.h"
#include "document/BudgetDocument.h"
#include "engine/BudgetCommands.h"
#include "engine/Password.h"
#include "ui/FormLayout.h"
#include "ui/Help.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace fenmoor {
namespace {

constexpr int kHelpTopic = 10;

// Makes one masked entry for the three password fields, so that they share length limit, font and
// width. It has no parent yet; adding it to the dialog's layout gives it one.
QLineEdit* passwordEntry(const QString& name, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(kMaxNewPasswordLength);
    edit->setEchoMode(QLineEdit::Password);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    const QChar mask(
        edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
    // Measured after the font turned bold, with room for two mask characters more than the longest
    // new password.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(mask) *
                          (kMaxNewPasswordLength + 2));
    edit->setToolTip(hint);
    edit->setStatusTip(hint);
    return edit;
}

} // namespace

SetPasswordDialog::SetPasswordDialog(BudgetDocument& document, const QString& fileId,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      document_(document), fileId_(fileId),
      currentPasswordEdit_(
          passwordEntry(QStringLiteral("CurrentPasswordEdit"), tr("Type Password"))),
      passwordEdit_(passwordEntry(QStringLiteral("PasswordEdit"), tr("Type Password"))),
      confirmEdit_(passwordEntry(QStringLiteral("ConfirmEdit"), tr("Retype Password"))),
      okBtn_(new QPushButton(tr("&OK"))), cancelBtn_(new QPushButton(tr("&Cancel"))) {
    setObjectName(QStringLiteral("TfrmSetPassword"));
    setWindowTitle(tr("Set Password"));
    // Read once here and used for both the enabling below and the check in accept(), so the two
    // agree on whether an old password is needed.
    storedPassword_ = document.storedBudget(fileId).password;

    auto* grid = new QGridLayout;
    currentPasswordLabel_ = ui::addFormRow(*grid, 0, tr("O&ld Password"), currentPasswordEdit_, {});
    ui::addFormRow(*grid, 1, tr("&New Password"), passwordEdit_, {});
    ui::addFormRow(*grid, 2, tr("Con&firm"), confirmEdit_, {});
    ui::setFormLayout(*this, grid, passwordButtons(okBtn_, cancelBtn_));

    // Tab skips a disabled entry, so this order also serves a budget without a password.
    setTabOrder(currentPasswordEdit_, passwordEdit_);
    setTabOrder(passwordEdit_, confirmEdit_);
    setTabOrder(confirmEdit_, okBtn_);
    setTabOrder(okBtn_, cancelBtn_);
    connect(okBtn_, &QPushButton::clicked, this, &SetPasswordDialog::accept);
    connect(cancelBtn_, &QPushButton::clicked, this, &SetPasswordDialog::reject);

    // Without a password there is no old one to give.
    const bool guarded = isProtected(storedPassword_);
    // Enabling comes before the focus is set, because a disabled widget can't take the keyboard
    // focus.
    currentPasswordLabel_->setEnabled(guarded);
    currentPasswordEdit_->setEnabled(guarded);
    (guarded ? currentPasswordEdit_ : passwordEdit_)->setFocus();
}

void SetPasswordDialog::accept() {
    // A disabled old password entry is still read and passes on its empty text.
    switch (checkPasswordChange(storedPassword_, currentPasswordEdit_->text(),
                                passwordEdit_->text(), confirmEdit_->text())) {
    case PasswordChange::OldPasswordMismatch:
        ui::prompts::error(this, passwordMessage(kOldPasswordMismatch));
        break;
    case PasswordChange::NewPasswordMismatch:
        ui::prompts::error(this, passwordMessage(kNewPasswordMismatch));
        break;
    case PasswordChange::Accepted:
        // The change runs inside showingError(), which reports a failure to the user and returns
        // false. The dialog then ends as rejected, unlike after a refused entry.
        if (!ui::showingError(
                this, [this] { document_.setBudgetPassword(fileId_, passwordEdit_->text()); })) {
            // Nothing was stored.
            reject();
            return;
        }
        // Stored: goes on to the shared QDialog::accept() below.
        break;
    }
    // A refused entry also ends the dialog; the user opens it again to retry.
    QDialog::accept();
}

void SetPasswordDialog::keyPressEvent(QKeyEvent* event) {
    // Help opens on F1 without modifiers; the rest goes to QDialog, which keeps Enter and Escape
    // working.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ui::help::showTopic(kHelpTopic, this);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fenmoor
