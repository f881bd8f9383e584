// Benchmarks of the ledger on a budget of 100,000 entries, each beside a baseline that does the
// same reads or writes with nothing but the SQLite C API, on the same connection, in the same
// run. The run ends with a table of medians, ratios, targets and PASS/FAIL; the exit code is 1
// when a target is missed.

#include "BenchStart.h"
#include "ChildProcess.h"
#include "Guarded.h"
#include "LedgerFixture.h"
#include "RawLedger.h"
#include "Summary.h"
#include "engine/ItemCommands.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/LedgerTable.h"
#include "store/OccurrenceTable.h"

#include <QDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <unistd.h>
#include <vector>

using namespace fenmoor;
using namespace fenmoor::bench;

namespace {

constexpr int kLedgerEntries = 100000;

std::unique_ptr<LedgerFixture> fixture;
std::unique_ptr<RawLedger> raw;

// (a) A weekly expense over the whole six years of the budget: it starts in the budget's first
// week, so every running balance after it moves, the worst case and the usual one when a
// recurring bill is entered into a budget that starts now.
ItemFields weeklyItem() {
    return {QStringLiteral("Child care"), fixture->begin().addDays(3), fixture->end(),
            interval::kWeekly, Money::fromCents(4999)};
}

// (b) One payment two weeks before the budget's end: only the few entries of its last two weeks
// follow it.
ItemFields onceItemNearEnd() {
    const Date date = fixture->end().addDays(-14);
    return {QStringLiteral("New sofa"), date, date, interval::kOnce, Money::fromCents(89900)};
}

int occurrenceCount(const ItemFields& fields) {
    return static_cast<int>(plannedDates(fields.begin, fields.end, fields.interval).size());
}

void expectEntries(int expected, const char* when) {
    const int count = fixture->countEntries();
    if (count != expected)
        throw std::runtime_error(std::string("the budget holds ") + std::to_string(count) +
                                 " entries " + when + ", not " + std::to_string(expected));
}

// After the first add of each benchmark (outside the timing): the entries are there and every
// running balance is what a full rebuild writes.
void checkFirstAdd(const std::string& benchmark, int added) {
    static std::set<std::string> checked;
    if (!checked.insert(benchmark).second)
        return;
    expectEntries(kLedgerEntries + added, "after the add");
    fixture->checkRunningBalances();
}

void engineAdd(benchmark::State& state, ItemFields (*fieldsOf)(), const char* name) {
    guarded(state, [&] {
        const ItemFields fields = fieldsOf();
        QString id;
        for (auto _ : state)
            id = addItem(fixture->session(), ItemKind::Expense, fields);
        checkFirstAdd(name, occurrenceCount(fields));
        deleteItem(fixture->session(), ItemKind::Expense, id);
        expectEntries(kLedgerEntries, "after the undo");
    });
}

void sqliteAdd(benchmark::State& state, ItemFields (*fieldsOf)(), const char* name) {
    guarded(state, [&] {
        const RawItem item = fixture->rawItemFor(fieldsOf());
        for (auto _ : state)
            raw->addItem(item);
        checkFirstAdd(name, static_cast<int>(item.entryIds.size()));
        raw->removeItem(item);
        expectEntries(kLedgerEntries, "after the undo");
    });
}

void engineRead(benchmark::State& state) {
    guarded(state, [&] {
        LedgerTable ledger(fixture->db());
        size_t rows = 0;
        for (auto _ : state) {
            std::vector<LedgerEntry> entries = ledger.all(fixture->budgetId());
            rows = entries.size();
            benchmark::DoNotOptimize(entries.data());
        }
        if (rows != kLedgerEntries)
            throw std::runtime_error("the ledger read back " + std::to_string(rows) + " entries");
    });
}

void sqliteRead(benchmark::State& state) {
    guarded(state, [&] {
        const std::string fileId = fixture->budgetId().toStdString();
        size_t rows = 0;
        for (auto _ : state) {
            std::vector<RawEntry> entries = raw->readLedger(fileId);
            rows = entries.size();
            benchmark::DoNotOptimize(entries.data());
        }
        if (rows != kLedgerEntries)
            throw std::runtime_error("the ledger read back " + std::to_string(rows) + " entries");
    });
}

// (e) The weekly item of (a) posted again, as every command on it posts it, once with 50 of its
// occurrences changed (their amounts or days, never skipped, so that both post as many entries)
// and once with none: the changes must cost next to nothing. Only the posting is timed; the
// removal of the old entries before it and the rollback after it are not.
constexpr int kChangedOccurrences = 50;

void postWeekly(benchmark::State& state, int changes) {
    guarded(state, [&] {
        Session& session = fixture->session();
        const ItemFields fields = weeklyItem();
        const QString id = addItem(session, ItemKind::Expense, fields);
        const std::vector<Date> planned = plannedDates(fields.begin, fields.end, fields.interval);
        if (planned.size() < static_cast<size_t>(changes))
            throw std::runtime_error("the weekly item has too few occurrences to change");
        {
            Command command(session);
            OccurrenceTable table(fixture->db());
            const size_t step = planned.size() / static_cast<size_t>(std::max(changes, 1));
            for (int i = 0; i < changes; ++i) {
                const Date day = planned[static_cast<size_t>(i) * step];
                OccurrenceChange change{id, fixture->budgetId(), day, std::nullopt, std::nullopt};
                if (i % 2 == 0)
                    change.amount = 61.5;
                else
                    change.date = day.addDays(2);
                table.put(change);
            }
            // Posted with its changes, as the command that stored them would have: each
            // iteration then replaces the item's entries by the same ones, as every re-posting in
            // use does, with or without changes.
            deleteItemEntries(session, id);
            postItem(session, ItemKind::Expense, id);
            command.commit();
        }
        for (auto _ : state) {
            state.PauseTiming();
            {
                Command command(session); // never committed: every iteration meets the same store
                deleteItemEntries(session, id);
                state.ResumeTiming();
                postItem(session, ItemKind::Expense, id);
                state.PauseTiming();
            }
            state.ResumeTiming();
        }
        deleteItem(session, ItemKind::Expense, id);
        expectEntries(kLedgerEntries, "after the undo");
    });
}

// (d) Each program prints the whole ledger to /dev/null as a child process of its own.
void peakRss(benchmark::State& state, const std::vector<std::string>& arguments) {
    guarded(state, [&] {
        const std::vector<std::string> environment =
            childEnvironmentIn(fixture->folder().toStdString());
        ChildRun run;
        for (auto _ : state)
            run = runChild(arguments, environment);
        if (run.exitCode != 0)
            throw std::runtime_error(arguments[0] + " exited with " + std::to_string(run.exitCode));
        state.counters["peak_MB"] = static_cast<double>(run.peakRssKiB) / 1024.0;
        state.counters["child_ms"] = run.seconds * 1000.0;
    });
}

void registerBenchmarks() {
    auto timed = [](benchmark::internal::Benchmark* b, int iterations, int repetitions) {
        b->Iterations(iterations)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    // Each repetition is one add, timed, and its undo, not timed, so that every add meets the
    // same 100,000-entry budget; the medians are medians of single adds.
    using AddBody = void (*)(benchmark::State&, ItemFields(*)(), const char*);
    struct Add {
        const char* name;
        AddBody body;
        ItemFields (*fieldsOf)();
        int repetitions;
    };
    for (const Add& add : {Add{"a/fenmoor_add_weekly_item", engineAdd, weeklyItem, 9},
                           Add{"a/sqlite_add_weekly_item", sqliteAdd, weeklyItem, 9},
                           Add{"b/fenmoor_add_once_item_near_end", engineAdd, onceItemNearEnd, 31},
                           Add{"b/sqlite_add_once_item_near_end", sqliteAdd, onceItemNearEnd, 31}})
        timed(benchmark::RegisterBenchmark(add.name, add.body, add.fieldsOf, add.name), 1,
              add.repetitions);
    timed(benchmark::RegisterBenchmark("e/fenmoor_post_weekly_item_50_changes", postWeekly,
                                       kChangedOccurrences),
          5, 9);
    timed(benchmark::RegisterBenchmark("e/fenmoor_post_weekly_item", postWeekly, 0), 5, 9);
    timed(benchmark::RegisterBenchmark("c/fenmoor_read_ledger", engineRead), 3, 7);
    timed(benchmark::RegisterBenchmark("c/sqlite_read_ledger", sqliteRead), 3, 7);

    const std::string folder = fixture->folder().toStdString();
    const std::string budget = fixture->budgetId().toStdString();
    const std::string cli = executableFolder() + "fenmoor-cli";
    timed(benchmark::RegisterBenchmark(
              "d/fenmoor_cli_ledger_peak_rss", peakRss,
              std::vector<std::string>{cli, "--data", folder, "ledger", "--budget", budget}),
          1, 3);
    timed(benchmark::RegisterBenchmark("d/sqlite_print_ledger_peak_rss", peakRss,
                                       std::vector<std::string>{executablePath(),
                                                                "--print-ledger-with-sqlite",
                                                                folder, budget}),
          1, 3);
}

// The number of the budget's entries dated `date` or later.
int entriesFrom(Date date) {
    sqlite::Statement q(fixture->db().handle(),
                        "SELECT COUNT(*) FROM Budget WHERE FileID = ?1 AND BudgetDate >= ?2");
    q.bindAll(fixture->budgetId(), date.days());
    q.step();
    return static_cast<int>(q.integer(0));
}

std::vector<SummaryLine> summaryLines() {
    const ItemFields weekly = weeklyItem();
    const ItemFields once = onceItemNearEnd();
    return {
        {"(a) add weekly item: " + std::to_string(occurrenceCount(weekly)) + " entries, " +
             std::to_string(entriesFrom(weekly.begin)) + " from its date on",
         "a/fenmoor_add_weekly_item", "a/sqlite_add_weekly_item", "", "ms",
         SummaryLine::Target::RatioAtMost, 2.0},
        {"(b) add once item near the end: " + std::to_string(entriesFrom(once.begin)) +
             " from its date on",
         "b/fenmoor_add_once_item_near_end", "b/sqlite_add_once_item_near_end", "", "ms",
         SummaryLine::Target::ValueBelow, 20.0},
        {"(c) read the whole ledger, " + std::to_string(kLedgerEntries) + " entries",
         "c/fenmoor_read_ledger", "c/sqlite_read_ledger", "", "ms",
         SummaryLine::Target::RatioAtMost, 2.0},
        {"(d) peak memory, fenmoor-cli ledger > /dev/null", "d/fenmoor_cli_ledger_peak_rss",
         "d/sqlite_print_ledger_peak_rss", "peak_MB", "MB", SummaryLine::Target::ValueBelow, 64.0},
        {"(e) post the weekly item: " + std::to_string(kChangedOccurrences) +
             " changed occurrences vs none",
         "e/fenmoor_post_weekly_item_50_changes", "e/fenmoor_post_weekly_item", "", "ms",
         SummaryLine::Target::RatioAtMost, 1.2},
    };
}

} // namespace

int main(int argc, char** argv) {
    // The child modes come first, before anything else takes memory.
    if (const std::optional<int> exitCode = runChildMode(argc, argv))
        return *exitCode;

    if (!initializeBenchmarks(argc, argv))
        return 1;

    const std::string cli = executableFolder() + "fenmoor-cli";
    if (access(cli.c_str(), X_OK) != 0)
        std::fprintf(stderr, "warning: %s is missing; build the fenmoor-cli target\n", cli.c_str());

    std::printf("Building a budget of %d ledger entries ...\n", kLedgerEntries);
    std::fflush(stdout);
    try {
        fixture = std::make_unique<LedgerFixture>(kLedgerEntries);
        fixture->checkRunningBalances();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot build the benchmark budget: %s\n", e.what());
        return 1;
    }
    std::printf("Built in %.1f s in %s (budget %s, %s to %s)\n\n", fixture->buildSeconds(),
                qPrintable(QDir::toNativeSeparators(fixture->folder())),
                qPrintable(fixture->budgetId()), qPrintable(fixture->begin().toIso()),
                qPrintable(fixture->end().toIso()));
    std::fflush(stdout);
    raw = std::make_unique<RawLedger>(fixture->db().handle());

    // Counted before any benchmark adds to the budget.
    const std::vector<SummaryLine> summary = summaryLines();
    registerBenchmarks();
    SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (!reporter.anyRan())
        return 0; // listing, or a filter that matched nothing
    bool passed = printSummary(reporter, summary);
    try {
        expectEntries(kLedgerEntries, "at the end of the run");
        fixture->checkRunningBalances();
    } catch (const std::exception& e) {
        std::printf("The budget is not consistent after the run: %s\n", e.what());
        passed = false;
    }
    raw.reset();
    fixture.reset();
    return passed ? 0 : 1;
}
