#pragma once

#include "store/Rows.h"

#include <QDialog>
#include <optional>

class QAction;
class QPushButton;
class QTableView;
class QToolButton;

namespace fenmoor {

class BudgetDocument;
class BudgetListModel;

// The list of budgets, where the user chooses the budget to open and creates, edits, deletes and
// password-protects budgets. It ends with OK only on a chosen budget whose password, if it has
// one, was given; Escape does nothing, and only closing the window ends it without a choice.
class BudgetListDialog : public QDialog {
    Q_OBJECT
public:
    // Lists the budgets of the document's open store, dates in the document's format.
    explicit BudgetListDialog(BudgetDocument& document, QWidget* parent = nullptr);

    // Makes the budget with this key the list's current row, when it is in the list.
    void positionOn(const QString& fileId);

    // The budget chosen; only meaningful after the dialog ended with OK.
    QString chosenBudgetId() const { return chosenId_; }
    QString chosenDescription() const { return chosenDescription_; }

    void done(int result) override;
    // Escape and other ways to cancel do nothing: a budget must be chosen.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openChosen();
    void newBudget();
    void editChosen();
    void deleteChosen();
    void setPassword();

    // The list's current budget, or null when the list is empty.
    std::optional<BudgetRow> currentRow() const;
    // Reads the budgets again; the list then stands on `fileId`, or on its first row.
    void reload(const QString& fileId = {});
    void fitToGrid();

    BudgetDocument& document_;
    BudgetListModel* model_;
    QTableView* grid_;
    QToolButton* btnNew_;
    QToolButton* btnEdit_;
    QToolButton* btnDelete_;
    QToolButton* btnPassword_;
    QPushButton* btnClose_;
    QString chosenId_;
    QString chosenDescription_;
};

} // namespace fenmoor
