#include "shell/InstanceGuard.h"

#include <QDir>
#include <QStandardPaths>

namespace fenmoor {

QString InstanceGuard::lockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("fenmoor.lock"));
}

InstanceGuard::InstanceGuard() : lock_(std::make_unique<QLockFile>(lockPath())) {
    // A lock whose owner is gone is removed by tryLock itself; a live owner never goes stale.
    lock_->setStaleLockTime(0);
    taken_ = lock_->tryLock(0);
}

} // namespace fenmoor
