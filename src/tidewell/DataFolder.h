#pragma once

#include <QString>

class QSettings;

namespace fenmoor::tidewell {

// The data folder Tidewell works on, with a trailing delimiter: the first command-line argument
// when it is not blank; otherwise the settings value settings::kTidewellDataFolder when it is not
// blank; otherwise the same default folder the main program uses.
QString tidewellDataFolder(const QString& argument, const QSettings& settings,
                           const QString& programFolder);

} // namespace fenmoor::tidewell
