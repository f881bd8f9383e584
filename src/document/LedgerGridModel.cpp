#include "document/LedgerGridModel.h"

#include "document/Colours.h"
#include "store/LedgerTable.h"
#include "store/Money.h"
#include "store/MoneyFormat.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace fenmoor {

LedgerGridModel::LedgerGridModel(const DateFormat& format, QObject* parent)
    : QAbstractTableModel(parent), format_(format) {}

const QList<GridColumn>& LedgerGridModel::designedColumns() {
    static const QList<GridColumn> columns = {
        {QStringLiteral("BudgetDate"), tr("Date"), 10},
        {QStringLiteral("BudgetName"), tr("Name"), 35},
        {QStringLiteral("BudgetAmount"), tr("Amount"), 10},
        {QStringLiteral("BudgetTotal"), tr("Total"), 10},
    };
    return columns;
}

void LedgerGridModel::load(sqlite::Database& db, const QString& fileId) {
    beginResetModel();
    rows_.clear();
    if (!fileId.isEmpty()) {
        LedgerTable(db).forEach(fileId, [this](const LedgerEntry& entry) {
            rows_.push_back({entry.date, entry.name, entry.amount, entry.total});
        });
    }
    endResetModel();
}

void LedgerGridModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void LedgerGridModel::dateFormatChanged() {
    if (!rows_.empty())
        emit dataChanged(index(0, DateColumn), index(rowCount() - 1, DateColumn),
                         {Qt::DisplayRole});
}

int LedgerGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LedgerGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LedgerGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case DateColumn:
            return format_.format(row.date);
        case Name:
            return row.name;
        case Amount:
            return formatMoney(Money::fromDouble(row.amount));
        case Total:
            return row.total ? formatMoney(Money::fromDouble(*row.total)) : QString();
        default:
            return {};
        }
    case Qt::ForegroundRole:
        // Red that stays readable on the palette in force, light or dark.
        if (row.total && *row.total < 0)
            return negativeAmountColour(QGuiApplication::palette().color(QPalette::Base));
        return {};
    case Qt::TextAlignmentRole: {
        const bool money = index.column() == Amount || index.column() == Total;
        return QVariant::fromValue(Qt::AlignVCenter | (money ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        return {};
    }
}

QVariant LedgerGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount)
        return designedColumns()[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace fenmoor
