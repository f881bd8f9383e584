#pragma once

#include "engine/UpdateBudget.h"
#include "store/DateFormat.h"
#include "store/ItemSort.h"

#include <QWizard>
#include <functional>

class QLabel;
class QTableView;

namespace fenmoor {

class BudgetDocument;

namespace ui {
class DateBox;
class MoneyBox;
} // namespace ui

class UpdateRowsModel;

// The Update Budget wizard on the document's current budget: a welcome page with the update date
// and the beginning balance, then the incomes and the expenses that occurred up to that date, each
// in a list whose rows can be changed in place or deleted; the last page says what Finish will do
// (the new begin and balance, the items it removes). Finish rolls the budget forward through
// the document, which shows the store as it is after, whether Finish succeeded or not (see
// finishError()); Cancel changes nothing.
class UpdateBudgetWizard : public QWizard {
    Q_OBJECT
public:
    // `incomeOrder` and `expenseOrder` are the orders in which the main window lists the items.
    UpdateBudgetWizard(BudgetDocument& document, const ItemSort& incomeOrder,
                       const ItemSort& expenseOrder, QWidget* parent = nullptr);
    ~UpdateBudgetWizard() override;

    // The store's message when Finish failed; empty when it succeeded or did not run.
    const QString& finishError() const { return finishError_; }
    // Runs before Finish changes the store; when it returns false, Finish does nothing and the
    // wizard stays open.
    void setBeforeFinish(std::function<bool()> beforeFinish) {
        beforeFinish_ = std::move(beforeFinish);
    }

    // Next: checks the page and fills the list of the page after it; false stays on the page.
    bool validateCurrentPage() override;
    // Finish.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Page { WelcomePage, IncomePage, ExpensePage };

    QWizardPage* createWelcomePage();
    QWizardPage* createListPage(const char* name, const QString& heading, const QString& text,
                                QTableView* grid, QWidget* belowGrid = nullptr);
    QTableView* createGrid(const char* name, UpdateRowsModel* model);
    // The wizard's buttons serve every page; each page names the ones it shows as its own
    // ("btnNext_Welcome", "btnBack_Income"), and puts the focus where its work starts.
    void showPage(int page);
    bool nextFromWelcome();
    bool nextFromIncome();
    void askToDeleteRow(QTableView* grid);
    // The balance box's amount; an emptied box counts as 0.
    Money enteredBalance() const;
    // Says on the last page what Finish will do with the lists as they stand.
    void showOutcome();

    BudgetDocument& document_;
    Session& session_;
    const DateFormat format_;
    ItemSort incomeOrder_;
    ItemSort expenseOrder_;
    Date updateDate_;
    Money balance_;
    QString finishError_;
    std::function<bool()> beforeFinish_;

    ui::DateBox* edtDate_;
    ui::MoneyBox* edtBalance_;
    UpdateRowsModel* incomeRows_;
    UpdateRowsModel* expenseRows_;
    QTableView* grdIncome_;
    QTableView* grdExpense_;
    QLabel* lblOutcome_ = nullptr;
};

} // namespace fenmoor
