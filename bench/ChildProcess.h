#pragma once

#include <string>
#include <vector>

namespace fenmoor::bench {

struct ChildRun {
    int exitCode = -1;   // -1 when the program did not exit normally
    long peakRssKiB = 0; // the program's own ru_maxrss
    double seconds = 0;  // wall time from start to exit
};

// Runs a program with its standard output thrown away, waits for it and returns its peak
// resident size. `environment` entries ("NAME=value") override this process's environment.
//
// Linux charges a process that execs with the peak of the memory it had before the exec, and a
// child started by fork or posix_spawn from this (large) process starts out as this process. So
// the program is started by a small helper, this executable run again in the mode of
// runPeakRssHelper, which forks and execs it and reports what wait4 says.
ChildRun runChild(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment);

// The helper's own mode: argv holds the program and its arguments. Writes "exit rss seconds" to
// stdout; returns the process exit code.
inline constexpr const char* kPeakRssHelperOption = "--run-for-peak-rss";
int runPeakRssHelper(char** argv);

// The running executable's path, and its folder with a trailing slash.
std::string executablePath();
std::string executableFolder();

} // namespace fenmoor::bench
