#pragma once

#include "common/GridColumns.h"
#include "store/DateFormat.h"
#include "store/ItemSort.h"
#include "store/Rows.h"
#include "sqlite/Sqlite.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <functional>
#include <vector>

namespace fenmoor {

// The rows of one item grid of the main window: the current budget's incomes or expenses in the
// grid's sort order, with dates and money formatted as the grid shows them and, once the window
// gives it its pictures, the sort arrow on the title of each sortable column.
class ItemGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Begin, End, Interval, Amount, Total, ColumnCount };

    ItemGridModel(ItemKind kind, const DateFormat& format, QObject* parent = nullptr);

    ItemKind kind() const { return kind_; }
    // The grid's columns as designed: the stored field each shows ("IncomeName", ...), its
    // title and its width; column i of the model is designed column i.
    const QList<GridColumn>& designedColumns() const { return designed_; }

    // The pictures of the titles' sort arrows; without them the titles show none.
    using ArrowPictures = std::function<QIcon(ItemSort::Arrow)>;
    void setArrowPictures(ArrowPictures pictures) { arrowPictures_ = std::move(pictures); }

    const ItemSort& sort() const { return sort_; }
    void setSort(const ItemSort& sort);
    // The sortable column a grid column is; null for Total.
    static std::optional<ItemSort::Column> sortColumnOf(int column);

    // Reads the items of a budget again in the current order; an empty key empties the list.
    void load(sqlite::Database& db, const QString& fileId);
    void clear();

    const ItemRow& item(int row) const { return rows_.at(static_cast<size_t>(row)); }
    // The row of an item; -1 when it is not listed.
    int rowOf(const QString& itemId) const;

    // The program's date format changed: every date is shown anew.
    void dateFormatChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ItemKind kind_;
    QList<GridColumn> designed_;
    const DateFormat& format_;
    ItemSort sort_;
    ArrowPictures arrowPictures_;
    std::vector<ItemRow> rows_;
};

} // namespace fenmoor
