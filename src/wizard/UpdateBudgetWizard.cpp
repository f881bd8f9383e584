#include "wizard/UpdateBudgetWizard.h"

#include "document/BudgetDocument.h"
#include "engine/BudgetCommands.h"
#include "ui/DateBox.h"
#include "ui/GridLayout.h"
#include "ui/GridView.h"
#include "ui/MoneyBox.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"
#include "wizard/UpdateRowsModel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace fenmoor {
namespace {

const QString kDeleteRowQuestion = QStringLiteral("Delete record?");

// Writes a changed date or amount into its row, or, for a text the row cannot take, keeps the
// row as it was and says why once the editor has closed.
class RowEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        auto* rows = qobject_cast<UpdateRowsModel*>(model);
        if (!edit || !rows)
            return QStyledItemDelegate::setModelData(editor, model, index);
        if (const std::optional<QString> refusal = rows->refusal(index, edit->text())) {
            QPointer<QWidget> window = editor->window();
            QTimer::singleShot(0, window,
                               [window, text = *refusal] { ui::prompts::plain(window, text); });
            return;
        }
        rows->setData(index, edit->text());
    }
};

QLabel* headingLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    return label;
}

QLabel* textLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame* rule() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

UpdateBudgetWizard::UpdateBudgetWizard(BudgetDocument& document, const ItemSort& incomeOrder,
                                       const ItemSort& expenseOrder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      document_(document), session_(*document.session()), format_(document.dateFormat()),
      incomeOrder_(incomeOrder), expenseOrder_(expenseOrder), pages_(new QStackedWidget),
      edtDate_(new ui::DateBox), edtBalance_(new ui::MoneyBox),
      incomeRows_(new UpdateRowsModel(format_, this)),
      expenseRows_(new UpdateRowsModel(format_, this)) {
    setObjectName(QStringLiteral("TfrmUpdate"));
    setWindowTitle(tr("Update Budget"));

    grdIncome_ = createGrid("grdIncome", incomeRows_);
    grdExpense_ = createGrid("grdExpense", expenseRows_);

    tabWelcome_ = createWelcomePage();
    QPushButton* backIncome = createButton("btnBack_Income", tr("&Back"));
    btnNextIncome_ = createButton("btnNext_Income", tr("&Next"));
    QPushButton* cancelIncome = createButton("btnCancel_Income", tr("Cancel"));
    tabIncome_ = createListPage(
        "tabIncome", tr("Income"),
        tr("This page shows the income that has occurred since the Date specified on the first "
           "page."),
        grdIncome_, {backIncome, btnNextIncome_, cancelIncome});
    QPushButton* backExpense = createButton("btnBack_Expense", tr("&Back"));
    btnFinishExpense_ = createButton("btnFinish_Expense", tr("&Finish"));
    QPushButton* cancelExpense = createButton("btnCancel_Expense", tr("Cancel"));
    lblOutcome_ = textLabel(QString());
    lblOutcome_->setObjectName(QStringLiteral("lblFinishSummary"));
    tabExpense_ = createListPage(
        "tabExpense", tr("Expenses"),
        tr("This page shows the expenses that have occurred since the Date specified on the first "
           "page."),
        grdExpense_, {backExpense, btnFinishExpense_, cancelExpense}, lblOutcome_);
    // Deleting or changing a row changes what Finish will do.
    for (UpdateRowsModel* rows : {incomeRows_, expenseRows_}) {
        connect(rows, &QAbstractItemModel::dataChanged, this, &UpdateBudgetWizard::showOutcome);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &UpdateBudgetWizard::showOutcome);
    }
    pages_->setObjectName(QStringLiteral("PageControl1"));
    for (QWidget* page : {tabWelcome_, tabIncome_, tabExpense_})
        pages_->addWidget(page);

    connect(btnNextIncome_, &QPushButton::clicked, this, &UpdateBudgetWizard::nextFromIncome);
    connect(backIncome, &QPushButton::clicked, this,
            [this] { showPage(tabWelcome_, btnNextWelcome_); });
    connect(backExpense, &QPushButton::clicked, this,
            [this] { showPage(tabIncome_, btnNextIncome_); });
    connect(btnFinishExpense_, &QPushButton::clicked, this, &UpdateBudgetWizard::finish);
    for (QPushButton* cancel : {cancelIncome, cancelExpense})
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    // Room for the three columns of a list and the welcome text beside them.
    const int listWidth = ui::gridColumnWidth(*grdIncome_, 10) * 2 +
                          ui::gridColumnWidth(*grdIncome_, kUpdateRowNameLength) + 40;
    setMinimumSize(std::max(listWidth + 2 * layout->contentsMargins().left(), 460), 380);
    showPage(tabWelcome_, btnNextWelcome_);
}

