#include "engine/UpdateBudget.h"

#include "engine/BudgetCommands.h"
#include "engine/Ledger.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "store/ItemTable.h"

#include <algorithm>

namespace fenmoor {
namespace {

Money sumOf(const std::vector<UpdateRow>& rows) {
    Money sum;
    for (const UpdateRow& row : rows)
        sum += row.amount;
    return sum;
}

// Moves the items of one kind past their rows; returns the keys of the items that remain, each
// once, in the order of their last rows.
std::vector<QString> moveItems(Session& session, ItemKind kind, const std::vector<UpdateRow>& rows,
                               const QString& fileId) {
    ItemTable items(session.db(), kind);
    std::vector<QString> moved;
    for (const UpdateRow& row : rows) {
        std::optional<ItemRow> item = items.find(row.itemId);
        if (!item || item->fileId != fileId)
            continue;
        item->begin = nextIntervalDate(row.date, item->interval);
        // The same item's earlier row no longer decides its place among the re-posted ones.
        std::erase(moved, item->id);
        if (item->interval == interval::kOnce || item->begin >= item->end) {
            deleteItemEntries(session, item->id);
            items.remove(item->id);
            continue;
        }
        items.update(*item);
        moved.push_back(item->id);
    }
    return moved;
}

} // namespace

std::optional<QString> updateDateRefusal(const BudgetRow& budget, Date updateDate,
                                         const DateFormat& format, const QLocale& locale) {
    if (updateDate <= budget.end)
        return std::nullopt;
    return QStringLiteral("Date must be less than the File Date of ") +
           format.format(budget.end, locale);
}

std::vector<UpdateRow> listUpdateRows(Session& session, ItemKind kind, Date updateDate,
                                      const ItemSort& order) {
    std::vector<UpdateRow> rows;
    if (session.currentBudgetId().isEmpty())
        return rows;
    for (const ItemRow& item :
         ItemTable(session.db(), kind).list(session.currentBudgetId(), order)) {
        if (item.interval == interval::kDisabled)
            continue;
        const QString name = item.name.left(kUpdateRowNameLength);
        const Money amount = Money::fromDouble(item.amount);
        for (Date date = item.begin; date <= updateDate && date <= item.end;
             date = nextIntervalDate(date, item.interval)) {
            rows.push_back({item.id, date, name, amount});
            if (item.interval == interval::kOnce)
                break;
        }
    }
    return rows;
}

Money finishUpdate(Session& session, const UpdatePlan& plan) {
    const QString fileId = session.currentBudgetId();
    if (fileId.isEmpty())
        throw Error(QStringLiteral("No budget is open."));
    Command command(session);
    BudgetRow budget = storedBudget(session, fileId);
    const Money balance = plan.balance + sumOf(plan.incomes) - sumOf(plan.expenses);
    budget.begin = plan.updateDate;
    budget.balance = balance.toDouble();
    BudgetTable(session.db()).update(budget);

    // All items are moved first, then the survivors posted again, incomes before expenses.
    const std::vector<QString> incomes = moveItems(session, ItemKind::Income, plan.incomes, fileId);
    const std::vector<QString> expenses =
        moveItems(session, ItemKind::Expense, plan.expenses, fileId);
    for (const auto& [kind, moved] :
         {std::pair{ItemKind::Income, &incomes}, std::pair{ItemKind::Expense, &expenses}}) {
        for (const QString& itemId : *moved) {
            deleteItemEntries(session, itemId);
            postItem(session, kind, itemId);
        }
    }
    rebuildBudget(session);
    command.commit();
    return balance;
}

} // namespace fenmoor
