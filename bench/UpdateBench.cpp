// Benchmarks of the two commands that rewrite a whole budget at once: the Update Budget wizard's
// Finish on a six-year budget of 30 items rolled forward by one year, and Save Budget As of that
// budget. Each is timed beside a baseline that writes the same rows with nothing but the SQLite C
// API, in one transaction, on the store's own connection. Every repetition starts from a fresh
// copy of the same store. The run ends with a table of medians, ratios, targets and PASS/FAIL;
// the exit code is 1 when a target is missed.

#include "BenchStart.h"
#include "Guarded.h"
#include "Summary.h"
#include "engine/ItemCommands.h"
#include "engine/SaveBudgetAs.h"
#include "engine/Schedule.h"
#include "engine/UpdateBudget.h"
#include "store/ItemTable.h"
#include "tables/StoreTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace fenmoor;
using namespace fenmoor::bench;

namespace {

// Both ends belong to the budget: an entry may still fall on kEnd itself. kUpdateDate lies exactly
// one year after kBegin.
const Date kBegin = Date::fromYmd(2020, 1, 1);
const Date kEnd = Date::fromYmd(2025, 12, 31);
const Date kUpdateDate = Date::fromYmd(2021, 1, 1);

// The pristine store: one six-year budget with 10 weekly, 10 monthly and 10 one-time items,
// incomes and expenses mixed, made through the engine.
struct Pristine {
    QTemporaryDir dir;
    QString budgetId;
    int entries = 0;

    // The store and session are locals, so they are gone before any Work copies the files from
    // this folder.
    Pristine() {
        Store::create(dir.path());
        std::unique_ptr<Store> store = Store::open(dir.path());
        SystemClock clock;
        Session session(*store, clock);
        // rawFinish starts its sum from the same opening balance, written there as 2500; the two
        // must change together.
        budgetId = createBudget(
            session, {QStringLiteral("Six years"), kBegin, kEnd, Money::fromCents(250000)});
        // The kinds alternate by index: weekly items 0, 3, 6 and 9 are incomes, as are the odd
        // monthly and the even one-time ones, which makes 14 incomes and 16 expenses.
        for (int i = 0; i < 10; ++i) {
            const ItemKind kind = i % 3 == 0 ? ItemKind::Income : ItemKind::Expense;
            addItem(session, kind,
                    {QStringLiteral("Weekly %1").arg(i), kBegin.addDays(i), kEnd, interval::kWeekly,
                     Money::fromCents(1000 + 137 * i)});
            addItem(session, i % 2 ? ItemKind::Income : ItemKind::Expense,
                    {QStringLiteral("Monthly %1").arg(i), kBegin.addDays(3 * i), kEnd,
                     interval::kMonthly, Money::fromCents(20000 + 999 * i)});
            // Steps of 70 days put one-time items 0 to 5 before the update date (item 5 on 16
            // December 2020) and items 6 to 9 after it (item 6 on 24 February 2021), so the update
            // meets both cases.
            const Date once = kBegin.addDays(70 * i);
            addItem(session, i % 2 ? ItemKind::Expense : ItemKind::Income,
                    {QStringLiteral("Once %1").arg(i), once, once, interval::kOnce,
                     Money::fromCents(50000 + i)});
        }
        // Counts without a FileID filter, since this store holds a single budget.
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(store->db().handle(), "SELECT count(*) FROM Budget", -1, &q, nullptr);
        sqlite3_step(q);
        entries = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
    }
};

// Must be set before the first Work is made, because Work copies its folder and uses its budget
// id.
std::unique_ptr<Pristine> pristine;

// A fresh copy of the pristine store, opened with a session standing on the budget.
struct Work {
    // The member order matters: destruction runs backwards, so the session goes before the store
    // and clock it was built on, and the folder is removed last.
    QTemporaryDir dir;
    SystemClock clock;
    std::unique_ptr<Store> store;
    std::unique_ptr<Session> session;

    Work() {
        for (const QString& name : tableFileNames())
            QFile::copy(QDir(pristine->dir.path()).filePath(name), dir.filePath(name));
        store = Store::open(dir.path());
        session = std::make_unique<Session>(*store, clock);
        // saveBudgetAs is passed no budget id, so the session has to stand on the budget to be
        // copied.
        session->setCurrentBudget(pristine->budgetId);
    }
    sqlite3* db() { return store->db().handle(); }
    // Reads the first column of the first row, so it suits queries that yield one number.
    int count(const char* sql) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db(), sql, -1, &q, nullptr);
        sqlite3_step(q);
        const int n = sqlite3_column_int(q, 0);
        sqlite3_finalize(q);
        return n;
    }
};

