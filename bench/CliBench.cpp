// fenmoor-cli timed as whole processes, as a shell script runs it: listing the budgets of a small
// store, and printing the ledger of a budget of 100,000 entries beside the sqlite3 shell printing
// the same columns of the same file, in the same run. The run ends with a table of medians,
// ratios, targets and PASS/FAIL; the exit code is 1 when a target is missed.

#include "BenchStart.h"
#include "ChildProcess.h"
#include "Guarded.h"
#include "LedgerFixture.h"
#include "Summary.h"
#include "engine/BudgetCommands.h"
#include "engine/Clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unistd.h>

using namespace fenmoor;
using namespace fenmoor::bench;

namespace {

constexpr int kLedgerEntries = 100000;
constexpr int kBudgets = 4;

std::unique_ptr<LedgerFixture> ledger;
std::unique_ptr<QTemporaryDir> smallStore;

// A store of a few budgets, as most people keep.
void buildSmallStore() {
    smallStore = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/fenmoor-cli-bench-XXXXXX"));
    if (!smallStore->isValid())
        throw std::runtime_error("cannot create a temporary folder for the small store");
    Store::create(smallStore->path());
    const std::unique_ptr<Store> store = Store::open(smallStore->path());
    SystemClock clock;
    Session session(*store, clock);
    for (int n = 1; n <= kBudgets; ++n) {
        const Date begin = Date::fromYmd(2023 + n, 1, 1);
        createBudget(session, {QStringLiteral("Budget %1").arg(n), begin, begin.addDays(364),
                               Money::fromCents(100000 * n)});
    }
}

// The children's settings, user folders and home are the benchmark's own, never the user's (the
// sqlite3 shell reads ~/.sqliterc).
std::vector<std::string> childEnvironment() {
    return childEnvironmentIn(smallStore->path().toStdString());
}

// Each iteration is one run of the program, its standard output thrown away, timed from its
// start to its exit.
void wholeProcess(benchmark::State& state, const std::vector<std::string>& arguments) {
    guarded(state, [&] {
        const std::vector<std::string> environment = childEnvironment();
        for (auto _ : state) {
            const ChildRun run = runChild(arguments, environment);
            if (run.exitCode != 0)
                throw std::runtime_error(arguments[0] + " exited with " +
                                         std::to_string(run.exitCode));
            state.SetIterationTime(run.seconds);
        }
    });
}

std::string sqliteShell() {
    return FENMOOR_SQLITE3_SHELL;
}

void registerBenchmarks() {
    const std::string cli = executableFolder() + "fenmoor-cli";
    const std::string small = smallStore->path().toStdString();
    const std::string big = ledger->folder().toStdString();
    const std::string budget = ledger->budgetId().toStdString();
    struct Run {
        const char* name;
        std::vector<std::string> arguments;
        int iterations;
        int repetitions;
    };
    const Run runs[] = {
        {"a/fenmoor_cli_budget_list", {cli, "--data", small, "budget", "list"}, 5, 15},
        {"a/sqlite3_shell_budget_list",
         {sqliteShell(), "-batch", "-readonly", small + "/file.dat",
          "SELECT FileID, FileDescription, FileBegin, FileEnd, FileBalance FROM File"},
         5,
         15},
        {"b/fenmoor_cli_ledger", {cli, "--data", big, "ledger", "--budget", budget}, 3, 9},
        {"b/sqlite3_shell_ledger",
         {sqliteShell(), "-batch", "-readonly", "-separator", "\t", big + "/budget.dat",
          "SELECT BudgetDate, BudgetName, BudgetAmount FROM Budget WHERE FileID = '" + budget +
              "' ORDER BY BudgetDate, BudgetAmount DESC, BudgetID"},
         3,
         9},
    };
    for (const Run& run : runs) {
        benchmark::RegisterBenchmark(run.name, wholeProcess, run.arguments)
            ->Iterations(run.iterations)
            ->Repetitions(run.repetitions)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

std::vector<SummaryLine> summaryLines() {
    return {
        {"(a) fenmoor-cli budget list, " + std::to_string(kBudgets) + " budgets",
         "a/fenmoor_cli_budget_list", "a/sqlite3_shell_budget_list", "", "ms",
         SummaryLine::Target::ValueBelow, 30.0},
        {"(b) fenmoor-cli ledger, " + std::to_string(kLedgerEntries) + " entries",
         "b/fenmoor_cli_ledger", "b/sqlite3_shell_ledger", "", "ms",
         SummaryLine::Target::RatioAtMost, 1.5},
    };
}

} // namespace

int main(int argc, char** argv) {
    // The helper that starts each child comes first, before anything else takes memory.
    if (const std::optional<int> exitCode = runChildMode(argc, argv))
        return *exitCode;
    if (!initializeBenchmarks(argc, argv))
        return 1;

    for (const std::string& program : {executableFolder() + "fenmoor-cli", sqliteShell()}) {
        if (access(program.c_str(), X_OK) != 0)
            std::fprintf(stderr, "warning: %s is missing\n", program.c_str());
    }
    std::printf("Building a store of %d budgets and one of a %d-entry budget ...\n", kBudgets,
                kLedgerEntries);
    std::fflush(stdout);
    try {
        buildSmallStore();
        ledger = std::make_unique<LedgerFixture>(kLedgerEntries);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot build the benchmark stores: %s\n", e.what());
        return 1;
    }
    std::printf("Built in %.1f s in %s and %s\n\n", ledger->buildSeconds(),
                qPrintable(QDir::toNativeSeparators(smallStore->path())),
                qPrintable(QDir::toNativeSeparators(ledger->folder())));
    std::fflush(stdout);

    registerBenchmarks();
    const bool passed = runAndSummarize(summaryLines);
    ledger.reset();
    smallStore.reset();
    return passed ? 0 : 1;
}
