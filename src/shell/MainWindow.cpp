/*
 * Builds the main window and links its commands to the budget document. One set of actions serves
 * the menus, the tool bar, the grids' popup menus and the keys; they call the document, whose
 * signals bring back the title, totals and date format. The actions have to exist before the
 * menus, tool bar and tabs that place them, and the widgets before the settings are applied.
 * Window size, grid font, sort orders and column layouts are read at construction and written back
 * when the user's exit goes through.
 */
#include "shell/MainWindow.h"

#include "budgets/BudgetListDialog.h"
#include "budgets/BudgetPropertiesDialog.h"
#include "common/Error.h"
#include "common/Settings.h"
#include "document/Colours.h"
#include "document/ItemGridModel.h"
#include "document/LedgerGridModel.h"
#include "engine/BudgetCommands.h"
#include "engine/StoredDateFormat.h"
#include "shell/AboutDialog.h"
#include "shell/AutomaticBackup.h"
#include "shell/Calculator.h"
#include "shell/SortArrows.h"
#include "shell/UpdateCheck.h"
#include "ui/GridLayout.h"
#include "ui/GridView.h"
#include "ui/Help.h"
#include "ui/Prompts.h"
#include "ui/ScreenFit.h"
#include "ui/ShowError.h"
#include "ui/Style.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace fenmoor {
namespace {

// The same names serve restoring and saving, so a grid reads back the layout it wrote.
const QString kIncomeGridSection = QString::fromLatin1(settings::kIncomeGridLayout);
const QString kExpenseGridSection = QString::fromLatin1(settings::kExpenseGridLayout);

} // namespace

// The order of the calls matters. createActions() fills the pointers that the menus, tool bar and
// tabs use; createTabs() and createStatusBar() make the labels that followDocument() connects to.
// The document's signals are connected before the store is opened and the settings are read, so
// that what it announces during those steps reaches the window.
MainWindow::MainWindow(const QString& dataFolder, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), clock_(clock), folderLock_(dataFolder),
      document_(new BudgetDocument(dataFolder, clock, this)), gridFont_(GridFont::designed()) {
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QStringLiteral("Fenmoor"));
    createActions();
    createMenus();
    createToolBar();
    createTabs();
    createStatusBar();
    followDocument();
    createChartTab();

    // Not holding it (a folder that cannot be written) only lets others write beside us, which
    // the store's transactions still keep apart.
    folderLock_.holdForProgram();
    // The window is not on screen yet, so the error gets no parent window.
    ui::showingError(nullptr, [this] { document_->openStore(); });
    // Loads gridFont_, which applyGridFont() then puts on the grids; the other way round they
    // would start with the designed font instead of the user's.
    readSettings();
    applyGridFont();

    // The clock runs from now on, whatever happened above.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &MainWindow::showClock);
    // In milliseconds: showClock() runs about once a second. The direct call after it fills the
    // panel without waiting for the first tick.
    timer_->start(1000);
    showClock();
}

MainWindow::~MainWindow() = default;

// Needs the grids and their models from createTabs(), and the connections from followDocument().
// writeSettings() is its counterpart, and a value added to one belongs in the other.
void MainWindow::readSettings() {
    std::unique_ptr<QSettings> settings = openSettings();
    document_->setDateFormat(storedDateFormat(*settings).pattern());

    // An order the grids cannot produce is reported once, and the designed order used.
    QStringList unknown;
    for (ItemGridModel* model : {itemModel(ItemKind::Income), itemModel(ItemKind::Expense)}) {
        const settings::Key& key =
            model->kind() == ItemKind::Income ? settings::kIncomeSort : settings::kExpenseSort;
        const QString clause = settings::text(*settings, key);
        // Gives no value for a clause it cannot turn into an order. The text is then kept for the
        // message, and a default ItemSort takes its place, so one bad clause does not affect the
        // other grid.
        const std::optional<ItemSort> sort = ItemSort::fromClause(model->kind(), clause);
        if (!sort)
            unknown.append(clause);
        document_->setItemSort(model->kind(), sort.value_or(ItemSort()));
    }
    if (!unknown.isEmpty()) {
        QStringList lines;
        // One line for each rejected clause and a closing line, all in one prompt: with both
        // clauses invalid the user sees three lines, not two prompts.
        for (const QString& clause : unknown)
            lines.append(tr("Invalid sort order \"%1\" in the settings.").arg(clause));
        lines.append(tr("The items are listed by begin date instead."));
        ui::prompts::error(nullptr, lines.join(QLatin1Char('\r')));
    }

    // The size has to be set before showAndChooseBudget(), which centres the window by its current
    // rectangle.
    resize(settings::positiveNumber(*settings, settings::kWidth),
           settings::positiveNumber(*settings, settings::kHeight));
    // gridFont_ already holds the designed font, so parts that the stored value lacks keep the
    // designed ones.
    loadGridFont(*settings, gridFont_);

    // Section and designed columns must be the same pair here as in writeSettings(), for each of
    // the three grids.
    ui::restoreGridLayout(*incomeGrid_, kIncomeGridSection,
                          itemModel(ItemKind::Income)->designedColumns());
    ui::restoreGridLayout(*expenseGrid_, kExpenseGridSection,
                          itemModel(ItemKind::Expense)->designedColumns());
    ui::restoreGridLayout(*budgetGrid_, LedgerGridModel::kLayoutSection,
                          LedgerGridModel::designedColumns());
}