// --- The baseline: the same rows written with the C API alone ------------------------------

class Raw {
public:
    // Borrows the connection from the store; a Raw must be gone before that store is closed, as
    // its cached statements belong to the connection.
    explicit Raw(sqlite3* db) : db_(db) {}
    ~Raw() {
        // A statement that failed to prepare is kept as null, which sqlite3_finalize accepts as a
        // no-op.
        for (const auto& [sql, q] : cache_)
            sqlite3_finalize(q);
    }

    void exec(const char* sql) { check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }
    // Runs one statement with its values bound in order: ints, doubles or texts.
    template <typename... Values> void run(const char* sql, const Values&... values) {
        sqlite3_stmt* q = prepare(sql);
        // The comma fold runs left to right, so the first value goes to ?1, the second to ?2 and
        // so on. The overload of bind is chosen by the value's C++ type.
        int index = 0;
        (bind(q, ++index, values), ...);
        check(sqlite3_step(q));
        // A statement has to be reset before it can be bound again. The old bindings survive the
        // reset, but the next call overwrites them.
        sqlite3_reset(q);
    }
    // Each statement text is prepared once and kept.
    sqlite3_stmt* prepare(const char* sql) {
        // The reference points into the map, so preparing through it also fills the cache. The key
        // is the text itself, so equal texts in different places share one statement.
        sqlite3_stmt*& q = cache_[sql];
        if (!q)
            check(sqlite3_prepare_v2(db_, sql, -1, &q, nullptr));
        return q;
    }
    // Writes the running balance of every entry of a budget that does not hold it yet.
    void runningBalances(const std::string& fileId) {
        // On one day incomes come before expenses, larger amounts first, and BudgetID settles
        // ties. After a balance of 2500, amounts of 500, 10 and -200 give 3000, 3010 and 2810. The
        // updates below change only BudgetTotal, which is in neither the filter nor the order, so
        // they do not disturb the rows still to be read.
        sqlite3_stmt* entries =
            prepare("SELECT rowid, BudgetAmount, BudgetTotal FROM Budget WHERE FileID = ?1 "
                    "ORDER BY BudgetDate, BudgetAmount DESC, BudgetID");
        sqlite3_stmt* set = prepare("UPDATE Budget SET BudgetTotal = ?2 WHERE rowid = ?1");
        bind(entries, 1, fileId);
        double sum = 0;
        while (sqlite3_step(entries) == SQLITE_ROW) {
            sum += sqlite3_column_double(entries, 1);
            // NULL is tested separately because sqlite3_column_double reads it as 0, and a new
            // entry whose balance is 0 would then pass as already written. Rows that hold the
            // right sum are not written again.
            if (sqlite3_column_type(entries, 2) == SQLITE_NULL ||
                sqlite3_column_double(entries, 2) != sum) {
                // Bound directly because the rowid is 64 bits wide and the bind helpers take only
                // int, double and text.
                sqlite3_bind_int64(set, 1, sqlite3_column_int64(entries, 0));
                sqlite3_bind_double(set, 2, sum);
                check(sqlite3_step(set));
                sqlite3_reset(set);
            }
        }
        sqlite3_reset(entries);
    }

private:
    // A step reports success as SQLITE_DONE or SQLITE_ROW, not SQLITE_OK, so all three pass.
    void check(int rc) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
    }
    static void bind(sqlite3_stmt* q, int i, int v) { sqlite3_bind_int(q, i, v); }
    static void bind(sqlite3_stmt* q, int i, double v) { sqlite3_bind_double(q, i, v); }
    static void bind(sqlite3_stmt* q, int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text: callers pass temporaries, while the cached
        // statement keeps its bindings after the call.
        sqlite3_bind_text(q, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_;
    std::map<std::string, sqlite3_stmt*> cache_;
};

// One item as the baseline rewrites it: its row, and the entries it is to have.
struct RawItem {
    ItemKind kind;
    std::string id;
    // rawFinish moves the begin date in this copy forward; the other columns stay as read.
    ItemRow row;
    // When set, the item's row and its entries are deleted and nothing is planned for it.
    bool remove = false;
    std::vector<std::pair<std::string, int>> entries; // key, date
    // The sum of the planned amounts without a sign, so it is positive for expenses too;
    // writeEntries applies the sign to the single entries.
    double total = 0;
};

std::string keyOf(Session& session) {
    return session.newRecordId().toStdString();
}

// The entries an item posts from `begin`, with keys made ahead.
void plan(Session& session, RawItem& item, Date begin) {
    // Both ends are included: a weekly item of 10.00 from 1 to 15 January gets entries on the 1st,
    // 8th and 15th and a total of 30.00. If begin lies after the end, there are no entries and the
    // total stays 0.
    for (Date date = begin; date <= item.row.end;
         date = nextIntervalDate(date, item.row.interval)) {
        item.entries.emplace_back(keyOf(session), date.days());
        item.total += item.row.amount;
        if (item.row.interval == interval::kOnce)
            break;
    }
}

const char* insertItemSql(ItemKind kind) {
    // Both texts take the same eight values in the same order, so one call in rawSaveAs serves
    // either kind.
    return kind == ItemKind::Income
               ? "INSERT INTO Income (IncomeID, FileID, IncomeName, IncomeBegin, IncomeEnd, "
                 "IncomeInterval, IncomeAmount, IncomeTotal) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                 "?8)"
               : "INSERT INTO Expense (ExpenseID, FileID, ExpenseName, ExpenseBegin, ExpenseEnd, "
                 "ExpenseInterval, ExpenseAmount, ExpenseTotal) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
                 "?7, ?8)";
}

