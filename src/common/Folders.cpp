/*
 * Works out the folders the program uses: its own, the data folder, the automatic backups and the
 * starting points of file dialogs. Most are built from one another, with "/" at the end so that a
 * name can be appended directly.
 */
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
    // An argument of blanks alone counts as not given; any other is used untrimmed.
    if (!argument.trimmed().isEmpty())
        return withTrailingDelimiter(argument);
    return defaultDataFolder(programFolder);
}

QString defaultDataFolder(const QString& programFolder) {
    const QString beside = withTrailingDelimiter(programFolder) + QStringLiteral("data/");
    // An existing data folder beside the program wins, even a read-only one. Otherwise that place
    // is chosen only if the program's folder is writable and has no installed share folder; if
    // not, the user's own data folder serves.
    if (QFileInfo(beside).isDir() ||
        (QFileInfo(programFolder).isWritable() && installedShareFolder(programFolder).isEmpty()))
        return beside;
    return userDataFolder() + QStringLiteral("data/");
}

QString installedShareFolder(const QString& programFolder) {
    const QDir share(QDir(programFolder).filePath(QStringLiteral(FENMOOR_SHARE_FROM_BIN)));
    return share.exists() ? withTrailingDelimiter(share.canonicalPath()) : QString();
}

QString userDataFolder() {
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return withTrailingDelimiter(userData) + QStringLiteral("fenmoor/");
}

QString automaticBackupFolder() {
    return userDataFolder() + QStringLiteral("backups/");
}

QString dialogStartFolder(const QString& remembered) {
    // Undoes the native separators with which rememberBackupFolderOf stores the path.
    const QString folder = QDir::fromNativeSeparators(remembered.trimmed());
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return withTrailingDelimiter(folder);
    return documentsFolder();
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return withTrailingDelimiter(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

} // namespace fenmoor

namespace fenmoor {

// The remembered folder counts only while there is no automatic backup folder.
QString restoreStartFolder(const QString& remembered) {
    const QString backups = automaticBackupFolder();
    return QFileInfo(backups).isDir() ? backups : dialogStartFolder(remembered);
}

} // namespace fenmoor
