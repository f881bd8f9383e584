#include "archive/BackupArchive.h"
#include "cli/Commands.h"
#include "common/BackupFolder.h"
#include "store/Store.h"
#include "tables/StoreTables.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace fenmoor::cli {

int runBackup(CliContext& cli, const Arguments& args) {
    // A folder gets an archive by the program's name pattern; anything else is the archive's path.
    const QString to = args.option(QStringLiteral("to")).value_or(backupStartFolder());
    QString path = QFileInfo(to).absoluteFilePath();
    if (QFileInfo(to).isDir()) {
        const QString name = archive::suggestedArchiveName(
            to, QLatin1String(archive::kFenmoorPrefix), [] { return QDate::currentDate(); });
        path = QDir(to).absoluteFilePath(name);
    }
    QStringList files;
    for (const QString& name : tableFileNames())
        files << QDir(cli.dataFolder()).filePath(name);
    archive::writeArchive(path, files);
    rememberBackupFolderOf(path);
    CliContext::printLine({QDir::toNativeSeparators(path)});
    return 0;
}

int runRestore(CliContext& cli, const Arguments& args) {
    const QString path = QFileInfo(args.argument(0)).absoluteFilePath();
    const QStringList restored = archive::restoreArchive(path, cli.dataFolder());
    rememberBackupFolderOf(path);
    // Opening the restored store adds the ledger index a restored ledger may lack.
    if (Store::holdsAnyTableFile(cli.dataFolder()))
        cli.session();
    for (const QString& name : restored)
        CliContext::printLine({name});
    return 0;
}

} // namespace fenmoor::cli
