/*
 * Shows the stored budgets in a grid and ends with the one the user opens. The toolbar, the grid's
 * context menu, the Close button and a double-click all lead to a few command methods, each of
 * which works on the grid's current row. Inside ui::showingError a command takes the current row's
 * key, goes back to the document with it, runs its dialogs and then calls reload(), which fills
 * the model anew and sets the current row again. Opening stores the key and description in
 * chosenId_ and chosenDescription_ before accept(), so a caller reads them after an OK.
 */
#include "budgets/BudgetListDialog.h"

#include "budgets/BudgetListModel.h"
#include "budgets/BudgetPropertiesDialog.h"
#include "budgets/PasswordDialog.h"
#include "budgets/SetPasswordDialog.h"
#include "common/Settings.h"
#include "document/BudgetDocument.h"
#include "engine/BudgetCommands.h"
#include "ui/GridLayout.h"
#include "ui/GridView.h"
#include "ui/Help.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"
#include "ui/Style.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace fenmoor {
namespace {

// The constructor restores the column layout from this section and done() saves it there, so both
// must use the same name.
const QString kGridSection = QString::fromLatin1(settings::kBudgetListGridLayout);
constexpr int kHelpTopic = 50;

// A free function has no tr() of its own, so the class's is called to keep the text in the
// dialog's translation context.
QString deleteQuestion(const QString& description) {
    return BudgetListDialog::tr("Are you sure you want to Delete the Budget named \"%1\"?")
        .arg(description);
}

// Runs one command of the list; a failure of the store ends it and is shown as it is.
struct CommandSpec {
    // The first two fields become the object names of the tool button and of the menu action;
    // neither is shown to the user.
    const char* button;
    const char* popupItem;
    // Caption and hint are kept as untranslated source text, marked with QT_TR_NOOP, and go
    // through tr() when the widgets are made.
    const char* caption;
    const char* longHint;
    const char* icon;
};

} // namespace

