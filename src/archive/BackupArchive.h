#pragma once

#include "common/Error.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The backup archive both programs write and read: a plain ZIP file of the data folder's table
// files, deflated at the fastest level, each entry under its plain file name with its file's
// modification time. Each program names its archives by its own pattern and restores any.
namespace fenmoor::archive {

// Thrown by every operation below; its message is this library's own text, fit to be shown to
// the user as it is.
class ArchiveError : public Error {
public:
    using Error::Error;
};

// Overall progress of a write or a restore, 0 to 100 with its fraction.
using Progress = std::function<void(double percent)>;

// Name patterns of the two programs.
inline constexpr auto kFenmoorPrefix = "fenmoor3backup";
inline constexpr auto kTidewellPrefix = "data";

// The file name (no folder) `prefix` + today as "MMddyyyy" + "_" + n + ".zip" for the smallest
// n >= 1 for which no such file exists in `folder`. `today` is asked afresh for every try, so a
// search that runs over midnight goes on with the new date.
QString suggestedArchiveName(const QString& folder, const QString& prefix,
                             const std::function<QDate()>& today);

// Every file matching "*.dat", "*.idx" or "*.blb" in `folder` and in the folders below it, the
// folder's own files first (then each sub-folder, breadth first, names sorted), as full paths.
QStringList dataFilesBelow(const QString& folder);

// Writes a new archive of `files` (full paths) to `archivePath`, replacing a file of that name.
// Each file is stored under its plain name, deflated at level 1, its entry time the file's
// modification time; a plain name met a second time keeps the file met first. The archive is
// written to a temporary file beside `archivePath` and renamed into place when complete: on any
// failure (no files, a file that cannot be read, a folder that cannot be written) the temporary
// file is removed, a file already at `archivePath` is left untouched, and ArchiveError is thrown.
void writeArchive(const QString& archivePath, const QStringList& files,
                  const Progress& progress = {});


// The largest table file a restore takes, and the most it unpacks in all.
inline constexpr quint64 kMaxRestoredFileBytes = quint64(2) << 30;
inline constexpr quint64 kMaxRestoredBytes = quint64(4) << 30;

// Puts the archive's files into `dataFolder` (created when missing), all or nothing, and so that
// a crash at any moment leaves the folder with all its old files or all the new ones (see
// common/StagedFiles.h). Only the store's own files, under their exact names ("budget.dat"), are
// placed; other plain names of the kinds Tidewell's backup takes ("notes.blb", "old.dat") are left
// out. Refused before anything is unpacked: any other name (a journal, a name in a folder, a
// hidden file), a name twice, an archive without the file of a table every store has, entries
// larger than kMaxRestoredFileBytes or together larger than kMaxRestoredBytes. The entries are then
// unpacked into a staging folder inside `dataFolder`, none past the size its entry declares. The
// archive may lack only the files of tables added after the version its store records; every table
// file it holds must pass SQLite's integrity check, hold its table with every field of that
// version, and hold no trigger or view, and the archive's tables must belong together (every item
// and ledger entry belongs to a budget, every entry to an item of its budget or to its beginning
// balance, every changed occurrence to an item of its budget). For each file that already exists
// in `dataFolder`, `replace(name)` decides whether it is replaced (no function: always); the store
// that results from the answers must belong together and hold the fields of its version as well.
// Only then are the files put in place. Removed with them: the definition of a replaced table
// file that the archive lacks, and, when the store's first table file is replaced, the files of
// the tables the archive's store does not have yet (the next open makes both anew). Any failure
// throws ArchiveError and leaves `dataFolder` as it was. Returns the names put into place.
QStringList restoreArchive(const QString& archivePath, const QString& dataFolder,
                           const std::function<bool(const QString& name)>& replace = {},
                           const Progress& progress = {});

} // namespace fenmoor::archive
