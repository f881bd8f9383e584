/*
 * Holds a copy of one budget's incomes or expenses and serves it to a grid view cell by cell. load
 * replaces all rows at once in the order last given to setSort, so a new order needs setSort first
 * and load after it. Formatting happens when a cell is asked for, which is why a new date format
 * needs only a repaint. The Column enum ties together the designed columns, the cells, the titles
 * and the sort columns.
 */
#include "document/ItemGridModel.h"

#include "engine/Schedule.h"
#include "store/ItemTable.h"
#include "store/Money.h"
#include "store/MoneyFormat.h"

namespace fenmoor {

namespace {

// A column shows the field named after the kind and its title ("IncomeName", "Name").
QList<GridColumn> itemColumns(ItemKind kind) {
    // The entries must stand in the order of the Column enum, because titles are looked up by
    // column number. QT_TRANSLATE_NOOP only marks the text for translation, under the same context
    // that ItemGridModel::tr uses below.
    const std::pair<const char*, int> columns[] = {
        {QT_TRANSLATE_NOOP("fenmoor::ItemGridModel", "Name"), 30},
        {QT_TRANSLATE_NOOP("fenmoor::ItemGridModel", "Begin"), 10},
        {QT_TRANSLATE_NOOP("fenmoor::ItemGridModel", "End"), 10},
        {QT_TRANSLATE_NOOP("fenmoor::ItemGridModel", "Interval"), 35},
        {QT_TRANSLATE_NOOP("fenmoor::ItemGridModel", "Amount"), 10},
        {QT_TRANSLATE_NOOP("fenmoor::ItemGridModel", "Total"), 10}};
    QList<GridColumn> designed;
    // The field name is built from the untranslated title, so it stays the same in every language;
    // only the shown title is translated.
    for (const auto& [title, width] : columns)
        designed.append({kindTitle(kind) + QLatin1String(title), ItemGridModel::tr(title), width});
    return designed;
}

} // namespace

// The format is kept by reference and must outlive its use here. Titles are translated once, at
// construction.
ItemGridModel::ItemGridModel(ItemKind kind, const DateFormat& format, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind), designed_(itemColumns(kind)), format_(format) {}

void ItemGridModel::setSort(const ItemSort& sort) {
    sort_ = sort;
    // The arrow may leave one title and appear on another, so all titles are announced as changed.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

// Total and any number outside the enum give no sort column, which also keeps the arrow off the
// Total title.
std::optional<ItemSort::Column> ItemGridModel::sortColumnOf(int column) {
    switch (column) {
    case Name:
        return ItemSort::Column::Name;
    case Begin:
        return ItemSort::Column::Begin;
    case End:
        return ItemSort::Column::End;
    case Interval:
        return ItemSort::Column::Interval;
    case Amount:
        return ItemSort::Column::Amount;
    default:
        return std::nullopt;
    }
}

void ItemGridModel::load(sqlite::Database& db, const QString& fileId) {
    beginResetModel();
    // The sort is applied by the table's list call; the model itself never reorders rows.
    rows_ = fileId.isEmpty() ? std::vector<ItemRow>() : ItemTable(db, kind_).list(fileId, sort_);
    endResetModel();
}

void ItemGridModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// Searches the rows from the top, so the answer holds only until the next load or clear.
int ItemGridModel::rowOf(const QString& itemId) const {
    for (size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].id == itemId)
            return static_cast<int>(row);
    }
    return -1;
}

void ItemGridModel::dateFormatChanged() {
    // An empty grid has no last row to build an index from. Begin and End are neighbours, so one
    // range covers both date columns.
    if (!rows_.empty())
        emit dataChanged(index(0, Begin), index(rowCount() - 1, End), {Qt::DisplayRole});
}

int ItemGridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ItemGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ItemGridModel::data(const QModelIndex& index, int role) const {
    // Refuses an index that is invalid, out of range or from another model before it is used to
    // reach into rows_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ItemRow& row = item(index.row());
    if (role == Qt::TextAlignmentRole) {
        const bool money = index.column() == Amount || index.column() == Total;
        return QVariant::fromValue(Qt::AlignVCenter | (money ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Name:
        return row.name;
    case Begin:
        return format_.format(row.begin);
    case End:
        return format_.format(row.end);
    case Interval:
        return intervalCaption(row.interval);
    case Amount:
        return formatMoney(Money::fromDouble(row.amount));
    case Total:
        return formatMoney(Money::fromDouble(row.total));
    default:
        return {};
    }
}

QVariant ItemGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return designed_[section].title;
    case Qt::DecorationRole:
        // The arrow needs both a sortable column and a picture function; until one is set, the
        // titles show text only.
        if (const std::optional<ItemSort::Column> column = sortColumnOf(section);
            column && arrowPictures_)
            return arrowPictures_(sort_.arrowOn(*column));
        return {};
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

} // namespace fenmoor
