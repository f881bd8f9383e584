#pragma once

#include "store/ItemKind.h"

#include <QString>
#include <optional>

namespace fenmoor {

// The order of an item list: one of the closed set of sort clauses the item grids' titles can
// produce, kept in the settings as its clause text ("ORDER BY Income.IncomeBegin ASC,
// Income.IncomeAmount DESC NOCASE"). Ties fall to the amount, descending, and then to the order
// in which the items were stored. Names and intervals sort without regard to letter case.
struct ItemSort {
    enum class Column { Name, Begin, End, Interval, Amount };

    Column column = Column::Begin;
    bool descending = false;

    // The clause text of this order for one kind.
    QString clause(ItemKind kind) const;
    // The order a clause text names; null for a text outside the closed set.
    static std::optional<ItemSort> fromClause(ItemKind kind, QStringView clause);
    // The SQL ORDER BY of this order, built from fixed identifiers only.
    QString sql(ItemKind kind) const;

    // The order after a click on a column's title: ascending by that column (descending for the
    // amount), or the reverse when the list is already in exactly that order.
    ItemSort clicked(Column title) const;
    // The arrow a column's title shows: none when the list is not sorted by that column.
    enum class Arrow { Up, Down, None };
    Arrow arrowOn(Column title) const;

    friend bool operator==(const ItemSort&, const ItemSort&) = default;
};

} // namespace fenmoor