// Called from closeEvent() once the exit is settled, so a run that ends in another way leaves
// these settings as they were.
void MainWindow::writeSettings() {
    std::unique_ptr<QSettings> settings = openSettings();
    settings::setText(*settings, settings::kHeight, QString::number(height()));
    settings::setText(*settings, settings::kWidth, QString::number(width()));
    saveGridFont(*settings, gridFont_);
    settings::setText(*settings, settings::kShortDateFormat, document_->dateFormat().pattern());
    // The sort is stored as the clause text that ItemSort::fromClause() reads at the next start.
    for (const ItemKind kind : {ItemKind::Income, ItemKind::Expense})
        settings::setText(*settings,
                          kind == ItemKind::Income ? settings::kIncomeSort : settings::kExpenseSort,
                          itemModel(kind)->sort().clause(kind));
    // Destroying the QSettings writes its pending changes out. That comes before the layouts,
    // because saveGridLayout() is not handed this object and stores them on its own.
    settings.reset();
    ui::saveGridLayout(*incomeGrid_, kIncomeGridSection,
                       itemModel(ItemKind::Income)->designedColumns());
    ui::saveGridLayout(*expenseGrid_, kExpenseGridSection,
                       itemModel(ItemKind::Expense)->designedColumns());
    ui::saveGridLayout(*budgetGrid_, LedgerGridModel::kLayoutSection,
                       LedgerGridModel::designedColumns());
}

