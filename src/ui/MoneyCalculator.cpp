#include "ui/MoneyCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace fenmoor::ui {
namespace {

constexpr quint64 kScale = Money::kScale;
// The calculator counts with magnitudes below this many ten-thousandths (10^14 whole units): far
// beyond any amount a box holds, and small enough that no step below overflows.
constexpr quint64 kLimit = 1'000'000'000'000'000'000ULL;
// "Use this" hands over only what a money box can hold.
constexpr Money kLargestAmount = Money::fromCents(9'999'999'999'999);

quint64 magnitudeOf(Money value) {
    const qint64 units = value.tenThousandths();
    return units < 0 ? 0 - quint64(units) : quint64(units);
}

// The amount of this sign and magnitude; null when it is too large to count with.
std::optional<Money> counted(bool negative, quint64 magnitude) {
    if (magnitude >= kLimit)
        return std::nullopt;
    const auto units = qint64(magnitude);
    return Money::fromTenThousandths(negative ? -units : units);
}

std::optional<Money> sum(Money a, Money b) {
    const qint64 units = a.tenThousandths() + b.tenThousandths();
    return counted(units < 0, magnitudeOf(Money::fromTenThousandths(units)));
}

// Rounded to the nearest ten-thousandth, halves away from zero.
std::optional<Money> product(Money a, Money b) {
    const quint64 x = magnitudeOf(a);
    const quint64 y = magnitudeOf(b);
    const quint64 xWhole = x / kScale, xPart = x % kScale;
    const quint64 yWhole = y / kScale, yPart = y % kScale;
    if (yWhole != 0 && xWhole > kLimit / kScale / yWhole)
        return std::nullopt;
    // x * y / scale, term by term; only the product of the two parts has a remainder.
    const quint64 parts = xPart * yPart;
    const quint64 magnitude = xWhole * yWhole * kScale + xWhole * yPart + xPart * yWhole +
                              parts / kScale + (parts % kScale * 2 >= kScale ? 1 : 0);
    return counted((a.tenThousandths() < 0) != (b.tenThousandths() < 0), magnitude);
}

// Rounded to the nearest ten-thousandth, halves away from zero; null for a division by zero.
std::optional<Money> quotient(Money a, Money b) {
    const quint64 x = magnitudeOf(a);
    const quint64 y = magnitudeOf(b);
    if (y == 0)
        return std::nullopt;
    quint64 magnitude = x / y;
    if (magnitude >= kLimit / kScale)
        return std::nullopt;
    // Long division for the four decimals, then the rounding by what remains.
    quint64 rest = x % y;
    for (quint64 place = 1; place < kScale; place *= 10) {
        rest *= 10;
        magnitude = magnitude * 10 + rest / y;
        rest %= y;
    }
    if (rest * 2 >= y)
        ++magnitude;
    return counted((a.tenThousandths() < 0) != (b.tenThousandths() < 0), magnitude);
}

// The number of decimals typed after the point.
qsizetype decimalsOf(const QString& typed) {
    const qsizetype point = typed.indexOf(u'.');
    return point < 0 ? 0 : typed.size() - point - 1;
}

// The amount a number as typed stands for: an optional minus, digits, an optional point and at
// most four decimals, below the limit (Money's own reading stops far below it).
Money typedAmount(QStringView typed) {
    const bool negative = typed.startsWith(u'-');
    qint64 units = 0;
    for (QChar c : typed.mid(negative ? 1 : 0))
        if (c != u'.')
            units = units * 10 + (c.unicode() - u'0');
    for (qsizetype decimals = decimalsOf(typed.toString()); decimals < 4; ++decimals)
        units *= 10;
    return Money::fromTenThousandths(negative ? -units : units);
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
    start(Money());
}

void MoneyCalculator::start(Money value) {
    pending_ = Op::None;
    left_ = Money();
    showValue(value);
    fresh_ = true;
}

void MoneyCalculator::showTyped(const QString& typed) {
    typed_ = typed;
    shown_ = typedAmount(typed);
    display_->setText(QString(typed).replace(u'.', QLocale().decimalPoint()));
}

void MoneyCalculator::showValue(std::optional<Money> value) {
    if (value && magnitudeOf(*value) >= kLimit)
        value.reset();
    if (!value) {
        shown_.reset();
        display_->setText(tr("Error"));
        return;
    }
    showTyped(value->toString());
}

void MoneyCalculator::applyPending() {
    const Money right = *shown_;
    std::optional<Money> result;
    switch (pending_) {
    case Op::None:
        result = right;
        break;
    case Op::Add:
        result = sum(left_, right);
        break;
    case Op::Subtract:
        result = sum(left_, -right);
        break;
    case Op::Multiply:
        result = product(left_, right);
        break;
    case Op::Divide:
        result = quotient(left_, right);
        break;
    }
    pending_ = Op::None;
    left_ = result.value_or(Money());
    showValue(result);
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
        start(Money());
        return;
    }
    if (!shown_)
        return; // only C leaves the error
    if (key.isDigit() || key == u'.') {
        QString text = fresh_ ? QStringLiteral("0") : typed_;
        fresh_ = false;
        if (key == u'.') {
            if (!text.contains(u'.'))
                text += u'.';
        } else if (text == QLatin1String("0") || text == QLatin1String("-0")) {
            text.chop(1);
            text += key;
        } else if (decimalsOf(text) < 4) {
            // A digit more is taken while the number stays one the calculator counts with.
            if (magnitudeOf(typedAmount(text + key)) < kLimit)
                text += key;
        }
        showTyped(text);
        return;
    }
    switch (key.unicode()) {
    case u'<':
        if (!fresh_) {
            QString text = typed_;
            text.chop(1);
            if (text.isEmpty() || text == QLatin1String("-"))
                text = QStringLiteral("0");
            showTyped(text);
        }
        break;
    case u'~':
        if (typed_ != QLatin1String("0"))
            showTyped(typed_.startsWith(u'-') ? typed_.mid(1) : u'-' + typed_);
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
        if (shown_ && magnitudeOf(*shown_) > magnitudeOf(kLargestAmount))
            showValue(std::nullopt);
        if (shown_) {
            hide();
            emit chosen(*shown_);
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

} // namespace fenmoor::ui
