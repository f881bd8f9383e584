#include "tidewell/DataFolder.h"

#include "common/Folders.h"
#include "common/Settings.h"

#include <QDir>
#include <QSettings>

namespace fenmoor::tidewell {

QString tidewellDataFolder(const QString& argument, const QSettings& settings,
                           const QString& programFolder) {
    if (!argument.trimmed().isEmpty())
        return dataFolder(argument, programFolder);
    const QString stored = settings::text(settings, settings::kTidewellDataFolder);
    if (stored.trimmed().isEmpty())
        return defaultDataFolder(programFolder);
    QString folder = dataFolder(stored, programFolder);
#ifdef Q_OS_WIN
    // The folder from the settings is compared and shown in lower case. That is only safe where
    // the file system ignores case: on Linux "Budgets" and "budgets" are two different folders,
    // and lower-casing would point Tidewell at one that usually does not exist.
    for (QChar& c : folder) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = c.toLower();
    }
#endif
    return folder;
}

} // namespace fenmoor::tidewell
