#pragma once

#include "engine/BudgetCommands.h"
#include "engine/Clock.h"
#include "engine/ItemCommands.h"
#include "engine/OccurrenceCommands.h"
#include "engine/SaveBudgetAs.h"
#include "engine/Session.h"
#include "engine/UpdateBudget.h"
#include "store/DateFormat.h"
#include "store/ItemKind.h"
#include "store/ItemSort.h"
#include "store/Store.h"

#include <QObject>
#include <QString>
#include <memory>

namespace fenmoor {

class ItemGridModel;
class LedgerGridModel;

// The budget the user works on, as the windows see it: the data folder's store and its session,
// the current budget, the date format, and the rows of the three grids with their totals and
// ending-balance lines. Every command that changes what the grids show goes through here, and
// the document says what changed; windows, the chart and summary lines only listen. It knows no
// widget. Commands throw an Error with the text the user is shown.
class BudgetDocument : public QObject {
    Q_OBJECT
public:
    BudgetDocument(QString dataFolder, const Clock& clock, QObject* parent = nullptr);
    ~BudgetDocument() override;

    const QString& dataFolder() const { return dataFolder_; }
    const Clock& clock() const { return clock_; }

    // --- The store.

    // Opens the data folder's store (adding the ledger index a restored Budget table may lack)
    // and stands on the budget with this key, or on the first budget when it is gone or none is
    // given. The grids stay as they are until a budget is shown.
    void openStore(const QString& fileId = {});
    // Opens the store again after its files were backed up or left as they were, and shows the
    // budget with this key (or the first) in the grids; the totals lines stay as they are.
    void reopenStore(const QString& fileId);
    // Closes the store; the grids show nothing while it is closed.
    void closeStore();
    // The open store's session; null while the store is closed or failed to open.
    Session* session() const { return session_.get(); }
    // Whether a command of this document changed the store since it was made (tried to, at
    // least: a command that failed counts too). Opening, showing and sorting change nothing.
    bool storeChanged() const { return storeChanged_; }
    // The current budget's key; empty when no store is open or no budget is current.
    QString currentBudgetId() const;
    // The current budget as stored now; null when there is none.
    std::optional<BudgetRow> currentBudget() const;
    // Every budget of the open store, in the order the store keeps them.
    std::vector<BudgetRow> budgets() const;
    // A budget's row as stored now; an Error naming the key when no budget has it.
    BudgetRow storedBudget(const QString& fileId) const;
    // The current budget's ledger as the clipboard takes it: per entry its date in the date
    // format, name, amount and running balance as plain numbers with the locale's decimal
    // separator, separated by tabs, each line ending with CR LF. Empty for an empty ledger.
    QString ledgerText() const;

    // --- What the windows show.

    ItemGridModel* itemModel(ItemKind kind) const;
    LedgerGridModel* ledgerModel() const { return ledgerModel_; }
    const DateFormat& dateFormat() const { return dateFormat_; }
    // The name of the budget the user opened, for the window's title; null when none is open.
    const QString& openedName() const { return openedName_; }

    void setDateFormat(const QString& pattern);
    void setItemSort(ItemKind kind, const ItemSort& sort);

    // --- Budgets.

    // Opens the budget chosen in the budget list under its name: its items, its ledger rebuilt,
    // and the totals. `leadingBlank` starts the income line with a blank, as at start-up.
    void openBudget(const QString& fileId, const QString& name, bool leadingBlank = false);
    // Shows the current budget again once the budget list closed without a choice; budgets may
    // have been edited or deleted there, the open one too.
    void showCurrentBudget(bool leadingBlank = false);
    // No budget is open any more, as after a restore replaced the store's files.
    void closeBudget();
    // Shows the totals of an empty budget, as after a restore and before a budget is chosen.
    void showEmptyTotals();
    // A new budget, which becomes the open one.
    void newBudget(const BudgetFields& fields);
    // The commands of the budget list: a new budget that does not become current, a budget's
    // values, its deletion and its password.
    QString storeNewBudget(const BudgetFields& fields);
    void editBudget(const QString& fileId, const BudgetFields& fields);
    void deleteBudget(const QString& fileId);
    void setBudgetPassword(const QString& fileId, const QString& newPassword);
    // After `typed` opened a protected budget: a password an older store keeps as plain text is
    // replaced by its hash. Not counted as a change of the store: the budget is as it was.
    void hashPlainPassword(const QString& fileId, const QString& typed);
    // A copy of the current budget with every item, which becomes the open budget.
    QString saveBudgetAs(const BudgetFields& fields);
    // The same with the items continued into the copy's period.
    ContinuedCopy continueBudgetAs(const BudgetFields& fields);
    // The Update Budget wizard's Finish. Whether it went through or not, the grids show the
    // store as it is after it; a failure is thrown after that.
    Money finishUpdate(const UpdatePlan& plan);

    // --- Items of the current budget.

    QString addItem(ItemKind kind, const ItemFields& fields);
    // Returns how many changed occurrences the edit dropped.
    int editItem(ItemKind kind, const QString& itemId, const ItemFields& fields);
    // The items are read again whether or not the delete went through.
    void deleteItem(ItemKind kind, const QString& itemId);
    // Sorts the items of a kind by a grid column, as a click on its title does; `keptId` is the
    // item the grid stands on, which it stands on after.
    void sortItems(ItemKind kind, int column, const QString& keptId);

    // --- One occurrence of an item of the current budget, named by its planned date.

    void changeOccurrence(const QString& itemId, Date planned, const OccurrenceEdit& edit);
    void skipOccurrence(const QString& itemId, Date planned);
    void restoreOccurrence(const QString& itemId, Date planned);

signals:
    // The budget the user works on was opened or closed; `name` is null when none is open.
    void openedBudgetChanged(const QString& name);
    // The items of one kind were read again; the grid stands on `itemId`, or its first row when
    // that is not listed.
    void itemsChanged(ItemKind kind, const QString& itemId);
    // The ledger's rows were read again.
    void ledgerChanged();
    void totalsChanged(ItemKind kind, const QString& line);
    void endingBalanceChanged(const QString& line);
    void dateFormatChanged();

private:
    void reloadItems(ItemKind kind, const QString& itemId = {});
    void reloadAllItems();
    // Shows a copy that Save As made, now the current budget.
    void showCopy(const QString& name);
    void reloadLedger();
    // Rebuilds the current budget's ledger and shows it with its ending balance.
    void rebuildLedger();
    void setEndingBalance(Money ending);
    void refreshTotals(bool leadingBlank = false);
    void refreshTotal(ItemKind kind, bool leadingBlank = false);
    void setTotals(ItemKind kind, const QString& balance, const QString& total,
                   bool leadingBlank = false);
    void setOpenedName(const QString& name);
    // The items of a kind and the ledger after an item command, and the kind's totals line.
    void showItemChange(ItemKind kind, const QString& itemId);
    // Runs a command on one occurrence of an item, then shows the item's change.
    template <typename Run> void changeOneOccurrence(const QString& itemId, Run run);
    Session& openSession() const;
    // The open session for a command that changes the store, which storeChanged() then says.
    Session& changingSession();

    QString dataFolder_;
    const Clock& clock_;
    bool storeChanged_ = false;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Session> session_;
    DateFormat dateFormat_;
    QString openedName_;
    ItemGridModel* incomeModel_;
    ItemGridModel* expenseModel_;
    LedgerGridModel* ledgerModel_;
};

} // namespace fenmoor
