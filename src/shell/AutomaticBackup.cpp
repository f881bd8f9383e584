/*
 * Reads how many automatic backups to keep and, unless that is 0, writes one before a risky
 * command, letting the user decide whether a failure stops it.
 */
#include "shell/AutomaticBackup.h"

#include "archive/AutomaticBackup.h"
#include "archive/BackupArchive.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>

namespace fenmoor {

int keptAutomaticBackups() {
    bool ok = false;
    const int kept = settings::text(settings::kKeepBackups).trimmed().toInt(&ok, 10);
    // A failed conversion also yields 0, so ok is needed to tell bad text from a real 0, which
    // turns backups off. "abc" and "-1" both fall back to the default.
    return ok && kept >= 0 ? kept : settings::defaultValue(settings::kKeepBackups).toInt();
}

bool backUpAutomatically(QWidget* parent, const QString& dataFolder, const Clock& clock,
                         const QString& spare) {
    const int keep = keptAutomaticBackups();
    if (keep == 0)
        return true;
    try {
        // Lives inside the try block so that the wait cursor is gone before the question appears.
        ui::WaitCursor wait;
        archive::writeAutomaticBackup(
            dataFolder, automaticBackupFolder(), keep, [&clock] { return clock.today().toQDate(); },
            spare);
        return true;
    } catch (const archive::ArchiveError& error) {
        return ui::prompts::confirm(
            parent, QCoreApplication::translate("AutomaticBackup",
                                                "The automatic backup of your data could not "
                                                "be written:\r%1\r\rGo on without it?")
                        .arg(error.message()));
    }
}

} // namespace fenmoor
