/*
 * Holds what the commands share and opens it on demand: the store and its session on the first
 * call that needs them, the settings' date format on its own first use. Budget and item look-ups
 * go through the session, so they open the store too. A look-up tries the key before the name and
 * refuses a name that fits several rows.
 */
#include "cli/CliContext.h"

#include "cli/Passwords.h"
#include "common/Settings.h"
#include "engine/BudgetCommands.h"
#include "engine/Password.h"
#include "engine/StoredDateFormat.h"
#include "store/BudgetTable.h"
#include "store/ItemTable.h"

#include <QDir>
#include <cstdio>

namespace fenmoor::cli {

CliContext::CliContext(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

// Members are destroyed in reverse order of declaration, so the session goes before the store and
// the clock it was built on.
CliContext::~CliContext() = default;

const DateFormat& CliContext::dateFormat() {
    if (!dateFormat_)
        dateFormat_ = storedDateFormat(*openSettings());
    return *dateFormat_;
}

Session& CliContext::session() {
    if (!session_) {
        if (!Store::holdsAnyTableFile(dataFolder_))
            throw Error(QStringLiteral("The data folder \"%1\" holds no budgets yet; "
                                       "\"fenmoor-cli init\" creates an empty store there.")
                            .arg(QDir::toNativeSeparators(dataFolder_)));
        // The store is kept in its member before anything else uses it, so explained() can already
        // ask it about an SQLite error raised by the next steps. The session comes last; if a step
        // throws, the next call starts over.
        store_ = Store::open(dataFolder_);
        store_->ensureBudgetIndex();
        session_ = std::make_unique<Session>(*store_, clock_);
    }
    return *session_;
}

BudgetRow CliContext::findBudget(const QString& keyOrName) {
    BudgetTable budgets(session().db());
    // A key wins at once: a budget whose name equals another budget's key cannot be reached by
    // that name.
    if (std::optional<BudgetRow> budget = budgets.find(keyOrName))
        return *budget;
    std::vector<BudgetRow> named;
    for (BudgetRow& budget : budgets.all()) {
        if (budget.description == keyOrName)
            named.push_back(std::move(budget));
    }
    if (named.size() == 1)
        return named.front();
    if (named.empty())
        throw Error(QStringLiteral("No budget has the key or the name \"%1\".").arg(keyOrName));
    QStringList keys;
    for (const BudgetRow& budget : named)
        keys << budget.id;
    // Sorted, so that the message does not depend on the order of the rows in the table.
    keys.sort();
    throw Error(QStringLiteral("Several budgets have the name \"%1\"; give one of their keys: %2.")
                    .arg(keyOrName, keys.join(QStringLiteral(", "))));
}

BudgetRow CliContext::openBudget(const QString& keyOrName, const Arguments& args) {
    const BudgetRow budget = findBudget(keyOrName);
    if (isProtected(budget.password)) {
        const std::optional<QString> password = budgetPassword(args, budget.description);
        if (!password || !passwordMatches(budget.password, *password))
            throw Error(passwordMessage(kPasswordIncorrect));
        // Reached only with a password that has just matched. The row returned was read before
        // this call, so its password field is not refreshed by it.
        hashPlainPassword(session(), budget.id, *password);
    }
    // Set after the password check, so a refused budget does not become the current one.
    session().setCurrentBudget(budget.id);
    return budget;
}

ItemRow CliContext::findItem(const QString& keyOrName, const std::optional<BudgetRow>& budget,
                             std::initializer_list<ItemKind> kinds) {
    // Filled across all kinds: an income and an expense item with the same name count as two and
    // are refused together.
    std::vector<ItemRow> named;
    for (ItemKind kind : kinds) {
        ItemTable items(session().db(), kind);
        if (!budget) {
            // Without a budget only keys are tried, kind by kind in the given order, and the first
            // hit is returned.
            if (std::optional<ItemRow> item = items.find(keyOrName))
                return *item;
            continue;
        }
        for (ItemRow& item : items.list(budget->id)) {
            // A key match ends the search even when items before it have already matched by name.
            if (item.id == keyOrName)
                return item;
            if (item.name == keyOrName)
                named.push_back(std::move(item));
        }
    }
    if (!budget)
        throw Error(QStringLiteral("No item has the key %1 (an item's name needs its budget: "
                                   "--budget).")
                        .arg(keyOrName));
    if (named.size() == 1)
        return named.front();
    if (named.empty())
        throw Error(QStringLiteral("The budget \"%1\" has no item with the key or the name "
                                   "\"%2\".")
                        .arg(budget->description, keyOrName));
    QStringList keys;
    for (const ItemRow& item : named)
        keys << item.id;
    keys.sort();
    throw Error(QStringLiteral("Several items of the budget \"%1\" have the name \"%2\"; give "
                               "one of their keys: %3.")
                    .arg(budget->description, keyOrName, keys.join(QStringLiteral(", "))));
}

Error CliContext::explained(const sqlite::SqliteError& error) {
    // Before the store is open there is no table file to name, so SQLite's own message is used.
    return store_ ? store_->explained(error) : Error(error.message());
}

void CliContext::printLine(const QStringList& fields) {
    const QByteArray line = fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
}

void CliContext::printNote(const QString& text) {
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

QString plainDate(Date date) {
    return date.toIso();
}

} // namespace fenmoor::cli
