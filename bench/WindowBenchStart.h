#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

// What the benchmark programs that open windows do before and after making their application.

// Points the settings, data and runtime folders at a new temporary folder (its name starts with
// `prefix`), so the user's settings, data and single-instance lock stay untouched, and draws
// offscreen unless QT_QPA_PLATFORM says otherwise. Null, with a message on stderr, when the folder
// cannot be made. Call before the application is made; keep the folder while it runs.
std::unique_ptr<QTemporaryDir> useTemporaryHome(const char* prefix);

// The locale, name and look the measured windows are designed for.
void setUpFenmoorApplication(QApplication& app);

// A benchmark program that opens windows, ready to build its data: quiet messages, a temporary
// home (useTemporaryHome), the application set up (setUpFenmoorApplication) and the benchmark
// library started on the arguments. Null when the home cannot be made or an argument is not
// understood, which has then been said. `argc` must outlive the application.
struct WindowBenchProgram {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QApplication> app;
};
std::unique_ptr<WindowBenchProgram> startWindowBenchProgram(int& argc, char** argv,
                                                            const char* homePrefix);
