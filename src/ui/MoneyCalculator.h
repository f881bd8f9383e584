#pragma once

#include "store/Money.h"

#include <QFrame>
#include <optional>

class QLineEdit;

namespace fenmoor::ui {

// A pocket calculator that pops up under a money box: digits, a decimal point, + − × ÷, =, C,
// a backspace and a sign change, worked from left to right as typed. It counts in money's fixed
// point, ten-thousandths: 0.1 + 0.2 is 0.3, and a product or quotient is rounded to the nearest
// ten-thousandth, halves away from zero. "Use this" (or Enter) finishes the sum and hands the
// result to the box.
class MoneyCalculator : public QFrame {
    Q_OBJECT
public:
    explicit MoneyCalculator(QWidget* parent = nullptr);

    // Starts over with `value` on the display (the box "display"), which shows a number with
    // the locale's decimal separator and no trailing zeros, or "Error" after a division by zero
    // or a result too large to count with.
    void start(Money value);

    // One key of the calculator: a digit, '.' (the decimal point), '+', '-', '*', '/', '=', 'C',
    // '<' (backspace), '~' (sign) or 'U' (use this); anything else does nothing.
    void press(QChar key);

signals:
    // "Use this" on a result the money box can hold.
    void chosen(Money value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    // The number being typed, with "." for the decimal point.
    void showTyped(const QString& typed);
    void showValue(std::optional<Money> value);
    void applyPending();
    void operation(Op op);

    QLineEdit* display_;
    QString typed_;              // the display as typed, "." for the decimal point
    std::optional<Money> shown_; // null after an error
    Money left_;
    Op pending_ = Op::None;
    bool fresh_ = true; // the next digit starts a new number
};

} // namespace fenmoor::ui
