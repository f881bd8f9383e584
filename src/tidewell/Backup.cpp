/*
 * Backs up the data folder into an archive in a folder the user picks, and keeps that folder in
 * the settings as the start for the next backup or restore. A failed archive does not end the run
 * early: the folder is still stored, then the error is shown and the progress goes back to 0.
 */
#include "archive/BackupArchive.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "tidewell/Operations.h"
#include "tidewell/TidewellWindow.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace fenmoor::tidewell {

QString rememberedStartFolder() {
    return dialogStartFolder(settings::text(settings::kTidewellBackupFolder));
}

QString restoreStartFolder() {
    return fenmoor::restoreStartFolder(settings::text(settings::kTidewellBackupFolder));
}

void backupData(TidewellWindow& window) {
    // Held in an optional so that it can be ended before the closing prompts, ahead of the end of
    // the function.
    std::optional<ui::WaitCursor> hourglass(std::in_place);
    if (!window.dataFilesPresent())
        return;
    const std::optional<QString> chosen = window.browseForFolder(rememberedStartFolder());
    if (!chosen) {
        window.setProgress(0);
        return;
    }

    const QString target = QDir(*chosen).absolutePath();
    const QString archivePath = QDir(target).filePath(
        archive::suggestedArchiveName(target, QString::fromLatin1(archive::kTidewellPrefix),
                                      [&window] { return window.today(); }));
    // Kept instead of shown at once, so that the steps after the archive run either way.
    std::optional<QString> failure;
    try {
        archive::writeArchive(archivePath, archive::dataFilesBelow(window.dataFolder()),
                              [&window](double percent) { window.showArchiveProgress(percent); });
    } catch (const archive::ArchiveError& error) {
        failure = error.message();
    }
    hourglass.reset();
    if (!failure)
        ui::prompts::plain(&window,
                           QCoreApplication::translate("Tidewell", "Finished backing up %1")
                               .arg(QDir::toNativeSeparators(archivePath)));

    // The folder as chosen, without a trailing delimiter.
    QString stored = QDir::toNativeSeparators(*chosen);
    // Stops at one character, so the root "/" stays whole while "/home/data/" becomes
    // "/home/data".
    while (stored.size() > 1 &&
           (stored.endsWith(QLatin1Char('/')) || stored.endsWith(QLatin1Char('\\'))))
        stored.chop(1);
    settings::setText(settings::kTidewellBackupFolder, stored);

    if (failure)
        ui::prompts::error(&window, *failure);
    window.setProgress(0);
}

} // namespace fenmoor::tidewell
