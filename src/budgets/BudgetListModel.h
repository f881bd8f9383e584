#pragma once

#include "common/GridColumns.h"
#include "store/DateFormat.h"
#include "store/Rows.h"

#include <QAbstractTableModel>
#include <vector>

namespace fenmoor {

// The budgets of the budget list, one row each, in the order the store keeps them: name, begin
// and end dates in the program's short date format, and the beginning balance as money, in red
// when it is below zero.
class BudgetListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Description, BeginDate, EndDate, Balance, ColumnCount };

    explicit BudgetListModel(const DateFormat& format, QObject* parent = nullptr);

    // The columns as designed, for the grid's stored layout.
    static const QList<GridColumn>& designedColumns();

    void setBudgets(std::vector<BudgetRow> budgets);
    const std::vector<BudgetRow>& budgets() const { return budgets_; }
    // The row of the budget with this key, or -1.
    int rowOf(const QString& fileId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    DateFormat format_;
    std::vector<BudgetRow> budgets_;
};

} // namespace fenmoor
