/*
 * Prints a budget's ledger row by row as the table hands the entries over, then a closing balance
 * in the tab-separated form.
 */
#include "cli/Commands.h"
#include "cli/Listing.h"
#include "store/LedgerTable.h"
#include "store/Money.h"

namespace fenmoor::cli {

int runLedger(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);
    // Streamed line by line, so that a ledger of any length needs little memory.
    Listing listing(args);
    double ending = 0;
    LedgerTable(cli.session().db()).forEachShown(budget.id, [&](const LedgerTable::Shown& entry) {
        listing.row({Field::date("date", entry.date), Field::utf8("name", entry.name),
                     Field::amount("amount", entry.amount), Field::amount("balance", entry.total)});
        // Each row overwrites this, so the last one shown decides. An empty ledger, or a last row
        // without a total, ends at 0.
        ending = entry.total.value_or(0);
    });
    listing.plainLine({Field::text("name", u"Ending Balance"),
                       Field::amount("balance", Money::fromDouble(ending).toDouble())});
    listing.finish();
    return 0;
}

} // namespace fenmoor::cli
