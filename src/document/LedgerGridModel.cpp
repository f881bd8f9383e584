/*
 * Lists a budget's ledger entries and marks those that come from a changed occurrence. load copies
 * both the entries and the changes, and links them by position: a row holds the index of its
 * change in changed_, or a negative number for none. data and origin follow that index for the
 * slant, the tooltip and the planned date. The two lists must therefore be replaced or cleared
 * together.
 */
#include "document/LedgerGridModel.h"

#include "document/Colours.h"
#include "store/LedgerTable.h"
#include "store/Money.h"
#include "store/MoneyFormat.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <map>

namespace fenmoor {

LedgerGridModel::LedgerGridModel(const DateFormat& format, QObject* parent)
    : QAbstractTableModel(parent), format_(format) {}

// The list is built on the first call and shared by all ledger models, so its titles keep the
// language in force at that moment. The order must match the column enum, as headerData looks
// titles up by section.
const QList<GridColumn>& LedgerGridModel::designedColumns() {
    static const QList<GridColumn> columns = {
        {QStringLiteral("BudgetDate"), tr("Date"), 10},
        {QStringLiteral("BudgetName"), tr("Name"), 35},
        {QStringLiteral("BudgetAmount"), tr("Amount"), 10},
        {QStringLiteral("BudgetTotal"), tr("Total"), 10},
    };
    return columns;
}

void LedgerGridModel::load(sqlite::Database& db, const QString& fileId,
                           const std::vector<ChangedEntry>& changed) {
    beginResetModel();
    rows_.clear();
    // The copy keeps the caller's order, since the positions stored in the rows refer to it.
    changed_ = changed;
    // The changed entries not yet found, by item and date. An entry that looks the same as a
    // changed one (same item, date and amount) is indistinguishable from it in the grid, so
    // whichever of the two comes first is marked.
    std::multimap<std::pair<QString, int>, int> unmatched;
    // Several changes may share an item and a date, for example when two occurrences were moved to
    // the same day, hence a multimap. Equal keys keep the order in which they are added.
    for (size_t i = 0; i < changed_.size(); ++i)
        unmatched.emplace(std::pair{changed_[i].itemId, changed_[i].date.days()},
                          static_cast<int>(i));
    if (!fileId.isEmpty()) {
        LedgerTable(db).forEach(fileId, [&](const LedgerEntry& entry) {
            rows_.push_back({entry.date, entry.name, entry.amount, entry.total, entry.originId});
            // Once every change has found its row, the remaining entries are only copied.
            if (unmatched.empty())
                return;
            const auto [first, last] =
                unmatched.equal_range(std::pair{entry.originId, entry.date.days()});
            for (auto it = first; it != last; ++it) {
                // The amount decides between changes with the same item and date. With changes 0
                // and 1 at -20 and -30, an entry of -30 passes over the first and takes index 1.
                // The comparison is exact, without rounding.
                if (changed_[static_cast<size_t>(it->second)].ledgerAmount == entry.amount) {
                    rows_.back().changed = it->second;
                    // A change marks one row at most, so it is taken out once matched. Erasing
                    // ends the use of the iterator, and the break leaves the loop before it is
                    // advanced.
                    unmatched.erase(it);
                    break;
                }
            }
        });
    }
    endResetModel();
}

void LedgerGridModel::clear() {
    beginResetModel();
    rows_.clear();
    changed_.clear();
    endResetModel();
}

// A row outside the list throws from at(). The date and amount are those of the ledger entry; the
// planned date is filled in only for a changed one, where it may differ from the entry's date.
LedgerGridModel::Origin LedgerGridModel::origin(int row) const {
    const Row& entry = rows_.at(static_cast<size_t>(row));
    Origin origin{entry.originId, entry.date, entry.amount, std::nullopt};
    if (entry.changed >= 0)
        origin.changedPlanned = changed_[static_cast<size_t>(entry.changed)].planned;
    return origin;
}

void LedgerGridModel::dateFormatChanged() {
    // An empty ledger has no last row to build an index from. Tooltips also contain a date, but
    // they are formatted when asked for and need no signal.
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
    // Guards the unchecked access to rows_ below against indexes that are out of range or belong
    // to another model.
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
            // A missing total shows as an empty cell, which keeps it apart from a total of zero.
            return row.total ? formatMoney(Money::fromDouble(*row.total)) : QString();
        default:
            return {};
        }
    case Qt::ForegroundRole:
        // Red that stays readable on the palette in force, light or dark.
        if (row.total && *row.total < 0)
            return negativeAmountColour(QGuiApplication::palette().color(QPalette::Base));
        return {};
    case Qt::FontRole:
        if (row.changed >= 0) {
            // Only the slant is set, so the grid's own font shows through.
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::ToolTipRole:
        if (row.changed >= 0) {
            // The cells show the entry as it now stands, so the tooltip gives what was planned:
            // the original amount and date.
            const ChangedEntry& changed = changed_[static_cast<size_t>(row.changed)];
            return QStringLiteral("Planned: %1 on %2")
                .arg(formatMoney(Money::fromDouble(changed.plannedLedgerAmount)),
                     format_.format(changed.planned));
        }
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
    // Sections outside the columns are left to the base class, so the title list is never read
    // past its end.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount)
        return designedColumns()[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace fenmoor
