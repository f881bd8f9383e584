#pragma once

#include "store/Money.h"

#include <QFrame>
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

namespace fenmoor::ui {

// A pocket calculator that pops up under a money box: digits, a decimal point, + − × ÷, =, C,
// a backspace and a sign change, worked from left to right as typed. "Use this" (or Enter)
// finishes the sum and hands the result to the box.
class MoneyCalculator : public QFrame {
    Q_OBJECT
public:
    explicit MoneyCalculator(QWidget* parent = nullptr);

    // Starts over with `value` on the display.
    void start(double value);
    // What the display shows: a number, or "Error" after a division by zero.
    QString display() const;

    // One key of the calculator: a digit, '.', '+', '-', '*', '/', '=', 'C', '<' (backspace),
    // '~' (sign) or 'U' (use this); anything else does nothing.
    void press(QChar key);

signals:
    void chosen(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    double shownValue() const;
    void showValue(double value);
    void applyPending();
    void operation(Op op);

    QLineEdit* display_;
    double left_ = 0;
    Op pending_ = Op::None;
    bool fresh_ = true; // the next digit starts a new number
    bool error_ = false;
};

// A box for a money amount with two decimals and an optional minus sign, right-aligned, with a
// button beside it (or Alt+Down, F4) that pops up a calculator. The box may be emptied: reading
// an empty box gives no amount, and the dialog decides what that means.
class MoneyBox : public QWidget {
    Q_OBJECT
public:
    explicit MoneyBox(QWidget* parent = nullptr);

    // Shows the amount as plain text with two decimals: "250.00", "-12.50".
    void setAmount(Money amount);
    QString text() const;
    // The amount typed; null for an empty box or a lone sign or point.
    std::optional<Money> amount() const;

    QLineEdit* lineEdit() const { return edit_; }

    // The plain two-decimal text of an amount, rounded to the cent (halves away from zero).
    static QString plainText(Money amount);

public slots:
    // Opens the calculator with the amount the box holds.
    void showCalculator();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* button_;
    MoneyCalculator* calculator_;
};

} // namespace fenmoor::ui
