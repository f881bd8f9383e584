/*
 * Sets up what the benchmark programs share: the library started with a built-in flag, a filter on
 * Qt's messages, and manual timing of single iterations.
 */
#include "BenchStart.h"

#include <QString>
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

bool initializeBenchmarks(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Goes right behind the program name, so that a flag typed by the user is parsed later and
    // wins. With argc 3 the count passed on is 4, which leaves out the closing null.
    arguments.insert(arguments.begin() + 1, interleave);
    arguments.push_back(nullptr);
    int argumentCount = argc + 1;
    benchmark::Initialize(&argumentCount, arguments.data());
    return !benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data());
}

void installQuietMessages() {
    qInstallMessageHandler(quietMessages);
}

void timedOncePerRepetition(benchmark::internal::Benchmark* benchmark, int repetitions) {
    benchmark->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
