#include "cli/Commands.h"
#include "cli/Entries.h"
#include "cli/Listing.h"
#include "engine/BalanceSummary.h"

namespace fenmoor::cli {

BudgetBalance balanceOf(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);
    BudgetBalance balance = readBudgetBalance(cli.session().db(), budget);
    // The ledger always holds the beginning balance, unless it was never built.
    if (!balance.summary)
        throw Error(QStringLiteral("The budget's ledger has no entries."));
    return balance;
}

int runSummary(CliContext& cli, const Arguments& args) {
    const BalanceSummary summary = *balanceOf(cli, args).summary;
    static const QString kDash = QStringLiteral("-");
    // One row a line; with --json each object names the line and its fields.
    Listing listing(args);
    listing.row({Field::text("line", u"lowest"), Field::date("date", summary.lowestDate),
                 Field::amount("amount", summary.lowest.toDouble())});
    listing.row({Field::text("line", u"below-zero"),
                 Field::date("date", summary.belowZero.from, kDash),
                 Field::count("days", summary.belowZero.days)});
    listing.row({Field::text("line", u"below-keep"),
                 Field::date("date", summary.belowKeep.from, kDash),
                 Field::count("days", summary.belowKeep.days)});
    listing.row(
        {Field::text("line", u"ending"), Field::amount("amount", summary.ending.toDouble())});
    listing.finish();
    return 0;
}

} // namespace fenmoor::cli
