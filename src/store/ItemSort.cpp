/*
 * Turns an item list's order into two texts that look alike but serve different ends: the clause,
 * which is recognised again by comparing text, and the ORDER BY meant for a query. Both take their
 * field names from fieldOf. A click on a title works out the next order from the present one
 * without changing it.
 */
#include "store/ItemSort.h"

#include <array>

namespace fenmoor {
namespace {

// fromClause tries just these columns, so a column missing here would get a clause that cannot be
// read back.
constexpr std::array kColumns{ItemSort::Column::Name, ItemSort::Column::Begin,
                              ItemSort::Column::End, ItemSort::Column::Interval,
                              ItemSort::Column::Amount};

QString fieldOf(ItemKind kind, ItemSort::Column column) {
    const QString prefix = kindTitle(kind);
    switch (column) {
    case ItemSort::Column::Name:
        return prefix + QStringLiteral("Name");
    case ItemSort::Column::Begin:
        return prefix + QStringLiteral("Begin");
    case ItemSort::Column::End:
        return prefix + QStringLiteral("End");
    case ItemSort::Column::Interval:
        return prefix + QStringLiteral("Interval");
    case ItemSort::Column::Amount:
        return prefix + QStringLiteral("Amount");
    }
    return {};
}

bool isText(ItemSort::Column column) {
    return column == ItemSort::Column::Name || column == ItemSort::Column::Interval;
}

QString direction(bool descending) {
    return descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

} // namespace

QString ItemSort::clause(ItemKind kind) const {
    const QString table = kindTitle(kind);
    const QString amount = QStringLiteral("%1.%2").arg(table, fieldOf(kind, Column::Amount));
    // With the amount as the main key, a second key would only repeat the same field.
    if (column == Column::Amount)
        return QStringLiteral("ORDER BY %1 %2 NOCASE").arg(amount, direction(descending));
    return QStringLiteral("ORDER BY %1.%2 %3, %4 DESC NOCASE")
        .arg(table, fieldOf(kind, column), direction(descending), amount);
}

// Builds the ten possible clauses and compares whole texts, so changing one letter or blank in
// clause makes texts saved earlier unreadable. An income clause gives null for the expense kind.
std::optional<ItemSort> ItemSort::fromClause(ItemKind kind, QStringView text) {
    for (Column column : kColumns) {
        for (bool descending : {false, true}) {
            const ItemSort sort{column, descending};
            if (text == sort.clause(kind))
                return sort;
        }
    }
    return std::nullopt;
}

QString ItemSort::sql(ItemKind kind) const {
    const QString table = kindTitle(kind);
    const QString amount = QStringLiteral("%1.%2").arg(table, fieldOf(kind, Column::Amount));
    QString order;
    if (column == Column::Amount) {
        order = QStringLiteral("%1 %2").arg(amount, direction(descending));
    } else {
        // By name this gives "Income.IncomeName COLLATE NOCASE ASC, Income.IncomeAmount DESC";
        // dates need no collation.
        order = QStringLiteral("%1.%2%3 %4, %5 DESC")
                    .arg(table, fieldOf(kind, column),
                         isText(column) ? QStringLiteral(" COLLATE NOCASE") : QString(),
                         direction(descending), amount);
    }
    return QStringLiteral("ORDER BY %1, %2.rowid").arg(order, table);
}

ItemSort ItemSort::clicked(Column title) const {
    // Clicking the name gives ascending, then descending, then ascending again; the amount starts
    // descending. A change of column ignores the previous direction.
    const ItemSort first{title, title == Column::Amount};
    if (*this == first)
        return {title, !first.descending};
    return first;
}

ItemSort::Arrow ItemSort::arrowOn(Column title) const {
    if (column != title)
        return Arrow::None;
    return descending ? Arrow::Down : Arrow::Up;
}

} // namespace fenmoor
