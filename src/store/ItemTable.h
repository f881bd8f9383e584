#pragma once

#include "sqlite/Sqlite.h"
#include "store/ItemSort.h"
#include "store/Rows.h"

#include <optional>
#include <vector>

namespace fenmoor {

// The Income or the Expense table: one row an item.
class ItemTable {
public:
    ItemTable(sqlite::Database& db, ItemKind kind) : db_(db), kind_(kind) {}

    ItemKind kind() const { return kind_; }
    // The items of one budget in the given order.
    std::vector<ItemRow> list(QStringView fileId, const ItemSort& sort = {});
    std::optional<ItemRow> find(QStringView id);
    void insert(const ItemRow& row);
    // Writes every field but the key of the row with the same key.
    void update(const ItemRow& row);
    void setTotal(QStringView id, double total);
    // Removes the item row only; its ledger entries are the caller's.
    void remove(QStringView id);
    void removeForBudget(QStringView fileId);
    // The stored totals of one budget's items, in the order they were stored.
    std::vector<double> totals(QStringView fileId);

private:
    sqlite::Database& db_;
    ItemKind kind_;
};

} // namespace fenmoor
