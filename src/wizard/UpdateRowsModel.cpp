/*
 * Holds the occurrences in a vector and presents them as a table of date, name and amount.
 * refusal() and setData() parse a text with the same functions, so a caller can learn beforehand
 * whether a date or an amount will be taken. Changes are announced through the model's signals, on
 * which the grids and the wizard's outcome text depend.
 */
#include "wizard/UpdateRowsModel.h"

#include "engine/Checks.h"
#include "store/MoneyFormat.h"

namespace fenmoor {
namespace {

// A row's amount may hold more decimals than a money box shows; they stay when it is changed.
constexpr int kAnyDecimals = -1;

} // namespace

// The format is kept by reference, so it must outlive the model.
UpdateRowsModel::UpdateRowsModel(const DateFormat& format, QObject* parent)
    : QAbstractTableModel(parent), format_(format) {}

// A reset makes the views drop their current cell and selection, which would otherwise point into
// the old rows.
void UpdateRowsModel::setRows(std::vector<UpdateRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// A row outside the list is ignored. The erase has to stand between the begin and end calls, or
// the views' indexes no longer match the vector.
void UpdateRowsModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

std::optional<QString> UpdateRowsModel::refusal(const QModelIndex& index,
                                                const QString& text) const {
    if (index.column() == DateColumn && !format_.parse(text))
        return DateEntry::invalid(text).error + QStringLiteral(", try again!");
    if (index.column() == AmountColumn && !parseMoneyEntry(text, QLocale(), kAnyDecimals))
        return invalidAmountMessage(text);
    return std::nullopt;
}

int UpdateRowsModel::widthChars(int column) {
    return column == NameColumn ? kUpdateRowNameLength : 10;
}

// The cells have no children, so a valid parent has no rows; this keeps the model a flat table.
int UpdateRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int UpdateRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The index is checked first because its row goes straight into the vector.
QVariant UpdateRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const UpdateRow& row = rows_[static_cast<size_t>(index.row())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::AlignVCenter | (index.column() == AmountColumn ? Qt::AlignRight : Qt::AlignLeft));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case DateColumn:
        return format_.format(row.date);
    case NameColumn:
        return row.name;
    case AmountColumn:
        // Changed in place in the locale's form, with every decimal the row holds.
        return role == Qt::EditRole ? moneyEntryText(row.amount, QLocale(), kAnyDecimals)
                                    : formatMoney(row.amount);
    default:
        return {};
    }
}

// Parses first and assigns afterwards, so a refused text leaves the row as it was. The name column
// ends in the last branch and is not changed.
bool UpdateRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    UpdateRow& row = rows_[static_cast<size_t>(index.row())];
    const QString text = value.toString();
    if (index.column() == DateColumn) {
        const std::optional<Date> date = format_.parse(text);
        if (!date)
            return false;
        row.date = *date;
    } else if (index.column() == AmountColumn) {
        const std::optional<Money> amount = parseMoneyEntry(text, QLocale(), kAnyDecimals);
        if (!amount)
            return false;
        row.amount = *amount;
    } else {
        return false;
    }
    // Names both roles because the shown text and the text offered for editing come from the same
    // value. This signal also brings the wizard's outcome up to date.
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// Leaves the name without the editable flag, in line with setData(), which refuses that column.
Qt::ItemFlags UpdateRowsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != NameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant UpdateRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        // In the order of the Column enum, since the section is the index.
        static const char* const titles[] = {"Date", "Name", "Amount"};
        return tr(titles[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace fenmoor
