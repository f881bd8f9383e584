/*
 * Fills a form from the given BudgetFields and keeps it open until its entries hold up. The
 * constructor builds the rows, loads the values and routes OK to accept(), which tests the entries
 * in a fixed order and stops at the first failure with a message. Only a full pass reaches
 * QDialog::accept(), and from then on fields() has values to read. The check box for continuing
 * items exists only if the caller asked for it before showing the dialog.
 */
#include "budgets/BudgetPropertiesDialog.h"

#include "engine/Checks.h"
#include "store/Rows.h"
#include "ui/DateBox.h"
#include "ui/FormLayout.h"
#include "ui/Help.h"
#include "ui/MoneyBox.h"
#include "ui/Prompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace fenmoor {
namespace {

constexpr int kHelpTopic = 50;

} // namespace

// These window flags leave a title bar without a close button, so the dialog ends through its
// buttons or the keys QDialog handles, such as Escape.
BudgetPropertiesDialog::BudgetPropertiesDialog(const BudgetFields& values, const DateFormat& format,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      edtFileDescription_(new QLineEdit), edtBegin_(new ui::DateBox), edtEnd_(new ui::DateBox),
      edtBalance_(new ui::MoneyBox), edtKeepAtLeast_(new ui::MoneyBox),
      btnOk_(new QPushButton(tr("&OK"))), btnCancel_(new QPushButton(tr("&Cancel"))),
      grid_(new QGridLayout) {
    setObjectName(QStringLiteral("TfrmFile"));
    setWindowTitle(tr("Budget"));

    edtFileDescription_->setObjectName(QStringLiteral("edtFileDescription"));
    // The limit is in force before the text is set below, and QLineEdit cuts a longer text to its
    // maximum length.
    edtFileDescription_->setMaxLength(kMaxNameLength);
    const QFontMetrics metrics = edtFileDescription_->fontMetrics();
    // Wide enough for a name of full length in average characters; a name of wide letters may
    // still scroll.
    edtFileDescription_->setMinimumWidth(metrics.averageCharWidth() * kMaxNameLength);
    edtBegin_->setObjectName(QStringLiteral("edtBegin"));
    edtEnd_->setObjectName(QStringLiteral("edtEnd"));
    edtBalance_->setObjectName(QStringLiteral("edtBalance"));
    edtKeepAtLeast_->setObjectName(QStringLiteral("edtKeepAtLeast"));
    edtKeepAtLeast_->setToolTip(
        tr("The balance you want to keep at least; the chart draws it, and days below it are "
           "counted. Leave it empty for none."));
    // The other boxes are all 16 average characters wide, measured in the name box's font so that
    // they line up. The casts give the list one common element type.
    for (QWidget* box :
         {static_cast<QWidget*>(edtBegin_), static_cast<QWidget*>(edtEnd_),
          static_cast<QWidget*>(edtBalance_), static_cast<QWidget*>(edtKeepAtLeast_)})
        box->setMinimumWidth(metrics.averageCharWidth() * 16);

    edtFileDescription_->setText(values.description);
    edtBegin_->setDateFormat(format);
    edtBegin_->setDate(values.begin);
    edtEnd_->setDateFormat(format);
    edtEnd_->setDate(values.end);
    edtBalance_->setAmount(values.balance);
    // Without an amount the box stays empty, which fields() returns as no amount. Writing a zero
    // here would turn "none" into a minimum of 0.
    if (values.keepAtLeast)
        edtKeepAtLeast_->setAmount(*values.keepAtLeast);

    QGridLayout* grid = grid_;
    grid->setColumnStretch(1, 1);
    ui::addFormRow(*grid, 0, tr("Budget &Name"), edtFileDescription_);
    ui::addFormRow(*grid, 1, tr("&Begin Date"), edtBegin_);
    ui::addFormRow(*grid, 2, tr("&End Date"), edtEnd_);
    ui::addFormRow(*grid, 3, tr("Beginning Ba&lance"), edtBalance_);
    ui::addFormRow(*grid, 4, tr("&Keep at Least"), edtKeepAtLeast_);

    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    ui::setFormLayout(*this, grid, ui::okCancelButtons(btnOk_, btnCancel_));

    // Tab order can only link widgets of the same window, so this follows the layout step that
    // places them in the dialog.
    setTabOrder(edtFileDescription_, edtBegin_);
    setTabOrder(edtBegin_, edtEnd_);
    setTabOrder(edtEnd_, edtBalance_);
    setTabOrder(edtBalance_, edtKeepAtLeast_);
    setTabOrder(edtKeepAtLeast_, btnOk_);
    setTabOrder(btnOk_, btnCancel_);

    connect(btnOk_, &QPushButton::clicked, this, &BudgetPropertiesDialog::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &BudgetPropertiesDialog::reject);
    edtFileDescription_->setFocus();
}

// An unreadable date or balance falls back to a default value here, so a call before accept() has
// passed can't tell a bad entry from a real one. The amount to keep stays optional, so an empty
// box remains distinct from 0.
BudgetFields BudgetPropertiesDialog::fields() const {
    // Read once every check passed: the balance box then holds an amount.
    return {edtFileDescription_->text(), edtBegin_->entry().date.value_or(Date()),
            edtEnd_->entry().date.value_or(Date()), edtBalance_->amount().value_or(Money()),
            edtKeepAtLeast_->amount()};
}

void BudgetPropertiesDialog::offerToContinueItems(bool checked) {
    // The box is made on the first call; later calls only change its check mark, so calling twice
    // adds no second row.
    if (!chkContinue_) {
        chkContinue_ = new QCheckBox(tr("&Continue the items into the new period"));
        chkContinue_->setObjectName(QStringLiteral("chkContinue"));
        chkContinue_->setToolTip(tr("Each item begins at its first occurrence in the new period "
                                    "instead of keeping its dates"));
        // rowCount() is one past the last row in use, which puts the box under the existing rows,
        // in the column of the entries.
        grid_->addWidget(chkContinue_, grid_->rowCount(), 1);
        // Links the new box between the last entry and OK; otherwise Tab would reach it out of its
        // visual order.
        setTabOrder(edtKeepAtLeast_, chkContinue_);
        setTabOrder(chkContinue_, btnOk_);
    }
    chkContinue_->setChecked(checked);
}

bool BudgetPropertiesDialog::continueItems() const {
    // False as well when the choice was never offered, since the pointer is then still null.
    return chkContinue_ && chkContinue_->isChecked();
}

void BudgetPropertiesDialog::accept() {
    const BudgetEntries entries{edtFileDescription_->text(), edtBegin_->entry(), edtEnd_->entry(),
                                edtBalance_->text()};
    // Shows one failure at a time and leaves the dialog open with the entries as typed. The focus
    // moves only when the failure names the name box.
    if (const std::optional<CheckFailure> failure = checkBudgetEntries(entries)) {
        if (failure->box == CheckFailure::Box::Plain)
            ui::prompts::plain(this, failure->text);
        else
            ui::prompts::error(this, failure->text);
        if (failure->focus == CheckFailure::Field::Name)
            edtFileDescription_->setFocus();
        return;
    }
    // The money boxes judge their own text, after the common checks, so their refusals show only
    // once those have passed.
    if (const std::optional<QString> refusal = edtBalance_->refusal()) {
        ui::prompts::plain(this, *refusal);
        return;
    }
    // An empty box means no amount to keep; a typo must not mean that too.
    if (const std::optional<QString> refusal = edtKeepAtLeast_->refusal()) {
        ui::prompts::plain(this, *refusal);
        edtKeepAtLeast_->setFocus();
        return;
    }
    QDialog::accept();
}

void BudgetPropertiesDialog::keyPressEvent(QKeyEvent* event) {
    // Only a bare F1 opens the help. Other keys must reach QDialog, which handles Enter and
    // Escape.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ui::help::showTopic(kHelpTopic, this);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fenmoor
