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
    const QString remembered = settingText(*openSettings(), kBackupFolderKey, QString()).trimmed();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return withTrailingDelimiter(QDir::fromNativeSeparators(remembered));
    return programFolder();
}

void rememberBackupFolderOf(const QString& path) {
    openSettings()->setValue(kBackupFolderKey, QDir::toNativeSeparators(withTrailingDelimiter(
                                                   QFileInfo(path).absolutePath())));
}

} // namespace fenmoor
