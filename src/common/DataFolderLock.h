#pragma once

#include "common/FileSync.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace fenmoor {

// Who works on a data folder. Fenmoor holds the lock file ".fenmoor.lock" in the folder
// exclusively for as long as it has the folder open; a writing command of the command line or
// of Tidewell holds it shared while it runs, so that several of them may write at once (the
// store's own transactions keep them apart) but none while Fenmoor has the folder open. The
// system drops the lock of a process that dies, so a crash leaves nothing to clear by hand.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString& folder);

    static QString lockPath(const QString& folder);

    // Fenmoor's hold. Every window of one process on the same folder shares one hold, which the
    // last of them to let go releases: a window never waits on its own process. Waits up to
    // `waitMs` for another process's writing commands under way to end; false when they do not,
    // or the folder cannot hold the lock file (then nothing is kept from writing).
    bool holdForProgram(int waitMs = 3000);
    // A writing command's hold: throws Error with kFolderInUse when Fenmoor has the folder open.
    // A folder without the lock file, or one that does not exist yet, is not in use.
    void holdForWriting();
    void release() { hold_.reset(); }

    // True when Fenmoor has `folder` open, asked without taking any hold on it.
    static bool heldByProgram(const QString& folder);

private:
    QString folder_;
    std::shared_ptr<FileLock> hold_;
};

// What a writing command says when Fenmoor has its data folder open, as written (thrown in the
// user's language); %1 is the folder.
inline const QString kFolderInUse = QStringLiteral(QT_TRANSLATE_NOOP(
    "DataFolderLock",
    "Fenmoor has the data folder \"%1\" open. Close Fenmoor first, then try again."));

} // namespace fenmoor
