/*
 * Works out what an item's schedule, weekend rule and stored changes come to, occurrence by
 * occurrence. A change is tied to its occurrence by the planned date, which the weekend rule does
 * not touch. dropStrayChanges uses the same plannedDates list, so what it removes is what
 * itemOccurrences would pass over.
 */
#include "engine/Occurrences.h"

#include "engine/Schedule.h"
#include "store/ItemTable.h"
#include "store/OccurrenceTable.h"

#include <algorithm>

namespace fenmoor {

std::vector<ItemOccurrence> itemOccurrences(const ItemRow& item,
                                            const std::vector<OccurrenceChange>& changes,
                                            const BudgetRow& budget) {
    std::vector<ItemOccurrence> occurrences;
    auto change = changes.begin();
    for (const Date planned : plannedDates(item.begin, item.end, item.interval)) {
        const Date scheduled = weekendMoved(planned, item.weekend, budget.begin, budget.end);
        // Starts as the plan has it; a change then overrides just the parts it sets.
        ItemOccurrence occurrence{planned, scheduled, scheduled, item.amount, false, false};
        // Both lists run in planned order, so one pass over the changes serves every occurrence.
        while (change != changes.end() && change->planned < planned)
            ++change;
        // A change planned for the 10th, when the schedule gives the 8th and the 15th, equals
        // neither and is passed over at the 15th.
        if (change != changes.end() && change->planned == planned) {
            occurrence.changed = true;
            occurrence.skipped = change->skipped;
            occurrence.date = change->date.value_or(occurrence.date);
            occurrence.amount = change->amount.value_or(occurrence.amount);
        }
        occurrences.push_back(occurrence);
    }
    return occurrences;
}

std::optional<ItemRow> findItem(Session& session, QStringView itemId) {
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        if (std::optional<ItemRow> item = ItemTable(session.db(), kind).find(itemId))
            return item;
    }
    return std::nullopt;
}

int dropStrayChanges(Session& session, const ItemRow& item) {
    OccurrenceTable table(session.db());
    const std::vector<OccurrenceChange> changes = table.forItem(item.id);
    // Without changes there is no need to work out the schedule.
    if (changes.empty())
        return 0;
    const std::vector<Date> planned = plannedDates(item.begin, item.end, item.interval);
    int dropped = 0;
    for (const OccurrenceChange& change : changes) {
        // Removing rows while looping is fine, as changes is a list already read from the table.
        // It takes the row's present dates and interval, so the caller passes the item as edited.
        if (!std::ranges::binary_search(planned, change.planned)) {
            table.remove(item.id, change.planned);
            ++dropped;
        }
    }
    return dropped;
}

} // namespace fenmoor