// Makes the commands before anything shows them, then gives them captions, pictures and slots. It
// runs first in the constructor, so code executed directly here must not touch the grids or
// labels; the lambdas may, as they run later.
void MainWindow::createActions() {
    // The object name identifies the action, and the hint appears in the status bar through
    // event(). Without a shortcut argument the key sequence is empty and the action has none.
    const auto action = [this](const char* name, const QString& caption, const QString& hint,
                               const QKeySequence& shortcut = {}) {
        auto* made = new QAction(caption, this);
        made->setObjectName(QLatin1String(name));
        made->setStatusTip(hint);
        made->setShortcut(shortcut);
        // A shortcut works only while its action belongs to a widget. Adding it to the window
        // makes the key work even for commands that no menu or tool bar shows.
        addAction(made);
        // Before the command runs, so that a notice the command leaves stays.
        connect(made, &QAction::triggered, this, &MainWindow::clearNotice);
        return made;
    };
    newAction_ = action("miNew", tr("&New..."), tr("New Budget"), Qt::CTRL | Qt::Key_N);
    openAction_ = action("miOpen", tr("&Open..."), tr("Open Budget"), Qt::CTRL | Qt::Key_O);
    previewAction_ =
        action("miPreview", tr("&Preview..."), tr("Preview Report"), Qt::CTRL | Qt::Key_P);
    saveAsAction_ =
        action("miSave", tr("&Save Budget As..."), tr("Save Budget As"), Qt::CTRL | Qt::Key_S);
    exportAction_ = action("miExport", tr("&Export..."), tr("Export Data"), Qt::CTRL | Qt::Key_E);
    backupAction_ =
        action("miBackup", tr("&Backup Data..."), tr("Backup Data"), Qt::CTRL | Qt::Key_B);
    restoreAction_ =
        action("miRestore", tr("&Restore Data..."), tr("Restore Data"), Qt::CTRL | Qt::Key_R);
    monthDayYearAction_ =
        action("mi_mmddyyyy", tr("&mm/dd/yyyy"), tr("Set Date Format to mm/dd/yyyy"));
    dayMonthYearAction_ =
        action("mi_ddmmyyyy", tr("&dd/mm/yyyy"), tr("Set Date Format to dd/mm/yyyy"));
    dayMonthNameYearAction_ =
        action("mi_ddmmmyy", tr("dd/mmm/&yy"), tr("Set Date Format to dd/mmm/yy"));
    exitAction_ =
        action("miExit", tr("E&xit Fenmoor..."), tr("Exit Fenmoor"), Qt::CTRL | Qt::Key_X);
    helpAction_ = action("miHelp", tr("Fenmoor &Help"), tr("Open Help"), Qt::Key_F1);
    checkForUpdateAction_ =
        action("miCheckForUpdate", tr("&Check for Update..."), tr("Check for Update"), Qt::Key_F2);
    aboutAction_ =
        action("miAbout", tr("&About Fenmoor..."), tr("About Fenmoor"), Qt::CTRL | Qt::Key_A);
    desktopColoursAction_ = action("miDesktopColours", tr("Follow Desktop &Colours"),
                                   tr("Use the desktop's colours instead of Fenmoor's own"));
    desktopColoursAction_->setCheckable(true);
    // Set before the toggled() connection further down, so the initial state does not run that
    // slot, which calls applyGridFont() and needs the grids that createTabs() makes later.
    desktopColoursAction_->setChecked(ui::followsDesktopColours());

    addIncomeAction_ = action("AddIncomeItem", tr("Add Income"), tr("Add Income"));
    editIncomeAction_ = action("EditIncomeItem", tr("Edit Income"), tr("Edit Income"));
    deleteIncomeAction_ = action("DeleteIncomeItem", tr("Delete Income"), tr("Delete Income"));
    addExpenseAction_ = action("AddExpenseItem", tr("Add Expense"), tr("Add Expense"));
    editExpenseAction_ = action("EditExpenseItem2", tr("Edit Expense"), tr("Edit Expense"));
    deleteExpenseAction_ = action("DeleteExpenseItem3", tr("Delete Expense"), tr("Delete Expense"));
    updateAction_ = action("Update", tr("Update"), tr("Update Budget"));
    calculatorAction_ = action("Calculator", tr("Calculator"), tr("Open Calculator"));
    createOccurrenceActions();

    // What the tool bar shows of the commands it offers: a short caption under the picture, and
    // a short hint as the tool tip.
    const struct {
        QAction* command;
        QString caption;
        QString toolTip;
    } onToolBar[] = {{newAction_, tr("New"), tr("New")},
                     {openAction_, tr("Open"), tr("Open")},
                     {previewAction_, tr("Preview"), tr("Preview")},
                     {addIncomeAction_, tr("Income"), tr("Add Income")},
                     {addExpenseAction_, tr("Expense"), tr("Add Expense")},
                     {updateAction_, tr("Update"), tr("Update Budget")},
                     {calculatorAction_, tr("Calculator"), tr("Calculator")},
                     {helpAction_, tr("Help"), tr("Help")}};
    // Left alone, QAction derives both texts from the menu caption: the buttons would read "Add
    // Income" and "Fenmoor Help" instead of "Income" and "Help".
    for (const auto& shown : onToolBar) {
        shown.command->setIconText(shown.caption);
        shown.command->setToolTip(shown.toolTip);
    }

    // Income and expense share the pictures for editing and deleting. An action without a row
    // here, such as Exit, gets no picture from this table.
    const std::pair<QAction*, const char*> pictures[] = {{newAction_, "new"},
                                                         {openAction_, "open"},
                                                         {previewAction_, "preview"},
                                                         {saveAsAction_, "save-as"},
                                                         {exportAction_, "export"},
                                                         {backupAction_, "backup"},
                                                         {restoreAction_, "restore"},
                                                         {helpAction_, "help"},
                                                         {aboutAction_, "about"},
                                                         {addIncomeAction_, "income"},
                                                         {addExpenseAction_, "expense"},
                                                         {updateAction_, "update"},
                                                         {calculatorAction_, "calculator"},
                                                         {editIncomeAction_, "edit"},
                                                         {editExpenseAction_, "edit"},
                                                         {deleteIncomeAction_, "delete"},
                                                         {deleteExpenseAction_, "delete"}};
    for (const auto& [made, picture] : pictures)
        made->setIcon(ui::icon(QLatin1String(picture)));

    // An action group is exclusive by default: checking one format unchecks the other two.
    dateFormats_ = new QActionGroup(this);
    for (QAction* format : {monthDayYearAction_, dayMonthYearAction_, dayMonthNameYearAction_}) {
        format->setCheckable(true);
        dateFormats_->addAction(format);
    }
    // setChecked() emits toggled(), not triggered(). The connections below listen to triggered(),
    // so neither this line nor showDateFormat() sends a format back to the document; only the
    // user's choice does.
    monthDayYearAction_->setChecked(true);
    connect(monthDayYearAction_, &QAction::triggered, this,
            [this] { document_->setDateFormat(DateFormat::kMonthDayYear); });
    connect(dayMonthYearAction_, &QAction::triggered, this,
            [this] { document_->setDateFormat(DateFormat::kDayMonthYear); });
    connect(dayMonthNameYearAction_, &QAction::triggered, this,
            [this] { document_->setDateFormat(DateFormat::kDayMonthNameYear); });

    // Slots run in the order in which they were connected. clearNotice() was connected when the
    // action was made, so it has finished before the command's own slot starts.
    connect(newAction_, &QAction::triggered, this, &MainWindow::newBudget);
    connect(exportAction_, &QAction::triggered, this, &MainWindow::exportBudget);
    connect(openAction_, &QAction::triggered, this, &MainWindow::openBudget);
    connect(backupAction_, &QAction::triggered, this, &MainWindow::backupData);
    connect(restoreAction_, &QAction::triggered, this, &MainWindow::restoreData);
    connect(previewAction_, &QAction::triggered, this, &MainWindow::previewReport);
    // close() sends a close event, so this command goes through the question and the backup in
    // closeEvent(), as the window's close button does.
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    connect(helpAction_, &QAction::triggered, this, [this] { ui::help::showContents(this); });
    connect(checkForUpdateAction_, &QAction::triggered, this, [this] { runUpdateCheck(this); });
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
    for (const ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        const bool income = kind == ItemKind::Income;
        // `kind` is captured by value, since the loop variable is gone when the command runs.
        connect(income ? addIncomeAction_ : addExpenseAction_, &QAction::triggered, this,
                [this, kind] { addItem(kind); });
        connect(income ? editIncomeAction_ : editExpenseAction_, &QAction::triggered, this,
                [this, kind] { editItem(kind); });
        connect(income ? deleteIncomeAction_ : deleteExpenseAction_, &QAction::triggered, this,
                [this, kind] { deleteItem(kind); });
    }
    connect(updateAction_, &QAction::triggered, this, &MainWindow::updateBudget);
    connect(calculatorAction_, &QAction::triggered, this, &MainWindow::startCalculator);
    // The grids' text colour is worked out against the palette in force, so applyGridFont() has to
    // follow the switch; before it, the colour would be matched to the old background.
    connect(desktopColoursAction_, &QAction::toggled, this, [this](bool follow) {
        ui::setFollowDesktopColours(follow);
        applyGridFont();
    });
    connect(saveAsAction_, &QAction::triggered, this, &MainWindow::saveBudgetAs);
}

