/*
 * Edits the fields of an income or expense item; the kind chooses the captions and the list of
 * intervals. The constructor fills the boxes from the given values and keeps copies of the budget
 * and the date format for the checks. OK runs accept(), which passes the entries to
 * checkItemEntries() and then asks the amount box for its own refusal; either one shows a message
 * and leaves the dialog open. Once the dialog is accepted, the caller reads the boxes through
 * fields().
 */
#include "items/ItemDialog.h"

#include "engine/Checks.h"
#include "engine/Schedule.h"
#include "ui/DateBox.h"
#include "ui/FormLayout.h"
#include "ui/Help.h"
#include "ui/MoneyBox.h"
#include "ui/Prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace fenmoor {
namespace {

constexpr int kHelpTopic = 10;
// The interval list drops down all its names at once.
constexpr int kIntervalLines = 14;

// The weekend rules in the order the list offers them, with their captions.
const std::pair<WeekendRule, const char*> kWeekendRules[] = {
    {WeekendRule::Keep, QT_TRANSLATE_NOOP("fenmoor::ItemDialog", "Keep the day")},
    {WeekendRule::FridayBefore,
     QT_TRANSLATE_NOOP("fenmoor::ItemDialog", "Move to the Friday before")},
    {WeekendRule::MondayAfter,
     QT_TRANSLATE_NOOP("fenmoor::ItemDialog", "Move to the Monday after")},
};

} // namespace

