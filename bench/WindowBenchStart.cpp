/*
 * Prepares a process to open windows without touching the user's own folders: the environment
 * first, then the application with its locale and look, and last the benchmark library's
 * arguments. A failure on the way returns null, and whatever was made by then is released with it.
 */
#include "WindowBenchStart.h"

#include "BenchStart.h"
#include "ui/Style.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

std::unique_ptr<QTemporaryDir> useTemporaryHome(const char* prefix) {
    auto home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1Char('/') +
                                                QLatin1String(prefix) + QStringLiteral("-XXXXXX"));
    if (!home->isValid()) {
        std::fprintf(stderr, "cannot create a temporary home folder\n");
        return nullptr;
    }
    // Qt picks its platform while QApplication is constructed, so this has to be set before then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home->filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home->filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home->path().toUtf8());
    return home;
}

void setUpFenmoorApplication(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app.setApplicationName(QStringLiteral("Fenmoor"));
    fenmoor::ui::applyStyle(app, fenmoor::ui::Look::Fenmoor);
}

std::unique_ptr<WindowBenchProgram> startWindowBenchProgram(int& argc, char** argv,
                                                            const char* homePrefix) {
    installQuietMessages();
    // The home is declared before the application, so on destruction the application goes first
    // and its folder after it.
    auto program = std::make_unique<WindowBenchProgram>();
    program->home = useTemporaryHome(homePrefix);
    if (!program->home)
        return nullptr;
    program->app = std::make_unique<QApplication>(argc, argv);
    setUpFenmoorApplication(*program->app);
    // QApplication has by now taken its own options out of argv, so the benchmark library sees
    // what is left.
    if (!initializeBenchmarks(argc, argv))
        return nullptr;
    return program;
}
