#pragma once

#include <QString>

namespace fenmoor {

// The folder of the last backup written or archive restored, kept in the settings
// (settings::kBackupFolder). The window's dialogs and the command line share it.

// Where backing up and restoring start: the remembered folder while it exists (with a trailing
// delimiter), else the program folder.
QString backupStartFolder();

// Remembers the folder of the archive at `path`, with a trailing delimiter.
void rememberBackupFolderOf(const QString& path);

} // namespace fenmoor
