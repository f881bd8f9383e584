#include "cli/Commands.h"
#include "cli/Entries.h"
#include "engine/BudgetCommands.h"
#include "engine/Checks.h"
#include "engine/Password.h"
#include "store/BudgetTable.h"

namespace fenmoor::cli {
namespace {

// Checks the budget properties dialog's entries and turns them into the stored values.
BudgetFields checkedFields(const QString& name, const QString& begin, const QString& end,
                           const QString& balance, std::optional<Money> keepAtLeast) {
    const BudgetEntries entries{name, dateEntry(begin), dateEntry(end), balance};
    refuse(checkBudgetEntries(entries));
    checkNameLength(name);
    return {name, *entries.begin.date, *entries.end.date, amountOf(balance), keepAtLeast};
}

// The amount --keep-at-least gives: `otherwise` when it is not given; none when `allowsNone` and
// it is the word "none".
std::optional<Money> keepAtLeastOption(const Arguments& args, std::optional<Money> otherwise,
                                       bool allowsNone) {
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

int runBudgetList(CliContext& cli, const Arguments& /*args*/) {
    for (const BudgetRow& budget : BudgetTable(cli.session().db()).all()) {
        CliContext::printLine(
            {budget.id, budget.description, plainDate(budget.begin), plainDate(budget.end),
             plainAmount(budget.balance),
             isProtected(budget.password) ? QStringLiteral("yes") : QStringLiteral("no"),
             budget.keepAtLeast ? plainAmount(*budget.keepAtLeast) : QStringLiteral("-")});
    }
    return 0;
}

int runBudgetEdit(CliContext& cli, const Arguments& args) {
    const BudgetRow budget =
        cli.openBudget(args.argument(0), args.option(QStringLiteral("password")));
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
    const BudgetRow budget =
        cli.openBudget(args.argument(0), args.option(QStringLiteral("password")));
    deleteBudget(cli.session(), budget.id);
    return 0;
}

int runBudgetPassword(CliContext& cli, const Arguments& args) {
    const QString fileId = args.argument(0);
    const BudgetRow budget = storedBudget(cli.session(), fileId);
    const QString newPassword = args.option(QStringLiteral("new")).value_or(QString());
    switch (checkPasswordChange(budget.password,
                                args.option(QStringLiteral("old")).value_or(QString()), newPassword,
                                newPassword)) {
    case PasswordChange::OldPasswordMismatch:
        throw Error(kOldPasswordMismatch);
    case PasswordChange::NewPasswordMismatch:
        throw Error(kNewPasswordMismatch);
    case PasswordChange::Accepted:
        break;
    }
    if (newPassword.size() > kMaxNewPasswordLength)
        throw Error(QStringLiteral("A password can have at most %1 characters.")
                        .arg(kMaxNewPasswordLength));
    setBudgetPassword(cli.session(), fileId, newPassword);
    return 0;
}

} // namespace fenmoor::cli
