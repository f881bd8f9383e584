#include "common/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace fenmoor {

QString withTrailingDelimiter(const QString& folder) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QLatin1Char('/');
}

QString programFolder() {
    return withTrailingDelimiter(QCoreApplication::applicationDirPath());
}

QString dataFolder(const QString& argument, const QString& programFolder) {
    if (!argument.trimmed().isEmpty())
        return withTrailingDelimiter(argument);
    return defaultDataFolder(programFolder);
}

QString defaultDataFolder(const QString& programFolder) {
    const QString beside = withTrailingDelimiter(programFolder) + QStringLiteral("data/");
    if (QFileInfo(beside).isDir() || QFileInfo(programFolder).isWritable())
        return beside;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return withTrailingDelimiter(userData) + QStringLiteral("fenmoor/data/");
}

} // namespace fenmoor
