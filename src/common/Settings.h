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

// A text value of the settings, or `fallback` when it is missing. A hand-written value with
// commas in it, which the settings file reads as a list, comes back joined with ", ".
QString settingText(const QSettings& settings, const QString& key, const QString& fallback);

namespace settings {
inline const QString kShortDateFormat = QStringLiteral("Settings/ShortDateFormat");
inline const QString kIncomeSort = QStringLiteral("Settings/IncomeSort");
inline const QString kExpenseSort = QStringLiteral("Settings/ExpenseSort");
inline const QString kHeight = QStringLiteral("Settings/Height");
inline const QString kWidth = QStringLiteral("Settings/Width");
// Whether Save Budget As continues the items into the new period, as last chosen.
inline const QString kContinueItems = QStringLiteral("Settings/ContinueItems");
} // namespace settings

} // namespace fenmoor
