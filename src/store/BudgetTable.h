#pragma once

#include "sqlite/Sqlite.h"
#include "store/Rows.h"

#include <optional>
#include <vector>

namespace fenmoor {

// The File table: one row a budget.
class BudgetTable {
public:
    explicit BudgetTable(sqlite::Database& db) : db_(db) {}

    // Every budget, in the order the store keeps them (the order they were made).
    std::vector<BudgetRow> all();
    std::optional<BudgetRow> find(QStringView id);
    void insert(const BudgetRow& row);
    // Writes name, dates, password and balance of the row with the same key.
    void update(const BudgetRow& row);
    // Removes the File row only; the budget's items and entries are the caller's.
    void remove(QStringView id);

private:
    sqlite::Database& db_;
};

} // namespace fenmoor
