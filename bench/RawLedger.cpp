/*
 * Adds, removes and reads an expense's ledger entries through prepared SQLite statements.
 * RawLedger prepares its statements once and then binds, steps and resets them on each use, so a
 * statement must be reset before it is bound again. Both writes run in one transaction and end in
 * rewriteBalancesFrom, which carries the last balance before the item's first date forward through
 * the later entries. The free functions at the end open a connection of their own, or time
 * readLedger on a ledger handed to them.
 */
#include "RawLedger.h"

#include "Guarded.h"

#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace fenmoor::bench {
namespace {

// The ledger order and the statements of the engine, written out again.
constexpr const char* kInsertItem =
    "INSERT INTO Expense (ExpenseID, FileID, ExpenseName, ExpenseBegin, ExpenseEnd, "
    "ExpenseInterval, ExpenseAmount, ExpenseTotal) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// The balance starts as NULL, which marks the row as one that rewriteBalancesFrom has to fill in.
constexpr const char* kInsertEntry =
    "INSERT INTO Budget (BudgetID, FileID, ID, BudgetDate, BudgetName, BudgetAmount, "
    "BudgetTotal) VALUES (?1, ?2, ?3, ?4, ?5, ?6, NULL)";
constexpr const char* kSetItemTotal = "UPDATE Expense SET ExpenseTotal = ?2 WHERE ExpenseID = ?1";
// The exact reverse of the ledger order, so the first row is the last entry before the date. If
// one order changes, the others must change with it, or balances resume from the wrong row.
constexpr const char* kTotalBefore =
    "SELECT BudgetTotal FROM Budget WHERE FileID = ?1 AND BudgetDate < ?2 "
    "ORDER BY BudgetDate DESC, BudgetAmount ASC, BudgetID DESC LIMIT 1";
// On one date larger amounts come first, so incomes precede expenses; BudgetID settles ties and
// keeps the order fixed.
constexpr const char* kEntriesFrom =
    "SELECT rowid, BudgetAmount, BudgetTotal FROM Budget WHERE FileID = ?1 AND BudgetDate >= ?2 "
    "ORDER BY BudgetDate, BudgetAmount DESC, BudgetID";
constexpr const char* kSetTotal = "UPDATE Budget SET BudgetTotal = ?2 WHERE rowid = ?1";
constexpr const char* kDeleteItem = "DELETE FROM Expense WHERE ExpenseID = ?1";
// Budget.ID holds the key of the item an entry came from, while BudgetID is the entry's own key.
constexpr const char* kDeleteEntries = "DELETE FROM Budget WHERE ID = ?1";
// readLedger and printLedgerWithSqlite fetch these columns by position, so their order here is
// part of both.
constexpr const char* kReadLedger =
    "SELECT BudgetID, FileID, ID, BudgetDate, BudgetName, BudgetAmount, BudgetTotal FROM Budget "
    "WHERE FileID = ?1 ORDER BY BudgetDate, BudgetAmount DESC, BudgetID";

void bindText(sqlite3_stmt* q, int index, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must stay alive
    // and unchanged while the statement is stepped. An empty string is bound as empty text, not as
    // NULL.
    sqlite3_bind_text(q, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* q, int column) {
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form. The
    // copy is needed because the pointer ends with the next step or reset. NULL becomes an empty
    // string.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(q, column));
    if (!data)
        return {};
    return std::string(data, static_cast<size_t>(sqlite3_column_bytes(q, column)));
}

// 1899-12-30 plus `days`, as YYYY-MM-DD (H. Hinnant's civil_from_days).
void formatDate(int days, char out[32]) {
    // Years are counted from March, which puts the leap day last. For 45292, z is 739191, era 5,
    // doe 8706, yoe 23 and doy 306; mp is then 10, giving day 1, month 1 and, as January belongs
    // to the next year, 2024: 2024-01-01.
    long long z = days - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
    std::snprintf(out, 32, "%04lld-%02u-%02u", y, m, d);
}

} // namespace

RawLedger::RawLedger(sqlite3* db) : db_(db) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&insertItem_, kInsertItem},     {&insertEntry_, kInsertEntry},
        {&setItemTotal_, kSetItemTotal}, {&totalBefore_, kTotalBefore},
        {&entriesFrom_, kEntriesFrom},   {&setTotal_, kSetTotal},
        {&deleteItem_, kDeleteItem},     {&deleteEntries_, kDeleteEntries},
        {&readLedger_, kReadLedger},
    };
    for (const auto& [slot, sql] : statements)
        check(sqlite3_prepare_v2(db_, sql, -1, slot, nullptr));
}

