#include "archive/BackupArchive.h"
#include "cli/Commands.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "store/Error.h"
#include "store/Store.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace fenmoor::cli {
namespace {

const QString kBackupFolderKey = QStringLiteral("Settings/Backup");

QString withDelimiter(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The folder the main window's backup and restore dialogs start in: the remembered folder while
// it exists, else the program folder.
QString rememberedOrProgramFolder() {
    const QString remembered = settingText(*openSettings(), kBackupFolderKey, QString()).trimmed();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return withDelimiter(QDir::fromNativeSeparators(remembered));
    return programFolder();
}

void rememberFolderOf(const QString& path) {
    openSettings()->setValue(
        kBackupFolderKey, QDir::toNativeSeparators(withDelimiter(QFileInfo(path).absolutePath())));
}

} // namespace

int runBackup(CliContext& cli, const Arguments& args) {
    args.allowOnly({QStringLiteral("to")});
    args.expectWords(1);
    // A folder gets an archive by the program's name pattern; anything else is the archive's path.
    const QString to = args.option(QStringLiteral("to")).value_or(rememberedOrProgramFolder());
    QString path = QFileInfo(to).absoluteFilePath();
    if (QFileInfo(to).isDir()) {
        const QString name = archive::suggestedArchiveName(
            to, QLatin1String(archive::kFenmoorPrefix), [] { return QDate::currentDate(); });
        path = QDir(to).absoluteFilePath(name);
    }
    QStringList files;
    for (const QString& name : archive::tableFileNames())
        files << QDir(cli.dataFolder()).filePath(name);
    try {
        archive::writeArchive(path, files);
    } catch (const archive::ArchiveError& error) {
        throw Error(error.message);
    }
    rememberFolderOf(path);
    CliContext::printLine({QDir::toNativeSeparators(path)});
    return 0;
}

int runRestore(CliContext& cli, const Arguments& args) {
    args.allowOnly({});
    args.expectWords(2);
    const QString path = QFileInfo(args.words()[1]).absoluteFilePath();
    QStringList restored;
    try {
        restored = archive::restoreArchive(path, cli.dataFolder());
    } catch (const archive::ArchiveError& error) {
        throw Error(error.message);
    }
    rememberFolderOf(path);
    // Opening the restored store adds the ledger index a restored ledger may lack.
    if (Store::holdsAnyTableFile(cli.dataFolder()))
        cli.session();
    for (const QString& name : restored)
        CliContext::printLine({name});
    return 0;
}

} // namespace fenmoor::cli
