/*
 * Guards a budget behind a one-time prompt. Callers use passes(), which skips the dialog for an
 * unprotected budget and otherwise runs it modally on the stack. The dialog compares the typed
 * text with the password copied from the budget row at construction, and its result code carries
 * the answer back to passes(). Only after a match is the typed text handed to the document for
 * hashing.
 */
#include "budgets/PasswordDialog.h"

#include "budgets/PasswordButtons.h"
#include "document/BudgetDocument.h"
#include "engine/Password.h"
#include "ui/Prompts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace fenmoor {

// The prompt accepts passwords of this many characters; older stores may hold such long ones.
namespace {
constexpr int kMaxPromptLength = 20;
} // namespace

PasswordDialog::PasswordDialog(const BudgetRow& budget, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      storedPassword_(budget.password), edtPassword_(new QLineEdit),
      okBtn_(new QPushButton(tr("&OK"))), cancelBtn_(new QPushButton(tr("&Cancel"))) {
    setObjectName(QStringLiteral("TfrmPassword"));
    setWindowTitle(tr("Password"));

    edtPassword_->setObjectName(QStringLiteral("edtPassword"));
    edtPassword_->setMaxLength(kMaxPromptLength);
    edtPassword_->setEchoMode(QLineEdit::Password);
    QFont bold = edtPassword_->font();
    bold.setBold(true);
    // The bold font is set before measuring, because the width below depends on it.
    edtPassword_->setFont(bold);
    const QChar mask(edtPassword_->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter,
                                                      nullptr, edtPassword_));
    // Room for 22 mask characters: the 20 that can be typed and two to spare. The style chooses
    // the mask character, so its width is measured and not assumed.
    edtPassword_->setMinimumWidth(edtPassword_->fontMetrics().horizontalAdvance(mask) *
                                  (kMaxPromptLength + 2));

    auto* label = new QLabel(tr("Enter Password"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(edtPassword_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edtPassword_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(6);
    layout->addWidget(passwordButtons(okBtn_, cancelBtn_));
    // Ties the dialog to the layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(edtPassword_, okBtn_);
    setTabOrder(okBtn_, cancelBtn_);
    connect(okBtn_, &QPushButton::clicked, this, &PasswordDialog::accept);
    connect(cancelBtn_, &QPushButton::clicked, this, &PasswordDialog::reject);
    edtPassword_->setFocus();
}

bool PasswordDialog::passes(BudgetDocument& document, const BudgetRow& budget, QWidget* parent) {
    if (!isProtected(budget.password))
        return true;
    PasswordDialog prompt(budget, parent);
    // Cancel and a wrong password both end here, as accept() turns a mismatch into a rejection.
    // The caller can't tell them apart.
    if (prompt.exec() != QDialog::Accepted)
        return false;
    // The typed text has just matched the stored password, so it can stand in as the plain text to
    // hash. This must not run after a rejected prompt.
    document.hashPlainPassword(budget.id, prompt.edtPassword_->text());
    return true;
}

void PasswordDialog::accept() {
    // Overrides the OK path: QDialog::accept() is reached only on a match, which is what lets
    // passes() rely on the result of exec().
    if (passwordMatches(storedPassword_, edtPassword_->text())) {
        QDialog::accept();
        return;
    }
    // No second try here: the user starts the command again.
    ui::prompts::error(this, passwordMessage(kPasswordIncorrect));
    reject();
}

} // namespace fenmoor
