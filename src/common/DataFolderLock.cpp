#include "common/DataFolderLock.h"

#include "common/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace fenmoor {

DataFolderLock::DataFolderLock(const QString& folder) : folder_(folder), lock_(lockPath(folder)) {}

QString DataFolderLock::lockPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".fenmoor.lock"));
}

bool DataFolderLock::holdForProgram(int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const FileLock::Result result = lock_.tryLock(FileLock::Exclusive);
        if (result != FileLock::Busy)
            return result == FileLock::Taken;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

void DataFolderLock::holdForWriting() {
    // Only Fenmoor makes the lock file: where there is none, Fenmoor has not had the folder open
    // since it was made, and a writing command leaves the folder as it found it.
    if (lock_.tryLock(FileLock::Shared, false) == FileLock::Busy)
        throw Error(QCoreApplication::translate("DataFolderLock", kFolderInUse.toUtf8().constData())
                        .arg(QDir::toNativeSeparators(QDir(folder_).absolutePath())));
}

bool DataFolderLock::heldByProgram(const QString& folder) {
    FileLock probe(lockPath(folder));
    return probe.tryLock(FileLock::Shared, false) == FileLock::Busy;
}

} // namespace fenmoor
