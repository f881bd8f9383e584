#pragma once

#include <QString>

namespace fenmoor {

// The folder of the last backup written or archive restored, kept in the settings
// (settings::kBackupFolder). The window's dialogs and the command line share it.

// Where backing up starts: the remembered folder while it exists (with a trailing delimiter),
// else the user's documents folder.
QString backupStartFolder();

// Where restoring starts: the automatic backups' folder when it exists, else as
// backupStartFolder().
QString restoreStartFolder();

// Remembers the folder of the archive at `path`, with a trailing delimiter.
void rememberBackupFolderOf(const QString& path);

} // namespace fenmoor
