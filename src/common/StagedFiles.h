#pragma once

#include "common/FileSync.h"

#include <QString>
#include <QStringList>
#include <memory>

// Replacing files of a data folder (a restore, Tidewell's Copy) as one step that a crash at any
// moment cannot leave half done. The new files are written into a staging folder inside the data
// folder and forced to the disk; an intent record in the data folder then commits the change, and
// the files are renamed into place. Whoever opens the folder next (Fenmoor, the command line,
// Tidewell) calls finishInterruptedSwap() first: with an intent record it finishes the renames,
// without one it throws the staging folder away. Either way the folder then holds all the old
// files or all the new ones.
namespace fenmoor {

class StagedFiles {
public:
    // Makes a staging folder inside `dataFolder`, which must exist. Throws Error.
    explicit StagedFiles(const QString& dataFolder);
    // Removes the staging folder and everything in it unless commit() has taken it over.
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Where the new file of that name is to be written.
    QString path(const QString& name) const;

    // Puts the staged files `place` (plain names) into the data folder, replacing files of those
    // names, and takes the files `remove` out of it; an SQLite journal beside a replaced or
    // removed file goes with it. The staged files must be complete and closed. Throws Error when
    // the change cannot be committed (then nothing has changed) or, once committed, cannot be
    // finished (then the next open finishes it).
    void commit(const QStringList& place, const QStringList& remove = {});

private:
    QString dataFolder_;
    QString staging_;
    std::unique_ptr<FileLock> lock_;
    bool committed_ = false;
};

// Finishes or undoes whatever replacement of files a crash interrupted in `dataFolder`; a
// replacement under way in a live process is left to it. Throws Error when the folder cannot be
// brought to a whole state.
void finishInterruptedSwap(const QString& dataFolder);

// The name of the intent record in a data folder, and the start of every staging folder's name.
inline const QString kSwapIntentName = QStringLiteral(".swap-intent");
inline const QString kStagingPrefix = QStringLiteral(".swap-");

namespace detail {
// A point where the tests may stop the process as a power cut would: when the environment
// variable FENMOOR_FAULT_STEP holds n, the n-th such point this process reaches ends it at once
// with exit code 86 (nothing is flushed, no destructor runs).
void faultPoint();
inline constexpr int kFaultExitCode = 86;
} // namespace detail

} // namespace fenmoor
