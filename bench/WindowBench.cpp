// Benchmarks of the main window on a data folder whose first budget holds 100,000 ledger entries:
// start-up until the budget list is on screen, opening that budget into the three grids until the
// ledger grid has painted, and scrolling the ledger grid, which must never go back to the store;
// then the whole program, from its start to the budget list painted on the X display. Each stands
// beside a baseline done with nothing but the SQLite C API in the same run (the whole program
// beside a bare program of Qt's widgets); the run ends with a table of medians, ratios, targets
// and PASS/FAIL, and exits with 1 when a target is missed. The windows are real ones, painted on
// Qt's offscreen platform unless QT_QPA_PLATFORM names another; the whole program's on the display
// DISPLAY names (scripts/bench gives it one of its own).

#include "BenchStart.h"
#include "ChildProcess.h"
#include "Guarded.h"
#include "LedgerFixture.h"
#include "RawLedger.h"
#include "Summary.h"
#include "WindowBenchStart.h"
#include "WindowFixture.h"
#include "shell/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>
#include <vector>

using namespace fenmoor;
using namespace fenmoor::bench;

namespace {

constexpr int kLedgerEntries = 100000;
// Screens of the scroll: this many PageDowns from the top, then the scroll bar dragged to a
// quarter, a half and three quarters, then the grid scrolled to its bottom.
constexpr int kPageDowns = 100;
constexpr double kScrollFractions[] = {0.25, 0.5, 0.75};
constexpr int kScrollScreens = kPageDowns + 3 + 1;

constexpr const char* kReadLedgerPage =
    "SELECT BudgetID, FileID, ID, BudgetDate, BudgetName, BudgetAmount, BudgetTotal FROM Budget "
    "WHERE FileID = ?1 ORDER BY BudgetDate, BudgetAmount DESC, BudgetID LIMIT ?2 OFFSET ?3";

std::unique_ptr<WindowData> data;
// The whole program's own copy of the data folder (in "data", its home in "home"), which no window
// of this process holds.
std::unique_ptr<QTemporaryDir> processFolder;
std::unique_ptr<RawStore> rawStore;
std::unique_ptr<RawLedger> rawLedger;
std::unique_ptr<PaintWatcher> watcher;
std::unique_ptr<RecordedPrompts> prompts;
SystemClock systemClock;

// The window the scroll benchmarks scroll, standing on the large budget with its ledger shown,
// and the number of ledger rows one screen of it shows.
std::unique_ptr<MainWindow> scrollWindow;
int rowsPerScreen = 0;

template <typename T> T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        throw std::runtime_error(std::string("the window has no ") + name);
    return found;
}

// The statements run and the rows they read, per iteration.
void setPerIteration(benchmark::State& state, long statements, long rows) {
    const double iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["statements"] = static_cast<double>(statements) / iterations;
    state.counters["rows_read"] = static_cast<double>(rows) / iterations;
}

