// The main window's Backup Data and Restore Data commands: the data folder's table files into a
// ZIP archive and back. Both close the store while they touch its files and open it again after.

#include "archive/BackupArchive.h"
#include "common/Error.h"
#include "shell/BackupFolder.h"
#include "shell/ItemGridModel.h"
#include "shell/LedgerGridModel.h"
#include "shell/MainWindow.h"
#include "store/BudgetTable.h"
#include "store/MoneyFormat.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace fenmoor {

void MainWindow::closeStore() {
    // The grids show nothing while the store is closed.
    incomeModel_->clear();
    expenseModel_->clear();
    if (store_)
        ledgerModel_->load(store_->db(), QString());
    session_.reset();
    store_.reset();
}

void MainWindow::reopenStore(const QString& fileId) {
    openStore();
    if (!fileId.isEmpty() && BudgetTable(store_->db()).find(fileId))
        session_->setCurrentBudget(fileId);
}

void MainWindow::BackupData() {
    if (!ui::prompts::confirm(this, QStringLiteral("Close Budget and proceed with data backup?")))
        return;
    const QString fileId = session_ ? session_->currentBudgetId() : QString();
    closeStore();

    std::optional<QString> failure;
    try {
        const QString folder = backupStartFolder();
        const QString suggested =
            archive::suggestedArchiveName(folder, QLatin1String(archive::kFenmoorPrefix),
                                          [this] { return clock_.today().toQDate(); });
        const std::optional<QString> chosen =
            ui::prompts::saveFileName(this, QStringLiteral("Backup Data"), folder + suggested,
                                      QStringLiteral("Zip Files (*.zip)"));
        if (chosen) {
            QStringList files;
            for (const QString& name : tableFileNames())
                files << QDir(dataFolder_).filePath(name);
            try {
                {
                    ui::WaitCursor wait;
                    archive::writeArchive(*chosen, files);
                }
                ui::prompts::plain(this, QStringLiteral("Finished backing up ") +
                                             QDir::toNativeSeparators(*chosen));
            } catch (const archive::ArchiveError& error) {
                failure = error.message();
            }
            // Remembered also when writing failed: the user chose the folder.
            rememberBackupFolderOf(*chosen);
        }
    } catch (const Error& error) {
        failure = error.message();
    }

    try {
        reopenStore(fileId);
        reloadGrids();
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
    }
    if (failure)
        ui::prompts::error(this, *failure);
}

void MainWindow::RestoreData() {
    const std::optional<QString> chosen =
        ui::prompts::openFileName(this, QStringLiteral("Restore Data"), backupStartFolder(),
                                  QStringLiteral("Zip files (*.zip);;All files (*)"));
    // A name that is no existing file has closed and replaced nothing.
    if (!chosen || !QFileInfo(*chosen).isFile())
        return;

    const QString fileId = session_ ? session_->currentBudgetId() : QString();
    std::optional<QString> failure;
    {
        ui::WaitCursor wait;
        closeStore();
        QCoreApplication::processEvents();
        try {
            archive::restoreArchive(*chosen, dataFolder_);
            rememberBackupFolderOf(*chosen);
        } catch (const archive::ArchiveError& error) {
            failure = error.message();
        }
    }

    if (failure) {
        // Nothing was replaced: the window goes back to the budget it showed.
        try {
            reopenStore(fileId);
            reloadGrids();
        } catch (const Error& error) {
            ui::prompts::error(this, error.message());
        }
        ui::prompts::error(this, *failure);
        return;
    }

    setBudgetTitle(QString());
    ui::prompts::plain(this, QStringLiteral("Finished restoring to ") +
                                 QDir::toNativeSeparators(dataFolder_));
    try {
        openStore(); // also adds the ledger index a restored Budget table may lack
    } catch (const Error& error) {
        ui::prompts::error(this, error.message());
        return;
    }
    const QString zero = formatMoney(Money());
    showItemTotal(ItemKind::Income, zero, zero, true);
    showItemTotal(ItemKind::Expense, zero, zero);
    // The restored store may hold other budgets: the user chooses one.
    chooseBudget(QString(), true);
}

} // namespace fenmoor
