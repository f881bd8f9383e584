#pragma once

#include "engine/Clock.h"

#include <QString>
#include <memory>

class QApplication;

namespace fenmoor {

class InstanceGuard;
class MainWindow;

// Program start once the application object exists: refuses a second copy, gives the program its
// look and title, offers to create an empty store where the data folder has none, then makes the
// main window, shows it and lets the user choose a budget. Null when the program ends at once.
std::unique_ptr<MainWindow> startFenmoor(QApplication& app, const InstanceGuard& guard,
                                         const QString& dataFolder, const Clock& clock);

// The question asked before an empty store is made in a data folder that holds none.
QString newStoreQuestion(const QString& dataFolder);

} // namespace fenmoor