void writeEntries(Raw& raw, const RawItem& item, const std::string& fileId) {
    // The ledger holds expenses as negative amounts, which lets runningBalances simply add.
    // BudgetTotal is left NULL here, so runningBalances has to run after the entries are written.
    const double amount = item.kind == ItemKind::Income ? item.row.amount : -item.row.amount;
    for (const auto& [key, date] : item.entries)
        raw.run("INSERT INTO Budget (BudgetID, FileID, ID, BudgetDate, BudgetName, BudgetAmount, "
                "BudgetTotal) VALUES (?1, ?2, ?3, ?4, ?5, ?6, NULL)",
                key, fileId, item.id, date, item.row.name.toStdString(), amount);
}

void replaceBeginning(Raw& raw, Session& session, const std::string& fileId, int begin,
                      double balance) {
    // The beginning entry is the one whose ID equals its FileID, which tells it from the entries
    // of items. For a budget just created the delete finds nothing.
    raw.run("DELETE FROM Budget WHERE FileID = ?1 AND ID = ?1", fileId);
    raw.run("INSERT INTO Budget (BudgetID, FileID, ID, BudgetDate, BudgetName, BudgetAmount, "
            "BudgetTotal) VALUES (?1, ?2, ?2, ?3, 'Beginning Balance', ?4, NULL)",
            "1" + keyOf(session).substr(1), fileId, begin, balance);
}