UpdateBudgetWizard::~UpdateBudgetWizard() = default;

QPushButton* UpdateBudgetWizard::createButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

QWidget* UpdateBudgetWizard::createWelcomePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabWelcome"));

    edtDate_->setObjectName(QStringLiteral("edtDate"));
    edtDate_->setDateFormat(format_);
    edtDate_->setDate(session_.clock().today());
    edtBalance_->setObjectName(QStringLiteral("edtBalance"));
    if (const std::optional<BudgetRow> budget = session_.currentBudget())
        edtBalance_->setAmount(Money::fromDouble(budget->balance));
    const int boxWidth = edtDate_->fontMetrics().averageCharWidth() * 16;
    edtDate_->setMinimumWidth(boxWidth);
    edtBalance_->setMinimumWidth(boxWidth);

    auto* fields = new QGridLayout;
    const auto addField = [fields](int row, const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        fields->addWidget(label, row, 0);
        fields->addWidget(box, row, 1, Qt::AlignLeft);
    };
    addField(0, tr("&Date"), edtDate_);
    addField(1, tr("Beginning &Balance"), edtBalance_);
    fields->setColumnStretch(2, 1);

    btnNextWelcome_ = createButton("btnNext_Welcome", tr("&Next"));
    QPushButton* cancel = createButton("btnCancel_Welcome", tr("Cancel"));
    connect(btnNextWelcome_, &QPushButton::clicked, this, &UpdateBudgetWizard::nextFromWelcome);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnNextWelcome_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headingLabel(tr("Welcome")));
    layout->addWidget(
        textLabel(tr("This wizard automates the process of updating your budget.  First, select "
                     "the date you would like for the budget to be updated to.  Then, change the "
                     "Balance if necessary.")));
    layout->addSpacing(12);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addWidget(rule());
    layout->addLayout(buttons);

    setTabOrder(edtDate_, edtBalance_);
    setTabOrder(edtBalance_, btnNextWelcome_);
    setTabOrder(btnNextWelcome_, cancel);
    return page;
}

QWidget* UpdateBudgetWizard::createListPage(const char* name, const QString& heading,
                                            const QString& text, QTableView* grid,
                                            QList<QPushButton*> buttons, QWidget* belowGrid) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headingLabel(heading));
    layout->addWidget(textLabel(text));
    layout->addWidget(grid, 1);
    if (belowGrid)
        layout->addWidget(belowGrid);
    layout->addWidget(rule());
    layout->addLayout(row);

    QWidget* previous = grid;
    for (QPushButton* button : buttons) {
        setTabOrder(previous, button);
        previous = button;
    }
    return page;
}