// The menus hold the very actions that the tool bar and popups use, so enabling, disabling or
// checking one shows in each place at once.
void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    QMenu* file = bar->addMenu(tr("F&ile"));
    file->addActions({newAction_, openAction_, previewAction_});
    file->addSeparator();
    file->addActions({saveAsAction_, exportAction_});
    file->addSeparator();
    file->addActions({backupAction_, restoreAction_});
    file->addSeparator();
    QMenu* formats = file->addMenu(tr("D&ate Format"));
    formats->addActions({monthDayYearAction_, dayMonthYearAction_, dayMonthNameYearAction_});
    file->addSeparator();
    file->addAction(exitAction_);

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("miView"));
    view->addAction(desktopColoursAction_);

    QMenu* help = bar->addMenu(tr("H&elp"));
    help->addAction(helpAction_);
    help->addSeparator();
    help->addAction(checkForUpdateAction_);
    help->addSeparator();
    help->addAction(aboutAction_);
}

void MainWindow::createToolBar() {
    QToolBar* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(65);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Each button is its command's own: the command's icon text is its caption, its short hint
    // the tool tip and its long hint the status bar's text.
    const std::pair<QAction*, const char*> buttons[] = {{newAction_, "btnNew"},
                                                        {openAction_, "btnOpen"},
                                                        {previewAction_, "btnPreview"},
                                                        {addIncomeAction_, "btnIncome"},
                                                        {addExpenseAction_, "btnExpense"},
                                                        {updateAction_, "btnUpdate"},
                                                        {calculatorAction_, "btnCalculator"},
                                                        {helpAction_, "btnHelp"}};
    for (const auto& [command, name] : buttons) {
        bar->addAction(command);
        // The button is made by addAction(), so it can be asked for only after that call.
        QWidget* button = bar->widgetForAction(command);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(55, 60);
    }
}

