#include "engine/UpdateBudget.h"

#include "engine/BudgetCommands.h"
#include "engine/Ledger.h"
#include "engine/Occurrences.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "store/ItemTable.h"
#include "store/MoneyFormat.h"
#include "store/OccurrenceTable.h"

#include <algorithm>
#include <map>
#include <set>

namespace fenmoor {
namespace {

Money sumOf(const std::vector<UpdateRow>& rows) {
    Money sum;
    for (const UpdateRow& row : rows)
        sum += row.amount;
    return sum;
}

// An item as the wizard listed it: its row before Finish and its occurrences.
struct ListedItem {
    ItemRow item;
    std::vector<ItemOccurrence> occurrences;
};

// Where the items of one kind go: the items Finish moves, with their new begin dates, in the
// order of their last rows, and the items it deletes, in the order of the rows that end them.
struct ItemMoves {
    std::vector<ItemRow> moved;
    std::vector<ItemRow> removed;
};

// The date an item steps on from past one of its rows: the occurrence's planned date, unless the
// user gave the row a day other than the one it was listed on (or it lists no occurrence).
Date resumeFrom(const UpdateRow& row, const ListedItem& listed) {
    const auto occurrence =
        std::ranges::lower_bound(listed.occurrences, row.planned, {}, &ItemOccurrence::planned);
    if (occurrence != listed.occurrences.end() && occurrence->planned == row.planned &&
        occurrence->date == row.date)
        return row.planned;
    return row.date;
}

// `budget` is the budget as its rows were listed, before Finish moves its begin.
ItemMoves itemMoves(Session& session, ItemKind kind, const std::vector<UpdateRow>& rows,
                    const BudgetRow& budget) {
    ItemTable items(session.db(), kind);
    std::map<QString, ListedItem> listed;
    ItemMoves moves;
    for (const UpdateRow& row : rows) {
        auto known = listed.find(row.itemId);
        if (known == listed.end()) {
            std::optional<ItemRow> item = items.find(row.itemId);
            if (!item || item->fileId != budget.id)
                continue;
            std::vector<ItemOccurrence> occurrences =
                itemOccurrences(*item, OccurrenceTable(session.db()).forItem(item->id), budget);
            known = listed.emplace(row.itemId, ListedItem{*item, std::move(occurrences)}).first;
        }
        // A row of an item that an earlier row deleted moves nothing.
        if (std::ranges::find(moves.removed, row.itemId, &ItemRow::id) != moves.removed.end())
            continue;
        ItemRow item = known->second.item;
        item.begin = nextIntervalDate(resumeFrom(row, known->second), item.interval);
        // The same item's earlier row no longer decides its place among the re-posted ones.
        std::erase_if(moves.moved, [&](const ItemRow& moved) { return moved.id == item.id; });
        if (item.interval == interval::kOnce || item.begin >= item.end)
            moves.removed.push_back(item);
        else
            moves.moved.push_back(item);
    }
    return moves;
}

Money newBalance(const UpdatePlan& plan) {
    return plan.balance + sumOf(plan.incomes) - sumOf(plan.expenses);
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
    const std::optional<BudgetRow> budget = session.currentBudget();
    if (!budget)
        return rows;
    for (const ItemRow& item : ItemTable(session.db(), kind).list(budget->id, order)) {
        if (item.interval == interval::kDisabled)
            continue;
        const QString name = item.name.left(kUpdateRowNameLength);
        OccurrenceTable changes(session.db());
        for (const ItemOccurrence& occurrence :
             itemOccurrences(item, changes.forItem(item.id), *budget)) {
            if (!occurrence.skipped && occurrence.date <= updateDate)
                rows.push_back({item.id, occurrence.date, name,
                                Money::fromDouble(occurrence.amount), occurrence.planned});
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
    // Where the items go is worked out on the budget as it was listed.
    const ItemMoves incomes = itemMoves(session, ItemKind::Income, plan.incomes, budget);
    const ItemMoves expenses = itemMoves(session, ItemKind::Expense, plan.expenses, budget);
    const Money balance = newBalance(plan);
    budget.begin = plan.updateDate;
    budget.balance = balance.toDouble();
    BudgetTable(session.db()).update(budget);

    // All items are moved first, then the survivors posted again, incomes before expenses.
    for (const auto& [kind, moves] :
         {std::pair{ItemKind::Income, &incomes}, std::pair{ItemKind::Expense, &expenses}}) {
        ItemTable items(session.db(), kind);
        for (const ItemRow& item : moves->removed) {
            deleteItemEntries(session, item.id);
            items.remove(item.id);
            OccurrenceTable(session.db()).removeForItem(item.id);
        }
        for (const ItemRow& item : moves->moved) {
            items.update(item);
            dropStrayChanges(session, item);
        }
    }
    std::set<QString> posted;
    for (const auto& [kind, moves] :
         {std::pair{ItemKind::Income, &incomes}, std::pair{ItemKind::Expense, &expenses}}) {
        for (const ItemRow& item : moves->moved) {
            deleteItemEntries(session, item.id);
            postItem(session, kind, item.id);
            posted.insert(item.id);
        }
    }
    // The budget's new begin bounds the weekend moves of the items that stayed.
    repostWeekendItems(session, posted);
    rebuildBudget(session);
    command.commit();
    return balance;
}

UpdateOutcome updateOutcome(Session& session, const UpdatePlan& plan) {
    UpdateOutcome outcome{plan.updateDate, newBalance(plan), {}};
    const std::optional<BudgetRow> budget = session.currentBudget();
    if (!budget)
        return outcome;
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (const ItemRow& item : itemMoves(session, kind, plan.rows(kind), *budget).removed)
            outcome.removed.push_back({kind, item.name});
    }
    return outcome;
}

QString updateOutcomeText(const UpdateOutcome& outcome, const DateFormat& format,
                          const QLocale& locale) {
    QString text =
        QStringLiteral("Finish will begin the budget on %1 with a beginning balance "
                       "of %2.")
            .arg(format.format(outcome.begin, locale), formatMoney(outcome.balance, locale));
    if (outcome.removed.empty())
        return text + QStringLiteral("\nNo item will be removed.");
    QStringList names;
    for (const UpdateOutcome::RemovedItem& item : outcome.removed)
        names << QStringLiteral("%1 (%2)").arg(item.name, kindWord(item.kind));
    return text + QStringLiteral("\nThese items have no occurrence left and will be removed: ") +
           names.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace fenmoor
