#include "shell/MainWindow.h"

#include "budgets/BudgetListDialog.h"
#include "budgets/BudgetPropertiesDialog.h"
#include "common/Error.h"
#include "common/Settings.h"
#include "engine/BudgetCommands.h"
#include "engine/Ledger.h"
#include "engine/Posting.h"
#include "shell/AboutDialog.h"
#include "shell/Calculator.h"
#include "shell/ItemGridModel.h"
#include "shell/LedgerGridModel.h"
#include "shell/UpdateCheck.h"
#include "store/BudgetTable.h"
#include "store/LedgerTable.h"
#include "store/MoneyFormat.h"
#include "ui/GridLayout.h"
#include "ui/GridView.h"
#include "ui/Help.h"
#include "ui/Prompts.h"
#include "ui/Style.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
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
#include <QToolButton>
#include <QVBoxLayout>

namespace fenmoor {
namespace {

const QString kIncomeGridSection = QStringLiteral("Income Grid");
const QString kExpenseGridSection = QStringLiteral("Expense Grid");
const QString kFontSection = QStringLiteral("Font");
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

// A whole positive number of the settings, or the default.
int sizeSetting(const QSettings& settings, const QString& key, int fallback) {
    bool ok = false;
    const int value = settingText(settings, key, QString()).trimmed().toInt(&ok, 10);
    return ok && value > 0 ? value : fallback;
}

// The part of a hint the status bar shows: after the "|", or all of it.
QString longHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

MainWindow::MainWindow(const QString& dataFolder, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), dataFolder_(dataFolder), clock_(clock), gridFont_(GridFont::designed()),
      incomeModel_(new ItemGridModel(ItemKind::Income, dateFormat_, this)),
      expenseModel_(new ItemGridModel(ItemKind::Expense, dateFormat_, this)),
      ledgerModel_(new LedgerGridModel(dateFormat_, this)) {
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QStringLiteral("Fenmoor"));
    createActions();
    createMenus();
    createToolBar();
    createTabs();
    createStatusBar();

    try {
        openStore();
    } catch (const Error& error) {
        ui::prompts::error(nullptr, error.message());
    }
    readSettings();
    applyGridFont();