// The grid has no parent here; the layout in createTabs() gives it to its tab sheet, which then
// owns it.
QTableView* MainWindow::createGrid(const QString& name, QAbstractItemModel* model) {
    auto* grid = new QTableView;
    grid->setObjectName(name);
    grid->setModel(model);
    ui::setUpReadOnlyGrid(*grid);
    // Lets eventFilter() see Insert and Delete before the grid does.
    grid->installEventFilter(this);
    return grid;
}

// Puts the tab's own commands above the two that the three popups have in common. The item actions
// are shared with the window, while the Font and Copy entries are made anew for each menu. The
// window owns the menu.
QMenu* MainWindow::createGridMenu(const QString& name, QList<QAction*> itemActions) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    menu->addActions(itemActions);
    if (!itemActions.isEmpty())
        menu->addSeparator();
    QAction* font = menu->addAction(tr("Font"), this, &MainWindow::chooseFont);
    font->setStatusTip(tr("Change Font"));
    QAction* copy =
        menu->addAction(tr("Copy Budget to Clipboard"), this, &MainWindow::copyLedgerToClipboard);
    copy->setStatusTip(tr("Copy Budget to Clipboard"));
    return menu;
}

void MainWindow::createTabs() {
    // Made before the event filters are installed, because eventFilter() asks it for the current
    // page on every event, whatever its type.
    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The tab bar, not the tab control: a key the grid passes on reaches the tab control as
    // its parent, and must not run its command a second time.
    pages_->tabBar()->installEventFilter(this);

    incomeGrid_ = createGrid(QStringLiteral("IncomeGrid"), itemModel(ItemKind::Income));
    expenseGrid_ = createGrid(QStringLiteral("ExpenseGrid"), itemModel(ItemKind::Expense));
    budgetGrid_ = createGrid(QStringLiteral("BudgetGrid"), document_->ledgerModel());
    // Only the item grids' titles sort.
    budgetGrid_->horizontalHeader()->setSectionsClickable(false);
    for (const ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        itemModel(kind)->setArrowPictures(sortArrow);
        connect(itemGrid(kind)->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, kind](int column) {
                    // Sorting moves the rows, so a row number would afterwards point at another
                    // item. The id of the current item is read first and handed to the document
                    // with the clicked column; with no current item it is a null string.
                    const QModelIndex current = itemGrid(kind)->currentIndex();
                    const QString kept =
                        current.isValid() ? itemModel(kind)->item(current.row()).id : QString();
                    ui::showingError(this, [&] { document_->sortItems(kind, column, kept); });
                });
    }
    // A double-click on an item edits it, and so does Enter on the selected one; on a ledger
    // entry they change its occurrence.
    connect(incomeGrid_, &QTableView::activated, editIncomeAction_, &QAction::trigger);
    connect(expenseGrid_, &QTableView::activated, editExpenseAction_, &QAction::trigger);
    connect(budgetGrid_, &QTableView::activated, changeOccurrenceAction_, &QAction::trigger);
    // Setting a model gives a view a new selection model, so this connection is valid only because
    // createGrid() has already set it. Replacing the model later would mean connecting again.
    connect(budgetGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::enableOccurrenceActions);
    // The entries can change while the current row stays where it is, so moving between rows is
    // not enough to keep the occurrence commands up to date.
    connect(document_, &BudgetDocument::ledgerChanged, this, &MainWindow::enableOccurrenceActions);

    // One row for each tab. `labelField` is the address of the member that receives the label made
    // in the loop; followDocument() writes totals through those members, so it must run after
    // this.
    const struct {
        const char* sheet;
        QString caption;
        QTableView* grid;
        const char* label;
        QLabel** labelField;
        QMenu* menu;
    } tabs[] = {
        {"TabSheet1", tr("&Income"), incomeGrid_, "lblIncomeTotal", &lblIncomeTotal_,
         createGridMenu(
             QStringLiteral("AdvPopupMenu1"),
             {addIncomeAction_, editIncomeAction_, deleteIncomeAction_, incomeChangesAction_})},
        {"TabSheet2", tr("&Expenses"), expenseGrid_, "lblExpenseTotal", &lblExpenseTotal_,
         createGridMenu(
             QStringLiteral("AdvPopupMenu2"),
             {addExpenseAction_, editExpenseAction_, deleteExpenseAction_, expenseChangesAction_})},
        {"TabSheet3", tr("&Budget"), budgetGrid_, "lblBudgetTotal", &lblBudgetTotal_,
         createGridMenu(
             QStringLiteral("BudgetPopup"),
             {changeOccurrenceAction_, skipOccurrenceAction_, restoreOccurrenceAction_})},
    };
    // The order of the rows is the order of the pages: 0 income, 1 expenses, 2 budget.
    // eventFilter() picks its commands by these numbers and chooseBudget() goes to page 0, so
    // moving a row means changing both.
    for (const auto& tab : tabs) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QLatin1String(tab.sheet));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(tab.grid);
        auto* label = new QLabel(sheet);
        label->setObjectName(QLatin1String(tab.label));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(18);
        layout->addWidget(label);
        *tab.labelField = label;
        tab.grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // Copied into locals because the table ends with this method, while the lambda below is
        // called for as long as the menu lives.
        QMenu* menu = tab.menu;
        QTableView* grid = tab.grid;
        // With the custom policy the grid emits this signal instead of showing a menu itself. For
        // a scrolling view the position counts from the viewport, not from the outer widget with
        // its headers, so the viewport does the conversion to screen coordinates.
        connect(grid, &QWidget::customContextMenuRequested, menu,
                [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
        pages_->addTab(sheet, tab.caption);
    }
    // pages_ was made without a parent; the window takes ownership here, and with it that of the
    // sheets, grids and labels.
    setCentralWidget(pages_);
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setFixedHeight(23);
    bar->setSizeGripEnabled(true);
    hintPanel_ = new QLabel(bar);
    hintPanel_->setObjectName(QStringLiteral("HintPanel"));
    hintPanel_->setMinimumWidth(240);
    clockPanel_ = new QLabel(bar);
    clockPanel_->setObjectName(QStringLiteral("ClockPanel"));
    clockPanel_->setFixedWidth(150);
    clockPanel_->setAlignment(Qt::AlignCenter);
    // The stretch of 1 gives the hint the remaining width. The clock, as a permanent widget, sits
    // at the right edge.
    bar->addWidget(hintPanel_, 1);
    bar->addPermanentWidget(clockPanel_);
}

