/*
 * Walks the user through three pages and gathers an update date, a balance and two lists of
 * occurrences, which go to the document as one UpdatePlan. Next on the welcome page checks both
 * boxes and lists the incomes; Next on the income page lists the expenses. Edits made in a grid go
 * through RowEditDelegate into its UpdateRowsModel, whose signals bring showOutcome() to rewrite
 * the summary. updateDate_ and balance_ are set on the way forward and read by both showOutcome()
 * and accept(). The store is changed in accept(), through the document.
 */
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

#include <QAbstractButton>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace fenmoor {
namespace {

// Writes a changed date or amount into its row, or, for a text the row cannot take, keeps the
// row as it was and says why once the editor has closed.
class RowEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Asks the model for a refusal first and writes afterwards, so a text that cannot be parsed
    // never reaches setData().
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        auto* rows = qobject_cast<UpdateRowsModel*>(model);
        // An editor that is not a line edit, or another kind of model, gets Qt's usual handling.
        if (!edit || !rows)
            return QStyledItemDelegate::setModelData(editor, model, index);
        if (const std::optional<QString> refusal = rows->refusal(index, edit->text())) {
            // Taken now, because the editor itself may be gone when the message is shown. The
            // QPointer turns null if the window is destroyed in the meantime.
            QPointer<QWidget> window = editor->window();
            // A zero timer runs from the event loop, after this commit has returned. A message box
            // opened right here would start its own event loop and take the focus while the view
            // is still closing the editor.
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
    // Scales whatever font the label starts with: 10 points become 14.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    return label;
}

QLabel* textLabel(const QString& text) {
    auto* label = new QLabel(text);
    // Plain text holds for later setText() calls too. The outcome label is made here and filled in
    // showOutcome(), so a "<" or "&" in its text is shown as typed and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The document must have an open session, since it is dereferenced here and kept by reference for
// the wizard's life. Both models keep a reference to format_, so that member has to stay declared
// before them. The boxes start without a parent and pass to the welcome page when they are laid
// out there.
UpdateBudgetWizard::UpdateBudgetWizard(BudgetDocument& document, const ItemSort& incomeOrder,
                                       const ItemSort& expenseOrder, QWidget* parent)
    : QWizard(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      document_(document), session_(*document.session()), format_(document.dateFormat()),
      incomeOrder_(incomeOrder), expenseOrder_(expenseOrder), edtDate_(new ui::DateBox),
      edtBalance_(new ui::MoneyBox), incomeRows_(new UpdateRowsModel(format_, this)),
      expenseRows_(new UpdateRowsModel(format_, this)) {
    setObjectName(QStringLiteral("TfrmUpdate"));
    setWindowTitle(tr("Update Budget"));
    // The pages carry their own headings; the buttons are the wizard's, captioned as the
    // program's other dialogs caption theirs. No Back on the first page, Finish only on the last.
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    setButtonLayout({QWizard::Stretch, QWizard::BackButton, QWizard::NextButton,
                     QWizard::FinishButton, QWizard::CancelButton});
    setButtonText(QWizard::BackButton, tr("&Back"));
    setButtonText(QWizard::NextButton, tr("&Next"));
    setButtonText(QWizard::FinishButton, tr("&Finish"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));

    // The grids and the outcome label must exist before the pages below are built around them; the
    // minimum width is measured from a grid as well.
    grdIncome_ = createGrid("grdIncome", incomeRows_);
    grdExpense_ = createGrid("grdExpense", expenseRows_);
    lblOutcome_ = textLabel(QString());
    lblOutcome_->setObjectName(QStringLiteral("lblFinishSummary"));
    setPage(WelcomePage, createWelcomePage());
    setPage(IncomePage,
            createListPage("tabIncome", tr("Income"),
                           tr("This page shows the income that has occurred since the Date "
                              "specified on the first page."),
                           grdIncome_));
    setPage(ExpensePage,
            createListPage("tabExpense", tr("Expenses"),
                           tr("This page shows the expenses that have occurred since the Date "
                              "specified on the first page."),
                           grdExpense_, lblOutcome_));
    // The frame the wizard shows its pages in keeps the name the pages' control had.
    page(WelcomePage)->parentWidget()->setObjectName(QStringLiteral("PageControl1"));
    // Deleting or changing a row changes what Finish will do.
    for (UpdateRowsModel* rows : {incomeRows_, expenseRows_}) {
        // The signals of both models end in the same slot, because the outcome is worked out from
        // both lists together.
        connect(rows, &QAbstractItemModel::dataChanged, this, &UpdateBudgetWizard::showOutcome);
        connect(rows, &QAbstractItemModel::rowsRemoved, this, &UpdateBudgetWizard::showOutcome);
    }
    // Connected before restart() below, so that the first page also goes through showPage() and
    // gets its names and focus.
    connect(this, &QWizard::currentIdChanged, this, &UpdateBudgetWizard::showPage);

    // Room for the three columns of a list and the welcome text beside them.
    const int listWidth = ui::gridColumnWidth(*grdIncome_, 10) * 2 +
                          ui::gridColumnWidth(*grdIncome_, kUpdateRowNameLength) + 40;
    // The larger of the list width plus 24 and 460 pixels: a list of 500 gives 524, one of 300
    // gives 460.
    setMinimumSize(std::max(listWidth + 24, 460), 380);
    // On the first page from the start, its buttons named as its own.
    restart();
}

// Nothing is deleted by hand: the models are children of the wizard, and the boxes, grids and
// label belong to the pages they were laid out in.
UpdateBudgetWizard::~UpdateBudgetWizard() = default;

QWizardPage* UpdateBudgetWizard::createWelcomePage() {
    auto* page = new QWizardPage;
    page->setObjectName(QStringLiteral("tabWelcome"));

    edtDate_->setObjectName(QStringLiteral("edtDate"));
    edtDate_->setDateFormat(format_);
    // Today comes from the session's clock, not from the system directly, so it agrees with the
    // rest of the session.
    edtDate_->setDate(session_.clock().today());
    edtBalance_->setObjectName(QStringLiteral("edtBalance"));
    // Without a current budget the box gets no amount, and enteredBalance() then reads a missing
    // amount as 0.
    if (const std::optional<BudgetRow> budget = session_.currentBudget())
        edtBalance_->setAmount(Money::fromDouble(budget->balance));
    const int boxWidth = edtDate_->fontMetrics().averageCharWidth() * 16;
    edtDate_->setMinimumWidth(boxWidth);
    edtBalance_->setMinimumWidth(boxWidth);

    auto* fields = new QGridLayout;
    const auto addField = [fields](int row, const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption);
        // The buddy makes the letter marked with "&" in the caption move the focus to the box.
        label->setBuddy(box);
        fields->addWidget(label, row, 0);
        fields->addWidget(box, row, 1, Qt::AlignLeft);
    };
    addField(0, tr("&Date"), edtDate_);
    addField(1, tr("Beginning &Balance"), edtBalance_);
    // The empty third column takes the spare width, which keeps the captions and boxes together at
    // the left.
    fields->setColumnStretch(2, 1);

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
    return page;
}

QWizardPage* UpdateBudgetWizard::createListPage(const char* name, const QString& heading,
                                                const QString& text, QTableView* grid,
                                                QWidget* belowGrid) {
    auto* page = new QWizardPage;
    page->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headingLabel(heading));
    layout->addWidget(textLabel(text));
    // The stretch factor of 1 gives the grid the spare height; the texts above and the widget
    // below keep their own.
    layout->addWidget(grid, 1);
    if (belowGrid)
        layout->addWidget(belowGrid);
    return page;
}

QTableView* UpdateBudgetWizard::createGrid(const char* name, UpdateRowsModel* model) {
    auto* grid = new QTableView;
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    // Called before setEditTriggers(), so that the triggers below hold whatever this sets up.
    ui::setUpReadOnlyGrid(*grid);
    // Dates and amounts are changed in place: a double-click, F2 or typing starts the change.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // A view does not take ownership of its delegate, so the grid is made its parent.
    grid->setItemDelegate(new RowEditDelegate(grid));
    grid->horizontalHeader()->setSectionsMovable(false);
    for (int column = 0; column < UpdateRowsModel::ColumnCount; ++column)
        grid->setColumnWidth(column,
                             ui::gridColumnWidth(*grid, UpdateRowsModel::widthChars(column)));
    // Lets eventFilter() see the Delete key before the grid does.
    grid->installEventFilter(this);

    auto* menu = new QMenu(grid);
    QAction* remove = menu->addAction(tr("&Delete Row"));
    remove->setObjectName(QLatin1String(name) + QStringLiteral("_Delete"));
    // The menu and the Delete key share askToDeleteRow(), so both ask first and both work on the
    // current row.
    connect(remove, &QAction::triggered, this, [this, grid] { askToDeleteRow(grid); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, hence the mapping through the viewport.
    // Without a current cell there is no row to delete and no menu opens.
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
            // The key counts as handled even when the user declines, so the grid does not see it
            // as well.
            askToDeleteRow(grid);
            return true;
        }
    }
    return QWizard::eventFilter(watched, event);
}

void UpdateBudgetWizard::showPage(int page) {
    if (page < 0)
        return; // the wizard has closed
    const struct {
        QWizard::WizardButton which;
        const char* name;
    } buttons[] = {{QWizard::BackButton, "btnBack"},
                   {QWizard::NextButton, "btnNext"},
                   {QWizard::FinishButton, "btnFinish"},
                   {QWizard::CancelButton, "btnCancel"}};
    // Indexed by page id, so the order must follow the Page enum: a visible Next button on page 1
    // becomes "btnNext_Income".
    const char* const pageNames[] = {"_Welcome", "_Income", "_Expense"};
    for (const auto& shown : buttons) {
        // isHidden() tells whether the button itself was hidden, which also works in the
        // constructor, when the wizard is not on the screen and isVisible() would be false
        // throughout. Hidden buttons lose their name, so a name left from another page cannot be
        // found.
        QAbstractButton* made = button(shown.which);
        made->setObjectName(made->isHidden()
                                ? QString()
                                : QLatin1String(shown.name) + QLatin1String(pageNames[page]));
    }
    // Tab walks the page, then its buttons in the order they stand.
    QWidget* previous = page == WelcomePage ? static_cast<QWidget*>(edtBalance_)
                                            : (page == IncomePage ? grdIncome_ : grdExpense_);
    // The chain is rebuilt on each page change because the buttons are shared: for the incomes it
    // runs from grdIncome_ to Back, Next, Finish and Cancel.
    for (const auto& shown : buttons) {
        setTabOrder(previous, button(shown.which));
        previous = button(shown.which);
    }

    if (page == WelcomePage) {
        edtDate_->lineEdit()->setFocus();
        edtDate_->lineEdit()->selectAll();
        return;
    }
    QTableView* grid = page == IncomePage ? grdIncome_ : grdExpense_;
    grid->setFocus();
    // A selected first row gives the grid a current cell, so Delete and the edit keys work at
    // once.
    if (grid->model()->rowCount() > 0)
        grid->selectRow(0);
}

// The row is -1 when the grid has no current cell, and then the question is not asked.
void UpdateBudgetWizard::askToDeleteRow(QTableView* grid) {
    const int row = grid->currentIndex().row();
    if (row < 0 || !ui::prompts::confirm(this, tr("Delete record?")))
        return;
    // The cast holds because createGrid() puts an UpdateRowsModel into both grids.
    auto* rows = static_cast<UpdateRowsModel*>(grid->model());
    rows->removeRowAt(row);
    // Selects the row that moved up, or the new last one: after deleting row 4 of 0 to 4, min(4,
    // 3) selects row 3; after deleting row 1, row 1 is the former row 2.
    if (rows->rowCount() > 0)
        grid->selectRow(std::min(row, rows->rowCount() - 1));
}

Money UpdateBudgetWizard::enteredBalance() const {
    return edtBalance_->amount().value_or(Money());
}

bool UpdateBudgetWizard::validateCurrentPage() {
    switch (currentId()) {
    case WelcomePage:
        return nextFromWelcome();
    case IncomePage:
        return nextFromIncome();
    default:
        return true;
    }
}

// Checks from the cheapest on: the date's text, the balance's text, then the date against the
// budget in the store. The first refusal is shown and ends the attempt, so the user sees one
// message at a time.
bool UpdateBudgetWizard::nextFromWelcome() {
    const DateEntry entry = edtDate_->entry();
    if (!entry.date) {
        ui::prompts::plain(this, entry.refusal());
        return false;
    }
    if (const std::optional<QString> refusal = edtBalance_->refusal()) {
        ui::prompts::plain(this, *refusal);
        return false;
    }
    // Set as the last step of the lambda. A refused date leaves the lambda early without an error,
    // so the absence of an error alone would not tell that the list was filled.
    bool listed = false;
    ui::showingError(this, [&] {
        const BudgetRow budget = storedBudget(session_, session_.currentBudgetId());
        if (const std::optional<QString> refusal =
                updateDateRefusal(budget, *entry.date, format_)) {
            ui::prompts::plain(this, *refusal);
            return;
        }
        // Stored only once the date has passed, since the later pages and accept() work with these
        // members and do not read the date box again.
        updateDate_ = *entry.date;
        balance_ = enteredBalance();
        // Replaces the whole list. Going back and pressing Next again lists the incomes anew,
        // without the edits and deletions made before.
        incomeRows_->setRows(listUpdateRows(session_, ItemKind::Income, updateDate_, incomeOrder_));
        listed = true;
    });
    return listed;
}

bool UpdateBudgetWizard::nextFromIncome() {
    balance_ = enteredBalance();
    return ui::showingError(this, [this] {
        expenseRows_->setRows(
            listUpdateRows(session_, ItemKind::Expense, updateDate_, expenseOrder_));
        // Needed here because setRows() resets the model, and a reset sends neither dataChanged
        // nor rowsRemoved.
        showOutcome();
    });
}

// Builds the plan from the same members as accept(), so the text describes what Finish would be
// given. If the calculation throws, setText() is not reached and the label keeps its previous
// text.
void UpdateBudgetWizard::showOutcome() {
    ui::showingError(this, [this] {
        const UpdatePlan plan{updateDate_, balance_, incomeRows_->rows(), expenseRows_->rows()};
        lblOutcome_->setText(updateOutcomeText(updateOutcome(session_, plan), format_));
    });
}

// Returning before QWizard::accept() is what keeps the wizard open when beforeFinish_ says no.
void UpdateBudgetWizard::accept() {
    if (beforeFinish_ && !beforeFinish_())
        return;
    const UpdatePlan plan{updateDate_, balance_, incomeRows_->rows(), expenseRows_->rows()};
    try {
        // Lives in the try block, so the normal pointer is back before the error is stored or the
        // wizard closes.
        ui::WaitCursor wait;
        document_.finishUpdate(plan);
    } catch (const Error& error) {
        // The message is kept and not shown here; the wizard closes after a failure as well, and
        // the caller reads finishError() to tell the two endings apart.
        finishError_ = error.message();
    }
    QWizard::accept();
}

} // namespace fenmoor