    // The clock runs from now on, whatever happened above.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &MainWindow::showClock);
    timer_->start(1000);
    showClock();
}

MainWindow::~MainWindow() = default;

void MainWindow::openStore() {
    // The scratch folder of the store lives in the data folder.
    QDir().mkpath(QDir(dataFolder_).filePath(QStringLiteral("temp")));
    store_ = Store::open(dataFolder_);
    store_->ensureBudgetIndex();
    session_ = std::make_unique<Session>(*store_, clock_);
    // The window stands on the first budget until one is chosen.
    const std::vector<BudgetRow> budgets = BudgetTable(store_->db()).all();
    if (!budgets.empty())
        session_->setCurrentBudget(budgets.front().id);
}

void MainWindow::readSettings() {
    std::unique_ptr<QSettings> settings = openSettings();
    // A format that cannot show a whole date is no format at all.
    const DateFormat stored(
        settingText(*settings, settings::kShortDateFormat, DateFormat::kMonthDayYear));
    setDateFormat(stored.showsWholeDate() ? stored.pattern() : DateFormat::kMonthDayYear);

    // An order the grids cannot produce is reported once, and the designed order used.
    QStringList unknown;
    for (ItemGridModel* model : {incomeModel_, expenseModel_}) {
        const QString key =
            model->kind() == ItemKind::Income ? settings::kIncomeSort : settings::kExpenseSort;
        const QString clause = settingText(*settings, key, ItemSort().clause(model->kind()));
        const std::optional<ItemSort> sort = ItemSort::fromClause(model->kind(), clause);
        if (!sort)
            unknown.append(clause);
        model->setSort(sort.value_or(ItemSort()));
    }
    if (!unknown.isEmpty()) {
        QStringList lines;
        for (const QString& clause : unknown)
            lines.append(QStringLiteral("Invalid sort order \"%1\" in the settings.").arg(clause));
        lines.append(QStringLiteral("The items are listed by begin date instead."));
        ui::prompts::error(nullptr, lines.join(QLatin1Char('\r')));
    }

    resize(sizeSetting(*settings, settings::kWidth, kDefaultWidth),
           sizeSetting(*settings, settings::kHeight, kDefaultHeight));
    loadGridFont(*settings, kFontSection, gridFont_);

    ui::restoreGridLayout(*incomeGrid_, kIncomeGridSection, incomeModel_->designedColumns());
    ui::restoreGridLayout(*expenseGrid_, kExpenseGridSection, expenseModel_->designedColumns());
    ui::restoreGridLayout(*budgetGrid_, LedgerGridModel::kLayoutSection,
                          LedgerGridModel::designedColumns());
}

void MainWindow::writeSettings() {
    std::unique_ptr<QSettings> settings = openSettings();
    settings->setValue(settings::kHeight, QString::number(height()));
    settings->setValue(settings::kWidth, QString::number(width()));
    saveGridFont(*settings, kFontSection, gridFont_);
    settings->setValue(settings::kShortDateFormat, dateFormat_.pattern());
    settings->setValue(settings::kIncomeSort, incomeModel_->sort().clause(ItemKind::Income));
    settings->setValue(settings::kExpenseSort, expenseModel_->sort().clause(ItemKind::Expense));
    settings.reset();
    ui::saveGridLayout(*incomeGrid_, kIncomeGridSection, incomeModel_->designedColumns());
    ui::saveGridLayout(*expenseGrid_, kExpenseGridSection, expenseModel_->designedColumns());
    ui::saveGridLayout(*budgetGrid_, LedgerGridModel::kLayoutSection,
                       LedgerGridModel::designedColumns());
}

void MainWindow::createActions() {
    const auto action = [this](const char* name, const QString& caption, const QString& hint,
                               const QKeySequence& shortcut = {}) {
        auto* made = new QAction(caption, this);
        made->setObjectName(QLatin1String(name));
        made->setStatusTip(hint);
        made->setShortcut(shortcut);
        addAction(made);
        return made;
    };
    miNew_ = action("miNew", tr("&New..."), tr("New Budget"), Qt::CTRL | Qt::Key_N);
    miOpen_ = action("miOpen", tr("&Open..."), tr("Open Budget"), Qt::CTRL | Qt::Key_O);
    miPreview_ = action("miPreview", tr("&Preview..."), tr("Preview Report"), Qt::CTRL | Qt::Key_P);
    miSave_ =
        action("miSave", tr("&Save Budget As..."), tr("Save Budget As"), Qt::CTRL | Qt::Key_S);
    miExport_ = action("miExport", tr("&Export..."), tr("Export Data"), Qt::CTRL | Qt::Key_E);
    miBackup_ = action("miBackup", tr("&Backup Data..."), tr("Backup Data"), Qt::CTRL | Qt::Key_B);
    miRestore_ =
        action("miRestore", tr("&Restore Data..."), tr("Restore Data"), Qt::CTRL | Qt::Key_R);
    mi_mmddyyyy_ = action("mi_mmddyyyy", tr("&mm/dd/yyyy"), tr("Set Date Format to mm/dd/yyyy"));
    mi_ddmmyyyy_ = action("mi_ddmmyyyy", tr("&dd/mm/yyyy"), tr("Set Date Format to dd/mm/yyyy"));
    mi_ddmmmyy_ = action("mi_ddmmmyy", tr("dd/mmm/&yy"), tr("Set Date Format to dd/mmm/yy"));
    miExit_ = action("miExit", tr("E&xit Fenmoor..."), tr("Exit Fenmoor"), Qt::CTRL | Qt::Key_X);
    miHelp_ = action("miHelp", tr("Fenmoor &Help"), tr("Open Help"), Qt::Key_F1);
    miCheckForUpdate_ =
        action("miCheckForUpdate", tr("&Check for Update..."), tr("Check for Update"), Qt::Key_F2);
    miAbout_ =
        action("miAbout", tr("&About Fenmoor..."), tr("About Fenmoor"), Qt::CTRL | Qt::Key_A);

    addIncome_ = action("AddIncomeItem", tr("Add Income"), tr("Add Income"));
    editIncome_ = action("EditIncomeItem", tr("Edit Income"), tr("Edit Income"));
    deleteIncome_ = action("DeleteIncomeItem", tr("Delete Income"), tr("Delete Income"));
    addExpense_ = action("AddExpenseItem", tr("Add Expense"), tr("Add Expense"));
    editExpense_ = action("EditExpenseItem2", tr("Edit Expense"), tr("Edit Expense"));
    deleteExpense_ = action("DeleteExpenseItem3", tr("Delete Expense"), tr("Delete Expense"));
    update_ = action("Update", tr("Update"), tr("Update Budget"));

    const std::pair<QAction*, const char*> pictures[] = {
        {miNew_, "new"},           {miOpen_, "open"},        {miPreview_, "preview"},
        {miSave_, "save-as"},      {miExport_, "export"},    {miBackup_, "backup"},
        {miRestore_, "restore"},   {miHelp_, "help"},        {miAbout_, "about"},
        {addIncome_, "income"},    {addExpense_, "expense"}, {update_, "update"},
        {editIncome_, "edit"},     {editExpense_, "edit"},   {deleteIncome_, "delete"},
        {deleteExpense_, "delete"}};
    for (const auto& [made, picture] : pictures)
        made->setIcon(ui::icon(QLatin1String(picture)));

    dateFormats_ = new QActionGroup(this);
    for (QAction* format : {mi_mmddyyyy_, mi_ddmmyyyy_, mi_ddmmmyy_}) {
        format->setCheckable(true);
        dateFormats_->addAction(format);
    }
    mi_mmddyyyy_->setChecked(true);
    connect(mi_mmddyyyy_, &QAction::triggered, this,
            [this] { setDateFormat(DateFormat::kMonthDayYear); });
    connect(mi_ddmmyyyy_, &QAction::triggered, this,
            [this] { setDateFormat(DateFormat::kDayMonthYear); });
    connect(mi_ddmmmyy_, &QAction::triggered, this,
            [this] { setDateFormat(DateFormat::kDayMonthNameYear); });

    connect(miNew_, &QAction::triggered, this, &MainWindow::NewBudget);
    connect(miExport_, &QAction::triggered, this, &MainWindow::miExportExecute);
    connect(miOpen_, &QAction::triggered, this, &MainWindow::OpenBudget);
    connect(miBackup_, &QAction::triggered, this, &MainWindow::BackupData);
    connect(miRestore_, &QAction::triggered, this, &MainWindow::RestoreData);
    connect(miPreview_, &QAction::triggered, this, &MainWindow::Preview);
    connect(miExit_, &QAction::triggered, this, &QWidget::close);
    connect(miHelp_, &QAction::triggered, this, [this] { ui::help::showContents(this); });
    connect(miCheckForUpdate_, &QAction::triggered, this, [this] { runUpdateCheck(this); });
    connect(miAbout_, &QAction::triggered, this, &MainWindow::showAbout);
    connect(addIncome_, &QAction::triggered, this, &MainWindow::AddIncomeItem);
    connect(editIncome_, &QAction::triggered, this, &MainWindow::EditIncomeItemClick);
    connect(deleteIncome_, &QAction::triggered, this, &MainWindow::DeleteIncomeItemClick);
    connect(addExpense_, &QAction::triggered, this, &MainWindow::AddExpenseItem);
    connect(editExpense_, &QAction::triggered, this, &MainWindow::EditExpenseItem2Click);
    connect(deleteExpense_, &QAction::triggered, this, &MainWindow::DeleteExpenseItem3Click);
    connect(update_, &QAction::triggered, this, &MainWindow::UpdateBudget);
    connect(miSave_, &QAction::triggered, this, &MainWindow::SaveBudgetAs);
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    QMenu* file = bar->addMenu(tr("F&ile"));
    file->addActions({miNew_, miOpen_, miPreview_});
    file->addSeparator();
    file->addActions({miSave_, miExport_});
    file->addSeparator();
    file->addActions({miBackup_, miRestore_});
    file->addSeparator();
    QMenu* formats = file->addMenu(tr("D&ate Format"));
    formats->addActions({mi_mmddyyyy_, mi_ddmmyyyy_, mi_ddmmmyy_});
    file->addSeparator();
    file->addAction(miExit_);

    QMenu* help = bar->addMenu(tr("H&elp"));
    help->addAction(miHelp_);
    help->addSeparator();
    help->addAction(miCheckForUpdate_);
    help->addSeparator();
    help->addAction(miAbout_);
}

void MainWindow::createToolBar() {
    QToolBar* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(65);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Each button does what its command does; the button's own hint is "short|long".
    const auto button = [this, bar](const char* name, const QString& caption, const QString& hint,
                                    const char* picture, QAction* command) {
        auto* made = new QToolButton(bar);
        made->setObjectName(QLatin1String(name));
        made->setText(caption);
        made->setIcon(ui::icon(QLatin1String(picture)));
        made->setIconSize(QSize(32, 32));
        made->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        made->setAutoRaise(true);
        made->setMinimumSize(55, 60);
        made->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        made->setStatusTip(longHint(hint));
        made->setFocusPolicy(Qt::NoFocus);
        if (command) {
            made->setEnabled(command->isEnabled());
            connect(command, &QAction::enabledChanged, made, &QWidget::setEnabled);
            connect(made, &QToolButton::clicked, command, &QAction::trigger);
        }
        bar->addWidget(made);
        return made;
    };
    button("btnNew", tr("New"), tr("New|New Budget"), "new", miNew_);
    button("btnOpen", tr("Open"), tr("Open|Open Budget"), "open", miOpen_);
    button("btnPreview", tr("Preview"), tr("Preview|Preview Report"), "preview", miPreview_);
    button("btnIncome", tr("Income"), tr("Add Income|Add Income"), "income", addIncome_);
    button("btnExpense", tr("Expense"), tr("Add Expense|Add Expense"), "expense", addExpense_);
    button("btnUpdate", tr("Update"), tr("Update Budget|Update Budget"), "update", update_);
    QToolButton* calculator = button("btnCalculator", tr("Calculator"),
                                     tr("Calculator|Open Calculator"), "calculator", nullptr);
    connect(calculator, &QToolButton::clicked, this, &MainWindow::startCalculator);
    button("btnHelp", tr("Help"), tr("Help|Open Help"), "help", miHelp_);
}

QTableView* MainWindow::createGrid(const QString& name, QAbstractItemModel* model) {
    auto* grid = new QTableView;
    grid->setObjectName(name);
    grid->setModel(model);
    ui::setUpReadOnlyGrid(*grid);
    grid->installEventFilter(this);
    return grid;
}

QMenu* MainWindow::createGridMenu(const QString& name, QList<QAction*> itemActions) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    menu->addActions(itemActions);
    if (!itemActions.isEmpty())
        menu->addSeparator();
    QAction* font = menu->addAction(tr("Font"), this, &MainWindow::chooseFont);
    font->setStatusTip(tr("Change Font"));
    QAction* copy =
        menu->addAction(tr("Copy Budget to Clipboard"), this, &MainWindow::CopyGridToClipboard);
    copy->setStatusTip(tr("Copy Budget to Clipboard"));
    return menu;
}