bool MainWindow::event(QEvent* event) {
    // Hints go to the first panel of the status bar, which keeps the clock beside them.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip clears the panel. Returning true ends the handling here; passed on, the tip
        // would appear as the status bar's own temporary message, over the hint panel.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        hintPanel_->setText(tip.isEmpty() ? QString() : QLatin1Char(' ') + tip);
        return true;
    }
    return QMainWindow::event(event);
}

// Sees the events of the three grids and the tab bar, where createTabs() installed it. On an item
// tab it turns Insert and Delete into that tab's command, so the keys work from the grid and from
// the tab bar alike.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees Insert and Delete before its controls, and passes them on. The item tabs
    // come first; the ledger tab has no item commands.
    const int page = pages_->currentIndex();
    if (event->type() == QEvent::KeyPress && (page == 0 || page == 1)) {
        // Indexed by page: Delete on page 1 gives deletes[1], the expense command. The check for
        // page 0 or 1 above keeps the index in range.
        QAction* const adds[] = {addIncomeAction_, addExpenseAction_};
        QAction* const deletes[] = {deleteIncomeAction_, deleteExpenseAction_};
        const int key = static_cast<QKeyEvent*>(event)->key();
        QAction* command = key == Qt::Key_Insert   ? adds[page]
                           : key == Qt::Key_Delete ? deletes[page]
                                                   : nullptr;
        if (command && command->isEnabled())
            command->trigger();
    }
    // Reached after a command has run as well, so the key still goes on to the control.
    return QMainWindow::eventFilter(watched, event);
}

