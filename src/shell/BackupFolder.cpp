/*
 * Keeps one setting for the folder of the last backup file and derives the starting folders of
 * both the backup and the restore dialogs from it.
 */
#include "shell/BackupFolder.h"

#include "common/Folders.h"
#include "common/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace fenmoor {
namespace {

const QString kBackupFolderKey = QStringLiteral("Settings/Backup");

} // namespace

QString backupStartFolder() {
    return dialogStartFolder(settingText(*openSettings(), kBackupFolderKey, QString()));
}

QString restoreStartFolder() {
    return fenmoor::restoreStartFolder(settingText(*openSettings(), kBackupFolderKey, QString()));
}

// Takes a file's path, not a folder's: absolutePath drops the last part.
void rememberBackupFolderOf(const QString& path) {
    openSettings()->setValue(kBackupFolderKey, QDir::toNativeSeparators(withTrailingDelimiter(
                                                   QFileInfo(path).absolutePath())));
}

} // namespace fenmoor
