#include "common/Error.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "common/StagedFiles.h"
#include "l10n/Translations.h"
#include "tidewell/DataFolder.h"
#include "tidewell/TidewellWindow.h"
#include "ui/Prompts.h"
#include "ui/Style.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace fenmoor;
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QApplication app(argc, argv);
    installTranslations(app);
    const QString program = programFolder();
    const QString data = tidewell::tidewellDataFolder(argument, *openSettings(), program);
    // Captions the message boxes; as a display name Qt would append it to the window's title.
    app.setApplicationName(QStringLiteral("Tidewell"));
    if (!ui::applyStyle(app, ui::Look::Tidewell))
        ui::prompts::error(nullptr, QCoreApplication::translate(
                                        "Tidewell", "The Fusion style could not be applied; "
                                                    "Tidewell goes on with the default look."));
    // A restore or copy that a crash interrupted is finished (or undone) before anything looks
    // at the folder.
    try {
        finishInterruptedSwap(data);
    } catch (const Error& error) {
        ui::prompts::error(nullptr, error.message());
    }
    tidewell::TidewellWindow window(program, data);
    window.show();
    return app.exec();
}