// Deletes a window and whatever it left for deferred deletion, outside any timing.
void discard(std::unique_ptr<MainWindow>& window) {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What happened between choosing the large budget in the list and the ledger grid's first
// screen done.
struct Opening {
    SteadyClock::time_point chosen;
    SteadyClock::time_point painted;
    long statements = 0;
    long rows = 0;
};

// A new window on the data folder, taken through the budget list to the large budget: chosen
// in the list with its Close button, as a user does. Returns with the ledger tab shown and
// painted.
std::unique_ptr<MainWindow> openLargeBudget(Opening& opening) {
    StatementCounter counter;
    auto window = std::make_unique<MainWindow>(data->folder(), systemClock);
    bool clicked = false;
    long statementsBefore = 0;
    long rowsBefore = 0;
    watcher->onBudgetList([&](QDialog* list) {
        auto* grid = list->findChild<QTableView*>(QStringLiteral("FileGrid"));
        auto* close = list->findChild<QAbstractButton*>(QStringLiteral("btnClose"));
        for (int row = 0; grid && row < grid->model()->rowCount(); ++row) {
            const QModelIndex index = grid->model()->index(row, 0);
            if (index.data().toString() == data->largeDescription())
                grid->setCurrentIndex(index);
        }
        if (!close || !grid || !grid->currentIndex().isValid()) {
            list->close(); // reported below
            return;
        }
        clicked = true;
        statementsBefore = counter.statements();
        rowsBefore = counter.rows();
        opening.chosen = SteadyClock::now();
        close->click();
    });
    window->showAndChooseBudget();
    if (!watcher->listSeen() || !clicked)
        throw std::runtime_error("the budget list did not show, or had no large budget to choose");

    auto* ledger = child<QTableView>(window.get(), "BudgetGrid");
    watcher->watch(ledger->viewport());
    child<QTabWidget>(window.get(), "PageControl1")->setCurrentIndex(2);
    if (!watcher->waitForPaint(0))
        throw std::runtime_error("the ledger grid did not paint");
    opening.painted = SteadyClock::now();
    opening.statements = counter.statements() - statementsBefore;
    opening.rows = counter.rows() - rowsBefore;

    prompts->expectNone();
    if (ledger->model()->rowCount() != kLedgerEntries)
        throw std::runtime_error("the ledger grid lists " +
                                 std::to_string(ledger->model()->rowCount()) + " rows");
    if (window->windowTitle() != QStringLiteral("Fenmoor - ") + data->largeDescription())
        throw std::runtime_error("the window is not titled after the large budget");
    if (!child<QLabel>(window.get(), "lblBudgetTotal")->text().startsWith(u"Ending Balance: "))
        throw std::runtime_error("the ledger shows no ending balance");
    return window;
}

// (e) From making the window to the budget list on screen; the list is then closed without a
// choice. The window stands on the first budget, the large one, while it starts.
void startToBudgetList(benchmark::State& state) {
    guarded(state, [&] {
        long statements = 0;
        long rows = 0;
        for (auto _ : state) {
            StatementCounter counter;
            int listed = -1;
            watcher->onBudgetList([&](QDialog* list) {
                statements += counter.statements();
                rows += counter.rows();
                if (auto* grid = list->findChild<QTableView*>(QStringLiteral("FileGrid")))
                    listed = grid->model()->rowCount();
                list->close();
            });
            const SteadyClock::time_point started = SteadyClock::now();
            auto window = std::make_unique<MainWindow>(data->folder(), systemClock);
            window->showAndChooseBudget();
            if (!watcher->listSeen())
                throw std::runtime_error("the budget list did not show");
            state.SetIterationTime(seconds(watcher->listShownAt() - started));
            discard(window);
            prompts->expectNone();
            if (listed != data->budgetCount())
                throw std::runtime_error("the budget list showed " + std::to_string(listed) +
                                         " budgets");
        }
        setPerIteration(state, statements, rows);
    });
}

void sqliteOpenStoreReadBudgets(benchmark::State& state) {
    guarded(state, [&] {
        int rows = 0;
        for (auto _ : state) {
            const SteadyClock::time_point started = SteadyClock::now();
            RawStore store(data->folder());
            rows = store.readBudgets();
            state.SetIterationTime(seconds(SteadyClock::now() - started));
        }
        if (rows != data->budgetCount())
            throw std::runtime_error("the File table read back " + std::to_string(rows) + " rows");
    });
}

// (f) From the click that chooses the large budget in the list at start-up to the ledger grid's
// first screen: the ledger rebuilt, the three grids read, the window painted.
void openLargeBudgetIntoGrids(benchmark::State& state) {
    guarded(state, [&] {
        long statements = 0;
        long rows = 0;
        for (auto _ : state) {
            Opening opening;
            std::unique_ptr<MainWindow> window = openLargeBudget(opening);
            state.SetIterationTime(seconds(opening.painted - opening.chosen));
            statements += opening.statements;
            rows += opening.rows;
            discard(window);
        }
        setPerIteration(state, statements, rows);
    });
}

void sqliteReadLedger(benchmark::State& state) {
    timeRawLedgerRead(state, *rawLedger, data->largeId().toStdString(), kLedgerEntries);
}

// (g), (h) The ledger grid from its top to its bottom, each screen painted before the next.
// Statements are counted on every connection of the process, and the grid's model must not be
// reset or re-laid out on the way.
void scrollLedgerGrid(benchmark::State& state) {
    guarded(state, [&] {
        auto* ledger = child<QTableView>(scrollWindow.get(), "BudgetGrid");
        QAbstractItemModel* model = ledger->model();
        QScrollBar* bar = ledger->verticalScrollBar();
        watcher->watch(ledger->viewport());
        int resets = 0;
        const auto countReset = [&resets] { ++resets; };
        const QMetaObject::Connection connections[] = {
            QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, countReset),
            QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, countReset),
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, countReset),
        };
        long statements = 0;
        long rows = 0;
        std::string firstStatement;

        const auto paintScreen = [&](auto move) {
            const int before = watcher->paints();
            move();
            if (!watcher->waitForPaint(before))
                throw std::runtime_error("the ledger grid did not paint a scrolled screen");
        };
        for (auto _ : state) {
            ledger->setCurrentIndex(model->index(0, 0));
            ledger->scrollToTop();
            QCoreApplication::processEvents();

            StatementCounter counter;
            const SteadyClock::time_point started = SteadyClock::now();
            for (int page = 0; page < kPageDowns; ++page) {
                paintScreen([&] {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
                    QApplication::sendEvent(ledger, &press);
                });
            }
            for (const double fraction : kScrollFractions)
                paintScreen([&] { bar->setValue(static_cast<int>(bar->maximum() * fraction)); });
            paintScreen([&] { ledger->scrollToBottom(); });
            state.SetIterationTime(seconds(SteadyClock::now() - started) / kScrollScreens);

            statements += counter.statements();
            rows += counter.rows();
            if (firstStatement.empty())
                firstStatement = counter.first();
            if (ledger->currentIndex().row() < kPageDowns * (rowsPerScreen - 1))
                throw std::runtime_error("PageDown did not page through the ledger grid");
            if (ledger->rowAt(ledger->viewport()->height() - 1) != kLedgerEntries - 1 &&
                ledger->rowAt(ledger->viewport()->height() - 2) != kLedgerEntries - 1)
                throw std::runtime_error("the grid's last screen does not end at the last entry");
        }
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        setPerIteration(state, statements, rows);
        if (resets != 0)
            throw std::runtime_error("scrolling reset the ledger grid's model " +
                                     std::to_string(resets) + " times");
        if (statements != 0)
            std::fprintf(stderr, "scrolling ran %ld SQL statements, the first: %s\n", statements,
                         firstStatement.c_str());
        prompts->expectNone();
    });
}

