/*
 * Sets up budgets in a temporary store by running the engine's commands, and reads back what they
 * stored. The ledger is read for the budget that the session holds as current, so one has to be
 * current before a test looks at it.
 */
#pragma once

#include "TempStore.h"
#include "engine/BudgetCommands.h"
#include "engine/ItemCommands.h"
#include "store/ItemTable.h"
#include "store/LedgerTable.h"

namespace fenmoor::test {

inline Date ymd(int y, int m, int d) {
    return Date::fromYmd(y, m, d);
}

// The current budget's ledger as stored, as "date name amount total" lines.
inline QStringList ledgerLines(Session& session) {
    QStringList lines;
    // An entry without a total ends in "-", which keeps it apart from one whose total is 0.
    for (const LedgerEntry& e : LedgerTable(session.db()).all(session.currentBudgetId()))
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(e.date.toIso(), e.name)
                     .arg(e.amount)
                     .arg(e.total ? QString::number(*e.total) : QStringLiteral("-"));
    return lines;
}

// A temporary store with helpers that run the engine's commands on its current budget.
struct BudgetFixture : TempStore {
    QString budget(Date begin, Date end, double balance, const QString& name = "Home") {
        return createBudget(*session, {name, begin, end, Money::fromDouble(balance)});
    }
    QString item(ItemKind kind, const QString& name, Date begin, Date end, const QString& interval,
                 double amount) {
        return addItem(*session, kind, {name, begin, end, interval, Money::fromDouble(amount)});
    }
    std::vector<LedgerEntry> ledger() {
        return LedgerTable(store->db()).all(session->currentBudgetId());
    }
    // The id must belong to a stored item of this kind, as the result of the lookup is
    // dereferenced at once.
    ItemRow stored(ItemKind kind, const QString& id) {
        return *ItemTable(store->db(), kind).find(id);
    }
    QStringList ledgerLines() { return test::ledgerLines(*session); }
};

} // namespace fenmoor::test