// Carries the document's changes to the window. The commands do not set title, totals or date
// format themselves; they change the document and leave the display to these connections.
void MainWindow::followDocument() {
    connect(document_, &BudgetDocument::openedBudgetChanged, this, [this](const QString& name) {
        // A null name means that no budget is open. A name that is empty but not null still gives
        // the title with the dash.
        setWindowTitle(name.isNull() ? QStringLiteral("Fenmoor") : tr("Fenmoor - %1").arg(name));
    });
    connect(document_, &BudgetDocument::itemsChanged, this, &MainWindow::standOnItem);
    connect(document_, &BudgetDocument::totalsChanged, this,
            [this](ItemKind kind, const QString& line) {
                (kind == ItemKind::Income ? lblIncomeTotal_ : lblExpenseTotal_)->setText(line);
            });
    // Connected to the label itself, so the pointer must already be set: createTabs() comes first.
    connect(document_, &BudgetDocument::endingBalanceChanged, lblBudgetTotal_, &QLabel::setText);
    connect(document_, &BudgetDocument::dateFormatChanged, this, &MainWindow::showDateFormat);
}

// A pattern other than the two tested here checks mm/dd/yyyy, so one entry of the group is checked
// in every case.
void MainWindow::showDateFormat() {
    const QString& pattern = document_->dateFormat().pattern();
    if (pattern == DateFormat::kDayMonthYear)
        dayMonthYearAction_->setChecked(true);
    else if (pattern == DateFormat::kDayMonthNameYear)
        dayMonthNameYearAction_->setChecked(true);
    else
        monthDayYearAction_->setChecked(true);
    // The clock panel shows the date in this format; redrawing now spares the wait for the next
    // tick.
    showClock();
}

// Puts font and text colour on the three grids. It has to run again after gridFont_ changes and
// after the palette changes, since the colour shown depends on both.
void MainWindow::applyGridFont() {
    const QColor text = gridFont_.textColor();
    for (QTableView* grid : {incomeGrid_, expenseGrid_, budgetGrid_}) {
        grid->setFont(gridFont_.font);
        // The font's colour, kept readable on the grid's background whichever colours are in
        // force: the designed black would vanish on a dark desktop's grids, and gives way to
        // the palette's own text colour there; a coloured font keeps its hue.
        const QPalette app = QApplication::palette();
        const QColor base = app.color(QPalette::Base);
        // Starts from the palette's text colour, which stays when the font's colour is invalid (a
        // negative number). Black on a dark base fails the contrast test and has saturation 0, so
        // the palette's colour stays as well. Pure red has saturation 255, so it goes through
        // readableOn() even when its contrast is low.
        QColor shown = app.color(QPalette::Text);
        if (text.isValid() &&
            (contrastRatio(text, base) >= kReadableContrast || text.hslSaturation() > 0))
            shown = readableOn(text, base);
        // Starts from the grid's own palette, so that only the text colour changes.
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Text, shown);
        grid->setPalette(palette);
    }
}

// Cancelling gives no value and changes nothing. A chosen font replaces the QFont part alone:
// character set and colour in gridFont_ stay. The income grid can supply the starting font because
// the three grids share one. writeSettings() stores the choice at exit.
void MainWindow::chooseFont() {
    if (const std::optional<QFont> chosen = ui::prompts::font(this, incomeGrid_->font())) {
        gridFont_.font = *chosen;
        applyGridFont();
    }
}

void MainWindow::showAndChooseBudget() {
    // Centred on the screen the first time it shows, and all of it on the screen.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui::fitOnScreen(*this);
    show();
    ui::fitOnScreen(*this); // again, where the frame is known once the window shows
    // Without a session, as when the store did not open, there is nothing to choose from and the
    // window stays empty. At the start no budget is preselected, hence the empty id.
    if (document_->session())
        chooseBudget(QString(), true);
}

void MainWindow::openBudget() {
    if (!document_->session() || document_->budgets().empty())
        return;
    // The current id puts the list on the budget already open; atStart is false because the window
    // has been in use.
    chooseBudget(document_->currentBudgetId(), false);
}