// Keeps a reference to the document, which must outlive the dialog. The model and the grid are
// children of the dialog and are deleted with it.
BudgetListDialog::BudgetListDialog(BudgetDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      document_(document), model_(new BudgetListModel(document.dateFormat(), this)),
      grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("TfrmFiles"));
    setWindowTitle(tr("Budgets"));

    // The three arrays below are matched by position: index 2 joins the "btnDelete" texts,
    // deleteChosen() and btnDelete_. A new command needs an entry at the same place in each, since
    // the loop runs over the size of this one.
    const CommandSpec specs[] = {
        {"btnNew", "New1", QT_TR_NOOP("New"), QT_TR_NOOP("New Budget"), "new"},
        {"btnEdit", "Edit1", QT_TR_NOOP("Edit"), QT_TR_NOOP("Edit Budget"), "edit"},
        {"btnDelete", "Delete1", QT_TR_NOOP("Delete"), QT_TR_NOOP("Delete Budget"), "delete"},
        {"btnPassword", "Password1", QT_TR_NOOP("Password"), QT_TR_NOOP("Set Password"),
         "password"},
    };
    const std::function<void()> commands[] = {
        [this] { newBudget(); },
        [this] { editChosen(); },
        [this] { deleteChosen(); },
        [this] { setPassword(); },
    };
    QToolButton** buttons[] = {&btnNew_, &btnEdit_, &btnDelete_, &btnPassword_};

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    // With this policy the grid builds its context menu from its own actions, so adding an action
    // in the loop is enough to make a menu item.
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (size_t i = 0; i < std::size(specs); ++i) {
        const CommandSpec& spec = specs[i];
        const QIcon icon = ui::icon(QLatin1String(spec.icon));

        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(spec.button));
        button->setText(tr(spec.caption));
        button->setIcon(icon);
        button->setIconSize(QSize(24, 24));
        button->setToolTip(tr(spec.caption));
        button->setStatusTip(tr(spec.longHint));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setMinimumSize(60, 50);
        connect(button, &QToolButton::clicked, this, commands[i]);
        toolbar->addWidget(button);
        *buttons[i] = button;

        auto* item = new QAction(icon, tr(spec.caption), this);
        item->setObjectName(QLatin1String(spec.popupItem));
        item->setToolTip(tr(spec.caption));
        item->setStatusTip(tr(spec.longHint));
        connect(item, &QAction::triggered, this, commands[i]);
        grid_->addAction(item);
    }
    toolbar->addStretch();

    grid_->setObjectName(QStringLiteral("FileGrid"));
    grid_->setModel(model_);
    ui::setUpReadOnlyGrid(*grid_);
    // Mouse events of a scrolling view arrive at its viewport, not at the view, so a filter on the
    // grid itself would miss the double-clicks.
    grid_->viewport()->installEventFilter(this);

    btnClose_ = new QPushButton(tr("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    // As the default button it also answers Enter. A click goes to openChosen() and not straight
    // to accept(), so the password check can keep the dialog open.
    btnClose_->setDefault(true);
    btnClose_->setAutoDefault(true);
    connect(btnClose_, &QPushButton::clicked, this, [this] { openChosen(); });
    auto* bottom = new QDialogButtonBox;
    bottom->addButton(btnClose_, QDialogButtonBox::AcceptRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(grid_, 1);
    layout->addWidget(bottom);

    setTabOrder(btnNew_, btnEdit_);
    setTabOrder(btnEdit_, btnDelete_);
    setTabOrder(btnDelete_, btnPassword_);
    setTabOrder(btnPassword_, grid_);
    setTabOrder(grid_, btnClose_);

    // A failing read is shown and leaves the list empty, but the dialog still comes up. The saved
    // layout must be restored before fitToGrid(), which measures the resulting column widths.
    ui::showingError(this, [this] { reload(); });
    ui::restoreGridLayout(*grid_, kGridSection, BudgetListModel::designedColumns());
    fitToGrid();
    grid_->setFocus();
}

// A key that is not in the list leaves the current row as it is; reload() relies on this.
void BudgetListDialog::positionOn(const QString& fileId) {
    const int row = model_->rowOf(fileId);
    if (row < 0)
        return;
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->scrollTo(grid_->currentIndex());
}

// Both accept() and closeEvent() end here, so the column layout is saved whether or not a budget
// was chosen.
void BudgetListDialog::done(int result) {
    ui::saveGridLayout(*grid_, kGridSection, BudgetListModel::designedColumns());
    QDialog::done(result);
}

void BudgetListDialog::closeEvent(QCloseEvent* event) {
    // Closing the window is the one way out without a choice.
    event->accept();
    // Calls done() directly because reject(), which QDialog's own close handling would use, does
    // nothing in this class.
    done(QDialog::Rejected);
}

void BudgetListDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ui::help::showTopic(kHelpTopic, this);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool BudgetListDialog::eventFilter(QObject* watched, QEvent* event) {
    // A double-click anywhere in the list opens its current budget, also in an empty list,
    // which then says how to make one.
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QModelIndex at =
            grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Below the last row there is no index to move to, so the row that was already current is
        // the one opened.
        if (at.isValid())
            grid_->setCurrentIndex(at);
        openChosen();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Hands out a copy, so a command can go on using the row while its dialogs run and after the model
// is refilled.
std::optional<BudgetRow> BudgetListDialog::currentRow() const {
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return model_->budgets()[size_t(current.row())];
}

void BudgetListDialog::reload(const QString& fileId) {
    model_->setBudgets(document_.budgets());
    // Filling the model resets it, and the grid loses its current index. The first row is
    // therefore set before the key is looked up, and it stays current when the key is not found.
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, 0));
    if (!fileId.isEmpty())
        positionOn(fileId);
}

// Sizes the dialog so that the columns fit beside a vertical scroll bar, but no smaller than 420
// by 320. With columns of 500, a frame of 1, a scroll bar of 16 and margins of 9 the width is 500
// + 2 + 16 + 18 = 536; with columns of 300 it would be 336, so 420 is used.
void BudgetListDialog::fitToGrid() {
    const int frame = 2 * grid_->frameWidth();
    const int gridWidth = grid_->horizontalHeader()->length() + frame +
                          grid_->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    resize(std::max(gridWidth + margins.left() + margins.right(), 420),
           std::max(sizeHint().height(), 320));
}

void BudgetListDialog::openChosen() {
    ui::showingError(this, [this] {
        const std::optional<BudgetRow> current = currentRow();
        if (!current) {
            ui::prompts::error(this, tr("There aren't any Budgets.  Click New to create one."));
            return;
        }
        // The password is checked against the row as stored now, not against the list's copy,
        // which dates from the last reload.
        const BudgetRow budget = document_.storedBudget(current->id);
        if (!PasswordDialog::passes(document_, budget, this))
            return;
        chosenId_ = budget.id;
        chosenDescription_ = budget.description;
        accept();
    });
}

void BudgetListDialog::newBudget() {
    ui::showingError(this, [this] {
        BudgetPropertiesDialog properties(newBudgetPresets(document_.clock()),
                                          document_.dateFormat(), this);
        if (properties.exec() != QDialog::Accepted)
            return;
        // Declared outside the block so that the key outlives the wait cursor, which ends before
        // the list is read again and placed on the new budget.
        QString id;
        {
            ui::WaitCursor wait;
            id = document_.storeNewBudget(properties.fields());
        }
        reload(id);
    });
}

void BudgetListDialog::editChosen() {
    ui::showingError(this, [this] {
        const std::optional<BudgetRow> current = currentRow();
        if (!current)
            return;
        const BudgetRow budget = document_.storedBudget(current->id);
        // The password comes before the properties dialog, so the budget's fields are not
        // displayed to someone who cannot give it.
        if (!PasswordDialog::passes(document_, budget, this))
            return;
        BudgetPropertiesDialog properties(budgetFieldsOf(budget), document_.dateFormat(), this);
        if (properties.exec() != QDialog::Accepted)
            return;
        {
            ui::WaitCursor wait;
            document_.editBudget(budget.id, properties.fields());
        }
        reload(budget.id);
    });
}

void BudgetListDialog::deleteChosen() {
    ui::showingError(this, [this] {
        // With no budgets there is nothing to ask about.
        const std::optional<BudgetRow> current = currentRow();
        if (!current ||
            !PasswordDialog::passes(document_, document_.storedBudget(current->id), this))
            return;
        if (!ui::prompts::confirm(this, deleteQuestion(current->description)))
            return;
        {
            ui::WaitCursor wait;
            document_.deleteBudget(current->id);
        }
        // The deleted key cannot be found any more, so the list goes to its first row, or to none
        // when it is now empty.
        reload();
    });
}

void BudgetListDialog::setPassword() {
    ui::showingError(this, [this] {
        const std::optional<BudgetRow> current = currentRow();
        if (!current)
            return;
        SetPasswordDialog dialog(document_, current->id, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Passing the key keeps the list on the same budget; without it the refill would move to
        // the first row.
        reload(current->id);
    });
}

} // namespace fenmoor
