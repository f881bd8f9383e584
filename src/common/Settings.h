#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace fenmoor {

// The settings both programs share, under the name "Fenmoor": on Linux the INI file
// "Fenmoor.ini" in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config), on
// Windows the registry key HKEY_CURRENT_USER\Fenmoor. Sections and value names are the
// programs' own ("Settings"/"ShortDateFormat", "General"/"Data", ...).
std::unique_ptr<QSettings> openSettings();

namespace settings {
inline const QString kShortDateFormat = QStringLiteral("Settings/ShortDateFormat");
} // namespace settings

} // namespace fenmoor
