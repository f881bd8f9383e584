#pragma once

#include "common/DataFolderLock.h"
#include "document/BudgetDocument.h"
#include "engine/Clock.h"
#include "shell/GridFont.h"
#include "store/ItemKind.h"

#include <QMainWindow>

class QAbstractItemModel;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QTimer;

namespace fenmoor {

class BalanceChartView;
class BalanceOutlook;
class ItemGridModel;
class LedgerGridModel;

// The main window: the current budget's incomes, expenses and ledger on three tabs with their
// totals lines, the balance chart on a fourth, the menus, toolbar and status bar, and the
// commands of the shell.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens the store of the data folder and restores the settings. A failure is shown in an
    // error box, and the window keeps what was set up until then.
    MainWindow(const QString& dataFolder, const Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window, then the budget list, and opens the budget chosen there.
    void showAndChooseBudget();

    // What the window shows: every command goes through it, and the window follows its signals.
    BudgetDocument& document() { return *document_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void openBudget();
    void newBudget();
    void copyLedgerToClipboard();
    // The item commands: add, edit and delete an income or expense of the current budget.
    void addItem(ItemKind kind);
    void editItem(ItemKind kind);
    void deleteItem(ItemKind kind);
    // One occurrence of an item, the one the ledger grid stands on: changed for that occurrence
    // only, skipped, or put back to the plan.
    void changeOccurrence();
    void skipOccurrence();
    void restoreOccurrence();
    // Lists the changed occurrences of the selected item of a kind, to put them back.
    void showChangedOccurrences(ItemKind kind);
    // Rolls the current budget forward in the Update Budget wizard.
    void updateBudget();
    // Makes a new budget from the current one, with a copy of every item, and opens it.
    void saveBudgetAs();
    // The data folder's table files into a ZIP archive, and an archive's files back into it.
    void backupData();
    void restoreData();
    // Lays the current budget's ledger out as the report and shows it in the preview window.
    void previewReport();
    void exportBudget();
    void chooseFont();
    void showClock();
    void startCalculator();
    void showAbout();

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createTabs();
    void createStatusBar();
    void followDocument();
    // The Chart tab, the summary lines under the ledger and the chart, and the notice a budget
    // whose balance falls too low gets in the status bar when it is opened.
    void createChartTab();
    // The chart of the Chart tab, made when the tab is first shown.
    void createChartView();
    // Shows a day's first entry (or the entry whose balance holds on it) in the ledger grid.
    void showDayInLedger(Date day);
    // The notice stays until the next command.
    void clearNotice();
    QTableView* createGrid(const QString& name, QAbstractItemModel* model);
    QMenu* createGridMenu(const QString& name, QList<QAction*> itemActions);

    // Lets the user choose the budget to work on in the budget list, and opens it.
    void chooseBudget(const QString& preselected, bool atStart);
    void readSettings();
    void writeSettings();
    void applyGridFont();
    void showDateFormat();

    QTableView* itemGrid(ItemKind kind) const;
    ItemGridModel* itemModel(ItemKind kind) const;
    // The row of the grid's selected item, the first row when none is selected; -1 when empty.
    int selectedItemRow(ItemKind kind) const;
    // Stands the item grid of a kind on an item, or on its first row when it is not listed.
    void standOnItem(ItemKind kind, const QString& itemId);
    // Stands the ledger grid on its last entry, where a walk over the ledger stopped.
    void standOnLastEntry();
    // The occurrence commands of the ledger: their actions, and which of them the entry the grid
    // stands on allows.
    void createOccurrenceActions();
    void enableOccurrenceActions();
    // The item and occurrence of the ledger entry the grid stands on; null for the beginning
    // balance or when it stands on nothing.
    struct SelectedOccurrence {
        ItemRow item;
        ItemOccurrence occurrence;
    };
    std::optional<SelectedOccurrence> selectedOccurrence() const;

    const Clock& clock_;
    // Held while the window has its data folder open: the command line and Tidewell leave it
    // alone meanwhile.
    DataFolderLock folderLock_;
    BudgetDocument* document_;
    GridFont gridFont_;

    QTabWidget* pages_ = nullptr;
    QTableView* incomeGrid_ = nullptr;
    QTableView* expenseGrid_ = nullptr;
    QTableView* budgetGrid_ = nullptr;
    QLabel* lblIncomeTotal_ = nullptr;
    QLabel* lblExpenseTotal_ = nullptr;
    QLabel* lblBudgetTotal_ = nullptr;
    QLabel* hintPanel_ = nullptr;
    QLabel* noticePanel_ = nullptr;
    BalanceOutlook* outlook_ = nullptr;
    BalanceChartView* chartView_ = nullptr;
    QLabel* lblBudgetSummary_ = nullptr;
    QLabel* lblChartSummary_ = nullptr;
    QLabel* clockPanel_ = nullptr;
    QTimer* timer_ = nullptr;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* previewAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* backupAction_ = nullptr;
    QAction* restoreAction_ = nullptr;
    QActionGroup* dateFormats_ = nullptr;
    QAction* monthDayYearAction_ = nullptr;
    QAction* dayMonthYearAction_ = nullptr;
    QAction* dayMonthNameYearAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* checkForUpdateAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* desktopColoursAction_ = nullptr;
    QAction* addIncomeAction_ = nullptr;
    QAction* editIncomeAction_ = nullptr;
    QAction* deleteIncomeAction_ = nullptr;
    QAction* addExpenseAction_ = nullptr;
    QAction* editExpenseAction_ = nullptr;
    QAction* deleteExpenseAction_ = nullptr;
    QAction* updateAction_ = nullptr;
    QAction* calculatorAction_ = nullptr;
    QAction* changeOccurrenceAction_ = nullptr;
    QAction* skipOccurrenceAction_ = nullptr;
    QAction* restoreOccurrenceAction_ = nullptr;
    QAction* incomeChangesAction_ = nullptr;
    QAction* expenseChangesAction_ = nullptr;
};

} // namespace fenmoor
