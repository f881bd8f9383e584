/*
 * Zips the store's table files into a backup folder, then thins that folder to its newest
 * archives. The new archive stands under its final name before an old one is removed, so a failed
 * write costs no earlier backup. Age is read from the files' modification times, with no state
 * kept between calls.
 */
#include "archive/AutomaticBackup.h"

#include "archive/BackupArchive.h"
#include "tables/StoreTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace fenmoor::archive {

QString writeAutomaticBackup(const QString& dataFolder, const QString& folder, int keep,
                             const std::function<QDate()>& today, const QString& spare) {
    if (!QDir().mkpath(folder))
        throw ArchiveError{QCoreApplication::translate("Archive", "Cannot create the folder %1.")
                               .arg(QDir::toNativeSeparators(folder))};
    const QString prefix = QString::fromLatin1(kFenmoorPrefix);
    const QString path = QDir(folder).filePath(suggestedArchiveName(folder, prefix, today));
    QStringList files;
    for (const QString& name : tableFileNames())
        files << QDir(dataFolder).filePath(name);
    writeArchive(path, files);
    keepNewestBackups(folder, keep, spare.isEmpty() ? path : spare);
    return path;
}

QStringList keepNewestBackups(const QString& folder, int keep, const QString& spare) {
    const QString pattern = QString::fromLatin1(kFenmoorPrefix) + QStringLiteral("*.zip");
    QFileInfoList archives = QDir(folder).entryInfoList({pattern}, QDir::Files);
    // Newest first; within one instant, the later name first.
    std::sort(archives.begin(), archives.end(), [](const QFileInfo& a, const QFileInfo& b) {
        if (a.lastModified() != b.lastModified())
            return a.lastModified() > b.lastModified();
        return a.fileName() > b.fileName();
    });
    const QString spared = spare.isEmpty() ? QString() : QFileInfo(spare).absoluteFilePath();
    QStringList removed;
    qsizetype kept = 0;
    for (const QFileInfo& archive : archives) {
        // The spared file counts towards `keep` but stays even when the count is full: with keep 2
        // and the spared file the oldest of four, the two newest stay, the third goes, and three
        // are left.
        if (archive.absoluteFilePath() == spared || kept < keep) {
            ++kept;
            continue;
        }
        // An archive that cannot be removed is passed over and left out of the result.
        if (QFile::remove(archive.absoluteFilePath()))
            removed << archive.absoluteFilePath();
    }
    return removed;
}

} // namespace fenmoor::archive
