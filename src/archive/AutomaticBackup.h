#pragma once

#include <QDate>
#include <QString>
#include <functional>

// The backups Fenmoor writes without asking before a change it cannot take back: ordinary
// backup archives under Fenmoor's name pattern in a folder of their own, of which the newest few
// are kept.
namespace fenmoor::archive {

// Writes an archive of the store's table files in `dataFolder` into `folder` (made when
// missing), named as Fenmoor names its backups, then keeps the newest `keep` of Fenmoor's
// archives there (keepNewestBackups, sparing `spare`). Returns the archive's path. Throws
// ArchiveError when the folder cannot be made or the archive cannot be written; nothing is
// removed then.
QString writeAutomaticBackup(const QString& dataFolder, const QString& folder, int keep,
                             const std::function<QDate()>& today, const QString& spare = {});

// Removes the oldest of Fenmoor's archives ("fenmoor3backup*.zip") in `folder`, by modification
// time, until `keep` are left; other files are never touched, nor the file `spare` (an archive
// about to be restored). Returns the paths removed.
QStringList keepNewestBackups(const QString& folder, int keep, const QString& spare = {});

} // namespace fenmoor::archive
