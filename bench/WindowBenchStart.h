#pragma once

#include <QTemporaryDir>
#include <memory>

class QApplication;

// What the benchmark programs that open windows do before and after making their application.

// Points the settings, data and runtime folders at a new temporary folder (its name starts with
// `prefix`), so the user's settings, data and single-instance lock stay untouched, and draws
// offscreen unless QT_QPA_PLATFORM says otherwise. Null, with a message on stderr, when the folder
// cannot be made. Call before the application is made; keep the folder while it runs.
std::unique_ptr<QTemporaryDir> useTemporaryHome(const char* prefix);

// The locale, name and look the measured windows are designed for.
void setUpFenmoorApplication(QApplication& app);
