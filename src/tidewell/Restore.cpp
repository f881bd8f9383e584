/*
 * Puts a backup archive chosen by the user back into the data folder. The user confirms and picks
 * the file before the folder is locked, so cancelling touches nothing. The archive code then does
 * the work and calls back for two things: whether a file may be replaced, and how far it has come.
 * holdForWriting is the shared gate that repairData passes through as well.
 */
#include "archive/BackupArchive.h"
#include "common/DataFolderLock.h"
#include "common/Settings.h"
#include "common/StagedFiles.h"
#include "tidewell/Operations.h"
#include "tidewell/Texts.h"
#include "tidewell/TidewellWindow.h"
#include "ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fenmoor::tidewell {

QString replaceQuestionText(const QString& name) {
    return QCoreApplication::translate("Tidewell", "The data folder already holds the file "
                                                   "\"%1\".\r\rReplace it with the "
                                                   "one from the backup?")
        .arg(name);
}

bool holdForWriting(TidewellWindow& window, DataFolderLock& lock) {
    try {
        lock.holdForWriting();
        // Comes after the lock is held, because completing a swap that was cut short changes the
        // folder's files.
        finishInterruptedSwap(window.dataFolder());
        return true;
    } catch (const Error& error) {
        ui::prompts::error(&window, error.message());
        return false;
    }
}

void restoreData(TidewellWindow& window) {
    if (!ui::prompts::confirm(&window, tidewellText(kRestoreQuestion)))
        return;
    const std::optional<QString> chosen = ui::prompts::openFileName(
        &window, QObject::tr("Open"), restoreStartFolder(), tidewellText(kArchiveFilters));
    if (!chosen || !QFileInfo(*chosen).isFile())
        return;
    // The window shows again where the file dialog was before the restore holds it up.
    window.repaint();
    DataFolderLock lock(window.dataFolder());
    if (!holdForWriting(window, lock))
        return;

    // Yes to All and No to All hold for the rest of this restore.
    std::optional<bool> forAll;
    const auto replace = [&window, &forAll](const QString& name) {
        // Tests whether an answer has been stored, not what it was: after No to All this holds
        // false, and each later file is refused without a question.
        if (forAll)
            return *forAll;
        switch (ui::prompts::replaceQuestion(&window, replaceQuestionText(name))) {
        case ui::ReplaceAnswer::Yes:
            return true;
        case ui::ReplaceAnswer::No:
            return false;
        case ui::ReplaceAnswer::YesToAll:
            forAll = true;
            return true;
        case ui::ReplaceAnswer::NoToAll:
            forAll = false;
            return false;
        }
        // Reached only by a value outside the four answers; the existing file is then kept.
        return false;
    };
    try {
        archive::restoreArchive(*chosen, window.dataFolder(), replace,
                                [&window](double percent) { window.showArchiveProgress(percent); });
        // Remembered only once the restore has succeeded, because an ArchiveError skips this step.
        settings::setText(
            settings::kTidewellBackupFolder,
            QDir::toNativeSeparators(QFileInfo(*chosen).absolutePath() + QLatin1Char('/')));
        ui::prompts::plain(&window,
                           QCoreApplication::translate("Tidewell", "Finished restoring to %1")
                               .arg(QDir::toNativeSeparators(window.dataFolder())));
    } catch (const archive::ArchiveError& error) {
        ui::prompts::error(&window, error.message());
    }
    // The bar is emptied after success and after a reported archive error alike.
    window.setProgress(0);
}

} // namespace fenmoor::tidewell
