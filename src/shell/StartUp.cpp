#include "shell/StartUp.h"

#include "common/Error.h"
#include "shell/InstanceGuard.h"
#include "shell/MainWindow.h"
#include "store/Store.h"
#include "ui/Prompts.h"
#include "ui/Style.h"

#include <QApplication>
#include <QDir>

namespace fenmoor {

QString newStoreQuestion(const QString& dataFolder) {
    return QStringLiteral("The data folder \"%1\" holds no budgets yet. Create a new, empty one?")
        .arg(QDir::toNativeSeparators(dataFolder));
}

std::unique_ptr<MainWindow> startFenmoor(QApplication& app, const InstanceGuard& guard,
                                         const QString& dataFolder, const Clock& clock) {
    // The name captions the message boxes. It is not set as the display name, which Qt would
    // append to every window's own title ("Fenmoor - Household — Fenmoor").
    app.setApplicationName(QStringLiteral("Fenmoor"));
    if (!guard.taken()) {
        ui::prompts::information(nullptr, QStringLiteral("Fenmoor is already running."));
        return nullptr;
    }
    if (!ui::applyStyle(app, ui::Look::Fenmoor))
        ui::prompts::error(nullptr, QStringLiteral("The Fusion style could not be applied; Fenmoor "
                                                   "goes on with the default look."));

    // A data folder with none of the table files is a new installation. One that holds some of
    // them is never created over: opening it names the missing file.
    if (!Store::holdsAnyTableFile(dataFolder)) {
        if (!ui::prompts::confirm(nullptr, newStoreQuestion(dataFolder)))
            return nullptr;
        try {
            Store::create(dataFolder);
        } catch (const Error& error) {
            ui::prompts::error(nullptr, error.message());
            return nullptr;
        }
    }

    auto window = std::make_unique<MainWindow>(dataFolder, clock);
    window->showAndChooseBudget();
    return window;
}

} // namespace fenmoor
