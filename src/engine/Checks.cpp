#include "engine/Checks.h"

#include "engine/Schedule.h"

#include <algorithm>

namespace fenmoor {
namespace {

CheckFailure errorBox(const QString& text, CheckFailure::Field focus = {}) {
    return {CheckFailure::Box::Error, text, focus};
}

// A date box that holds no valid date: the parser's message and ", try again!".
CheckFailure dateConversion(const DateEntry& entry) {
    return {CheckFailure::Box::Plain, entry.error + QStringLiteral(", try again!"), {}};
}

// Characters that would break the lines and columns a name is shown in, or make its text lie about
// itself (a line break forging a row of a listing, an escape sequence recolouring a terminal).
bool holdsControlCharacter(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

const QString kNoControlCharacters =
    QStringLiteral(" cannot hold control characters such as line breaks, tabs or escapes.");

} // namespace

QString invalidAmountMessage(const QString& text) {
    return QStringLiteral("'%1' is not a valid amount, try again!").arg(text);
}

DateEntry DateEntry::invalid(const QString& text) {
    return {std::nullopt, QStringLiteral("'%1' is not a valid date").arg(text)};
}

std::optional<CheckFailure> checkBudgetEntries(const BudgetEntries& entries) {
    if (!entries.begin.date)
        return dateConversion(entries.begin);
    if (!entries.end.date)
        return dateConversion(entries.end);
    if (entries.name.trimmed().isEmpty())
        return errorBox(QStringLiteral("Budget Name cannot be left blank."),
                        CheckFailure::Field::Name);
    if (holdsControlCharacter(entries.name))
        return errorBox(QStringLiteral("Budget Name") + kNoControlCharacters,
                        CheckFailure::Field::Name);
    if (entries.balanceText.trimmed().isEmpty())
        return errorBox(QStringLiteral("Beginning Balance cannot be blank."));
    return std::nullopt;
}

std::optional<CheckFailure> checkItemEntries(const ItemEntries& entries, const BudgetRow& budget,
                                             const DateFormat& format, const QLocale& locale) {
    const QString title = kindTitle(entries.kind);
    if (entries.name.trimmed().isEmpty())
        return errorBox(title + QStringLiteral(" Name cannot be blank."));
    if (holdsControlCharacter(entries.name))
        return errorBox(title + QStringLiteral(" Name") + kNoControlCharacters);
    if (!entries.begin.date)
        return dateConversion(entries.begin);
    if (*entries.begin.date < budget.begin)
        return errorBox(QStringLiteral("Begin Date is earlier than the Budget Begin Date of ") +
                        format.format(budget.begin, locale) + QLatin1Char('.'));
    if (!entries.end.date)
        return dateConversion(entries.end);
    if (*entries.end.date > budget.end)
        return errorBox(QStringLiteral("End Date is later than the Budget End Date of ") +
                        format.format(budget.end, locale) + QLatin1Char('.'));
    if (!intervalsFor(entries.kind).contains(entries.interval))
        return errorBox(QStringLiteral("Interval must be set."));
    if (entries.amountText.trimmed().isEmpty())
        return errorBox(title + QStringLiteral(" Amount cannot be blank."));
    return std::nullopt;
}

} // namespace fenmoor