// The baseline of the scroll: the same screens read from the store, one page query each, as a
// grid that read the table as it scrolled would.
void sqliteReadLedgerPages(benchmark::State& state) {
    guarded(state, [&] {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(rawStore->handle(), kReadLedgerPage, -1, &q, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(rawStore->handle()));
        const std::string fileId = data->largeId().toStdString();
        sqlite3_bind_text(q, 1, fileId.data(), static_cast<int>(fileId.size()), SQLITE_STATIC);
        sqlite3_bind_int(q, 2, rowsPerScreen);
        std::vector<int> offsets;
        for (int page = 1; page <= kPageDowns; ++page)
            offsets.push_back(page * (rowsPerScreen - 1));
        for (const double fraction : kScrollFractions)
            offsets.push_back(static_cast<int>((kLedgerEntries - rowsPerScreen) * fraction));
        offsets.push_back(kLedgerEntries - rowsPerScreen);

        long statements = 0;
        long rows = 0;
        size_t lastPage = 0;
        for (auto _ : state) {
            StatementCounter counter;
            const SteadyClock::time_point started = SteadyClock::now();
            for (const int offset : offsets) {
                std::vector<RawEntry> page;
                sqlite3_bind_int(q, 3, offset);
                while (sqlite3_step(q) == SQLITE_ROW) {
                    RawEntry entry;
                    entry.id = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
                    entry.date = sqlite3_column_int(q, 3);
                    entry.name = reinterpret_cast<const char*>(sqlite3_column_text(q, 4));
                    entry.amount = sqlite3_column_double(q, 5);
                    if (sqlite3_column_type(q, 6) != SQLITE_NULL)
                        entry.total = sqlite3_column_double(q, 6);
                    page.push_back(std::move(entry));
                }
                sqlite3_reset(q);
                lastPage = page.size();
                benchmark::DoNotOptimize(page.data());
            }
            state.SetIterationTime(seconds(SteadyClock::now() - started) / kScrollScreens);
            statements += counter.statements();
            rows += counter.rows();
        }
        sqlite3_finalize(q);
        setPerIteration(state, statements, rows);
        if (lastPage != size_t(rowsPerScreen))
            throw std::runtime_error("the last page read back " + std::to_string(lastPage) +
                                     " rows");
    });
}

