/*
 * Keeps one remembered folder in the settings and derives from it where backing up and restoring
 * start.
 */
#include "common/BackupFolder.h"

#include "common/Folders.h"
#include "common/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace fenmoor {

QString backupStartFolder() {
    return dialogStartFolder(settings::text(settings::kBackupFolder));
}

QString restoreStartFolder() {
    // This is the overload with a parameter, from common/Folders, not a call to itself.
    return fenmoor::restoreStartFolder(settings::text(settings::kBackupFolder));
}

void rememberBackupFolderOf(const QString& path) {
    settings::setText(settings::kBackupFolder, QDir::toNativeSeparators(withTrailingDelimiter(
                                                   QFileInfo(path).absolutePath())));
}

} // namespace fenmoor
