/*
 * Sets up the application, opens its main window and runs the event loop. The guard and the clock
 * are declared before the window, so they are destroyed after it. Without a window the process
 * ends with code 0.
 */
#include "common/Folders.h"
#include "engine/Clock.h"
#include "l10n/Translations.h"
#include "shell/ExitAtBudgetList.h"
#include "shell/InstanceGuard.h"
#include "shell/MainWindow.h"
#include "shell/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QApplication app(argc, argv);
    fenmoor::exitAtBudgetListWhenAsked(app);
    fenmoor::installTranslations(app);
    const QString dataFolder = fenmoor::dataFolder(argument, fenmoor::programFolder());
    const fenmoor::InstanceGuard guard;
    const fenmoor::SystemClock clock;
    const std::unique_ptr<fenmoor::MainWindow> window =
        fenmoor::startFenmoor(app, guard, dataFolder, clock);
    if (!window)
        return 0;
    return app.exec();
}
