#pragma once

#include "engine/Clock.h"
#include "engine/Session.h"
#include "shell/GridFont.h"
#include "store/DateFormat.h"
#include "store/Money.h"
#include "store/Store.h"

#include <QMainWindow>
#include <memory>

class QAbstractItemModel;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;

namespace fenmoor {

class ItemGridModel;
class LedgerGridModel;

// The main window: the current budget's incomes, expenses and ledger on three tabs with their
// totals lines, the menus, toolbar and status bar, and the commands of the shell.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens the store of the data folder and restores the settings. A failure is shown in an
    // error box, and the window keeps what was set up until then.
    MainWindow(const QString& dataFolder, const Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window, then the budget list, and opens the budget chosen there.
    void showAndChooseBudget();

    // The open store's session; null when the store could not be opened.
    Session* session() { return session_.get(); }
    const DateFormat& dateFormat() const { return dateFormat_; }
    const QString& dataFolder() const { return dataFolder_; }

    // Commands.
    void OpenBudget();
    void NewBudget();
    void CopyGridToClipboard();
    // The item commands: add, edit and delete an income or expense of the current budget.
    void AddIncomeItem();
    void AddExpenseItem();
    void EditIncomeItemClick();
    void EditExpenseItem2Click();
    void DeleteIncomeItemClick();
    void DeleteExpenseItem3Click();
    // Rolls the current budget forward in the Update Budget wizard.
    void UpdateBudget();
    // Makes a new budget from the current one, with a copy of every item, and opens it.
    void SaveBudgetAs();
    // The data folder's table files into a ZIP archive, and an archive's files back into it.
    void BackupData();
    void RestoreData();
    // Lays the current budget's ledger out as the report and shows it in the preview window.
    void Preview();
    void miExportExecute();

    // Reads the current budget's items and ledger again into the grids.
    void reloadGrids();
    // Reads the current budget's items again into their grids.
    void reloadItems();
    // Sets both item totals lines for the current budget; `leadingBlank` starts the income line
    // with a blank, as it is after start-up.
    void refreshTotals(bool leadingBlank = false);
    // Runs the ledger rebuild of the current budget and shows its ending balance.
    void rebuildLedger();
    // "Fenmoor", or "Fenmoor - " and the name of the current budget.
    void setBudgetTitle(const QString& description);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createTabs();
    void createStatusBar();
    QTableView* createGrid(const QString& name, QAbstractItemModel* model);
    QMenu* createGridMenu(const QString& name, QList<QAction*> itemActions);

    // Lets the user choose the budget to work on in the budget list, and opens it.
    void chooseBudget(const QString& preselected, bool atStart);
    void openStore();
    // Backup and restore work on the store's files with the store closed and the grids empty,
    // then open it again on the budget with this key (or the first budget).
    void closeStore();
    void reopenStore(const QString& fileId);
    void readSettings();
    void writeSettings();
    void setDateFormat(const QString& pattern);
    void applyGridFont();
    void chooseFont();
    void sortItemGrid(ItemGridModel& model, QTableView& grid, int column);
    void showClock();
    void startCalculator();
    void showAbout();

    // The item commands of both kinds, and what they share.
    void addItemOf(ItemKind kind);
    void editItemOf(ItemKind kind);
    void deleteItemOf(ItemKind kind);
    QTableView* itemGrid(ItemKind kind) const;
    ItemGridModel* itemModel(ItemKind kind) const;
    // The row of the grid's selected item, the first row when none is selected; -1 when empty.
    int selectedItemRow(ItemKind kind) const;
    // Shows the items of a kind and the ledger again after a change, the item `itemId` selected
    // (the first row when it is not listed), and the kind's totals line.
    void showItemChange(ItemKind kind, const QString& itemId);
    // Sets the totals line of one item kind for the current budget.
    void refreshItemTotal(ItemKind kind, bool leadingBlank = false);
    // Sets the totals line of one item kind to these texts of the beginning balance and total.
    void showItemTotal(ItemKind kind, const QString& balance, const QString& total,
                       bool leadingBlank = false);
    void showEndingBalance(Money ending);

    QString dataFolder_;
    const Clock& clock_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Session> session_;
    DateFormat dateFormat_;
    GridFont gridFont_;

    ItemGridModel* incomeModel_;
    ItemGridModel* expenseModel_;
    LedgerGridModel* ledgerModel_;

    QTabWidget* pages_ = nullptr;
    QTableView* incomeGrid_ = nullptr;
    QTableView* expenseGrid_ = nullptr;
    QTableView* budgetGrid_ = nullptr;
    QLabel* lblIncomeTotal_ = nullptr;
    QLabel* lblExpenseTotal_ = nullptr;
    QLabel* lblBudgetTotal_ = nullptr;
    QLabel* hintPanel_ = nullptr;
    QLabel* clockPanel_ = nullptr;
    QTimer* timer_ = nullptr;

    QAction* miNew_ = nullptr;
    QAction* miOpen_ = nullptr;
    QAction* miPreview_ = nullptr;
    QAction* miSave_ = nullptr;
    QAction* miExport_ = nullptr;
    QAction* miBackup_ = nullptr;
    QAction* miRestore_ = nullptr;
    QActionGroup* dateFormats_ = nullptr;
    QAction* mi_mmddyyyy_ = nullptr;
    QAction* mi_ddmmyyyy_ = nullptr;
    QAction* mi_ddmmmyy_ = nullptr;
    QAction* miExit_ = nullptr;
    QAction* miHelp_ = nullptr;
    QAction* miCheckForUpdate_ = nullptr;
    QAction* miAbout_ = nullptr;
    QAction* addIncome_ = nullptr;
    QAction* editIncome_ = nullptr;
    QAction* deleteIncome_ = nullptr;
    QAction* addExpense_ = nullptr;
    QAction* editExpense_ = nullptr;
    QAction* deleteExpense_ = nullptr;
    QAction* update_ = nullptr;
};

} // namespace fenmoor
