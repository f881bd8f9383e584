// Benchmarks of the balance chart and the summary on a budget of 100,000 ledger entries: the
// chart's data prepared and its first screen painted, the chart brought up to date after one item
// is added, and the summary, in the program and as "fenmoor-cli summary". Each stands beside a
// baseline done with nothing but the SQLite C API in the same run; the run ends with a table of
// medians, ratios, targets and PASS/FAIL, and exits with 1 when a target is missed. The chart is a
// real view, painted on Qt's offscreen platform unless QT_QPA_PLATFORM names another.

#include "BenchStart.h"
#include "ChildProcess.h"
#include "Guarded.h"
#include "LedgerFixture.h"
#include "RawLedger.h"
#include "Summary.h"
#include "WindowBenchStart.h"
#include "WindowFixture.h"
#include "chart/BalanceChart.h"
#include "document/BalanceOutlook.h"
#include "document/BudgetDocument.h"
#include "document/LedgerGridModel.h"
#include "engine/BalanceSummary.h"
#include "engine/Schedule.h"
#include "shell/BalanceChartView.h"
#include "store/BudgetTable.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace fenmoor;
using namespace fenmoor::bench;

namespace {

constexpr int kLedgerEntries = 100000;
// The chart as the Chart tab of a window of the designed size shows it.
const QSize kChartSize(784, 470);

std::unique_ptr<LedgerFixture> fixture;
std::unique_ptr<RawLedger> raw;
std::unique_ptr<BudgetDocument> document;
std::unique_ptr<PaintWatcher> watcher;
std::unique_ptr<RecordedPrompts> prompts;
SystemClock systemClock;

// A chart view on the document, shown at the designed size; returns once it has painted.
struct ShownChart {
    BalanceOutlook outlook{*document};
    BalanceChartView view{outlook};

    ShownChart() {
        view.resize(kChartSize);
        watcher->watch(view.viewport());
        view.show();
        if (!watcher->waitForPaint(0))
            throw std::runtime_error("the chart did not paint");
    }
    void expectWholeLedger() const {
        const std::optional<BalanceSummary>& summary = outlook.summary();
        if (!summary || outlook.days().back().firstEntry + outlook.days().back().entryCount !=
                            document->ledgerModel()->rowCount())
            throw std::runtime_error("the chart does not show the whole ledger");
        if (view.balanceChart()->linePoints().size() >
            size_t(2 * view.balanceChart()->lineColumns() + 1))
            throw std::runtime_error("the chart's line was not thinned");
    }
};

// (i) From the ledger as the document holds it to the chart's first screen: the days and the
// summary worked out, the line thinned, the axes labelled, the view painted.
void chartFirstPaint(benchmark::State& state) {
    guarded(state, [&] {
        for (auto _ : state) {
            const SteadyClock::time_point started = SteadyClock::now();
            ShownChart chart;
            state.SetIterationTime(seconds(SteadyClock::now() - started));
            chart.expectWholeLedger();
        }
        prompts->expectNone();
    });
}

void sqliteReadLedger(benchmark::State& state) {
    timeRawLedgerRead(state, *raw, fixture->budgetId().toStdString(), size_t(kLedgerEntries));
}

// One payment in the middle of the budget: half the running balances move.
ItemFields onceItemInTheMiddle() {
    const Date date =
        fixture->begin().addDays((fixture->end().days() - fixture->begin().days()) / 2);
    return {QStringLiteral("New roof"), date, date, interval::kOnce, Money::fromCents(1250000)};
}

// (j) The chart's own update after an item is added: from the document's word that the ledger
// was read again to the chart painted (the days and summary worked out anew, the line thinned,
// the axes labelled). The add itself is the document's cost, shown by the baseline beside it: the
// same item written and the ledger read again with the SQLite C API. The item is deleted again,
// untimed.
void chartAfterAddItem(benchmark::State& state) {
    guarded(state, [&] {
        // Connected before the chart's own outlook, so that it runs first.
        SteadyClock::time_point ledgerRead;
        const QMetaObject::Connection connection =
            QObject::connect(document.get(), &BudgetDocument::ledgerChanged,
                             [&ledgerRead] { ledgerRead = SteadyClock::now(); });
        ShownChart chart;
        const ItemFields fields = onceItemInTheMiddle();
        const Money lowestBefore = chart.outlook.summary()->lowest;
        for (auto _ : state) {
            const int before = watcher->paints();
            const QString id = document->addItem(ItemKind::Expense, fields);
            if (!watcher->waitForPaint(before))
                throw std::runtime_error("the chart did not paint after the add");
            state.SetIterationTime(seconds(SteadyClock::now() - ledgerRead));
            chart.expectWholeLedger();
            if (chart.outlook.summary()->lowest >= lowestBefore)
                throw std::runtime_error("the chart's lowest balance did not follow the add");
            const int afterAdd = watcher->paints();
            document->deleteItem(ItemKind::Expense, id);
            watcher->waitForPaint(afterAdd);
        }
        QObject::disconnect(connection);
        prompts->expectNone();
    });
}

// The baseline of (j): the same item written, and the ledger read again.
void sqliteAddItemReadLedger(benchmark::State& state) {
    guarded(state, [&] {
        const RawItem item = fixture->rawItemFor(onceItemInTheMiddle());
        const std::string fileId = fixture->budgetId().toStdString();
        for (auto _ : state) {
            const SteadyClock::time_point started = SteadyClock::now();
            raw->addItem(item);
            std::vector<RawEntry> entries = raw->readLedger(fileId);
            state.SetIterationTime(seconds(SteadyClock::now() - started));
            benchmark::DoNotOptimize(entries.data());
            raw->removeItem(item);
        }
    });
}

// (k) The summary as the command line works it out: the running balances read, the days and
// their shortfalls.
void engineSummary(benchmark::State& state) {
    guarded(state, [&] {
        BudgetRow budget = *BudgetTable(fixture->db()).find(fixture->budgetId());
        budget.keepAtLeast = 500.0;
        std::optional<BalanceSummary> summary;
        for (auto _ : state) {
            const SteadyClock::time_point started = SteadyClock::now();
            summary = readBudgetBalance(fixture->db(), budget).summary;
            state.SetIterationTime(seconds(SteadyClock::now() - started));
        }
        if (!summary)
            throw std::runtime_error("no summary");
    });
}

// (l) Each program as a process of its own: "fenmoor-cli summary", and a program that opens the
// store with the SQLite C API and reads the whole ledger. That one is the ledger's benchmark
// program, which loads Qt Core as fenmoor-cli does; this program would load the widgets and charts
// too, and starting it would cost more than the work timed.
void childRun(benchmark::State& state, const std::vector<std::string>& arguments) {
    guarded(state, [&] {
        const std::vector<std::string> environment =
            childEnvironmentIn(fixture->folder().toStdString());
        for (auto _ : state) {
            const ChildRun run = runChild(arguments, environment);
            if (run.exitCode != 0)
                throw std::runtime_error(arguments[0] + " exited with " +
                                         std::to_string(run.exitCode));
            state.SetIterationTime(run.seconds);
        }
    });
}

void registerBenchmarks() {
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("i/fenmoor_chart_first_paint", chartFirstPaint), 11);
    timedOncePerRepetition(benchmark::RegisterBenchmark("i/sqlite_read_ledger", sqliteReadLedger),
                           11);
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("j/fenmoor_chart_after_add_item", chartAfterAddItem), 11);
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("j/sqlite_add_item_read_ledger", sqliteAddItemReadLedger), 11);
    timedOncePerRepetition(benchmark::RegisterBenchmark("k/fenmoor_summary", engineSummary), 11);
    timedOncePerRepetition(benchmark::RegisterBenchmark("k/sqlite_read_ledger", sqliteReadLedger),
                           11);

    const std::string folder = fixture->folder().toStdString();
    const std::string budget = fixture->budgetId().toStdString();
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("l/fenmoor_cli_summary", childRun,
                                     std::vector<std::string>{executableFolder() + "fenmoor-cli",
                                                              "--data", folder, "summary",
                                                              "--budget", budget}),
        7);
    timedOncePerRepetition(benchmark::RegisterBenchmark(
                               "l/sqlite_read_ledger_process", childRun,
                               std::vector<std::string>{executableFolder() + "fenmoor-bench",
                                                        kReadLedgerWithSqlite, folder, budget}),
                           7);
}