// Finish with every row kept, worked out ahead and then written in one transaction.
void rawFinish(Work& work, benchmark::State& state) {
    // The caller has already started the clock. Planning and key making are kept out of the
    // timing, and the clock must be running again on return, because onFreshCopy pauses it next.
    state.PauseTiming();
    Session& session = *work.session;
    const std::string fileId = pristine->budgetId.toStdString();
    std::vector<RawItem> items;
    double balance = 2500;
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (const ItemRow& row : ItemTable(work.store->db(), kind).list(pristine->budgetId)) {
            Date last;
            bool listed = false;
            // Adds up what was posted through the update date, that day included. Weekly item 0
            // posts 53 times from 1 January to 30 December 2020 and adds 530.00 to the balance;
            // its next date is 6 January 2021.
            for (Date d = row.begin; d <= kUpdateDate && d <= row.end;
                 d = nextIntervalDate(d, row.interval)) {
                balance += kind == ItemKind::Income ? row.amount : -row.amount;
                last = d;
                listed = true;
                if (row.interval == interval::kOnce)
                    break;
            }
            // The item starts after the update date, as one-time items 6 to 9 do: its row and
            // entries stay, and only their running balances are worked out anew.
            if (!listed)
                continue;
            RawItem item{kind, row.id.toStdString(), row, false, {}, 0};
            item.row.begin = nextIntervalDate(last, row.interval);
            // An item is finished when it happens once or when its next date reaches its end date.
            // With this budget that removes just one-time items 0 to 5.
            item.remove = row.interval == interval::kOnce || item.row.begin >= row.end;
            if (!item.remove)
                plan(session, item, item.row.begin);
            items.push_back(std::move(item));
        }
    }
    // Made while the clock is stopped, but its statements are prepared on first use and finalized
    // on return, so both count toward the baseline's time.
    Raw raw(work.db());
    // Index 0 is income and index 1 expense, in both arrays; k below picks by kind.
    const char* const updates[] = {"UPDATE Income SET IncomeBegin = ?2, IncomeTotal = ?3 "
                                   "WHERE IncomeID = ?1",
                                   "UPDATE Expense SET ExpenseBegin = ?2, ExpenseTotal = ?3 "
                                   "WHERE ExpenseID = ?1"};
    const char* const deletes[] = {"DELETE FROM Income WHERE IncomeID = ?1",
                                   "DELETE FROM Expense WHERE ExpenseID = ?1"};
    state.ResumeTiming();

    // One transaction makes SQLite commit once instead of after every statement. IMMEDIATE takes
    // the write lock at the start rather than at the first write.
    raw.exec("BEGIN IMMEDIATE");
    raw.run("UPDATE File SET FileBegin = ?2, FileBalance = ?3 WHERE FileID = ?1", fileId,
            kUpdateDate.days(), balance);
    for (const RawItem& item : items) {
        const int k = item.kind == ItemKind::Income ? 0 : 1;
        // Deletes past and future entries alike, so it must come before writeEntries, or the new
        // ones would go too. The amounts of the past ones live on in the balance.
        raw.run("DELETE FROM Budget WHERE ID = ?1", item.id);
        if (item.remove) {
            raw.run(deletes[k], item.id);
            continue;
        }
        raw.run(updates[k], item.id, item.row.begin.days(), item.total);
        writeEntries(raw, item, fileId);
    }
    // The other entries now lie after the update date, so this one sorts first and its amount
    // opens the running sum. It has to be in place before runningBalances reads the ledger.
    replaceBeginning(raw, session, fileId, kUpdateDate.days(), balance);
    raw.runningBalances(fileId);
    raw.exec("COMMIT");
}

// Save As, worked out ahead and then written in one transaction.
void rawSaveAs(Work& work, benchmark::State& state) {
    state.PauseTiming();
    Session& session = *work.session;
    // The copy gets a new file id, and new keys for items and entries below, because the original
    // budget stays in the same tables.
    const std::string fileId = keyOf(session);
    std::vector<RawItem> items;
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (const ItemRow& row : ItemTable(work.store->db(), kind).list(pristine->budgetId)) {
            RawItem item{kind, keyOf(session), row, false, {}, 0};
            // Plans from the item's own begin date, so the copy gets the full six years of
            // entries.
            plan(session, item, row.begin);
            items.push_back(std::move(item));
        }
    }
    Raw raw(work.db());
    state.ResumeTiming();

    raw.exec("BEGIN IMMEDIATE");
    // The description, dates and zero balance match what fenmoorSaveAs asks for, so both sides
    // make the same budget.
    raw.run("INSERT INTO File (FileID, FileDescription, FileBegin, FileEnd, FilePW, FileBalance) "
            "VALUES (?1, 'Copy', ?2, ?3, '', 0.0)",
            fileId, kBegin.days(), kEnd.days());
    for (const RawItem& item : items) {
        raw.run(insertItemSql(item.kind), item.id, fileId, item.row.name.toStdString(),
                item.row.begin.days(), item.row.end.days(), item.row.interval.toStdString(),
                item.row.amount, item.total);
        writeEntries(raw, item, fileId);
    }
    // With an amount of 0 this entry sorts after the incomes of the first day, which leaves the
    // running sums unchanged.
    replaceBeginning(raw, session, fileId, kBegin.days(), 0.0);
    raw.runningBalances(fileId);
    raw.exec("COMMIT");
}

// --- The benchmarks --------------------------------------------------------------------------

// Each iteration is one command on a fresh copy of the store; only the command is timed.
template <typename Command> void onFreshCopy(benchmark::State& state, Command command) {
    guarded(state, [&] {
        int entries = 0;
        for (auto _ : state) {
            // Copying and opening the store is not timed. The command gets the state too, so that
            // it can leave its own preparation out.
            state.PauseTiming();
            auto work = std::make_unique<Work>();
            state.ResumeTiming();
            command(*work, state);
            state.PauseTiming();
            // Counts the whole table: after a Save As that covers the original budget and its
            // copy.
            entries = work->count("SELECT count(*) FROM Budget");
            // Closes the store and removes its folder while the clock is stopped.
            work.reset();
            state.ResumeTiming();
        }
        // Kept by SummaryReporter along with the time and compared by sameResult at the end.
        state.counters["entries_after"] = entries;
    });
}

