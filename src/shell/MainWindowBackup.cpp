// The main window's Backup Data and Restore Data commands: the data folder's table files into a
// ZIP archive and back. Both close the store while they touch its files and open it again after.

#include "archive/BackupArchive.h"
#include "common/BackupFolder.h"
#include "common/Error.h"
#include "shell/AutomaticBackup.h"
#include "shell/MainWindow.h"
#include "tables/StoreTables.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QFileInfo>

namespace fenmoor {

void MainWindow::backupData() {
    if (!ui::prompts::confirm(this, tr("Close Budget and proceed with data backup?")))
        return;
    const QString fileId = document_->currentBudgetId();
    document_->closeStore();

    std::optional<QString> failure;
    try {
        const QString folder = backupStartFolder();
        const QString suggested =
            archive::suggestedArchiveName(folder, QLatin1String(archive::kFenmoorPrefix),
                                          [this] { return clock_.today().toQDate(); });
        const std::optional<QString> chosen = ui::prompts::saveFileName(
            this, tr("Backup Data"), folder + suggested, tr("Zip Files (*.zip)"));
        if (chosen) {
            QStringList files;
            for (const QString& name : tableFileNames())
                files << QDir(document_->dataFolder()).filePath(name);
            try {
                {
                    ui::WaitCursor wait;
                    archive::writeArchive(*chosen, files);
                }
                ui::prompts::plain(
                    this, tr("Finished backing up %1").arg(QDir::toNativeSeparators(*chosen)));
            } catch (const archive::ArchiveError& error) {
                failure = error.message();
            }
            // Remembered also when writing failed: the user chose the folder.
            rememberBackupFolderOf(*chosen);
        }
    } catch (const Error& error) {
        failure = error.message();
    }

    ui::showingError(this, [&] { document_->reopenStore(fileId); });
    if (failure)
        ui::prompts::error(this, *failure);
}

void MainWindow::restoreData() {
    const std::optional<QString> chosen = ui::prompts::openFileName(
        this, tr("Restore Data"), restoreStartFolder(), tr("Zip files (*.zip);;All files (*)"));
    // A name that is no existing file has closed and replaced nothing.
    if (!chosen || !QFileInfo(*chosen).isFile())
        return;
    // The data the restore replaces is kept first; the archive chosen survives the rotation.
    if (!backUpAutomatically(this, document_->dataFolder(), clock_, *chosen))
        return;

    const QString fileId = document_->currentBudgetId();
    const QString& dataFolder = document_->dataFolder();
    std::optional<QString> failure;
    {
        ui::WaitCursor wait;
        document_->closeStore();
        // The emptied grids show before the restore holds the window up.
        repaint();
        try {
            archive::restoreArchive(*chosen, dataFolder);
            rememberBackupFolderOf(*chosen);
        } catch (const archive::ArchiveError& error) {
            failure = error.message();
        }
    }

    if (failure) {
        // Nothing was replaced: the window goes back to the budget it showed.
        ui::showingError(this, [&] { document_->reopenStore(fileId); });
        ui::prompts::error(this, *failure);
        return;
    }

    document_->closeBudget();
    ui::prompts::plain(this,
                       tr("Finished restoring to %1").arg(QDir::toNativeSeparators(dataFolder)));
    // Opening also adds the ledger index a restored Budget table may lack.
    if (!ui::showingError(this, [this] { document_->openStore(); }))
        return;
    document_->showEmptyTotals();
    // The restored store may hold other budgets: the user chooses one.
    chooseBudget(QString(), true);
}

} // namespace fenmoor
