#pragma once

// What every benchmark program does first.

namespace benchmark::internal {
class Benchmark;
}

// Starts the benchmark library on the program's arguments. Repetitions run in random interleaved
// order, so that a slow spell of the machine does not fall on one side of a comparison only; a
// later --benchmark_enable_random_interleaving=false on the command line turns it off. False when
// an argument is not understood (the library has said which).
bool initializeBenchmarks(int argc, char** argv);

// Leaves out the message Qt's offscreen platform gives for every dialog, that it cannot pass size
// hints on; nothing measured depends on them.
void installQuietMessages();

// Registers a benchmark as timed once per repetition by its body (State::SetIterationTime), in
// milliseconds, reporting only the repetitions' aggregates.
void timedOncePerRepetition(benchmark::internal::Benchmark* benchmark, int repetitions);