void MainWindow::createTabs() {
    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The tab bar, not the tab control: a key the grid passes on reaches the tab control as
    // its parent, and must not run its command a second time.
    pages_->tabBar()->installEventFilter(this);

    incomeGrid_ = createGrid(QStringLiteral("IncomeGrid"), incomeModel_);
    expenseGrid_ = createGrid(QStringLiteral("ExpenseGrid"), expenseModel_);
    budgetGrid_ = createGrid(QStringLiteral("BudgetGrid"), ledgerModel_);
    // Only the item grids' titles sort.
    budgetGrid_->horizontalHeader()->setSectionsClickable(false);
    connect(incomeGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortItemGrid(*incomeModel_, *incomeGrid_, column); });
    connect(expenseGrid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortItemGrid(*expenseModel_, *expenseGrid_, column); });
    // A double-click on an item edits it, and so does Enter on the selected one.
    connect(incomeGrid_, &QTableView::activated, editIncome_, &QAction::trigger);
    connect(expenseGrid_, &QTableView::activated, editExpense_, &QAction::trigger);

    const struct {
        const char* sheet;
        QString caption;
        QTableView* grid;
        const char* label;
        QLabel** labelField;
        QMenu* menu;
    } tabs[] = {
        {"TabSheet1", tr("&Income"), incomeGrid_, "lblIncomeTotal", &lblIncomeTotal_,
         createGridMenu(QStringLiteral("AdvPopupMenu1"), {addIncome_, editIncome_, deleteIncome_})},
        {"TabSheet2", tr("&Expenses"), expenseGrid_, "lblExpenseTotal", &lblExpenseTotal_,
         createGridMenu(QStringLiteral("AdvPopupMenu2"),
                        {addExpense_, editExpense_, deleteExpense_})},
        {"TabSheet3", tr("&Budget"), budgetGrid_, "lblBudgetTotal", &lblBudgetTotal_,
         createGridMenu(QStringLiteral("BudgetPopup"), {})},
    };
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
        QMenu* menu = tab.menu;
        QTableView* grid = tab.grid;
        connect(grid, &QWidget::customContextMenuRequested, menu,
                [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
        pages_->addTab(sheet, tab.caption);
    }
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
    bar->addWidget(hintPanel_, 1);
    bar->addPermanentWidget(clockPanel_);
}