// Shows the budget list over the first tab and opens the chosen budget. `preselected` is the id
// the list stands on, or empty for none; `atStart` is passed through to the document on both ways
// out.
void MainWindow::chooseBudget(const QString& preselected, bool atStart) {
    pages_->setCurrentIndex(0);
    // The income grid shows nothing while the list is open.
    incomeGrid_->hide();
    // Becomes true only after openBudget() has returned. A cancelled dialog and a failed opening
    // therefore end alike, with showCurrentBudget() below.
    bool chosen = false;
    ui::showingError(this, [&] {
        BudgetListDialog dialog(*document_, this);
        if (!preselected.isEmpty())
            dialog.positionOn(preselected);
        if (dialog.exec() == QDialog::Accepted) {
            // Made after the dialog has closed, so the wait cursor covers the loading and not the
            // user's choosing; it ends with this block.
            ui::WaitCursor wait;
            document_->openBudget(dialog.chosenBudgetId(), dialog.chosenDescription(), atStart);
            chosen = true;
        }
    });
    // Runs whether the list was accepted, cancelled or failed. It has to come before setFocus(),
    // since a hidden widget cannot take the focus.
    incomeGrid_->show();
    // Back from the list, the keys work on the budget's incomes.
    incomeGrid_->setFocus();
    if (!chosen)
        ui::showingError(this, [&] { document_->showCurrentBudget(atStart); });
}

void MainWindow::newBudget() {
    if (!document_->session())
        return;
    ui::showingError(this, [this] {
        // The fields start from presets based on clock_ and use the document's date format.
        // Cancelling returns from the lambda with nothing created.
        BudgetPropertiesDialog dialog(newBudgetPresets(clock_), document_->dateFormat(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        ui::WaitCursor wait;
        document_->newBudget(dialog.fields());
    });
}

void MainWindow::copyLedgerToClipboard() {
    if (!document_->session())
        return;
    ui::WaitCursor wait;
    // Noted before the copy and set again after it, so the user keeps their place in the ledger.
    // With no current entry the index is invalid, and setting it leaves none.
    const QModelIndex current = budgetGrid_->currentIndex();
    ui::showingError(this, [this] { QApplication::clipboard()->setText(document_->ledgerText()); });
    budgetGrid_->setCurrentIndex(current);
}

void MainWindow::standOnLastEntry() {
    // Rows count from 0, so with 12 entries row 11 is selected. An empty ledger is left alone, as
    // it has no row to stand on.
    const int rows = document_->ledgerModel()->rowCount();
    if (rows > 0)
        budgetGrid_->selectRow(rows - 1);
}

void MainWindow::showClock() {
    // The regional long time format, without a time zone.
    QString timeFormat = QLocale().timeFormat(QLocale::LongFormat);
    // Dropping the zone letter can leave a gap: "h:mm:ss t AP" becomes "h:mm:ss  AP" and then
    // "h:mm:ss AP". A zone at the end leaves a trailing blank, which trimmed() takes off below.
    timeFormat.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
    // The date comes from clock_, the time from the system. Both are read anew on each tick, so
    // the date shown does not stay behind when the day changes.
    clockPanel_->setText(document_->dateFormat().format(clock_.today()) + QLatin1Char(' ') +
                         QLocale().toString(QTime::currentTime(), timeFormat.trimmed()));
}

void MainWindow::startCalculator() {
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function and would call itself.
    if (!fenmoor::startCalculator())
        ui::prompts::error(this, calculatorFailureMessage());
}

void MainWindow::showAbout() {
    AboutDialog about(document_->dataFolder(), this);
    about.exec();
}

// The steps run from the question to the backup to the settings, and either of the first two can
// stop the exit. An ignored event leaves the window open. The backup is tried only when the store
// has changed, because && does not evaluate its right side otherwise.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ui::prompts::confirm(this, tr("Are you sure you want to exit Fenmoor?"))) {
        event->ignore();
        return;
    }
    // What this run changed is kept as it is now, unless the user would rather stay when that
    // fails.
    if (document_->storeChanged() && !backUpAutomatically(this, document_->dataFolder(), clock_)) {
        event->ignore();
        return;
    }
    // Comes last, so an exit that is called off writes no settings. The window still has its size
    // and column widths here, as it closes only after the event is accepted.
    writeSettings();
    event->accept();
}

} // namespace fenmoor
