#pragma once

#include "store/Date.h"
#include "store/DateFormat.h"
#include "store/ItemKind.h"
#include "store/Rows.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace fenmoor {

// What a date box holds when it is read: a date, or the date parser's message.
struct DateEntry {
    std::optional<Date> date;
    QString error;

    static DateEntry of(Date date) { return {date, {}}; }
    // The parser's message for a text that is not a valid date.
    static DateEntry invalid(const QString& text);
};

// What a money box says of a text that is no amount, as a plain message: "'12,5,0' is not a
// valid amount, try again!".
QString invalidAmountMessage(const QString& text);

// A refused entry: the message and how it is shown, and the box that should get the focus.
struct CheckFailure {
    enum class Box { Error, Plain }; // error box with OK, or a plain message box
    enum class Field { Unchanged, Name };

    Box box = Box::Error;
    QString text;
    Field focus = Field::Unchanged;

    friend bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

// The entries of the budget properties dialog.
struct BudgetEntries {
    QString name;
    DateEntry begin;
    DateEntry end;
    QString balanceText;
};

// The entries of an income or expense dialog.
struct ItemEntries {
    ItemKind kind = ItemKind::Income;
    QString name;
    DateEntry begin;
    DateEntry end;
    QString interval; // empty when none is chosen
    QString amountText;
};

// The checks run when OK is pressed, in their order; the first failure, or null when all pass.
std::optional<CheckFailure> checkBudgetEntries(const BudgetEntries& entries);
// `budget` is the open budget, whose dates bound the item's; its dates are shown in `format`.
std::optional<CheckFailure> checkItemEntries(const ItemEntries& entries, const BudgetRow& budget,
                                             const DateFormat& format,
                                             const QLocale& locale = QLocale());

} // namespace fenmoor
