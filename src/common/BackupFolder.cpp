#include "common/BackupFolder.h"

#include "common/Folders.h"
#include "common/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace fenmoor {

QString backupStartFolder() {
    const QString remembered = settings::text(settings::kBackupFolder).trimmed();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return withTrailingDelimiter(QDir::fromNativeSeparators(remembered));
    return programFolder();
}

void rememberBackupFolderOf(const QString& path) {
    settings::setText(settings::kBackupFolder, QDir::toNativeSeparators(withTrailingDelimiter(
                                                   QFileInfo(path).absolutePath())));
}

} // namespace fenmoor
