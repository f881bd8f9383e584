#include "ui/MoneyBox.h"

#include "engine/Checks.h"
#include "store/MoneyFormat.h"
#include "ui/DateBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace fenmoor::ui {
namespace {

// Room for the longest amount the box reads, grouped, with its sign.
constexpr int kMaxAmountLength = 20;
// The calculator hands over only what the box can hold.
constexpr double kLargestAmount = 99'999'999'999.99;

// The display's text for a result, with "." for the decimal point: no exponent, no trailing
// zeros.
QString numberText(double value) {
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

MoneyCalculator::MoneyCalculator(QWidget* parent)
    : QFrame(parent, Qt::Popup), display_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("calculator"));
    setFrameShape(QFrame::StyledPanel);
    display_->setObjectName(QStringLiteral("display"));
    display_->setReadOnly(true);
    display_->setFocusPolicy(Qt::NoFocus);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = display_->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    display_->setFont(big);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    grid->addWidget(display_, 0, 0, 1, 4);

    struct Key {
        QChar key;
        QString caption;
        const char* name;
        int row, column, span;
    };
    const Key keys[] = {
        {u'C', QStringLiteral("C"), "keyClear", 1, 0, 1},
        {u'<', QStringLiteral("\u2190"), "keyBack", 1, 1, 1},
        {u'~', QStringLiteral("\u00b1"), "keySign", 1, 2, 1},
        {u'/', QStringLiteral("\u00f7"), "keyDivide", 1, 3, 1},
        {u'7', QStringLiteral("7"), "key7", 2, 0, 1},
        {u'8', QStringLiteral("8"), "key8", 2, 1, 1},
        {u'9', QStringLiteral("9"), "key9", 2, 2, 1},
        {u'*', QStringLiteral("\u00d7"), "keyMultiply", 2, 3, 1},
        {u'4', QStringLiteral("4"), "key4", 3, 0, 1},
        {u'5', QStringLiteral("5"), "key5", 3, 1, 1},
        {u'6', QStringLiteral("6"), "key6", 3, 2, 1},
        {u'-', QStringLiteral("\u2212"), "keySubtract", 3, 3, 1},
        {u'1', QStringLiteral("1"), "key1", 4, 0, 1},
        {u'2', QStringLiteral("2"), "key2", 4, 1, 1},
        {u'3', QStringLiteral("3"), "key3", 4, 2, 1},
        {u'+', QStringLiteral("+"), "keyAdd", 4, 3, 1},
        {u'0', QStringLiteral("0"), "key0", 5, 0, 2},
        {u'.', QLocale().decimalPoint(), "keyPoint", 5, 2, 1},
        {u'=', QStringLiteral("="), "keyEquals", 5, 3, 1},
        {u'U', tr("&Use this"), "keyUse", 6, 0, 4},
    };
    for (const Key& key : keys) {
        auto* button = new QPushButton(key.caption, this);
        button->setObjectName(QLatin1String(key.name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        if (key.span == 1)
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(u'W') * 3);
        const QChar pressed = key.key;
        connect(button, &QPushButton::clicked, this, [this, pressed] { press(pressed); });
        grid->addWidget(button, key.row, key.column, 1, key.span);
    }
    start(0);
}

void MoneyCalculator::start(double value) {
    pending_ = Op::None;
    left_ = 0;
    error_ = false;
    showValue(value);
    fresh_ = true;
}

QString MoneyCalculator::display() const {
    return display_->text();
}

QString MoneyCalculator::plainDisplay() const {
    return QString(display_->text()).replace(QLocale().decimalPoint(), QStringLiteral("."));
}

void MoneyCalculator::setPlainDisplay(const QString& text) {
    display_->setText(QString(text).replace(u'.', QLocale().decimalPoint()));
}

double MoneyCalculator::shownValue() const {
    return plainDisplay().toDouble();
}

void MoneyCalculator::showValue(double value) {
    if (!std::isfinite(value)) {
        error_ = true;
        display_->setText(tr("Error"));
        return;
    }
    setPlainDisplay(numberText(value));
}

void MoneyCalculator::applyPending() {
    const double right = shownValue();
    switch (pending_) {
    case Op::None:
        left_ = right;
        break;
    case Op::Add:
        left_ += right;
        break;
    case Op::Subtract:
        left_ -= right;
        break;
    case Op::Multiply:
        left_ *= right;
        break;
    case Op::Divide:
        left_ = right == 0 ? std::nan("") : left_ / right;
        break;
    }
    pending_ = Op::None;
    showValue(left_);
    fresh_ = true;
}

void MoneyCalculator::operation(Op op) {
    // A second operator in a row only replaces the first.
    if (!(fresh_ && pending_ != Op::None))
        applyPending();
    pending_ = op;
}

void MoneyCalculator::press(QChar key) {
    if (key == u'C') {
        start(0);
        return;
    }
    if (error_)
        return; // only C leaves the error
    QString text = plainDisplay();
    if (key.isDigit() || key == u'.') {
        if (fresh_) {
            text = QStringLiteral("0");
            fresh_ = false;
        }
        if (key == u'.') {
            if (!text.contains(u'.'))
                text += u'.';
        } else if (text == QLatin1String("0") || text == QLatin1String("-0")) {
            text.chop(1);
            text += key;
        } else if (text.size() < 16) {
            text += key;
        }
        setPlainDisplay(text);
        return;
    }
    switch (key.unicode()) {
    case u'<':
        if (!fresh_) {
            text.chop(1);
            if (text.isEmpty() || text == QLatin1String("-"))
                text = QStringLiteral("0");
            setPlainDisplay(text);
        }
        break;
    case u'~':
        if (text != QLatin1String("0"))
            setPlainDisplay(text.startsWith(u'-') ? text.mid(1) : u'-' + text);
        break;
    case u'+':
        operation(Op::Add);
        break;
    case u'-':
        operation(Op::Subtract);
        break;
    case u'*':
        operation(Op::Multiply);
        break;
    case u'/':
        operation(Op::Divide);
        break;
    case u'=':
        applyPending();
        break;
    case u'U':
        applyPending();
        if (!error_ && std::abs(left_) > kLargestAmount)
            showValue(std::nan(""));
        if (!error_) {
            hide();
            emit chosen(shownValue());
        }
        break;
    default:
        break;
    }
}

void MoneyCalculator::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(u'U');
        return;
    case Qt::Key_Backspace:
        press(u'<');
        return;
    case Qt::Key_Delete:
        press(u'C');
        return;
    case Qt::Key_Escape:
        hide();
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1) {
        QChar key = text[0];
        // Either point stands for the decimal point: the locale's, or the one on the keypad.
        if (key == u',' || QLocale().decimalPoint() == QString(key))
            key = u'.';
        if (key.toUpper() == u'C')
            key = u'C';
        if (QStringLiteral("0123456789.+-*/=C").contains(key)) {
            press(key);
            return;
        }
    }
    QFrame::keyPressEvent(event);
}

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
    connect(calculator_, &MoneyCalculator::chosen, this, [this](double value) {
        setAmount(Money::fromCents(std::llround(value * 100)));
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
    calculator_->start(shown ? shown->toDouble() : 0);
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
