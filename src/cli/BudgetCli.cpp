/*
 * Carries out the commands that create a store and add, list, change, delete and protect budgets.
 * Adding and editing share one path: the options' texts are checked and converted to stored
 * fields, and only then handed to the engine, so refused input changes nothing. Editing and
 * deleting first open the budget, which asks for the password of a protected one. Each command
 * returns 0 when done and reports a refusal by throwing.
 */
#include "cli/Commands.h"
#include "cli/Entries.h"
#include "cli/Listing.h"
#include "cli/Passwords.h"
#include "engine/BudgetCommands.h"
#include "engine/Checks.h"
#include "engine/Password.h"
#include "store/BudgetTable.h"

namespace fenmoor::cli {
namespace {

// Checks the budget properties dialog's entries and turns them into the stored values.
BudgetFields checkedFields(const QString& name, const QString& begin, const QString& end,
                           const QString& balance, std::optional<Money> keepAtLeast) {
    // An entry's date may be null, and the return below dereferences both dates, so the check has
    // to come first.
    const BudgetEntries entries{name, dateEntry(begin), dateEntry(end), balance};
    refuse(checkBudgetEntries(entries));
    checkNameLength(name);
    return {name, *entries.begin.date, *entries.end.date, amountOf(balance), keepAtLeast};
}

// The amount --keep-at-least gives: `otherwise` when it is not given; none when `allowsNone` and
// it is the word "none".
std::optional<Money> keepAtLeastOption(const Arguments& args, std::optional<Money> otherwise,
                                       bool allowsNone) {
    // Adding passes no fallback and does not allow "none", so that word goes to amountOf() like
    // other text. Editing passes the stored amount: without the option it stays, and "none"
    // removes it.
    const std::optional<QString> given = args.option(QStringLiteral("keep-at-least"));
    if (!given)
        return otherwise;
    if (allowsNone && *given == QLatin1String("none"))
        return std::nullopt;
    return amountOf(*given);
}

} // namespace

int runInit(CliContext& cli, const Arguments& /*args*/) {
    if (Store::holdsAnyTableFile(cli.dataFolder()))
        cli.session(); // an existing store is only checked
    else
        Store::create(cli.dataFolder());
    return 0;
}

int runBudgetAdd(CliContext& cli, const Arguments& args) {
    const BudgetFields fields = checkedFields(
        args.required(QStringLiteral("name")), args.required(QStringLiteral("begin")),
        args.required(QStringLiteral("end")), args.required(QStringLiteral("balance")),
        keepAtLeastOption(args, std::nullopt, false));
    CliContext::printLine({createBudget(cli.session(), fields)});
    return 0;
}

int runBudgetList(CliContext& cli, const Arguments& args) {
    Listing listing(args);
    for (const BudgetRow& budget : BudgetTable(cli.session().db()).all()) {
        listing.row({Field::text("key", budget.id), Field::text("name", budget.description),
                     Field::date("begin", budget.begin), Field::date("end", budget.end),
                     Field::amount("balance", budget.balance),
                     Field::yesNo("protected", isProtected(budget.password)),
                     Field::amount("keep", budget.keepAtLeast, u"-")});
    }
    listing.finish();
    return 0;
}

int runBudgetEdit(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.argument(0), args);
    // Options not given are filled in from the stored row, in the form the command line takes. All
    // fields therefore pass the same checks again, even when only the name changes.
    const BudgetFields fields =
        checkedFields(args.option(QStringLiteral("name")).value_or(budget.description),
                      args.option(QStringLiteral("begin")).value_or(plainDate(budget.begin)),
                      args.option(QStringLiteral("end")).value_or(plainDate(budget.end)),
                      args.option(QStringLiteral("balance"))
                          .value_or(Money::fromDouble(budget.balance).toString()),
                      keepAtLeastOption(args, keepAtLeastOf(budget), true));
    editBudget(cli.session(), budget.id, fields);
    return 0;
}

int runBudgetDelete(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.argument(0), args);
    deleteBudget(cli.session(), budget.id);
    return 0;
}

int runBudgetPassword(CliContext& cli, const Arguments& args) {
    // Found but not opened: openBudget() would ask for the budget's password itself, while here it
    // is asked for as the old password.
    const BudgetRow budget = cli.findBudget(args.argument(0));
    // A budget that is not protected has no old password to give. A wrong one is refused before
    // the new one is asked for.
    QString old;
    if (isProtected(budget.password)) {
        // No old password given counts as an empty one and is compared like any other.
        old = oldPassword(args, budget.description).value_or(QString());
        if (!passwordMatches(budget.password, old))
            throw Error(kOldPasswordMismatch);
    }
    const NewPassword changed = newPassword(args);
    switch (checkPasswordChange(budget.password, old, changed.password, changed.confirm)) {
    case PasswordChange::OldPasswordMismatch:
        throw Error(kOldPasswordMismatch);
    case PasswordChange::NewPasswordMismatch:
        throw Error(kNewPasswordMismatch);
    case PasswordChange::Accepted:
        break;
    }
    // Checked last, so a new password that was confirmed wrongly is reported as that, whatever its
    // length. Nothing has been stored up to here.
    if (changed.password.size() > kMaxNewPasswordLength)
        throw Error(QStringLiteral("A password can have at most %1 characters.")
                        .arg(kMaxNewPasswordLength));
    setBudgetPassword(cli.session(), budget.id, changed.password);
    return 0;
}

} // namespace fenmoor::cli
