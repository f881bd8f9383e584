#pragma once

#include <QString>

namespace fenmoor {

// `folder` ending with a path delimiter: as it is when it has one, else with "/" added.
QString withTrailingDelimiter(const QString& folder);

// The folder of the running program, with a trailing delimiter.
QString programFolder();

// The data folder: the first command-line argument when it is not blank (with a trailing
// delimiter added when missing); otherwise the default data folder below. Both programs compute
// the same.
QString dataFolder(const QString& argument, const QString& programFolder);

// The program folder's "data/" when that folder exists, or when the program folder is writable
// and the program is not installed (a portable or build-tree copy); otherwise "data/" in the
// user's data folder.
QString defaultDataFolder(const QString& programFolder);

// The folder of the programs' shared files when they are installed ("share/fenmoor/" beside the
// "bin" folder, with a trailing delimiter); empty when the program runs from a build tree or a
// portable folder.
QString installedShareFolder(const QString& programFolder);

// The programs' own folder in the user's data folder: "fenmoor/" in $XDG_DATA_HOME (by default
// ~/.local/share), with a trailing delimiter.
QString userDataFolder();

// Where Fenmoor keeps its automatic backups: "backups/" in the user's data folder.
QString automaticBackupFolder();

// The user's documents folder, or their home folder while they have none; with a trailing
// delimiter.
QString documentsFolder();

// The folder a save or open dialog starts in: `remembered` while it names an existing folder
// (with a trailing delimiter), else the user's documents folder (their home folder while it has
// none). The program folder is never
// offered: once installed, it is not the user's to write.
QString dialogStartFolder(const QString& remembered);

// The folder a restore's open dialog starts in: the automatic backups' folder when it exists,
// where the copy of the data as it was before a change is found; else dialogStartFolder().
QString restoreStartFolder(const QString& remembered);

} // namespace fenmoor
