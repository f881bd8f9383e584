#include "ui/MoneyBox.h"

#include "engine/Checks.h"
#include "store/MoneyFormat.h"
#include "ui/DateBox.h"
#include "ui/MoneyCalculator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace fenmoor::ui {
namespace {

// Room for the longest amount the box reads, grouped, with its sign.
constexpr int kMaxAmountLength = 20;

} // namespace

MoneyBox::MoneyBox(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)),
      calculator_(new MoneyCalculator(this)) {
    edit_->setObjectName(QStringLiteral("edit"));
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Whatever is typed stays as typed: a text that is no amount is refused when it is read,
    // with the box's own message, never turned into some other amount.
    edit_->setMaxLength(kMaxAmountLength);
    button_->setObjectName(QStringLiteral("calculatorButton"));
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(tr("Open the calculator (Alt+Down)"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    button_->setFixedWidth(button_->sizeHint().width());
    setFocusProxy(edit_);
    // A label's mnemonic focuses its buddy only when the buddy takes focus; the box then
    // hands it to its edit. It must take Tab focus too: Tab passes over a box whose proxy is
    // its edit when the box itself refuses Tab, and the edit with it. The proxy still makes it
    // one stop, not two.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(button_, &QToolButton::clicked, this, &MoneyBox::showCalculator);
    connect(calculator_, &MoneyCalculator::chosen, this, [this](Money value) {
        setAmount(value);
        edit_->setFocus(Qt::PopupFocusReason);
        edit_->selectAll();
    });
    edit_->installEventFilter(this);
}

void MoneyBox::setAmount(Money amount) {
    edit_->setText(moneyEntryText(amount));
}

QString MoneyBox::text() const {
    return edit_->text();
}

std::optional<Money> MoneyBox::amount() const {
    return parseMoneyEntry(edit_->text());
}

std::optional<QString> MoneyBox::refusal() const {
    const QString typed = edit_->text().trimmed();
    if (typed.isEmpty() || amount())
        return std::nullopt;
    return invalidAmountMessage(typed);
}

void MoneyBox::showCalculator() {
    const std::optional<Money> shown = amount();
    calculator_->start(shown.value_or(Money()));
    boxpopup::showBelow(*calculator_, *this);
    calculator_->setFocus(Qt::PopupFocusReason);
}

bool MoneyBox::eventFilter(QObject* watched, QEvent* event) {
    if (boxpopup::opensPopup(edit_, watched, event)) {
        showCalculator();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fenmoor::ui
