#pragma once

#include <QString>
#include <QtGlobal>

class QSettings;

namespace fenmoor::tidewell {

// The data folder Tidewell works on, with a trailing delimiter: the first command-line argument
// when it is not blank; otherwise the settings value "General"/"Data" when it is not blank;
// otherwise the same default folder the main program uses.
QString tidewellDataFolder(const QString& argument, const QSettings& settings,
                           const QString& programFolder);

// Tidewell's values live in the section "General" of the shared settings. In the registry that is
// a key of its own; in an INI file QSettings reads and writes the section "[General]" as the
// values outside any group (a group named "General" would land in "[%General]", where a value
// written by hand under "[General]" is never found).
#ifdef Q_OS_WIN
inline const QString kDataSetting = QStringLiteral("General/Data");
inline const QString kBackupSetting = QStringLiteral("General/Backup");
#else
inline const QString kDataSetting = QStringLiteral("Data");
inline const QString kBackupSetting = QStringLiteral("Backup");
#endif

} // namespace fenmoor::tidewell