// (i) The whole program, from its start to the budget list painted, as a user starts it: `program`
// on the data folder's copy, on the X display, told by FENMOOR_EXIT_AT_BUDGET_LIST (or by its
// nature, the bare program) to end at that moment. Each repetition is one run; the program's peak
// memory is the counter peak_MB.
void processStartToBudgetList(benchmark::State& state, const std::string& program) {
    guarded(state, [&] {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            throw std::runtime_error("needs an X display (scripts/bench runs it under xvfb-run)");
        const std::string folder = processFolder->path().toStdString();
        std::vector<std::string> environment = childEnvironmentIn(folder);
        environment.insert(environment.end(),
                           {"QT_QPA_PLATFORM=xcb", "FENMOOR_EXIT_AT_BUDGET_LIST=1",
                            "LANG=en_US.UTF-8", "LC_ALL=", "LANGUAGE="});
        for (auto _ : state) {
            const ChildRun run = runChild({program, folder + "/data"}, environment);
            if (run.exitCode != 0)
                throw std::runtime_error(program + " exited with " + std::to_string(run.exitCode));
            state.SetIterationTime(run.seconds);
            state.counters["peak_MB"] = static_cast<double>(run.peakRssKiB) / 1024.0;
        }
    });
}

// The copy of the data folder the whole program starts on.
void copyDataForTheProcess() {
    processFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                    QStringLiteral("/fenmoor-wb-process-XXXXXX"));
    const QDir from(data->folder());
    const QDir to(processFolder->filePath(QStringLiteral("data")));
    if (!processFolder->isValid() || !QDir().mkpath(to.path()))
        throw std::runtime_error("cannot create a folder for the whole program's data");
    for (const QString& name : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
            throw std::runtime_error("cannot copy " + name.toStdString());
    }
}

void registerBenchmarks() {
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("e/fenmoor_start_to_budget_list", startToBudgetList), 11);
    timedOncePerRepetition(benchmark::RegisterBenchmark("e/sqlite_open_store_read_budgets",
                                                        sqliteOpenStoreReadBudgets),
                           11);
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("f/fenmoor_open_large_budget", openLargeBudgetIntoGrids), 11);
    timedOncePerRepetition(benchmark::RegisterBenchmark("f/sqlite_read_ledger", sqliteReadLedger),
                           11);
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("g/fenmoor_scroll_ledger_screen", scrollLedgerGrid), 7);
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("g/sqlite_read_ledger_page", sqliteReadLedgerPages), 7);
    timedOncePerRepetition(benchmark::RegisterBenchmark("i/fenmoor_process_start_to_budget_list",
                                                        processStartToBudgetList,
                                                        executableFolder() + "fenmoor"),
                           11);
    timedOncePerRepetition(
        benchmark::RegisterBenchmark("i/qt_bare_window_process_start", processStartToBudgetList,
                                     executableFolder() + "fenmoor-bench-bare-window"),
        11);
}