ItemDialog::ItemDialog(ItemKind kind, const ItemFields& values, const BudgetRow& budget,
                       const DateFormat& format, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kind_(kind),
      budget_(budget), format_(format), edtName_(new QLineEdit), edtBegin_(new ui::DateBox),
      edtEnd_(new ui::DateBox), cboInterval_(new QComboBox), cboWeekend_(new QComboBox),
      edtAmount_(new ui::MoneyBox), btnOk_(new QPushButton(tr("&OK"))),
      btnCancel_(new QPushButton(tr("&Cancel"))) {
    const QString title = kindTitle(kind);
    setObjectName(QStringLiteral("Tfrm") + title);
    setWindowTitle(kindCaption(kind));

    edtName_->setObjectName(QStringLiteral("edt%1Name").arg(title));
    edtName_->setMaxLength(kMaxNameLength);
    const QFontMetrics metrics = edtName_->fontMetrics();
    // An estimate from the average character width, so a name of the full length made of wide
    // letters can still scroll in the box.
    edtName_->setMinimumWidth(metrics.averageCharWidth() * kMaxNameLength);
    edtBegin_->setObjectName(QStringLiteral("edtBegin"));
    edtEnd_->setObjectName(QStringLiteral("edtEnd"));
    cboInterval_->setObjectName(QStringLiteral("cboInterval"));
    cboWeekend_->setObjectName(QStringLiteral("cboWeekend"));
    edtAmount_->setObjectName(QStringLiteral("edtAmount"));
    // Each interval shows in the user's language and is chosen by its stored name.
    for (const QString& interval : intervalsFor(kind))
        cboInterval_->addItem(intervalCaption(interval), interval);
    for (const auto& [rule, caption] : kWeekendRules)
        cboWeekend_->addItem(tr(caption), static_cast<int>(rule));
    // The rule is found by the value stored with each entry, not by its position, so kWeekendRules
    // can be reordered without selecting a wrong rule.
    cboWeekend_->setCurrentIndex(cboWeekend_->findData(static_cast<int>(values.weekend)));
    // The two dates, the interval and the amount line up in one column of one width.
    const QList<QWidget*> shortBoxes{edtBegin_, edtEnd_, cboInterval_, edtAmount_};
    // Starts at 16 average characters and grows to the widest size hint: with 7 pixels a character
    // that is 112, and a hint of 130 in one box makes all four at least 130 wide. The intervals
    // must be in their list before this, because the list's hint depends on its entries.
    int shortWidth = metrics.averageCharWidth() * 16;
    for (QWidget* box : shortBoxes)
        shortWidth = std::max(shortWidth, box->sizeHint().width());
    for (QWidget* box : shortBoxes)
        box->setMinimumWidth(shortWidth);

    cboInterval_->setMaxVisibleItems(kIntervalLines);
    // A stored name the list does not offer ("28 Days" on an expense) shows as none chosen.
    cboInterval_->setCurrentIndex(cboInterval_->findData(
        values.interval, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));

    edtName_->setText(values.name);
    edtBegin_->setDateFormat(format);
    edtBegin_->setDate(values.begin);
    edtEnd_->setDateFormat(format);
    edtEnd_->setDate(values.end);
    edtAmount_->setAmount(values.amount);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    ui::addFormRow(*grid, 0, kind == ItemKind::Income ? tr("Income &Name") : tr("Expense &Name"),
                   edtName_);
    ui::addFormRow(*grid, 1, tr("&Begin"), edtBegin_);
    ui::addFormRow(*grid, 2, tr("&End"), edtEnd_);
    ui::addFormRow(*grid, 3, tr("&Interval"), cboInterval_);
    ui::addFormRow(*grid, 4, tr("If on a &weekend"), cboWeekend_);
    ui::addFormRow(*grid, 5, tr("&Amount"), edtAmount_);

    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    ui::setFormLayout(*this, grid, ui::okCancelButtons(btnOk_, btnCancel_));

    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back; a call out of order would break links made before it.
    setTabOrder(edtName_, edtBegin_);
    setTabOrder(edtBegin_, edtEnd_);
    setTabOrder(edtEnd_, cboInterval_);
    setTabOrder(cboInterval_, cboWeekend_);
    setTabOrder(cboWeekend_, edtAmount_);
    setTabOrder(edtAmount_, btnOk_);
    setTabOrder(btnOk_, btnCancel_);

    connect(btnOk_, &QPushButton::clicked, this, &ItemDialog::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &ItemDialog::reject);
    edtName_->setFocus();
}

// The combo box has index -1 when nothing is chosen, which becomes an empty name here. Otherwise
// this is the stored name, not the translated caption on show.
QString ItemDialog::chosenInterval() const {
    return cboInterval_->currentIndex() < 0 ? QString() : cboInterval_->currentData().toString();
}

// Reads the boxes at the time of the call and keeps no copy. The fallbacks for dates and amount
// stand in for entries that hold no value, so a result taken before acceptance may contain them.
ItemFields ItemDialog::fields() const {
    // Read once every check passed: the amount box then holds an amount.
    return {edtName_->text(),
            edtBegin_->entry().date.value_or(Date()),
            edtEnd_->entry().date.value_or(Date()),
            chosenInterval(),
            edtAmount_->amount().value_or(Money()),
            static_cast<WeekendRule>(cboWeekend_->currentData().toInt())};
}

void ItemDialog::accept() {
    const ItemEntries entries{kind_,
                              edtName_->text(),
                              edtBegin_->entry(),
                              edtEnd_->entry(),
                              chosenInterval(),
                              edtAmount_->text()};
    if (const std::optional<CheckFailure> failure = checkItemEntries(entries, budget_, format_)) {
        // The failed check itself says which kind of message box its text belongs in.
        if (failure->box == CheckFailure::Box::Plain)
            ui::prompts::plain(this, failure->text);
        else
            ui::prompts::error(this, failure->text);
        return;
    }
    // Asked only after the entry checks have passed, so one press of OK shows at most one message.
    // Returning without the base accept() is what keeps the dialog open.
    if (const std::optional<QString> refusal = edtAmount_->refusal()) {
        ui::prompts::plain(this, *refusal);
        return;
    }
    QDialog::accept();
}

// Takes F1 only without modifiers. Other keys must reach QDialog, which handles Escape and Enter.
void ItemDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ui::help::showTopic(kHelpTopic, this);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fenmoor
