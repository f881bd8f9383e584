#pragma once

#include "store/Money.h"

#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

namespace fenmoor::ui {

class MoneyCalculator;

// A box for a money amount with two decimals and an optional minus sign, right-aligned, with a
// button beside it (or Alt+Down, F4) that pops up a calculator. It shows and reads amounts in
// the locale's form (parseMoneyEntry). The box may be emptied: reading an empty box, or one
// whose text is no amount, gives no amount, and the dialog's check decides what that means.
class MoneyBox : public QWidget {
    Q_OBJECT
public:
    explicit MoneyBox(QWidget* parent = nullptr);

    // Shows the amount with two decimals and no grouping: "250.00", "-12,50" in de_DE.
    void setAmount(Money amount);
    QString text() const;
    // The amount typed; null for an empty box or a text that is no amount.
    std::optional<Money> amount() const;
    // The box's own message for a text that is neither blank nor an amount; null otherwise.
    // Dialogs show it in a plain message box when OK is pressed, and keep the dialog open.
    std::optional<QString> refusal() const;

    QLineEdit* lineEdit() const { return edit_; }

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
