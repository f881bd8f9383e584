#pragma once

#include <QString>
#include <QStringList>

namespace fenmoor::tidewell {

// The file copy routine. `destination` is a file, or an existing folder to copy into under the
// source's name. The file is copied in pieces of 8192 bytes. Throws CopyError with
// "Cannot open file <source>" or "Cannot create file <target>".
void copyFile(const QString& source, const QString& destination);

// Copies the store's table files (in the order of the backup archive) from `sourceFolder` into
// `dataFolder` (created, one level, when missing), all or nothing: every source file is opened
// before anything is written, and the copies replace the data folder's files only once all are
// complete and on the disk, in one step that a crash cannot leave half done (see
// common/StagedFiles.h). A source store of an older version may lack the files of tables added
// since: the data folder's files of those tables are then removed with the others' replacement,
// and the next open makes them anew. Throws CopyError with the copy routine's texts, or Error when
// the copies cannot be put in place; then no file of the data folder has changed.
void copyDataFiles(const QString& sourceFolder, const QString& dataFolder);

// What Copy says when it is done.
QString finishedCopyingMessage(const QString& sourceFolder, const QString& dataFolder);

} // namespace fenmoor::tidewell
