#pragma once

#include <benchmark/benchmark.h>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fenmoor::bench {

// The baselines: the same reads and writes as the engine's, done with nothing but the SQLite C
// API and prepared statements, on a connection the caller owns (the store's own, so that both
// sides share one page cache and the same pragmas).

// An expense item with its ledger entries already worked out: what the engine writes when it
// adds the item.
struct RawItem {
    std::string id;
    std::string fileId;
    std::string name;
    std::string interval;
    int begin = 0; // days since 1899-12-30
    int end = 0;
    double amount = 0; // positive; the entries carry it negated
    std::vector<std::string> entryIds;
    std::vector<int> entryDates;
};

// A ledger entry as the grid reads it.
struct RawEntry {
    std::string id;
    std::string fileId;
    std::string originId;
    int date = 0;
    std::string name;
    double amount = 0;
    std::optional<double> total;
};

class RawLedger {
public:
    explicit RawLedger(sqlite3* db);
    ~RawLedger();
    RawLedger(const RawLedger&) = delete;
    RawLedger& operator=(const RawLedger&) = delete;

    // In one transaction: the Expense row, its ledger entries, its total, and the running
    // balances from its first date on, resumed from the balance just before it.
    void addItem(const RawItem& item);
    // Undoes addItem: removes the item and its entries and rewrites the balances after them.
    void removeItem(const RawItem& item);
    // Every entry of one budget in ledger order.
    std::vector<RawEntry> readLedger(const std::string& fileId);

private:
    void check(int rc) const;
    void exec(const char* sql);
    void runOnce(sqlite3_stmt* statement);
    template <typename Work> void inTransaction(Work work);
    // Rewrites the running balances of a budget's entries dated `from` or later.
    void rewriteBalancesFrom(const std::string& fileId, int from);

    sqlite3* db_;
    sqlite3_stmt* insertItem_ = nullptr;
    sqlite3_stmt* insertEntry_ = nullptr;
    sqlite3_stmt* setItemTotal_ = nullptr;
    sqlite3_stmt* totalBefore_ = nullptr;
    sqlite3_stmt* entriesFrom_ = nullptr;
    sqlite3_stmt* setTotal_ = nullptr;
    sqlite3_stmt* deleteItem_ = nullptr;
    sqlite3_stmt* deleteEntries_ = nullptr;
    sqlite3_stmt* readLedger_ = nullptr;
};

// The body of the plain-SQLite twin of "fenmoor-cli ledger": opens the store of `folder` with
// the C API alone and prints one budget's whole ledger, tab-separated, to stdout. Returns the
// process exit code.
int printLedgerWithSqlite(const char* folder, const char* fileId);
// The same with RawLedger, reading the whole ledger without printing it: the twin of a command
// that reads it all and prints little ("fenmoor-cli summary").
int readLedgerWithSqlite(const char* folder, const char* fileId);

// Times RawLedger::readLedger of one budget, which must read back `entries` entries.
void timeRawLedgerRead(benchmark::State& state, RawLedger& ledger, const std::string& fileId,
                       size_t entries);

} // namespace fenmoor::bench
