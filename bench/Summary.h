#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fenmoor::bench {

// Prints what Google Benchmark's console reporter prints, and keeps, per benchmark, its median
// over the repetitions (or its one run when it has a single repetition) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;

    struct Result {
        double realMs = 0; // median wall time of one iteration
        std::map<std::string, double> counters;
        std::string error;
    };
    // Null when the benchmark did not run (filtered out).
    const Result* find(const std::string& name) const;
    bool anyRan() const { return !results_.empty(); }

private:
    std::map<std::string, Result> results_;
};

// One line of the summary: a measurement of Fenmoor beside its plain-SQLite baseline.
struct SummaryLine {
    enum class Target { RatioAtMost, ValueBelow };
    std::string label;
    std::string measured; // benchmark names
    std::string baseline;
    std::string counter; // empty: compare wall times (ms); otherwise this counter
    std::string unit;    // "ms" or "MB"
    Target target;
    double limit; // the ratio, or the value in `unit`
};

// Prints the table; returns false when any measurement that ran missed its target or failed.
bool printSummary(const SummaryReporter& reporter, const std::vector<SummaryLine>& lines);

// Runs the registered benchmarks (those the command line selects) with a SummaryReporter, then
// prints the table of `summary()`'s lines. True when every measurement that ran met its target,
// and when none ran (a listing, or a filter that matched nothing).
bool runAndSummarize(const std::function<std::vector<SummaryLine>()>& summary);

} // namespace fenmoor::bench
