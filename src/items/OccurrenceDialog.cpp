/*
 * Edits the day and amount of one occurrence and reports them as differences from the plan. The
 * constructor stores the plan's day and amount and fills the boxes with the occurrence as it
 * stands. accept() checks the day, and edit() then compares both boxes with the stored plan, so an
 * entry equal to the plan yields no change.
 */
#include "items/OccurrenceDialog.h"

#include "store/MoneyFormat.h"
#include "ui/DateBox.h"
#include "ui/FormLayout.h"
#include "ui/MoneyBox.h"
#include "ui/Prompts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fenmoor {

// planDate_ takes the scheduled day, while the label shows the planned one, and a weekend rule can
// set them apart. For a plan on Saturday the 6th moved to the Friday before, the label shows the
// 6th but entries are compared with the 5th.
OccurrenceDialog::OccurrenceDialog(const ItemRow& item, const ItemOccurrence& occurrence,
                                   const BudgetRow& budget, const DateFormat& format,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), budget_(budget),
      format_(format), planDate_(occurrence.scheduled), planAmount_(Money::fromDouble(item.amount)),
      lblPlanned_(new QLabel), edtDate_(new ui::DateBox), edtAmount_(new ui::MoneyBox),
      btnOk_(new QPushButton(tr("&OK"))), btnCancel_(new QPushButton(tr("&Cancel"))) {
    setObjectName(QStringLiteral("TfrmOccurrence"));
    setWindowTitle(tr("Change Occurrence"));

    auto* lblItem = new QLabel(item.name);
    lblItem->setObjectName(QStringLiteral("lblItem"));
    lblItem->setTextFormat(Qt::PlainText);
    lblPlanned_->setObjectName(QStringLiteral("lblPlanned"));
    lblPlanned_->setText(
        tr("%1 on %2").arg(formatMoney(planAmount_), format.format(occurrence.planned)));
    edtDate_->setObjectName(QStringLiteral("edtDate"));
    edtDate_->setDateFormat(format);
    // This may already be a changed day, so it can differ from planDate_ when the dialog opens.
    edtDate_->setDate(occurrence.date);
    edtAmount_->setObjectName(QStringLiteral("edtAmount"));
    edtAmount_->setAmount(Money::fromDouble(occurrence.amount));
    const int boxWidth = edtDate_->fontMetrics().averageCharWidth() * 16;
    edtDate_->setMinimumWidth(boxWidth);
    edtAmount_->setMinimumWidth(boxWidth);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    ui::addFormRow(*grid, 0, kindTitle(item.kind), lblItem);
    ui::addFormRow(*grid, 1, tr("Planned"), lblPlanned_);
    ui::addFormRow(*grid, 2, tr("&Date"), edtDate_);
    ui::addFormRow(*grid, 3, tr("&Amount"), edtAmount_);

    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    ui::setFormLayout(*this, grid, ui::okCancelButtons(btnOk_, btnCancel_));

    setTabOrder(edtDate_, edtAmount_);
    setTabOrder(edtAmount_, btnOk_);
    setTabOrder(btnOk_, btnCancel_);
    connect(btnOk_, &QPushButton::clicked, this, &OccurrenceDialog::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &OccurrenceDialog::reject);
    edtDate_->lineEdit()->setFocus();
}

// Compares with the plan, not with the values first shown. With a planned 50 changed earlier to
// 60, leaving 60 returns 60 again, while typing 50 leaves the amount unset.
OccurrenceEdit OccurrenceDialog::edit() const {
    OccurrenceEdit edit;
    if (const std::optional<Date> date = edtDate_->entry().date; date && *date != planDate_)
        edit.date = *date;
    // An emptied amount box means the plan's amount.
    if (const std::optional<Money> amount = edtAmount_->amount(); amount && *amount != planAmount_)
        edit.amount = *amount;
    return edit;
}

void OccurrenceDialog::accept() {
    const DateEntry entry = edtDate_->entry();
    // Must come first, since the period check below dereferences the date.
    if (!entry.date) {
        ui::prompts::plain(this, entry.refusal());
        return;
    }
    // Only a day of the user's own must lie within the budget; the plan's may lie before it.
    if (const std::optional<QString> refusal =
            *entry.date == planDate_ ? std::nullopt
                                     : occurrenceDateRefusal(budget_, *entry.date, format_)) {
        ui::prompts::error(this, *refusal);
        return;
    }
    QDialog::accept();
}

} // namespace fenmoor
