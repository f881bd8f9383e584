/*
 * Checks the values entered for a budget or an item and returns the first failure as a message
 * with its box style, or null when everything passes. The tests run in a fixed order and stop at
 * the first refusal, so their order decides which message the user sees. Dates arrive already
 * parsed, as a date or the reason there is none; amounts are tested here only for being blank.
 */
#include "engine/Checks.h"

#include "engine/Schedule.h"

#include <QCoreApplication>
#include <algorithm>

namespace fenmoor {
namespace {

CheckFailure errorBox(const QString& text, CheckFailure::Field focus = {}) {
    return {CheckFailure::Box::Error, text, focus};
}

// A date box that holds no valid date: the parser's message and ", try again!".
CheckFailure dateConversion(const DateEntry& entry) {
    // Meant for an entry without a date, since the message is built from its error text.
    return {CheckFailure::Box::Plain, entry.refusal(), {}};
}

// Characters that would break the lines and columns a name is shown in, or make its text lie about
// itself (a line break forging a row of a listing, an escape sequence recolouring a terminal).
bool holdsControlCharacter(const QString& name) {
    // Tabs, line feeds and escapes fall in the control category; the Unicode line and paragraph
    // separators have categories of their own and need naming. An ordinary space is in none of the
    // three and passes.
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

} // namespace

QString invalidAmountMessage(const QString& text) {
    return QCoreApplication::translate("Checks", "'%1' is not a valid amount, try again!")
        .arg(text);
}

QString DateEntry::refusal() const {
    // For the text abc, the error made by `invalid` becomes "'abc' is not a valid date, try
    // again!".
    return QCoreApplication::translate("Checks", "%1, try again!").arg(error);
}

DateEntry DateEntry::invalid(const QString& text) {
    return {std::nullopt,
            QCoreApplication::translate("Checks", "'%1' is not a valid date").arg(text)};
}

std::optional<CheckFailure> checkBudgetEntries(const BudgetEntries& entries) {
    if (!entries.begin.date)
        return dateConversion(entries.begin);
    if (!entries.end.date)
        return dateConversion(entries.end);
    // Trimmed only for this test, so a name of nothing but spaces counts as blank.
    if (entries.name.trimmed().isEmpty())
        return errorBox(QCoreApplication::translate("Checks", "Budget Name cannot be left blank."),
                        CheckFailure::Field::Name);
    // Looks at the name as typed, not trimmed, so a line break at its very end is refused too.
    if (holdsControlCharacter(entries.name))
        return errorBox(QCoreApplication::translate(
                            "Checks", "Budget Name cannot hold control characters such as "
                                      "line breaks, tabs or escapes."),
                        CheckFailure::Field::Name);
    // Passing means only that something was typed, not that it reads as an amount.
    if (entries.balanceText.trimmed().isEmpty())
        return errorBox(
            QCoreApplication::translate("Checks", "Beginning Balance cannot be blank."));
    return std::nullopt;
}

std::optional<CheckFailure> checkItemEntries(const ItemEntries& entries, const BudgetRow& budget,
                                             const DateFormat& format, const QLocale& locale) {
    // Picks between complete sentences for the two kinds, so a translation never has to fit a noun
    // into a shared one.
    const bool income = entries.kind == ItemKind::Income;
    if (entries.name.trimmed().isEmpty())
        return errorBox(
            income ? QCoreApplication::translate("Checks", "Income Name cannot be blank.")
                   : QCoreApplication::translate("Checks", "Expense Name cannot be blank."));
    if (holdsControlCharacter(entries.name))
        return errorBox(income ? QCoreApplication::translate(
                                     "Checks", "Income Name cannot hold control characters such "
                                               "as line breaks, tabs or escapes.")
                               : QCoreApplication::translate(
                                     "Checks", "Expense Name cannot hold control characters such "
                                               "as line breaks, tabs or escapes."));
    if (!entries.begin.date)
        return dateConversion(entries.begin);
    // The date is known to be present from the test just before, which must stay first. The
    // budget's own first day is allowed: with a begin of 1 January, 1 January passes and 31
    // December before it is refused.
    if (*entries.begin.date < budget.begin)
        return errorBox(QCoreApplication::translate(
                            "Checks", "Begin Date is earlier than the Budget Begin Date of %1.")
                            .arg(format.format(budget.begin, locale)));
    if (!entries.end.date)
        return dateConversion(entries.end);
    // The budget's last day is allowed as well; only a later date is refused.
    if (*entries.end.date > budget.end)
        return errorBox(QCoreApplication::translate(
                            "Checks", "End Date is later than the Budget End Date of %1.")
                            .arg(format.format(budget.end, locale)));
    // The permitted intervals depend on the kind, so an interval outside this kind's list gets the
    // same message as one that was not chosen.
    if (!intervalsFor(entries.kind).contains(entries.interval))
        return errorBox(QCoreApplication::translate("Checks", "Interval must be set."));
    if (entries.amountText.trimmed().isEmpty())
        return errorBox(
            income ? QCoreApplication::translate("Checks", "Income Amount cannot be blank.")
                   : QCoreApplication::translate("Checks", "Expense Amount cannot be blank."));
    return std::nullopt;
}

} // namespace fenmoor
