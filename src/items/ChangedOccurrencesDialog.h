#pragma once

#include "store/Rows.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace fenmoor {

class BudgetDocument;

// Lists the changed occurrences of one item of the document's current budget, skipped ones
// included: planned date, the day and amount it has now, and whether it is changed or skipped.
// "Put Back" puts the selected one back to the plan through the document, at once.
class ChangedOccurrencesDialog : public QDialog {
    Q_OBJECT
public:
    ChangedOccurrencesDialog(BudgetDocument& document, const ItemRow& item,
                             QWidget* parent = nullptr);

    // Puts the occurrence of a row back to the plan; an error is shown over the dialog.
    void restoreRow(int row);

private:
    void fill();

    BudgetDocument& document_;
    QString itemId_;
    std::vector<Date> planned_; // of each row
    QTableWidget* grdOccurrences_;
    QPushButton* btnRestore_;
};

} // namespace fenmoor
