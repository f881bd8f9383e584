/*
 * Converts command-line text to the values the commands work with, and back for weekend rules. A
 * malformed date is kept as an invalid entry for a later check to report, while the other
 * conversions throw at once: Error for a refused value, UsageError for an unknown weekend word.
 */
#include "cli/Entries.h"

#include "cli/Arguments.h"
#include "common/Error.h"
#include "store/Rows.h"

namespace fenmoor::cli {

DateEntry dateEntry(const QString& text) {
    if (const std::optional<Date> date = Date::fromIso(text))
        return DateEntry::of(*date);
    return DateEntry::invalid(text);
}

void refuse(const std::optional<CheckFailure>& failure) {
    if (failure)
        throw Error(failure->text);
}

Money amountOf(const QString& text) {
    if (const std::optional<Money> amount = Money::parse(text))
        return *amount;
    throw Error(QStringLiteral("'%1' is not a valid amount.").arg(text));
}

void checkNameLength(const QString& name) {
    // A name of exactly kMaxNameLength passes. The size counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (name.size() > kMaxNameLength)
        throw Error(QStringLiteral("A name can have at most %1 characters.").arg(kMaxNameLength));
}

namespace {

// Read in both directions, so a word that is printed is also accepted. A new rule needs a row here
// and a mention in the usage message below.
const std::pair<WeekendRule, QLatin1String> kWeekendWords[] = {
    {WeekendRule::Keep, QLatin1String("keep")},
    {WeekendRule::FridayBefore, QLatin1String("before")},
    {WeekendRule::MondayAfter, QLatin1String("after")},
};

} // namespace

QString weekendWord(WeekendRule rule) {
    for (const auto& [known, word] : kWeekendWords) {
        if (known == rule)
            return word;
    }
    return QStringLiteral("keep");
}

WeekendRule weekendRuleOf(const QString& word) {
    for (const auto& [rule, known] : kWeekendWords) {
        if (word == known)
            return rule;
    }
    throw UsageError(QStringLiteral("--weekend is keep, before or after, not \"%1\"").arg(word));
}

} // namespace fenmoor::cli
