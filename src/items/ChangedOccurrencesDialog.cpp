/*
 * Shows the occurrences of one item that differ from the plan and puts a selected one back. The
 * constructor builds the widgets once, and fill() then reads the item, its changes and the budget
 * from the document and rebuilds the grid together with planned_. restoreRow() uses the grid row
 * as an index into planned_ to tell the document which occurrence to restore, then fills again, so
 * grid and vector must stay in step.
 */
#include "items/ChangedOccurrencesDialog.h"

#include "document/BudgetDocument.h"
#include "engine/Occurrences.h"
#include "store/MoneyFormat.h"
#include "ui/GridView.h"
#include "ui/ShowError.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fenmoor {
namespace {

// The order must match the header labels set in the constructor; ColumnCount, being last, is 4,
// the width of the table.
enum Column { Planned, DateColumn, Amount, State, ColumnCount };

} // namespace

ChangedOccurrencesDialog::ChangedOccurrencesDialog(BudgetDocument& document, const ItemRow& item,
                                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      document_(document), itemId_(item.id), grdOccurrences_(new QTableWidget(0, ColumnCount)),
      btnRestore_(new QPushButton(tr("&Put Back"))) {
    setObjectName(QStringLiteral("TfrmOccurrences"));
    setWindowTitle(tr("Changed Occurrences"));

    auto* heading = new QLabel(tr("Occurrences of %1 changed from the plan:").arg(item.name));
    // The item name is free text, so markup characters in it must show as typed.
    heading->setTextFormat(Qt::PlainText);
    grdOccurrences_->setObjectName(QStringLiteral("grdOccurrences"));
    grdOccurrences_->setHorizontalHeaderLabels(
        {tr("Planned"), tr("Date"), tr("Amount"), tr("Change")});
    ui::setUpReadOnlyGrid(*grdOccurrences_);
    grdOccurrences_->horizontalHeader()->setStretchLastSection(true);
    btnRestore_->setObjectName(QStringLiteral("btnRestore"));
    btnRestore_->setToolTip(tr("Put the selected occurrence back to the plan"));
    auto* btnClose = new QPushButton(tr("&Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(btnRestore_, QDialogButtonBox::ActionRole);
    buttons->addButton(btnClose, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdOccurrences_, 1);
    layout->addWidget(buttons);
    resize(480, 300);

    connect(btnRestore_, &QPushButton::clicked, this,
            [this] { restoreRow(grdOccurrences_->currentRow()); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    fill();
}

// Looks the item up again by its id on each call, so a refill shows the document's present state.
// Without a session, item or current budget the grid stays empty and the button is disabled.
void ChangedOccurrencesDialog::fill() {
    grdOccurrences_->setRowCount(0);
    planned_.clear();
    Session* session = document_.session();
    const std::optional<ItemRow> item = session ? findItem(*session, itemId_) : std::nullopt;
    const std::optional<BudgetRow> budget = document_.currentBudget();
    if (item && budget) {
        const DateFormat& format = document_.dateFormat();
        for (const ItemOccurrence& occurrence :
             itemOccurrences(*item, itemChanges(*session, itemId_), *budget)) {
            if (!occurrence.changed)
                continue;
            // Unchanged occurrences take no row: if the first, third and fourth are changed, the
            // third gets row 1 and its planned date lands in planned_[1].
            const int row = grdOccurrences_->rowCount();
            grdOccurrences_->insertRow(row);
            const auto cell = [&](int column, const QString& text, bool right = false) {
                auto* made = new QTableWidgetItem(text);
                made->setTextAlignment(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
                grdOccurrences_->setItem(row, column, made);
            };
            cell(Planned, format.format(occurrence.planned));
            cell(DateColumn, occurrence.skipped ? QString() : format.format(occurrence.date));
            cell(Amount,
                 occurrence.skipped ? QString() : formatMoney(Money::fromDouble(occurrence.amount)),
                 true);
            cell(State, occurrence.skipped ? tr("Skipped") : tr("Changed"));
            planned_.push_back(occurrence.planned);
        }
    }
    btnRestore_->setEnabled(!planned_.empty());
    if (!planned_.empty())
        grdOccurrences_->selectRow(0);
}

void ChangedOccurrencesDialog::restoreRow(int row) {
    // currentRow() is -1 when the grid has no current cell.
    if (row < 0 || row >= static_cast<int>(planned_.size()))
        return;
    ui::showingError(
        this, [&] { document_.restoreOccurrence(itemId_, planned_[static_cast<size_t>(row)]); });
    fill();
    // Replaces fill()'s choice of row 0 with the restored row's place: after row 2 of 3 is put
    // back, two rows remain and min(2, 1) selects row 1.
    if (grdOccurrences_->rowCount() > 0)
        grdOccurrences_->selectRow(std::min(row, grdOccurrences_->rowCount() - 1));
}

} // namespace fenmoor
