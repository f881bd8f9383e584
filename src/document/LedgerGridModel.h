#pragma once

#include "common/GridColumns.h"
#include "common/Settings.h"
#include "engine/OccurrenceCommands.h"
#include "sqlite/Sqlite.h"
#include "store/Date.h"
#include "store/DateFormat.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

namespace fenmoor {

// The ledger grid of the main window: the current budget's entries in ledger order, read once
// when the budget is opened or changed, so that scrolling never goes back to the store. A row
// whose running balance is below zero is drawn in red; the entry of a changed occurrence is in
// italics, with what was planned in its tooltip.
class LedgerGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, Name, Amount, Total, ColumnCount };

    // One entry as the grid holds it.
    struct Row {
        Date date;
        QString name;
        double amount;
        std::optional<double> total;
        QString originId;
        int changed = -1; // index into changed_, or none
    };

    explicit LedgerGridModel(const DateFormat& format, QObject* parent = nullptr);

    // The grid's columns as designed; column i of the model is designed column i.
    static const QList<GridColumn>& designedColumns();
    // The settings section that keeps the grid's layout.
    static inline const QString kLayoutSection = QString::fromLatin1(settings::kLedgerGridLayout);

    // Reads the ledger of a budget again; an empty key empties the grid. `changed` are the
    // entries of the budget's changed occurrences.
    void load(sqlite::Database& db, const QString& fileId,
              const std::vector<ChangedEntry>& changed = {});
    void clear();

    // What a row's entry was posted from: the item's key (the budget's own for the beginning
    // balance), its date and signed amount, and, for a changed occurrence, its planned date.
    struct Origin {
        QString originId;
        Date date;
        double amount = 0;
        std::optional<Date> changedPlanned;
    };
    Origin origin(int row) const;

    void dateFormatChanged();

    // The entry of a row, for views drawn from the ledger; `row` must be in range.
    const Row& entry(int row) const { return rows_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const DateFormat& format_;
    std::vector<Row> rows_;
    std::vector<ChangedEntry> changed_;
};

} // namespace fenmoor
