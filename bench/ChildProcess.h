#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fenmoor::bench {

struct ChildRun {
    int exitCode = -1;   // -1 when the program did not exit normally
    long peakRssKiB = 0; // the program's own ru_maxrss
    double seconds = 0;  // wall time from start to exit
};

// Runs a program with its standard output thrown away, waits for it and returns its peak
// resident size. A program still running after two minutes is ended (exit code -1). `environment` entries ("NAME=value") override this process's environment.
//
// Linux charges a process that execs with the peak of the memory it had before the exec, and a
// child started by fork or posix_spawn from this (large) process starts out as this process. So
// the program is started by a small helper, this executable run again in the mode of
// runPeakRssHelper, which forks and execs it and reports what wait4 says.
ChildRun runChild(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment);

// The environment of a child whose home, settings and user folders are `folder`/home and below it,
// never the user's (made when missing); for runChild.
std::vector<std::string> childEnvironmentIn(const std::string& folder);

// The helper's own mode: argv holds the program and its arguments. Writes "exit rss seconds" to
// stdout; returns the process exit code.
inline constexpr const char* kPeakRssHelperOption = "--run-for-peak-rss";
int runPeakRssHelper(char** argv);

// The plain-SQLite twins of fenmoor-cli commands, as modes of a benchmark program:
// "--print-ledger-with-sqlite FOLDER BUDGET" prints a budget's ledger (printLedgerWithSqlite),
// "--read-ledger-with-sqlite FOLDER BUDGET" only reads it (readLedgerWithSqlite).
inline constexpr const char* kPrintLedgerWithSqlite = "--print-ledger-with-sqlite";
inline constexpr const char* kReadLedgerWithSqlite = "--read-ledger-with-sqlite";

// Runs the mode that argv names, if any of the above: its exit code; null for none. A benchmark
// program calls it first, before anything else takes memory.
std::optional<int> runChildMode(int argc, char** argv);

// The running executable's path, and its folder with a trailing slash.
std::string executablePath();
std::string executableFolder();

} // namespace fenmoor::bench
