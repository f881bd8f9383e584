#pragma once

#include "engine/UpdateBudget.h"
#include "store/DateFormat.h"

#include <QAbstractTableModel>
#include <vector>

namespace fenmoor {

// One list of the Update Budget wizard: the occurrences of one kind's items, with their date and
// amount open to change in place (the day it really happened, the amount really paid) and rows
// that can be removed. The name is shown only.
class UpdateRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, NameColumn, AmountColumn, ColumnCount };

    UpdateRowsModel(const DateFormat& format, QObject* parent = nullptr);

    void setRows(std::vector<UpdateRow> rows);
    const std::vector<UpdateRow>& rows() const { return rows_; }
    void removeRowAt(int row);

    // What a changed cell's text is refused with; null when `text` can go into that column.
    std::optional<QString> refusal(const QModelIndex& index, const QString& text) const;

    // The designed width of each column, in characters.
    static int widthChars(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Takes the text of the edit role; false, with nothing changed, for a text that is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const DateFormat& format_;
    std::vector<UpdateRow> rows_;
};

} // namespace fenmoor
