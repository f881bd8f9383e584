#pragma once

#include <QString>

// The few calls that reach below Qt to the operating system's file handling: forcing written data
// to the disk and advisory locks that end with the process holding them. The one platform file
// of the shared code.
namespace fenmoor {

// Forces a file's data, or a folder's list of names (the renames and removals in it), to the
// disk. False when the system refused.
bool syncFile(const QString& path);
bool syncFolder(const QString& path);

// An advisory lock on a file, held until release() or the end of the process (also a process
// that dies: the system drops its locks). Many may hold it shared at once; exclusive excludes
// every other holder.
class FileLock {
public:
    enum Mode { Shared, Exclusive };
    explicit FileLock(QString path) : path_(std::move(path)) {}
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum Result { Taken, Busy, Unavailable };
    // Takes the lock without waiting; `create` makes the file when it does not exist. Busy when
    // another process holds it in a mode that excludes this one; Unavailable when the file cannot
    // be opened (missing, or in a folder that is missing or cannot be written).
    Result tryLock(Mode mode, bool create = true);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    QString path_;
    int fd_ = -1;
};

} // namespace fenmoor
