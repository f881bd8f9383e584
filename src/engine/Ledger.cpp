#include "engine/Ledger.h"

#include "store/BudgetTable.h"
#include "store/LedgerTable.h"

namespace fenmoor {
namespace {

void replaceBeginningEntry(Session& session, LedgerTable& ledger, const BudgetRow& budget) {
    const QString key = QLatin1Char('1') + session.newRecordId().mid(1);
    const std::optional<LedgerTable::Beginning> old = ledger.findBeginning(budget.id);
    if (old) {
        ledger.replaceBeginning(old->rowId, key, budget.begin, budget.balance);
        // Its key still sorts first among entries of its date and amount, so only a new date or
        // amount moves it.
        if (old->date != budget.begin || old->amount != budget.balance)
            session.ledgerChanged(budget.id, std::min(old->date, budget.begin));
        return;
    }
    LedgerEntry entry;
    entry.id = key;
    entry.fileId = budget.id;
    entry.originId = budget.id;
    entry.date = budget.begin;
    entry.name = kBeginningBalanceName;
    entry.amount = budget.balance;
    ledger.insert(entry);
    session.ledgerChanged(budget.id, budget.begin);
}

// Writes the running balance of every entry from `from` on (all entries when null), resuming
// from `sum`; returns the balance after the last entry.
double writeRunningBalances(LedgerTable& ledger, const QString& fileId, std::optional<Date> from,
                            double sum) {
    for (const LedgerTable::Running& entry : ledger.runningFrom(fileId, from)) {
        sum += entry.amount;
        if (!entry.total || *entry.total != sum)
            ledger.setTotal(entry.rowId, sum);
    }
    return sum;
}

} // namespace

std::optional<Money> rebuildBudget(Session& session) {
    const std::optional<BudgetRow> budget = session.currentBudget();
    if (!budget)
        return std::nullopt;
    Command command(session);
    LedgerTable ledger(session.db());
    replaceBeginningEntry(session, ledger, *budget);

    double ending = 0;
    const Session::RebuildStart start = session.rebuildStart(budget->id);
    if (start.full) {
        ending = writeRunningBalances(ledger, budget->id, std::nullopt, 0.0);
    } else if (start.from) {
        const LedgerTable::Before before = ledger.runningTotalBefore(budget->id, *start.from);
        if (before.exists && !before.total)
            ending = writeRunningBalances(ledger, budget->id, std::nullopt, 0.0);
        else
            ending = writeRunningBalances(ledger, budget->id, start.from, before.total.value_or(0));
    } else {
        ending = ledger.lastTotal(budget->id).value_or(0);
    }
    session.ledgerRebuilt(budget->id);
    command.commit();
    return Money::fromDouble(ending);
}

} // namespace fenmoor
