#include "cli/Commands.h"
#include "store/LedgerTable.h"
#include "store/Money.h"

namespace fenmoor::cli {

int runLedger(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")),
                                            args.option(QStringLiteral("password")));
    // Streamed line by line, so that a ledger of any length needs little memory.
    double ending = 0;
    LedgerTable(cli.session().db()).forEach(budget.id, [&](const LedgerEntry& entry) {
        const double total = entry.total.value_or(0);
        CliContext::printLine({plainDate(entry.date), entry.name, plainAmount(entry.amount),
                               entry.total ? plainAmount(*entry.total) : QString()});
        ending = total;
    });
    CliContext::printLine(
        {QStringLiteral("Ending Balance"), plainAmount(Money::fromDouble(ending).toDouble())});
    return 0;
}

} // namespace fenmoor::cli