bool MainWindow::event(QEvent* event) {
    // Hints go to the first panel of the status bar, which keeps the clock beside them.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        hintPanel_->setText(tip.isEmpty() ? QString() : QLatin1Char(' ') + longHint(tip));
        return true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees Insert and Delete before its controls, and passes them on. The item tabs
    // come first; the ledger tab has no item commands.
    const int page = pages_->currentIndex();
    if (event->type() == QEvent::KeyPress && (page == 0 || page == 1)) {
        QAction* const adds[] = {addIncome_, addExpense_};
        QAction* const deletes[] = {deleteIncome_, deleteExpense_};
        const int key = static_cast<QKeyEvent*>(event)->key();
        QAction* command = key == Qt::Key_Insert   ? adds[page]
                           : key == Qt::Key_Delete ? deletes[page]
                                                   : nullptr;
        if (command && command->isEnabled())
            command->trigger();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setDateFormat(const QString& pattern) {
    dateFormat_ = DateFormat(pattern);
    if (pattern == DateFormat::kDayMonthYear)
        mi_ddmmyyyy_->setChecked(true);
    else if (pattern == DateFormat::kDayMonthNameYear)
        mi_ddmmmyy_->setChecked(true);
    else
        mi_mmddyyyy_->setChecked(true);
    incomeModel_->dateFormatChanged();
    expenseModel_->dateFormatChanged();
    ledgerModel_->dateFormatChanged();
    if (clockPanel_)
        showClock();
}

void MainWindow::applyGridFont() {
    const QColor text = gridFont_.textColor();
    for (QTableView* grid : {incomeGrid_, expenseGrid_, budgetGrid_}) {
        grid->setFont(gridFont_.font);
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Text,
                         text.isValid() ? text : QApplication::palette().text().color());
        grid->setPalette(palette);
    }
}

void MainWindow::chooseFont() {
    if (const std::optional<QFont> chosen = ui::prompts::font(this, incomeGrid_->font())) {
        gridFont_.font = *chosen;
        applyGridFont();
    }
}

void MainWindow::sortItemGrid(ItemGridModel& model, QTableView& grid, int column) {
    if (model.rowCount() == 0 || !session_)
        return;
    const QModelIndex current = grid.currentIndex();
    const QString keptId = current.isValid() ? model.item(current.row()).id : QString();
    if (const std::optional<ItemSort::Column> sorted = ItemGridModel::sortColumnOf(column))
        model.setSort(model.sort().clicked(*sorted));
    try {
        model.load(session_->db(), session_->currentBudgetId());
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
    const int row = model.rowOf(keptId);
    if (row >= 0)
        grid.selectRow(row);
}

void MainWindow::reloadItems() {
    if (!session_)
        return;
    const QString fileId = session_->currentBudget() ? session_->currentBudgetId() : QString();
    incomeModel_->load(session_->db(), fileId);
    expenseModel_->load(session_->db(), fileId);
}

void MainWindow::reloadGrids() {
    reloadItems();
    if (session_)
        ledgerModel_->load(session_->db(),
                           session_->currentBudget() ? session_->currentBudgetId() : QString());
}

void MainWindow::refreshTotals(bool leadingBlank) {
    if (!session_)
        return;
    refreshItemTotal(ItemKind::Income, leadingBlank);
    refreshItemTotal(ItemKind::Expense);
}

void MainWindow::rebuildLedger() {
    if (!session_)
        return;
    ui::WaitCursor wait;
    if (const std::optional<Money> ending = rebuildBudget(*session_))
        showEndingBalance(*ending);
    ledgerModel_->load(session_->db(), session_->currentBudgetId());
}

void MainWindow::setBudgetTitle(const QString& description) {
    setWindowTitle(description.isNull() ? QStringLiteral("Fenmoor")
                                        : QStringLiteral("Fenmoor - ") + description);
}

void MainWindow::showAndChooseBudget() {
    // Centred on the screen the first time it shows.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    if (session_)
        chooseBudget(QString(), true);
}

void MainWindow::OpenBudget() {
    if (!session_ || BudgetTable(session_->db()).all().empty())
        return;
    chooseBudget(session_->currentBudgetId(), false);
}

void MainWindow::chooseBudget(const QString& preselected, bool atStart) {
    pages_->setCurrentIndex(0);
    // The income grid shows nothing while the list is open.
    incomeGrid_->hide();
    bool chosen = false;
    try {
        BudgetListDialog dialog(*session_, dateFormat_, this);
        if (!preselected.isEmpty())
            dialog.positionOn(preselected);
        if (dialog.exec() == QDialog::Accepted) {
            session_->setCurrentBudget(dialog.chosenBudgetId());
            setBudgetTitle(dialog.chosenDescription());
            reloadItems();
            rebuildLedger();
            chosen = true;
        }
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
    incomeGrid_->show();
    // Back from the list, the keys work on the budget's incomes.
    incomeGrid_->setFocus();
    try {
        if (!chosen) {
            // Budgets may have been edited or deleted in the list, the open one too.
            if (!session_->currentBudget()) {
                session_->setCurrentBudget(QString());
                setBudgetTitle(QString());
            }
            reloadGrids();
        }
        refreshTotals(atStart);
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

void MainWindow::NewBudget() {
    if (!session_)
        return;
    try {
        BudgetPropertiesDialog dialog(newBudgetPresets(clock_), dateFormat_, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const BudgetFields fields = dialog.fields();
        {
            ui::WaitCursor wait;
            createBudget(*session_, fields);
        }
        reloadItems();
        setBudgetTitle(fields.description);
        const QString balance = formatMoney(fields.balance);
        showItemTotal(ItemKind::Income, balance, QStringLiteral("0.00"));
        showItemTotal(ItemKind::Expense, balance, QStringLiteral("0.00"));
        rebuildLedger();
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
}

void MainWindow::CopyGridToClipboard() {
    if (!session_)
        return;
    ui::WaitCursor wait;
    const QModelIndex current = budgetGrid_->currentIndex();
    try {
        const QChar point = QLocale().decimalPoint().at(0);
        QString text;
        LedgerTable(session_->db()).forEach(session_->currentBudgetId(), [&](const LedgerEntry& e) {
            text += dateFormat_.format(e.date) + QLatin1Char('\t') + e.name + QLatin1Char('\t') +
                    formatPlainNumber(e.amount, point) + QLatin1Char('\t') +
                    (e.total ? formatPlainNumber(*e.total, point) : QString()) +
                    QStringLiteral("\r\n");
        });
        QApplication::clipboard()->setText(text);
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
    budgetGrid_->setCurrentIndex(current);
}

void MainWindow::showClock() {
    // The regional long time format, without a time zone.
    QString timeFormat = QLocale().timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
    clockPanel_->setText(dateFormat_.format(clock_.today()) + QLatin1Char(' ') +
                         QLocale().toString(QTime::currentTime(), timeFormat.trimmed()));
}

void MainWindow::startCalculator() {
    if (!fenmoor::startCalculator())
        ui::prompts::error(this, QStringLiteral("There is a problem executing Calculator.\rUse "
                                                "Add/Remove Programs in Control Panel to Install "
                                                "it."));
}

void MainWindow::showAbout() {
    AboutDialog about(dataFolder_, this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!ui::prompts::confirm(this, QStringLiteral("Are you sure you want to exit Fenmoor?"))) {
        event->ignore();
        return;
    }
    writeSettings();
    event->accept();
}

} // namespace fenmoor
