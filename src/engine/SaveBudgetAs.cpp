#include "engine/SaveBudgetAs.h"

#include "engine/Ledger.h"
#include "engine/Posting.h"
#include "store/ItemTable.h"

#include <algorithm>

namespace fenmoor {

int daysLeftInYear(Date date) {
    const int dayOfYear = date.days() - Date::fromYmd(date.year(), 1, 1).days() + 1;
    return (Date::isLeapYear(date.year()) ? 366 : 365) - dayOfYear;
}

BudgetFields saveAsPresets(const Clock& clock) {
    const Date today = clock.today();
    return {QString(), today, today.addDays(daysLeftInYear(today)), Money()};
}

BudgetFields saveAsPresets(const Clock& clock, const BudgetRow& source) {
    BudgetFields presets = saveAsPresets(clock);
    presets.keepAtLeast = budgetFieldsOf(source).keepAtLeast;
    return presets;
}

QString saveBudgetAs(Session& session, const BudgetFields& fields) {
    const QString oldId = session.currentBudgetId();
    if (oldId.isEmpty())
        throw Error(QStringLiteral("No budget is open."));
    Command command(session);
    storedBudget(session, oldId); // the source must still be there

    const QString newId = storeNewBudget(session, fields);
    session.setCurrentBudget(newId);
    try {
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            ItemTable items(session.db(), kind);
            // In the order of their keys, the order in which they were made.
            std::vector<ItemRow> sources = items.list(oldId);
            std::ranges::sort(sources, {}, &ItemRow::id);
            for (ItemRow copy : sources) {
                copy.id = session.newRecordId();
                copy.fileId = newId;
                copy.total = 0;
                items.insert(copy);
                postItem(session, kind, copy.id);
            }
        }
        rebuildBudget(session);
        command.commit();
    } catch (...) {
        // The new budget is rolled back with the command; the session must not point at it.
        session.setCurrentBudget(oldId);
        throw;
    }
    return newId;
}

} // namespace fenmoor
