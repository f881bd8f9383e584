/*
 * Keeps the budgets in memory and presents them to a grid as a flat, read-only table. A row number
 * is the position in budgets_, so rowOf() and data() agree without any mapping, and setBudgets()
 * is the one way the rows change. Column titles come from designedColumns(), cell texts from the
 * date and money formatters.
 */
#include "budgets/BudgetListModel.h"

#include "document/Colours.h"
#include "store/Money.h"
#include "store/MoneyFormat.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace fenmoor {

BudgetListModel::BudgetListModel(const DateFormat& format, QObject* parent)
    : QAbstractTableModel(parent), format_(format) {}

// The entries must stand in the order of the column numbers, because headerData() picks a title by
// its section. The list is built once and lives on, so the returned reference stays valid.
const QList<GridColumn>& BudgetListModel::designedColumns() {
    static const QList<GridColumn> columns = {
        {QStringLiteral("FileDescription"), QStringLiteral("Description"), 35},
        {QStringLiteral("FileBegin"), QStringLiteral("Begin Date"), 10},
        {QStringLiteral("FileEnd"), QStringLiteral("End Date"), 10},
        {QStringLiteral("FileBalance"), QStringLiteral("Beginning Balance"), 10},
    };
    return columns;
}

// The reset makes attached views drop their current index and selection, so a caller has to set
// the current row again.
void BudgetListModel::setBudgets(std::vector<BudgetRow> budgets) {
    beginResetModel();
    budgets_ = std::move(budgets);
    endResetModel();
}

// Gives -1 for an unknown key, which callers must test before making an index.
int BudgetListModel::rowOf(const QString& fileId) const {
    for (size_t row = 0; row < budgets_.size(); ++row)
        if (budgets_[row].id == fileId)
            return int(row);
    return -1;
}

int BudgetListModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, so a valid parent has none.
    return parent.isValid() ? 0 : int(budgets_.size());
}

int BudgetListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BudgetListModel::data(const QModelIndex& index, int role) const {
    // Refuses an index of another model or outside the table, so the row can be used as a
    // subscript below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BudgetRow& budget = budgets_[size_t(index.row())];
    const Money balance = Money::fromDouble(budget.balance);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Description:
            return budget.description;
        case BeginDate:
            return format_.format(budget.begin);
        case EndDate:
            return format_.format(budget.end);
        case Balance:
            return formatMoney(balance);
        }
        break;
    case Qt::ForegroundRole:
        // The column is not looked at, so a balance of -12.50 colours the whole row. The colour is
        // derived from the palette's current base colour.
        if (balance < Money())
            return QBrush(negativeAmountColour(QGuiApplication::palette().color(QPalette::Base)));
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == Balance)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    return {};
}

QVariant BudgetListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The range is tested before the title list is subscripted; row headers and other roles get
    // the base class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return designedColumns()[section].title;
}

} // namespace fenmoor