UpdatePlan everyRowKept(Session& session) {
    // The amount is the opening balance that Pristine gave the budget, the same sum from which
    // rawFinish starts.
    return {kUpdateDate, Money::fromCents(250000),
            listUpdateRows(session, ItemKind::Income, kUpdateDate),
            listUpdateRows(session, ItemKind::Expense, kUpdateDate)};
}

void fenmoorFinish(benchmark::State& state) {
    onFreshCopy(state, [](Work& work, benchmark::State& s) {
        // Listing the rows is left out of the timing, as rawFinish leaves out its planning; only
        // finishUpdate is measured.
        s.PauseTiming();
        const UpdatePlan plan = everyRowKept(*work.session);
        s.ResumeTiming();
        finishUpdate(*work.session, plan);
    });
}

void sqliteFinish(benchmark::State& state) {
    onFreshCopy(state, rawFinish);
}

void fenmoorSaveAs(benchmark::State& state) {
    onFreshCopy(state, [](Work& work, benchmark::State&) {
        // Timed as a whole, including the reading of the items, which the baseline does with the
        // clock stopped.
        saveBudgetAs(*work.session, {QStringLiteral("Copy"), kBegin, kEnd, Money()});
    });
}

void sqliteSaveAs(benchmark::State& state) {
    onFreshCopy(state, rawSaveAs);
}

// Both sides must leave the same number of entries, or the baseline measures something else.
bool sameResult(const SummaryReporter& reporter, const char* engine, const char* baseline) {
    const SummaryReporter::Result* left = reporter.find(engine);
    const SummaryReporter::Result* right = reporter.find(baseline);
    if (!left || !right || !left->error.empty() || !right->error.empty())
        return true; // not run, or already reported as failed
    const double a =
        left->counters.count("entries_after") ? left->counters.at("entries_after") : -1;
    const double b =
        right->counters.count("entries_after") ? right->counters.at("entries_after") : -2;
    if (a == b)
        return true;
    std::printf("%s leaves %.0f ledger entries, %s %.0f: the baseline does other work\n", engine, a,
                baseline, b);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (!initializeBenchmarks(argc, argv))
        return 1;

    std::printf("Building a six-year budget of 30 items ...\n");
    std::fflush(stdout);
    // An exception here ends the program with exit code 1 before any benchmark is registered.
    try {
        pristine = std::make_unique<Pristine>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot build the benchmark budget: %s\n", e.what());
        return 1;
    }
    std::printf("Built: %d ledger entries, rolled forward from %s to %s\n\n", pristine->entries,
                qPrintable(kBegin.toIso()), qPrintable(kUpdateDate.toIso()));
    std::fflush(stdout);

    const auto timed = [](benchmark::internal::Benchmark* b) {
        // One iteration per repetition gives each of the nine timings its own copy of the store,
        // and the median is the fifth smallest. Real time is used so that waiting for the disk
        // counts.
        b->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
            benchmark::kMillisecond);
    };
    timed(benchmark::RegisterBenchmark("i/fenmoor_update_finish", fenmoorFinish));
    timed(benchmark::RegisterBenchmark("i/sqlite_update_finish", sqliteFinish));
    timed(benchmark::RegisterBenchmark("j/fenmoor_save_as", fenmoorSaveAs));
    timed(benchmark::RegisterBenchmark("j/sqlite_save_as", sqliteSaveAs));

    // The reporter lives here instead of inside runAndSummarize because sameResult still needs its
    // results after the table is printed.
    SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!reporter.anyRan())
        return 0;
    const std::vector<SummaryLine> summary{
        {"(i) Update Budget Finish, 30 items, one year forward", "i/fenmoor_update_finish",
         "i/sqlite_update_finish", "", "ms", SummaryLine::Target::ValueBelow, 1000.0},
        {"(j) Save Budget As of that budget", "j/fenmoor_save_as", "j/sqlite_save_as", "", "ms",
         SummaryLine::Target::ValueBelow, 1000.0},
    };
    bool passed = printSummary(reporter, summary);
    // sameResult stands before && so that it runs, and prints a mismatch, even when an earlier
    // check has failed.
    passed = sameResult(reporter, "i/fenmoor_update_finish", "i/sqlite_update_finish") && passed;
    passed = sameResult(reporter, "j/fenmoor_save_as", "j/sqlite_save_as") && passed;
    // Removes the pristine folder before main returns instead of leaving it to the destruction of
    // globals.
    pristine.reset();
    return passed ? 0 : 1;
}
