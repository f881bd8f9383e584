/*
 * Runs the user's commands against the open store and keeps the grids and summary lines in step
 * with it. A command borrows the session, hands the work to a free function in this namespace,
 * then has the models read their rows again and emits signals for listeners. Reloading goes by the
 * session's current budget, so that has to be set before any reload. Item commands refresh one
 * kind of item and the ledger, while opening, copying or updating a budget refreshes both kinds.
 * The budget-list commands leave the grids alone until showCurrentBudget is called.
 */
#include "document/BudgetDocument.h"

#include "common/Error.h"
#include "document/ItemGridModel.h"
#include "document/LedgerGridModel.h"
#include "engine/Ledger.h"
#include "engine/Posting.h"
#include "store/BudgetTable.h"
#include "store/LedgerTable.h"
#include "store/MoneyFormat.h"

#include <QDir>
#include <QLocale>
#include <exception>

namespace fenmoor {

// The three models keep a reference to dateFormat_, which is declared ahead of them and so is
// already built here. Passing `this` as parent gives their ownership to the document.
BudgetDocument::BudgetDocument(QString dataFolder, const Clock& clock, QObject* parent)
    : QObject(parent), dataFolder_(std::move(dataFolder)), clock_(clock),
      incomeModel_(new ItemGridModel(ItemKind::Income, dateFormat_, this)),
      expenseModel_(new ItemGridModel(ItemKind::Expense, dateFormat_, this)),
      ledgerModel_(new LedgerGridModel(dateFormat_, this)) {}

// Members go in reverse order of declaration, so session_ is destroyed before the store_ it was
// built on.
BudgetDocument::~BudgetDocument() = default;

void BudgetDocument::openStore(const QString& fileId) {
    store_ = Store::open(dataFolder_);
    store_->ensureBudgetIndex();
    session_ = std::make_unique<Session>(*store_, clock_);
    // A key that is empty or no longer in the Budget table falls through to the first budget
    // instead of failing.
    if (!fileId.isEmpty() && BudgetTable(store_->db()).find(fileId)) {
        session_->setCurrentBudget(fileId);
        return;
    }
    // The document stands on the first budget until one is chosen.
    const std::vector<BudgetRow> budgets = BudgetTable(store_->db()).all();
    // With no budgets at all, the new session is left without a current one being set.
    if (!budgets.empty())
        session_->setCurrentBudget(budgets.front().id);
}

void BudgetDocument::reopenStore(const QString& fileId) {
    openStore(fileId);
    reloadAllItems();
    reloadLedger();
}

// The models are emptied and listeners told while the session still exists, so a slot called
// directly by these signals can still use it. The session goes before the store it works on. The
// opened name and the totals lines are not touched.
void BudgetDocument::closeStore() {
    incomeModel_->clear();
    expenseModel_->clear();
    ledgerModel_->clear();
    emit itemsChanged(ItemKind::Income, QString());
    emit itemsChanged(ItemKind::Expense, QString());
    emit ledgerChanged();
    session_.reset();
    store_.reset();
}

// Answers with an empty key while the store is closed, where budgets() and storedBudget() throw.
QString BudgetDocument::currentBudgetId() const {
    return session_ ? session_->currentBudgetId() : QString();
}

std::optional<BudgetRow> BudgetDocument::currentBudget() const {
    return session_ ? session_->currentBudget() : std::nullopt;
}

std::vector<BudgetRow> BudgetDocument::budgets() const {
    return BudgetTable(openSession().db()).all();
}

BudgetRow BudgetDocument::storedBudget(const QString& fileId) const {
    // The qualifier is needed: inside the class the plain name finds the member, not the free
    // function. The same holds for the other commands written this way.
    return fenmoor::storedBudget(openSession(), fileId);
}

QString BudgetDocument::ledgerText() const {
    Session& session = openSession();
    const QChar point = QLocale().decimalPoint().at(0);
    QString text;
    LedgerTable(session.db()).forEach(session.currentBudgetId(), [&](const LedgerEntry& e) {
        // An entry without a running total still gets the tab before it, so each line has four
        // fields and pasted columns stay aligned.
        text += dateFormat_.format(e.date) + QLatin1Char('\t') + e.name + QLatin1Char('\t') +
                formatPlainNumber(e.amount, point) + QLatin1Char('\t') +
                (e.total ? formatPlainNumber(*e.total, point) : QString()) + QStringLiteral("\r\n");
    });
    return text;
}

ItemGridModel* BudgetDocument::itemModel(ItemKind kind) const {
    return kind == ItemKind::Income ? incomeModel_ : expenseModel_;
}

// The new format is assigned into the object the models refer to, so it must be in place before
// they announce their dates as changed. No rows are read again.
void BudgetDocument::setDateFormat(const QString& pattern) {
    dateFormat_ = DateFormat(pattern);
    incomeModel_->dateFormatChanged();
    expenseModel_->dateFormatChanged();
    ledgerModel_->dateFormatChanged();
    emit dateFormatChanged();
}

// Only the order and the title arrow change here; the rows keep their old order until the next
// load.
void BudgetDocument::setItemSort(ItemKind kind, const ItemSort& sort) {
    itemModel(kind)->setSort(sort);
}

// The current budget is set first because the reloads and the rebuild all work on it. This goes
// through openSession, so opening a budget does not set storeChanged().
void BudgetDocument::openBudget(const QString& fileId, const QString& name, bool leadingBlank) {
    Session& session = openSession();
    session.setCurrentBudget(fileId);
    setOpenedName(name);
    reloadAllItems();
    rebuildLedger();
    refreshTotals(leadingBlank);
}

void BudgetDocument::showCurrentBudget(bool leadingBlank) {
    Session& session = openSession();
    // The current budget may have been deleted. Clearing the key makes both reloads empty their
    // grids, and refreshTotals then finds no budget and emits nothing.
    if (!session.currentBudget()) {
        session.setCurrentBudget(QString());
        setOpenedName(QString());
    }
    reloadAllItems();
    reloadLedger();
    refreshTotals(leadingBlank);
}

void BudgetDocument::closeBudget() {
    setOpenedName(QString());
}

// Needs no open store, since the lines are made from a zero amount alone.
void BudgetDocument::showEmptyTotals() {
    const QString zero = formatMoney(Money());
    setTotals(ItemKind::Income, zero, zero, true);
    setTotals(ItemKind::Expense, zero, zero);
}

// The balance shown comes from the fields just entered, not from a row read back. If createBudget
// throws, the grids and the opened name stay as they were.
void BudgetDocument::newBudget(const BudgetFields& fields) {
    createBudget(changingSession(), fields);
    reloadAllItems();
    setOpenedName(fields.description);
    // A new budget has no items yet: its totals are plain zeros.
    const QString balance = formatMoney(fields.balance);
    setTotals(ItemKind::Income, balance, QStringLiteral("0.00"));
    setTotals(ItemKind::Expense, balance, QStringLiteral("0.00"));
    rebuildLedger();
}

// Neither this nor the three commands after it reloads anything; showCurrentBudget picks up their
// effect on the open budget.
QString BudgetDocument::storeNewBudget(const BudgetFields& fields) {
    return fenmoor::storeNewBudget(changingSession(), fields);
}

void BudgetDocument::editBudget(const QString& fileId, const BudgetFields& fields) {
    fenmoor::editBudget(changingSession(), fileId, fields);
}

void BudgetDocument::deleteBudget(const QString& fileId) {
    fenmoor::deleteBudget(changingSession(), fileId);
}

void BudgetDocument::setBudgetPassword(const QString& fileId, const QString& newPassword) {
    fenmoor::setBudgetPassword(changingSession(), fileId, newPassword);
}

void BudgetDocument::hashPlainPassword(const QString& fileId, const QString& typed) {
    fenmoor::hashPlainPassword(openSession(), fileId, typed);
}

QString BudgetDocument::saveBudgetAs(const BudgetFields& fields) {
    const QString copy = fenmoor::saveBudgetAs(changingSession(), fields);
    showCopy(fields.description);
    return copy;
}

ContinuedCopy BudgetDocument::continueBudgetAs(const BudgetFields& fields) {
    const ContinuedCopy copy = fenmoor::continueBudgetAs(changingSession(), fields);
    showCopy(fields.description);
    return copy;
}

void BudgetDocument::showCopy(const QString& name) {
    setOpenedName(name);
    reloadAllItems();
    rebuildLedger();
    refreshTotals();
}

// Only an Error is held back; any other exception leaves at once without a reload. The
// exception_ptr keeps the original error, so the caller catches the same type and text after the
// grids are refreshed.
Money BudgetDocument::finishUpdate(const UpdatePlan& plan) {
    Session& session = changingSession();
    std::exception_ptr failure;
    Money balance;
    try {
        balance = fenmoor::finishUpdate(session, plan);
    } catch (const Error&) {
        failure = std::current_exception();
    }
    reloadAllItems();
    rebuildLedger();
    refreshTotals(true);
    if (failure)
        std::rethrow_exception(failure);
    return balance;
}

// The new item's key is passed on so that the grid can stand on its row. When the command throws,
// nothing is reloaded.
QString BudgetDocument::addItem(ItemKind kind, const ItemFields& fields) {
    const QString added = fenmoor::addItem(changingSession(), kind, fields);
    showItemChange(kind, added);
    return added;
}

int BudgetDocument::editItem(ItemKind kind, const QString& itemId, const ItemFields& fields) {
    const int dropped = fenmoor::editItem(changingSession(), kind, itemId, fields);
    showItemChange(kind, itemId);
    return dropped;
}

// Follows the same hold-and-rethrow order as finishUpdate. The empty key sends the grid to its
// first row, since the deleted item can't be stood on.
void BudgetDocument::deleteItem(ItemKind kind, const QString& itemId) {
    Session& session = changingSession();
    std::exception_ptr failure;
    try {
        fenmoor::deleteItem(session, kind, itemId);
    } catch (const Error&) {
        failure = std::current_exception();
    }
    showItemChange(kind, QString());
    if (failure)
        std::rethrow_exception(failure);
}

void BudgetDocument::sortItems(ItemKind kind, int column, const QString& keptId) {
    ItemGridModel* model = itemModel(kind);
    // With the store closed, reloadItems would throw, so a click on a title is ignored. An empty
    // grid ignores it too and keeps its sort.
    if (!session_ || model->rowCount() == 0)
        return;
    // A click on Total has no sort column: the order stays, but the rows are still read again and
    // the grid returns to keptId.
    if (const std::optional<ItemSort::Column> sorted = ItemGridModel::sortColumnOf(column))
        model->setSort(model->sort().clicked(*sorted));
    reloadItems(kind, keptId);
}

// The caller gives only an item key, so the kind to refresh is looked up before the command runs.
// If the item isn't found the command still runs, but no grid is read again.
template <typename Run> void BudgetDocument::changeOneOccurrence(const QString& itemId, Run run) {
    Session& session = changingSession();
    const std::optional<ItemRow> item = findItem(session, itemId);
    run(session);
    if (item)
        showItemChange(item->kind, itemId);
}

void BudgetDocument::changeOccurrence(const QString& itemId, Date planned,
                                      const OccurrenceEdit& edit) {
    changeOneOccurrence(itemId, [&](Session& session) {
        fenmoor::changeOccurrence(session, itemId, planned, edit, dateFormat_);
    });
}

void BudgetDocument::skipOccurrence(const QString& itemId, Date planned) {
    changeOneOccurrence(itemId, [&](Session& session) {
        fenmoor::skipOccurrence(session, itemId, planned, dateFormat_);
    });
}

void BudgetDocument::restoreOccurrence(const QString& itemId, Date planned) {
    changeOneOccurrence(itemId, [&](Session& session) {
        fenmoor::restoreOccurrence(session, itemId, planned, dateFormat_);
    });
}

// The signal follows the load, so listeners find the new rows already in the model.
void BudgetDocument::reloadItems(ItemKind kind, const QString& itemId) {
    itemModel(kind)->load(openSession().db(), currentBudgetId());
    emit itemsChanged(kind, itemId);
}

void BudgetDocument::reloadAllItems() {
    reloadItems(ItemKind::Income);
    reloadItems(ItemKind::Expense);
}

void BudgetDocument::reloadLedger() {
    Session& session = openSession();
    const QString fileId = currentBudgetId();
    // Without a current budget the changed entries are not asked for, and the empty key makes the
    // model list nothing.
    ledgerModel_->load(session.db(), fileId,
                       fileId.isEmpty() ? std::vector<ChangedEntry>()
                                        : changedEntries(session, fileId));
    emit ledgerChanged();
}

// When the rebuild returns no ending balance, the ending line stays as it was, but the ledger is
// still read. When there is one, its signal goes out before ledgerChanged.
void BudgetDocument::rebuildLedger() {
    if (const std::optional<Money> ending = rebuildBudget(openSession()))
        setEndingBalance(*ending);
    reloadLedger();
}

void BudgetDocument::setEndingBalance(Money ending) {
    emit endingBalanceChanged(tr("Ending Balance: %1").arg(formatMoney(ending)));
}

void BudgetDocument::refreshTotals(bool leadingBlank) {
    refreshTotal(ItemKind::Income, leadingBlank);
    refreshTotal(ItemKind::Expense);
}

void BudgetDocument::refreshTotal(ItemKind kind, bool leadingBlank) {
    Session& session = openSession();
    const std::optional<BudgetRow> budget = session.currentBudget();
    // Without a current budget no signal is sent, so listeners keep the line they have.
    if (!budget)
        return;
    setTotals(kind, formatMoney(Money::fromDouble(budget->balance)),
              formatMoney(sumItemTotals(session, kind)), leadingBlank);
}

// The blank is put in front after the amounts are filled in. For Income with "100.00", "250.00"
// and leadingBlank, the untranslated line is " Beginning Balance: 100.00     Total Income:
// 250.00". Passing both values to one arg call fills %1 and %2 in a single pass.
void BudgetDocument::setTotals(ItemKind kind, const QString& balance, const QString& total,
                               bool leadingBlank) {
    const QString line =
        (leadingBlank ? QStringLiteral(" ") : QString()) +
        (kind == ItemKind::Income ? tr("Beginning Balance: %1     Total Income: %2")
                                  : tr("Beginning Balance: %1     Total Expense: %2"))
            .arg(balance, total);
    emit totalsChanged(kind, line);
}

void BudgetDocument::setOpenedName(const QString& name) {
    openedName_ = name;
    emit openedBudgetChanged(name);
}

// The other kind's rows and totals are left alone, as an item command changes one kind. A ledger
// without a last total leaves the ending line unchanged.
void BudgetDocument::showItemChange(ItemKind kind, const QString& itemId) {
    reloadItems(kind, itemId);
    reloadLedger();
    // The command rebuilt the ledger; its last entry holds the ending balance.
    if (const std::optional<double> ending =
            LedgerTable(openSession().db()).lastTotal(currentBudgetId()))
        setEndingBalance(Money::fromDouble(*ending));
    refreshTotal(kind);
}

// A closed store throws before the flag is set. The flag is set before the command runs, so failed
// commands count, and nothing here sets it back.
Session& BudgetDocument::changingSession() {
    Session& session = openSession();
    storeChanged_ = true;
    return session;
}

// The reference is good only until the store is closed or opened again, so callers take it afresh
// for each command.
Session& BudgetDocument::openSession() const {
    if (!session_)
        throw Error(tr("No store is open in %1.").arg(QDir::toNativeSeparators(dataFolder_)));
    return *session_;
}

} // namespace fenmoor
