#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <exception>

// Runs a benchmark's body; what it throws ends that benchmark with the text as its error, and the
// run goes on with the next one.
template <typename Body> void guarded(benchmark::State& state, Body body) {
    try {
        body();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// A duration of the steady clock in seconds, as manual timing takes it.
inline double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}
