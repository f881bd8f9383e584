#pragma once

#include "sqlite/Sqlite.h"
#include "store/Rows.h"

#include <optional>
#include <vector>

namespace fenmoor {

// The Occurrence table: the occurrences of items changed from their plan, one row each, keyed by
// the item and the planned date.
class OccurrenceTable {
public:
    explicit OccurrenceTable(sqlite::Database& db) : db_(db) {}

    // The changes of one item in the order of their planned dates.
    std::vector<OccurrenceChange> forItem(QStringView itemId);
    // The changes of one budget's items, item by item (in key order), each in planned order.
    std::vector<OccurrenceChange> forBudget(QStringView fileId);
    std::optional<OccurrenceChange> find(QStringView itemId, Date planned);
    // Stores a change, replacing the one of the same occurrence.
    void put(const OccurrenceChange& change);
    void remove(QStringView itemId, Date planned);
    void removeForItem(QStringView itemId);
    void removeForBudget(QStringView fileId);

private:
    sqlite::Database& db_;
};

} // namespace fenmoor