RawLedger::~RawLedger() {
    // Finalizing a null statement does nothing. The connection stays open, as it belongs to the
    // caller, who must close it after this object is gone.
    for (sqlite3_stmt* q : {insertItem_, insertEntry_, setItemTotal_, totalBefore_, entriesFrom_,
                            setTotal_, deleteItem_, deleteEntries_, readLedger_})
        sqlite3_finalize(q);
}

void RawLedger::check(int rc) const {
    // Stepping reports success as ROW or DONE rather than OK. The message is that of the
    // connection's latest call, so a result must be checked before another call is made.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
}

void RawLedger::exec(const char* sql) {
    check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

void RawLedger::runOnce(sqlite3_stmt* statement) {
    check(sqlite3_step(statement));
    // Reset keeps the bound values, which lets addItem bind the shared ones once for many rows.
    check(sqlite3_reset(statement));
}

template <typename Work> void RawLedger::inTransaction(Work work) {
    // IMMEDIATE takes the write lock at the start, so a busy database fails before any work is
    // done. It also fails if the connection is already in a transaction. This stands outside the
    // try, as there is then nothing of its own to roll back.
    exec("BEGIN IMMEDIATE");
    try {
        work();
        exec("COMMIT");
    } catch (...) {
        // Called directly rather than through exec, so that a failing rollback cannot replace the
        // error being rethrown. A failed COMMIT ends up here too.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void RawLedger::rewriteBalancesFrom(const std::string& fileId, int from) {
    // Balances before `from` must already be right. With no earlier entry the sum starts at 0.
    double sum = 0;
    bindText(totalBefore_, 1, fileId);
    sqlite3_bind_int(totalBefore_, 2, from);
    if (sqlite3_step(totalBefore_) == SQLITE_ROW)
        sum = sqlite3_column_double(totalBefore_, 0);
    // Reset returns the error of a failed step, so a failure above, which looks just like no row,
    // is caught here.
    check(sqlite3_reset(totalBefore_));

    // The rows are read to their end before any is written, as a statement should not step
    // over a table that the same connection is changing.
    struct Row {
        sqlite3_int64 rowId;
        double amount;
        // SQLite reads NULL as 0.0, so without this flag a new entry whose balance comes to 0
        // would be left without one.
        bool hasTotal;
        double total;
    };
    std::vector<Row> rows;
    bindText(entriesFrom_, 1, fileId);
    sqlite3_bind_int(entriesFrom_, 2, from);
    int rc;
    while ((rc = sqlite3_step(entriesFrom_)) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(entriesFrom_, 0),
                        sqlite3_column_double(entriesFrom_, 1),
                        sqlite3_column_type(entriesFrom_, 2) != SQLITE_NULL,
                        sqlite3_column_double(entriesFrom_, 2)});
    // The loop also ends on an error; checking first keeps a partial list from being used for
    // balances.
    check(rc);
    sqlite3_reset(entriesFrom_);

    for (const Row& row : rows) {
        // If the balance before is 100 and a new -20 lands ahead of an old +50 that holds 150, the
        // two get 80 and 130. A row that already holds the exact sum is not written again.
        sum += row.amount;
        if (row.hasTotal && row.total == sum)
            continue;
        sqlite3_bind_int64(setTotal_, 1, row.rowId);
        sqlite3_bind_double(setTotal_, 2, sum);
        runOnce(setTotal_);
    }
}

void RawLedger::addItem(const RawItem& item) {
    inTransaction([&] {
        bindText(insertItem_, 1, item.id);
        bindText(insertItem_, 2, item.fileId);
        bindText(insertItem_, 3, item.name);
        sqlite3_bind_int(insertItem_, 4, item.begin);
        sqlite3_bind_int(insertItem_, 5, item.end);
        bindText(insertItem_, 6, item.interval);
        sqlite3_bind_double(insertItem_, 7, item.amount);
        sqlite3_bind_double(insertItem_, 8, 0.0);
        runOnce(insertItem_);

        // The item's total is not known until its entries are in, so the row goes in with 0 and is
        // updated below.
        double total = 0;
        bindText(insertEntry_, 2, item.fileId);
        bindText(insertEntry_, 3, item.id);
        bindText(insertEntry_, 5, item.name);
        sqlite3_bind_double(insertEntry_, 6, -item.amount);
        // Only the key and date change from entry to entry. entryDates must be at least as long as
        // entryIds.
        for (size_t i = 0; i < item.entryIds.size(); ++i) {
            bindText(insertEntry_, 1, item.entryIds[i]);
            sqlite3_bind_int(insertEntry_, 4, item.entryDates[i]);
            runOnce(insertEntry_);
            // Added up one by one, which can round differently from a product: ten times 0.1 sums
            // to just under 1.
            total += item.amount;
        }

        bindText(setItemTotal_, 1, item.id);
        sqlite3_bind_double(setItemTotal_, 2, total);
        runOnce(setItemTotal_);

        // Comes after the inserts so that the new rows are included. No entry may be dated before
        // item.begin, or it would keep its NULL balance.
        rewriteBalancesFrom(item.fileId, item.begin);
    });
}

void RawLedger::removeItem(const RawItem& item) {
    inTransaction([&] {
        // Only the item's key, budget and begin date are used here. Deleting a key that is not
        // there is no error in SQLite.
        bindText(deleteItem_, 1, item.id);
        runOnce(deleteItem_);
        bindText(deleteEntries_, 1, item.id);
        runOnce(deleteEntries_);
        rewriteBalancesFrom(item.fileId, item.begin);
    });
}

std::vector<RawEntry> RawLedger::readLedger(const std::string& fileId) {
    std::vector<RawEntry> entries;
    bindText(readLedger_, 1, fileId);
    int rc;
    while ((rc = sqlite3_step(readLedger_)) == SQLITE_ROW) {
        // The reference holds only until the next emplace_back, which may move the entries.
        RawEntry& entry = entries.emplace_back();
        entry.id = columnText(readLedger_, 0);
        entry.fileId = columnText(readLedger_, 1);
        entry.originId = columnText(readLedger_, 2);
        entry.date = sqlite3_column_int(readLedger_, 3);
        entry.name = columnText(readLedger_, 4);
        entry.amount = sqlite3_column_double(readLedger_, 5);
        // A NULL balance leaves `total` empty, distinct from a balance of 0.
        if (sqlite3_column_type(readLedger_, 6) != SQLITE_NULL)
            entry.total = sqlite3_column_double(readLedger_, 6);
    }
    check(rc);
    sqlite3_reset(readLedger_);
    return entries;
}

namespace {

// The store of `folder` opened with the C API alone, each table of `attached` attached under its
// file's stem as the program attaches it; null, said on stderr, when that fails.
sqlite3* openStoreWithSqlite(const std::string& folder,
                             std::initializer_list<const char*> attached) {
    sqlite3* db = nullptr;
    // Without the CREATE flag a missing file is an error instead of a new empty database. SQLite
    // usually hands back a connection even on failure, which carries the message and still has to
    // be closed.
    if (sqlite3_open_v2((folder + "/file.dat").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s/file.dat: %s\n", folder.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    for (const char* stem : attached) {
        sqlite3_stmt* attach = nullptr;
        // ATTACH takes both names as parameters, so a quote in the folder's path needs no
        // escaping.
        sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS ?2", -1, &attach, nullptr);
        const std::string file = folder + "/" + stem + ".dat";
        sqlite3_bind_text(attach, 1, file.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(attach, 2, stem, -1, SQLITE_STATIC);
        const int rc = sqlite3_step(attach);
        sqlite3_finalize(attach);
        if (rc != SQLITE_DONE) {
            std::fprintf(stderr, "cannot attach %s: %s\n", file.c_str(), sqlite3_errmsg(db));
            sqlite3_close(db);
            return nullptr;
        }
    }
    return db;
}

} // namespace

int printLedgerWithSqlite(const char* folder, const char* fileId) {
    // The query reads only Budget, so one attached table is enough. SQLite finds the unqualified
    // name in the attached database.
    sqlite3* db = openStoreWithSqlite(folder, {"budget"});
    if (!db)
        return 1;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, kReadLedger, -1, &q, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot read the ledger: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    sqlite3_bind_text(q, 1, fileId, -1, SQLITE_STATIC);
    double ending = 0;
    char date[32];
    while (sqlite3_step(q) == SQLITE_ROW) {
        formatDate(sqlite3_column_int(q, 3), date);
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(q, 4));
        const bool hasTotal = sqlite3_column_type(q, 6) != SQLITE_NULL;
        const double total = sqlite3_column_double(q, 6);
        if (hasTotal)
            std::printf("%s\t%s\t%.2f\t%.2f\n", date, name ? name : "", sqlite3_column_double(q, 5),
                        total);
        else
            std::printf("%s\t%s\t%.2f\t\n", date, name ? name : "", sqlite3_column_double(q, 5));
        // Keeps the balance of the last row read; with no rows the ending balance prints as 0.00.
        ending = total;
    }
    std::printf("Ending Balance\t%.2f\n", ending);
    sqlite3_finalize(q);
    sqlite3_close(db);
    // Output is buffered, so a write failure such as a full disk may only show at the flush.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int readLedgerWithSqlite(const char* folder, const char* fileId) {
    // RawLedger prepares its Expense statements even for a read, so that table must be attached as
    // well.
    sqlite3* db = openStoreWithSqlite(folder, {"income", "expense", "budget"});
    if (!db)
        return 1;
    int exitCode = 1;
    try {
        // The temporary RawLedger ends with this statement and finalizes its statements before
        // sqlite3_close, which refuses a connection that still has some.
        const std::vector<RawEntry> entries = RawLedger(db).readLedger(fileId);
        std::printf("%zu\n", entries.size());
        // An empty ledger, as from an unknown budget key, gives the same exit code as a failure.
        exitCode = entries.empty() ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    sqlite3_close(db);
    return exitCode;
}

void timeRawLedgerRead(benchmark::State& state, RawLedger& ledger, const std::string& fileId,
                       size_t entries) {
    guarded(state, [&] {
        size_t rows = 0;
        for (auto _ : state) {
            const auto started = std::chrono::steady_clock::now();
            std::vector<RawEntry> read = ledger.readLedger(fileId);
            // Only the read is timed; freeing the entries falls outside. The reported time is this
            // one only if the benchmark is registered with manual time.
            state.SetIterationTime(seconds(std::chrono::steady_clock::now() - started));
            rows = read.size();
            benchmark::DoNotOptimize(read.data());
        }
        // Checked once after the loop, on the last read, so the check adds nothing to the timing.
        if (rows != entries)
            throw std::runtime_error("the ledger read back " + std::to_string(rows) + " entries");
    });
}

} // namespace fenmoor::bench
