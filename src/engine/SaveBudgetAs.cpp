#include "engine/SaveBudgetAs.h"

#include "engine/Ledger.h"
#include "engine/Posting.h"
#include "store/BudgetTable.h"
#include "store/ItemTable.h"

#include <algorithm>

namespace fenmoor {

int DaysLeftInYear(Date date) {
    const int dayOfYear = date.days() - Date::fromYmd(date.year(), 1, 1).days() + 1;
    return (Date::isLeapYear(date.year()) ? 366 : 365) - dayOfYear;
}

BudgetFields saveAsPresets(const Clock& clock) {
    const Date today = clock.today();
    return {QString(), today, today.addDays(DaysLeftInYear(today)), Money()};
}

QString saveBudgetAs(Session& session, const BudgetFields& fields) {
    const QString oldId = session.currentBudgetId();
    if (oldId.isEmpty())
        throw Error(QStringLiteral("No budget is open."));
    Command command(session);
    storedBudget(session, oldId); // the source must still be there

    BudgetRow budget;
    budget.id = session.NewRecordId();
    budget.description = fields.description;
    budget.begin = fields.begin;
    budget.end = fields.end;
    budget.balance = fields.balance.toDouble();
    BudgetTable(session.db()).insert(budget);
    session.setCurrentBudget(budget.id);
    try {
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            ItemTable items(session.db(), kind);
            // In the order of their keys, the order in which they were made.
            std::vector<ItemRow> sources = items.list(oldId);
            std::ranges::sort(sources, {}, &ItemRow::id);
            for (ItemRow copy : sources) {
                copy.id = session.NewRecordId();
                copy.fileId = budget.id;
                copy.total = 0;
                items.insert(copy);
                PostItem(session, kind, copy.id);
            }
        }
        RebuildBudget(session);
        command.commit();
    } catch (...) {
        // The new budget is rolled back with the command; the session must not point at it.
        session.setCurrentBudget(oldId);
        throw;
    }
    return budget.id;
}

} // namespace fenmoor