std::vector<SummaryLine> summaryLines() {
    const std::string budgets = std::to_string(data->budgetCount());
    const std::string screens = std::to_string(kScrollScreens);
    return {
        {"(e) start-up to the budget list shown, " + budgets + " budgets",
         "e/fenmoor_start_to_budget_list", "e/sqlite_open_store_read_budgets", "", "ms",
         SummaryLine::Target::ValueBelow, 300.0},
        {"(f) open 100,000 entries into the grids, ledger painted", "f/fenmoor_open_large_budget",
         "f/sqlite_read_ledger", "", "ms", SummaryLine::Target::ValueBelow, 300.0},
        // One frame at 60 Hz.
        {"(g) scroll the ledger grid, per screen (" + screens + " screens)",
         "g/fenmoor_scroll_ledger_screen", "g/sqlite_read_ledger_page", "", "ms",
         SummaryLine::Target::ValueBelow, 16.7},
        {"(h) SQL statements while scrolling " + screens + " screens",
         "g/fenmoor_scroll_ledger_screen", "g/sqlite_read_ledger_page", "statements", "stmts",
         SummaryLine::Target::ValueBelow, 1.0},
        {"(i) process start to the budget list painted", "i/fenmoor_process_start_to_budget_list",
         "i/qt_bare_window_process_start", "", "ms", SummaryLine::Target::ValueBelow, 250.0},
    };
}

// The window the scroll benchmarks use, and the rows of one screen of its ledger grid.
void openScrollWindow() {
    Opening opening;
    scrollWindow = openLargeBudget(opening);
    auto* ledger = child<QTableView>(scrollWindow.get(), "BudgetGrid");
    rowsPerScreen = ledger->viewport()->height() / ledger->rowHeight(0);
    if (rowsPerScreen < 2)
        throw std::runtime_error("the ledger grid shows fewer than two rows");
}

} // namespace

int main(int argc, char** argv) {
    // The helper that starts each whole program comes first, before anything else takes memory.
    if (const std::optional<int> exitCode = runChildMode(argc, argv))
        return *exitCode;
    traceEveryConnection();
    // The user's settings, data and single-instance lock stay untouched: every folder the
    // window reads or writes besides its data folder is a temporary one.
    const std::unique_ptr<WindowBenchProgram> program =
        startWindowBenchProgram(argc, argv, "fenmoor-wb-home");
    if (!program)
        return 1;

    std::printf("Building a data folder whose first budget holds %d ledger entries ...\n",
                kLedgerEntries);
    std::fflush(stdout);
    watcher = std::make_unique<PaintWatcher>();
    prompts = std::make_unique<RecordedPrompts>();
    try {
        data = std::make_unique<WindowData>(kLedgerEntries);
        rawStore = std::make_unique<RawStore>(data->folder());
        rawLedger = std::make_unique<RawLedger>(rawStore->handle());
        copyDataForTheProcess();
        openScrollWindow();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot set up the window benchmarks: %s\n", e.what());
        return 1;
    }
    std::printf("Built in %.1f s in %s (%d budgets; %d ledger rows per screen)\n\n",
                data->buildSeconds(), qPrintable(QDir::toNativeSeparators(data->folder())),
                data->budgetCount(), rowsPerScreen);
    std::fflush(stdout);

    registerBenchmarks();
    const bool passed = runAndSummarize(summaryLines);
    discard(scrollWindow);
    rawLedger.reset();
    rawStore.reset();
    processFolder.reset();
    data.reset();
    prompts.reset();
    watcher.reset();
    return passed ? 0 : 1;
}
