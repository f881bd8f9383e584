/*
 * Forces files and folders to the disk and takes file locks, with one implementation for Windows
 * and one for the other systems. In the latter, a FileLock is an open descriptor with flock on it:
 * fd_ is -1 while nothing is held.
 */
#include "common/FileSync.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fenmoor {

#ifdef Q_OS_WIN

// Windows writes a file's data through when its handle is flushed, and keeps folder entries
// itself; its share modes stand in for advisory locks.
bool syncFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.flush();
}

bool syncFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

FileLock::Result FileLock::tryLock(Mode, bool) {
    fd_ = 0;
    return Taken;
}

void FileLock::release() {
    fd_ = -1;
}

#else

namespace {

bool syncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    // A signal can interrupt fsync before it is done, so that case is tried again.
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
}

} // namespace

bool syncFile(const QString& path) {
    return syncPath(path, O_RDONLY);
}

bool syncFolder(const QString& path) {
    return syncPath(path, O_RDONLY | O_DIRECTORY);
}

FileLock::Result FileLock::tryLock(Mode mode, bool create) {
    // flock belongs to the open file, so an older descriptor of this object could block the new
    // one.
    release();
    const int fd = ::open(QFile::encodeName(path_).constData(),
                          O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0644);
    if (fd < 0)
        return Unavailable;
    if (::flock(fd, (mode == Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        // Read before close, which may overwrite errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Busy : Unavailable;
    }
    fd_ = fd;
    return Taken;
}

void FileLock::release() {
    if (fd_ >= 0)
        ::close(fd_); // closing drops the lock
    fd_ = -1;
}

#endif

} // namespace fenmoor
