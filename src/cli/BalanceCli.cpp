#include "cli/Commands.h"
#include "cli/Entries.h"
#include "engine/BalanceSummary.h"
#include "store/MoneyFormat.h"

namespace fenmoor::cli {

BudgetBalance balanceOf(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);
    BudgetBalance balance = readBudgetBalance(cli.session().db(), budget);
    // The ledger always holds the beginning balance, unless it was never built.
    if (!balance.summary)
        throw Error(QStringLiteral("The budget's ledger has no entries."));
    return balance;
}

namespace {

QString dateOrDash(const std::optional<Date>& date) {
    return date ? plainDate(*date) : QStringLiteral("-");
}

} // namespace

int runSummary(CliContext& cli, const Arguments& args) {
    const BalanceSummary summary = *balanceOf(cli, args).summary;
    CliContext::printLine({QStringLiteral("lowest"), plainDate(summary.lowestDate),
                           formatPlainNumber(summary.lowest.toDouble())});
    CliContext::printLine({QStringLiteral("below-zero"), dateOrDash(summary.belowZero.from),
                           QString::number(summary.belowZero.days)});
    CliContext::printLine({QStringLiteral("below-keep"), dateOrDash(summary.belowKeep.from),
                           QString::number(summary.belowKeep.days)});
    CliContext::printLine({QStringLiteral("ending"), formatPlainNumber(summary.ending.toDouble())});
    return 0;
}

} // namespace fenmoor::cli