QTableView* UpdateBudgetWizard::createGrid(const char* name, UpdateRowsModel* model) {
    auto* grid = new QTableView;
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    ui::setUpReadOnlyGrid(*grid);
    // Dates and amounts are changed in place: a double-click, F2 or typing starts the change.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setItemDelegate(new RowEditDelegate(grid));
    grid->horizontalHeader()->setSectionsMovable(false);
    for (int column = 0; column < UpdateRowsModel::ColumnCount; ++column)
        grid->setColumnWidth(column,
                             ui::gridColumnWidth(*grid, UpdateRowsModel::widthChars(column)));
    grid->installEventFilter(this);

    auto* menu = new QMenu(grid);
    QAction* remove = menu->addAction(tr("&Delete Row"));
    remove->setObjectName(QLatin1String(name) + QStringLiteral("_Delete"));
    connect(remove, &QAction::triggered, this, [this, grid] { askToDeleteRow(grid); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, menu, [menu, grid](const QPoint& at) {
        if (grid->currentIndex().isValid())
            menu->popup(grid->viewport()->mapToGlobal(at));
    });
    return grid;
}

bool UpdateBudgetWizard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == grdIncome_ || watched == grdExpense_)) {
        auto* grid = static_cast<QTableView*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // While a cell is being changed its editor has the keys, so Delete here is the row's.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            askToDeleteRow(grid);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UpdateBudgetWizard::showPage(QWidget* page, QPushButton* defaultButton) {
    pages_->setCurrentWidget(page);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setDefault(button == defaultButton);
    if (page == tabWelcome_) {
        edtDate_->lineEdit()->setFocus();
        edtDate_->lineEdit()->selectAll();
        return;
    }
    QTableView* grid = page == tabIncome_ ? grdIncome_ : grdExpense_;
    grid->setFocus();
    if (grid->model()->rowCount() > 0)
        grid->selectRow(0);
}

void UpdateBudgetWizard::askToDeleteRow(QTableView* grid) {
    const int row = grid->currentIndex().row();
    if (row < 0 || !ui::prompts::confirm(this, kDeleteRowQuestion))
        return;
    auto* rows = static_cast<UpdateRowsModel*>(grid->model());
    rows->removeRowAt(row);
    if (rows->rowCount() > 0)
        grid->selectRow(std::min(row, rows->rowCount() - 1));
}

Money UpdateBudgetWizard::enteredBalance() const {
    return edtBalance_->amount().value_or(Money());
}

void UpdateBudgetWizard::nextFromWelcome() {
    const DateEntry entry = edtDate_->entry();
    if (!entry.date) {
        ui::prompts::plain(this, entry.error + QStringLiteral(", try again!"));
        return;
    }
    if (const std::optional<QString> refusal = edtBalance_->refusal()) {
        ui::prompts::plain(this, *refusal);
        return;
    }
    ui::showingError(this, [&] {
        const BudgetRow budget = storedBudget(session_, session_.currentBudgetId());
        if (const std::optional<QString> refusal =
                updateDateRefusal(budget, *entry.date, format_)) {
            ui::prompts::plain(this, *refusal);
            return;
        }
        updateDate_ = *entry.date;
        balance_ = enteredBalance();
        incomeRows_->setRows(listUpdateRows(session_, ItemKind::Income, updateDate_, incomeOrder_));
        showPage(tabIncome_, btnNextIncome_);
    });
}

void UpdateBudgetWizard::nextFromIncome() {
    balance_ = enteredBalance();
    ui::showingError(this, [this] {
        expenseRows_->setRows(
            listUpdateRows(session_, ItemKind::Expense, updateDate_, expenseOrder_));
        showOutcome();
        showPage(tabExpense_, btnFinishExpense_);
    });
}

void UpdateBudgetWizard::showOutcome() {
    ui::showingError(this, [this] {
        const UpdatePlan plan{updateDate_, balance_, incomeRows_->rows(), expenseRows_->rows()};
        lblOutcome_->setText(updateOutcomeText(updateOutcome(session_, plan), format_));
    });
}

void UpdateBudgetWizard::finish() {
    if (beforeFinish_ && !beforeFinish_())
        return;
    const UpdatePlan plan{updateDate_, balance_, incomeRows_->rows(), expenseRows_->rows()};
    try {
        ui::WaitCursor wait;
        document_.finishUpdate(plan);
    } catch (const Error& error) {
        finishError_ = error.message();
    }
    accept();
}

} // namespace fenmoor
