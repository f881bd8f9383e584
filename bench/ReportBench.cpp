// Benchmarks of the budget report on a budget whose ledger fills 100 report pages: laying it out
// and writing it as PDF, and the preview window from the Preview command's start to its first
// page painted. Each stands beside a baseline that reads the same rows with nothing but the
// SQLite C API in the same run; the run ends with a table of medians and targets and exits with 1
// when a target is missed. The preview is a real window, painted on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another.

#include "BenchStart.h"
#include "Guarded.h"
#include "LedgerFixture.h"
#include "RawLedger.h"
#include "Summary.h"
#include "WindowBenchStart.h"
#include "preview/PreviewPage.h"
#include "preview/ReportPreview.h"
#include "reports/BudgetReport.h"
#include "reports/PdfWriter.h"
#include "store/DateFormat.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>

using namespace fenmoor;
using namespace fenmoor::bench;

namespace {

// Page 1 holds 36 entries and every later page 39: 3,880 entries make 100 pages.
constexpr int kLedgerEntries = 3880;
constexpr int kPages = 100;

using SteadyClock = std::chrono::steady_clock;

std::unique_ptr<LedgerFixture> fixture;
std::unique_ptr<RawLedger> raw;
std::unique_ptr<QTemporaryDir> output;

void expectPages(const report::ReportDocument& document) {
    if (static_cast<int>(document.pages.size()) != kPages)
        throw std::runtime_error("the report has " + std::to_string(document.pages.size()) +
                                 " pages");
}

// (a) Reading the ledger, laying it out and writing the PDF file.
void reportToPdf(benchmark::State& state) {
    guarded(state, [&] {
        const QString path = output->filePath(QStringLiteral("report.pdf"));
        for (auto _ : state) {
            const report::ReportDocument document =
                report::budgetReportFor(fixture->session(), DateFormat());
            report::writePdf(document, path);
            state.PauseTiming();
            expectPages(document);
            state.ResumeTiming();
        }
        state.counters["pdf_kB"] = static_cast<double>(QFileInfo(path).size()) / 1024.0;
    });
}

// The baseline of both: the same rows read in ledger order.
void sqliteReadRows(benchmark::State& state) {
    guarded(state, [&] {
        size_t rows = 0;
        for (auto _ : state) {
            const std::vector<RawEntry> entries =
                raw->readLedger(fixture->budgetId().toStdString());
            rows = entries.size();
            benchmark::DoNotOptimize(entries.data());
        }
        if (rows != static_cast<size_t>(kLedgerEntries))
            throw std::runtime_error("the ledger read back " + std::to_string(rows) + " rows");
    });
}

// Notes the paint events a widget receives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// (b) What the Preview command does up to the first page on screen: read the ledger, lay it
// out, make the preview window and show it until its page area has painted.
void previewFirstPage(benchmark::State& state) {
    guarded(state, [&] {
        for (auto _ : state) {
            const SteadyClock::time_point started = SteadyClock::now();
            ReportPreview preview(report::budgetReportFor(fixture->session(), DateFormat()));
            auto* area = preview.findChild<PreviewPage*>(QStringLiteral("QRPreview"));
            if (!area)
                throw std::runtime_error("the preview has no page area");
            PaintSpy spy(area->widget());
            preview.show();
            const SteadyClock::time_point deadline = started + std::chrono::seconds(5);
            while (!spy.painted && SteadyClock::now() < deadline)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const SteadyClock::time_point shown = SteadyClock::now();
            if (!spy.painted)
                throw std::runtime_error("the preview did not paint its page");
            state.SetIterationTime(seconds(shown - started));
            if (preview.pageCount() != kPages || preview.currentPage() != 1)
                throw std::runtime_error("the preview does not stand on page 1 of 100");
            preview.close();
        }
    });
}

void registerBenchmarks() {
    // The preview's time is taken by hand: from the command's start to the paint, not the
    // closing of the window after it.
    auto timed = [](benchmark::internal::Benchmark* b, int iterations, int repetitions,
                    bool manual = false) {
        b->Iterations(iterations)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
        if (manual)
            b->UseManualTime();
        else
            b->UseRealTime();
    };
    timed(benchmark::RegisterBenchmark("k/fenmoor_report_to_pdf", reportToPdf), 1, 7);
    timed(benchmark::RegisterBenchmark("k/sqlite_read_report_rows", sqliteReadRows), 3, 7);
    timed(benchmark::RegisterBenchmark("l/fenmoor_preview_first_page", previewFirstPage), 1, 7,
          true);
    timed(benchmark::RegisterBenchmark("l/sqlite_read_report_rows", sqliteReadRows), 3, 7);
}

std::vector<SummaryLine> summaryLines() {
    const std::string pages =
        std::to_string(kPages) + " pages, " + std::to_string(kLedgerEntries) + " entries";
    return {
        {"(k) report laid out as PDF, " + pages, "k/fenmoor_report_to_pdf",
         "k/sqlite_read_report_rows", "", "ms", SummaryLine::Target::ValueBelow, 1000.0},
        {"(l) preview showing page 1, " + pages, "l/fenmoor_preview_first_page",
         "l/sqlite_read_report_rows", "", "ms", SummaryLine::Target::ValueBelow, 300.0},
    };
}

} // namespace

int main(int argc, char** argv) {
    // The preview keeps its size in the settings: a temporary folder's, never the user's.
    const std::unique_ptr<WindowBenchProgram> program =
        startWindowBenchProgram(argc, argv, "fenmoor-rb-home");
    if (!program)
        return 1;

    std::printf("Building a budget of %d ledger entries (%d report pages) ...\n", kLedgerEntries,
                kPages);
    std::fflush(stdout);
    try {
        fixture = std::make_unique<LedgerFixture>(kLedgerEntries);
        output = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/fenmoor-rb-out-XXXXXX"));
        if (!output->isValid())
            throw std::runtime_error("cannot create a folder for the PDF files");
        expectPages(report::budgetReportFor(fixture->session(), DateFormat()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot build the benchmark budget: %s\n", e.what());
        return 1;
    }
    std::printf("Built in %.1f s in %s\n\n", fixture->buildSeconds(),
                qPrintable(QDir::toNativeSeparators(fixture->folder())));
    std::fflush(stdout);
    raw = std::make_unique<RawLedger>(fixture->db().handle());

    registerBenchmarks();
    const bool passed = runAndSummarize(summaryLines);
    raw.reset();
    output.reset();
    fixture.reset();
    return passed ? 0 : 1;
}
