/*
 * Collects benchmark results while they are printed and turns them into a table of times,
 * baselines, ratios and verdicts. runAndSummarize drives it: Google Benchmark hands finished runs
 * to ReportRuns, which files a median or an error under the benchmark's name, and printSummary
 * then looks the names up through find. The names in the summary lines must match the registered
 * ones exactly, or the line reads "not run". The returned bool tells the caller whether a target
 * was missed.
 */
#include "Summary.h"

#include <cstdio>
#include <unistd.h>

namespace fenmoor::bench {

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string name = run.run_name.function_name;
        // One failed repetition marks the whole benchmark as failed: the error stays even when
        // other repetitions deliver times, and a later error replaces an earlier one.
        if (run.error_occurred) {
            results_[name].error = run.error_message;
            continue;
        }
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Without repetitions the library computes no median, so the one plain run is taken. With
        // seven repetitions the plain runs, the mean and the deviation are passed over.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single)
            continue;
        Result& result = results_[name];
        // Every benchmark here reports in milliseconds.
        result.realMs = run.GetAdjustedRealTime();
        for (const auto& [counter, value] : run.counters)
            result.counters[counter] = value.value;
    }
}

const SummaryReporter::Result* SummaryReporter::find(const std::string& name) const {
    const auto it = results_.find(name);
    return it == results_.end() ? nullptr : &it->second;
}

bool printSummary(const SummaryReporter& reporter, const std::vector<SummaryLine>& lines) {
    bool allPassed = true;
    std::printf("\n%-56s %12s %14s %8s  %-22s %s\n", "Measurement (median)", "Fenmoor",
                "SQLite C API", "Ratio", "Target", "Result");
    std::printf("%s\n", std::string(126, '-').c_str());
    for (const SummaryLine& line : lines) {
        const SummaryReporter::Result* measured = reporter.find(line.measured);
        const SummaryReporter::Result* baseline = reporter.find(line.baseline);
        // Empty when the benchmark did not run, failed or lacks the counter; the cell then prints
        // "-".
        auto valueOf = [&](const SummaryReporter::Result* result) -> std::optional<double> {
            if (!result || !result->error.empty())
                return std::nullopt;
            if (line.counter.empty())
                return result->realMs;
            const auto it = result->counters.find(line.counter);
            if (it == result->counters.end())
                return std::nullopt;
            return it->second;
        };
        const std::optional<double> value = valueOf(measured);
        const std::optional<double> base = valueOf(baseline);

        char target[64];
        if (line.target == SummaryLine::Target::RatioAtMost)
            std::snprintf(target, sizeof target, "ratio <= %.2fx", line.limit);
        else
            std::snprintf(target, sizeof target, "Fenmoor < %g %s", line.limit, line.unit.c_str());

        auto cell = [&](std::optional<double> v) {
            char text[32];
            if (v)
                std::snprintf(text, sizeof text, "%.2f %s", *v, line.unit.c_str());
            else
                std::snprintf(text, sizeof text, "-");
            return std::string(text);
        };
        char ratio[32] = "-";
        // 50 ms against 20 ms prints "2.50x". A zero baseline keeps the dash instead of dividing
        // by zero.
        if (value && base && *base > 0)
            std::snprintf(ratio, sizeof ratio, "%.2fx", *value / *base);

        std::string result;
        const bool failed =
            (measured && !measured->error.empty()) || (baseline && !baseline->error.empty());
        // A baseline's error fails the line even under ValueBelow, whose verdict does not use the
        // baseline's time.
        if (failed) {
            result = "FAIL (error)";
            allPassed = false;
        } else if (!measured || (line.target == SummaryLine::Target::RatioAtMost && !baseline)) {
            // Leaves allPassed alone, so filtering benchmarks out does not fail the program.
            result = "not run";
        } else {
            // The ratio limit is inclusive, while the value limit is strict: 1000 ms against a
            // limit of 1000 fails. A missing counter leaves the value empty and fails as well.
            const bool pass = line.target == SummaryLine::Target::RatioAtMost
                                  ? (value && base && *value <= line.limit * *base)
                                  : (value && *value < line.limit);
            result = pass ? "PASS" : "FAIL";
            allPassed = allPassed && pass;
        }
        std::printf("%-56s %12s %14s %8s  %-22s %s\n", line.label.c_str(), cell(value).c_str(),
                    cell(base).c_str(), ratio, target, result.c_str());
    }
    for (const SummaryLine& line : lines) {
        for (const std::string& name : {line.measured, line.baseline}) {
            const SummaryReporter::Result* result = reporter.find(name);
            if (result && !result->error.empty())
                std::printf("error in %s: %s\n", name.c_str(), result->error.c_str());
        }
    }
    return allPassed;
}

bool runAndSummarize(const std::function<std::vector<SummaryLine>()>& summary) {
    SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // summary() is called only when something ran.
    return !reporter.anyRan() || printSummary(reporter, summary());
}

} // namespace fenmoor::bench