std::vector<SummaryLine> summaryLines() {
    return {
        {"(i) chart of 100,000 entries prepared and first painted", "i/fenmoor_chart_first_paint",
         "i/sqlite_read_ledger", "", "ms", SummaryLine::Target::ValueBelow, 100.0},
        {"(j) chart updated after one item is added", "j/fenmoor_chart_after_add_item",
         "j/sqlite_add_item_read_ledger", "", "ms", SummaryLine::Target::ValueBelow, 100.0},
        {"(k) summary of 100,000 entries", "k/fenmoor_summary", "k/sqlite_read_ledger", "", "ms",
         SummaryLine::Target::RatioAtMost, 2.0},
        {"(l) fenmoor-cli summary, a process of its own", "l/fenmoor_cli_summary",
         "l/sqlite_read_ledger_process", "", "ms", SummaryLine::Target::RatioAtMost, 2.0},
    };
}

} // namespace

int main(int argc, char** argv) {
    // The child modes come first, before anything else takes memory.
    if (const std::optional<int> exitCode = runChildMode(argc, argv))
        return *exitCode;

    const std::unique_ptr<WindowBenchProgram> program =
        startWindowBenchProgram(argc, argv, "fenmoor-cb-home");
    if (!program)
        return 1;

    std::printf("Building a budget of %d ledger entries ...\n", kLedgerEntries);
    std::fflush(stdout);
    watcher = std::make_unique<PaintWatcher>();
    prompts = std::make_unique<RecordedPrompts>();
    try {
        fixture = std::make_unique<LedgerFixture>(kLedgerEntries);
        raw = std::make_unique<RawLedger>(fixture->db().handle());
        document =
            std::make_unique<BudgetDocument>(fixture->folder() + QLatin1Char('/'), systemClock);
        document->openStore(fixture->budgetId());
        document->openBudget(fixture->budgetId(), QStringLiteral("Large"));
        if (document->ledgerModel()->rowCount() != kLedgerEntries)
            throw std::runtime_error("the document does not hold the whole ledger");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot set up the chart benchmarks: %s\n", e.what());
        return 1;
    }
    std::printf("Built in %.1f s in %s\n\n", fixture->buildSeconds(),
                qPrintable(QDir::toNativeSeparators(fixture->folder())));
    std::fflush(stdout);

    registerBenchmarks();
    const bool passed = runAndSummarize(summaryLines);
    document.reset();
    raw.reset();
    fixture.reset();
    prompts.reset();
    watcher.reset();
    return passed ? 0 : 1;
}
