/*
 * Creates, edits and deletes budgets and sets their passwords, each change inside a Command whose
 * commit comes after the last write, so an exception on the way leaves the store as it was. The
 * session's current budget is not covered by that rollback, so functions that switch it for a
 * while put it back themselves. Commands may nest: creating a budget runs the plain store step
 * inside its own Command. Money is converted to double when a row is filled and back when it is
 * read.
 */
#include "engine/BudgetCommands.h"

#include "engine/Ledger.h"
#include "engine/Password.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "store/ItemTable.h"
#include "store/LedgerTable.h"
#include "store/OccurrenceTable.h"

#include <QCoreApplication>

namespace fenmoor {
namespace {

// No amount stays null and does not become 0, because an amount of 0 is a line of its own to the
// balance summary.
std::optional<double> storedKeepAtLeast(const BudgetFields& fields) {
    return fields.keepAtLeast ? std::optional(fields.keepAtLeast->toDouble()) : std::nullopt;
}

} // namespace

std::optional<Money> keepAtLeastOf(const BudgetRow& row) {
    return row.keepAtLeast ? std::optional(Money::fromDouble(*row.keepAtLeast)) : std::nullopt;
}

BudgetFields budgetFieldsOf(const BudgetRow& row) {
    return {row.description, row.begin, row.end, Money::fromDouble(row.balance),
            keepAtLeastOf(row)};
}

BudgetRow storedBudget(Session& session, const QString& fileId) {
    std::optional<BudgetRow> row = BudgetTable(session.db()).find(fileId);
    if (!row)
        throw Error(
            QCoreApplication::translate("BudgetCommands", "No budget has the key %1.").arg(fileId));
    return *row;
}

BudgetFields newBudgetPresets(const Clock& clock) {
    // On 15 March 2026 this gives a period from 15 March 2025 to 15 March 2031.
    const Date today = clock.today();
    return {QString(), addMonths(today, -12), addMonths(today, 60), Money()};
}

QString storeNewBudget(Session& session, const BudgetFields& fields) {
    Command command(session);
    BudgetRow row;
    row.id = session.newRecordId();
    row.description = fields.description;
    row.begin = fields.begin;
    row.end = fields.end;
    row.balance = fields.balance.toDouble();
    row.keepAtLeast = storedKeepAtLeast(fields);
    BudgetTable(session.db()).insert(row);
    command.commit();
    return row.id;
}

QString createBudget(Session& session, const BudgetFields& fields) {
    Command command(session);
    const QString id = storeNewBudget(session, fields);
    // Remembered before the switch. The rebuild is given no key and works on the session's current
    // budget, so the new one must be current first. The commit is inside the try as well, so its
    // failure also restores the old key.
    const QString previous = session.currentBudgetId();
    session.setCurrentBudget(id);
    try {
        rebuildBudget(session);
        command.commit();
    } catch (...) {
        // The new row is rolled back with the command; the session must not point at it.
        session.setCurrentBudget(previous);
        throw;
    }
    return id;
}

void editBudget(Session& session, const QString& fileId, const BudgetFields& fields) {
    Command command(session);
    // The whole row is read and written back, so columns that the fields do not carry, such as the
    // password, survive the edit.
    BudgetRow row = storedBudget(session, fileId);
    // Compared before the row takes the new dates; afterwards the two would always be equal.
    const bool newPeriod = row.begin != fields.begin || row.end != fields.end;
    row.description = fields.description;
    row.begin = fields.begin;
    row.end = fields.end;
    row.balance = fields.balance.toDouble();
    row.keepAtLeast = storedKeepAtLeast(fields);
    BudgetTable(session.db()).update(row);
    if (newPeriod) {
        // The period bounds where weekend moves may take the budget's occurrences; its items
        // are posted as the budget they belong to, which need not be the current one.
        const QString current = session.currentBudgetId();
        session.setCurrentBudget(fileId);
        try {
            repostWeekendItems(session);
        } catch (...) {
            session.setCurrentBudget(current);
            throw;
        }
        // Restored before the rebuild below, which is meant for the budget the user has open and
        // not for the one just reposted.
        session.setCurrentBudget(current);
    }
    rebuildBudget(session);
    command.commit();
}

void deleteBudget(Session& session, const QString& fileId) {
    Command command(session);
    BudgetTable(session.db()).remove(fileId);
    ItemTable(session.db(), ItemKind::Income).removeForBudget(fileId);
    ItemTable(session.db(), ItemKind::Expense).removeForBudget(fileId);
    LedgerTable(session.db()).removeForBudget(fileId);
    OccurrenceTable(session.db()).removeForBudget(fileId);
    command.commit();
    // Done after the commit, so a failed deletion leaves the session on a budget that still
    // exists.
    if (session.currentBudgetId() == fileId)
        session.setCurrentBudget(QString());
}

void setBudgetPassword(Session& session, const QString& fileId, const QString& newPassword) {
    Command command(session);
    BudgetRow row = storedBudget(session, fileId);
    row.password = storedPasswordFor(newPassword);
    BudgetTable(session.db()).update(row);
    command.commit();
}

void hashPlainPassword(Session& session, const QString& fileId, const QString& typed) {
    // All three must hold: there is a password, it is still plain text, and it is the one typed.
    // The middle test keeps a hash from being hashed again.
    const auto plainAndMatching = [&](const BudgetRow& row) {
        return isProtected(row.password) && !isHashed(row.password) &&
               passwordMatches(row.password, typed);
    };
    if (!plainAndMatching(storedBudget(session, fileId)))
        return; // the common case writes nothing
    Command command(session);
    // Read and tested again inside the Command, since the row may have changed after the first
    // look, and a password set in between must not be overwritten.
    BudgetRow row = storedBudget(session, fileId);
    if (!plainAndMatching(row))
        return;
    row.password = storedPasswordFor(typed);
    BudgetTable(session.db()).update(row);
    command.commit();
}

} // namespace fenmoor
