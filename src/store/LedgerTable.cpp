/*
 * Keeps the ledger entries in the Budget table and hands them out in ledger order. The running
 * balance is a stored column that these methods do not work out: runningTotalBefore gives the
 * balance to start from, runningFrom the entries that follow, and setTotal writes a balance back.
 * The walks over a whole ledger share one query through stepInLedgerOrder and differ in how much
 * of a row they read. Several queries spell out the ledger order or its reverse, and they must
 * agree.
 */
#include "store/LedgerTable.h"

namespace fenmoor {

void LedgerTable::insert(const LedgerEntry& entry) {
    auto& q = db_.cached("INSERT INTO Budget (BudgetID, FileID, ID, BudgetDate, BudgetName, "
                         "BudgetAmount, BudgetTotal) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    q.bindAll(entry.id, entry.fileId, entry.originId, entry.date.days(), entry.name, entry.amount);
    if (entry.total)
        q.bind(7, *entry.total);
    q.run();
}

// Deletes and reads back in one statement. The rows come in no set order, so each date is compared
// with the earliest so far: days 5, 3 and 9 in one budget leave 3. An origin without entries gives
// an empty map.
std::map<QString, Date> LedgerTable::removeByOrigin(QStringView originId) {
    auto& q = db_.cached("DELETE FROM Budget WHERE ID = ?1 RETURNING FileID, BudgetDate");
    q.bind(1, originId);
    std::map<QString, Date> earliest;
    while (q.step()) {
        const Date date = Date::fromDays(static_cast<int>(q.integer(1)));
        auto [it, added] = earliest.try_emplace(q.text(0), date);
        if (!added && date < it->second)
            it->second = date;
    }
    q.reset();
    return earliest;
}

void LedgerTable::removeForBudget(QStringView fileId) {
    db_.cached("DELETE FROM Budget WHERE FileID = ?1").bind(1, fileId).run();
}

// The beginning entry is the one whose origin is the budget's own key, hence ?1 for both ID and
// FileID. If there are several, the lowest rowid wins.
std::optional<LedgerTable::Beginning> LedgerTable::findBeginning(QStringView fileId) {
    return db_
        .cached("SELECT rowid, BudgetDate, BudgetAmount FROM Budget "
                "WHERE ID = ?1 AND FileID = ?1 ORDER BY rowid LIMIT 1")
        .bind(1, fileId)
        .firstRow([](const sqlite::Statement& q) {
            return Beginning{q.integer(0), Date::fromDays(static_cast<int>(q.integer(1))),
                             q.real(2)};
        });
}

// Changes the row in place: its origin and budget stay, so findBeginning still finds it.
// BudgetTotal also stays and holds the old balance until setTotal writes a new one.
void LedgerTable::replaceBeginning(qint64 rowId, QStringView newId, Date date, double amount) {
    db_.cached("UPDATE Budget SET BudgetID = ?2, BudgetDate = ?3, BudgetAmount = ?4 "
               "WHERE rowid = ?1")
        .bindAll(rowId, newId, date.days(), amount)
        .run();
}

// Turns round all three keys of the ledger order, so that LIMIT 1 yields the last entry before the
// date. Entries on the date itself do not count.
LedgerTable::Before LedgerTable::runningTotalBefore(QStringView fileId, Date date) {
    const std::optional<std::optional<double>> total =
        db_.cached("SELECT BudgetTotal FROM Budget WHERE FileID = ?1 AND BudgetDate < ?2 "
                   "ORDER BY BudgetDate DESC, BudgetAmount ASC, BudgetID DESC LIMIT 1")
            .bindAll(fileId, date.days())
            .firstRow([](const sqlite::Statement& q) { return q.optionalReal(0); });
    // The outer optional tells whether a row was found, the inner one whether its balance is set:
    // no earlier entry gives {false, null}, an entry without a balance {true, null}.
    return {total.has_value(), total.value_or(std::nullopt)};
}

std::vector<LedgerTable::Running> LedgerTable::runningFrom(QStringView fileId,
                                                           std::optional<Date> date) {
    // A null date binds the smallest 64-bit integer, which no stored day number falls below, so
    // one query serves both cases.
    return db_
        .cached("SELECT rowid, BudgetAmount, BudgetTotal FROM Budget "
                "WHERE FileID = ?1 AND BudgetDate >= ?2 "
                "ORDER BY BudgetDate, BudgetAmount DESC, BudgetID")
        .bind(1, fileId)
        .bind(2, date ? static_cast<qint64>(date->days()) : std::numeric_limits<qint64>::min())
        .allRows([](const sqlite::Statement& q) {
            return Running{q.integer(0), q.real(1), q.optionalReal(2)};
        });
}

void LedgerTable::setTotal(qint64 rowId, double total) {
    db_.cached("UPDATE Budget SET BudgetTotal = ?2 WHERE rowid = ?1").bindAll(rowId, total).run();
}

// Also null when the last entry has no balance written; value_or folds both cases into one.
std::optional<double> LedgerTable::lastTotal(QStringView fileId) {
    return db_
        .cached("SELECT BudgetTotal FROM Budget WHERE FileID = ?1 "
                "ORDER BY BudgetDate DESC, BudgetAmount ASC, BudgetID DESC LIMIT 1")
        .bind(1, fileId)
        .firstRow([](const sqlite::Statement& q) { return q.optionalReal(0); })
        .value_or(std::nullopt);
}

void LedgerTable::stepInLedgerOrder(QStringView fileId,
                                    const std::function<void(sqlite::Statement&)>& read) {
    auto& q = db_.cached("SELECT BudgetID, FileID, ID, BudgetDate, BudgetName, BudgetAmount, "
                         "BudgetTotal FROM Budget WHERE FileID = ?1 "
                         "ORDER BY BudgetDate, BudgetAmount DESC, BudgetID");
    q.bind(1, fileId);
    try {
        while (q.step())
            read(q);
    } catch (...) {
        // The statement outlives this call in the cache, so it must be reset even when read
        // throws, or it would be left halfway through its rows.
        q.reset();
        throw;
    }
    q.reset();
}

void LedgerTable::forEach(QStringView fileId,
                          const std::function<void(const LedgerEntry&)>& visit) {
    // One entry is refilled for each row, so a visitor that wants to keep it must copy it, as all
    // does.
    LedgerEntry entry;
    stepInLedgerOrder(fileId, [&](sqlite::Statement& q) {
        entry.id = q.text(0);
        entry.fileId = q.text(1);
        entry.originId = q.text(2);
        entry.date = Date::fromDays(static_cast<int>(q.integer(3)));
        entry.name = q.text(4);
        entry.amount = q.real(5);
        entry.total = q.optionalReal(6);
        visit(entry);
    });
}

void LedgerTable::forEachShown(QStringView fileId, const std::function<void(const Shown&)>& visit) {
    stepInLedgerOrder(fileId, [&](sqlite::Statement& q) {
        // The positions are those of the SELECT in stepInLedgerOrder; the three keys before them
        // are not read.
        visit({Date::fromDays(static_cast<int>(q.integer(3))), q.utf8(4), q.real(5),
               q.optionalReal(6)});
    });
}

void LedgerTable::forEachBalance(
    QStringView fileId, const std::function<void(Date, double, std::optional<double>)>& visit) {
    stepInLedgerOrder(fileId, [&](sqlite::Statement& q) {
        visit(Date::fromDays(static_cast<int>(q.integer(3))), q.real(5), q.optionalReal(6));
    });
}

std::vector<LedgerEntry> LedgerTable::all(QStringView fileId) {
    std::vector<LedgerEntry> entries;
    forEach(fileId, [&](const LedgerEntry& entry) { entries.push_back(entry); });
    return entries;
}

} // namespace fenmoor
