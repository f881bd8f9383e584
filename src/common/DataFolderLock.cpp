#include "common/DataFolderLock.h"

#include "common/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <map>

namespace fenmoor {
namespace {

// The program's holds this process has, by lock file. The system's lock belongs to one open
// file, so a second window that opened the file again would be kept out by the first.
struct ProgramHolds {
    QMutex mutex;
    std::map<QString, std::weak_ptr<FileLock>> byLockFile;
};

ProgramHolds& programHolds() {
    static ProgramHolds holds;
    return holds;
}

// One name for a folder's lock file however the folder was named: with or without a trailing
// separator, relative, or through a link.
QString lockFileKey(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return DataFolderLock::lockPath(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                                        : canonical);
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder) : folder_(folder) {}

QString DataFolderLock::lockPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".fenmoor.lock"));
}

bool DataFolderLock::holdForProgram(int waitMs) {
    const QString lockFile = lockPath(folder_);
    const QString key = lockFileKey(folder_);
    ProgramHolds& holds = programHolds();
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        FileLock::Result result;
        {
            const QMutexLocker locked(&holds.mutex);
            std::weak_ptr<FileLock>& shared = holds.byLockFile[key];
            if (std::shared_ptr<FileLock> held = shared.lock()) {
                hold_ = std::move(held);
                return true;
            }
            auto own = std::make_shared<FileLock>(lockFile);
            result = own->tryLock(FileLock::Exclusive);
            if (result == FileLock::Taken) {
                shared = own;
                hold_ = std::move(own);
                return true;
            }
        }
        if (result == FileLock::Unavailable || deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

void DataFolderLock::holdForWriting() {
    // Only Fenmoor makes the lock file: where there is none, Fenmoor has not had the folder open
    // since it was made, and a writing command leaves the folder as it found it.
    auto own = std::make_shared<FileLock>(lockPath(folder_));
    if (own->tryLock(FileLock::Shared, false) == FileLock::Busy)
        throw Error(QCoreApplication::translate("DataFolderLock", kFolderInUse.toUtf8().constData())
                        .arg(QDir::toNativeSeparators(QDir(folder_).absolutePath())));
    hold_ = std::move(own);
}

bool DataFolderLock::heldByProgram(const QString& folder) {
    FileLock probe(lockPath(folder));
    return probe.tryLock(FileLock::Shared, false) == FileLock::Busy;
}

} // namespace fenmoor
