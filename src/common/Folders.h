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

// The program folder's "data/" when that folder exists or the program folder is writable (a
// portable or build-tree install); otherwise "fenmoor/data/" in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share).
QString defaultDataFolder(const QString& programFolder);

} // namespace fenmoor
