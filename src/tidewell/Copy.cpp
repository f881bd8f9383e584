#include "tidewell/Copy.h"

#include "common/DataFolderLock.h"
#include "common/StagedFiles.h"
#include "tables/StoreTables.h"
#include "tables/TableChecks.h"
#include "tidewell/Errors.h"
#include "tidewell/Operations.h"
#include "tidewell/Texts.h"
#include "tidewell/TidewellWindow.h"
#include "ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <memory>
#include <vector>

namespace fenmoor::tidewell {
namespace {

constexpr qint64 kPiece = 8192;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

CopyError cannotOpen(const QString& source) {
    return CopyError(
        QCoreApplication::translate("Tidewell", "Cannot open file %1").arg(shown(source)));
}

CopyError cannotCreate(const QString& target) {
    return CopyError(
        QCoreApplication::translate("Tidewell", "Cannot create file %1").arg(shown(target)));
}

// The routine's core: `source` is open for reading; writes `written` (replacing it), and names
// `target` when that fails.
void copyOpened(QFile& source, const QString& written, const QString& target) {
    QFile out(written);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw cannotCreate(target);
    const std::unique_ptr<char[]> buffer(new char[kPiece]);
    for (;;) {
        const qint64 got = source.read(buffer.get(), kPiece);
        if (got < 0)
            throw cannotOpen(source.fileName());
        if (got > 0 && out.write(buffer.get(), got) != got)
            throw cannotCreate(target);
        if (got < kPiece)
            break;
    }
    if (!out.flush())
        throw cannotCreate(target);
}

} // namespace

void copyFile(const QString& source, const QString& destination) {
    const QFileInfo expanded(destination);
    QString target = expanded.absoluteFilePath();
    if (expanded.isDir())
        target = QDir(target).filePath(QFileInfo(source).fileName());
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw cannotOpen(source);
    copyOpened(in, target, target);
}

void copyDataFiles(const QString& sourceFolder, const QString& dataFolder) {
    const QDir source(sourceFolder);
    // The source store's version says which tables it has; unknown, it must have them all.
    int version = std::numeric_limits<int>::max();
    try {
        version = recordedStoreVersion(source.filePath(storeTables().front().dataFileName()));
    } catch (const Error&) {
    }
    QStringList names;   // copied
    QStringList removed; // the data folder's files of tables the source does not have yet
    for (const StoreTable& table : storeTables()) {
        const QStringList files{table.dataFileName(), table.definitionFileName()};
        if (table.addedIn > version && !QFileInfo::exists(source.filePath(files.front())))
            removed << files;
        else
            names << files;
    }
    std::vector<std::unique_ptr<QFile>> sources;
    for (const QString& name : names) {
        const QString path = source.filePath(name);
        auto file = std::make_unique<QFile>(path);
        if (QFileInfo(path).isDir() || !file->open(QIODevice::ReadOnly))
            throw cannotOpen(path);
        sources.push_back(std::move(file));
    }

    const QDir data(dataFolder);
    if (!data.exists() && !QDir().mkdir(data.absolutePath()))
        throw CopyError(QCoreApplication::translate("Tidewell", "Cannot create folder %1")
                            .arg(shown(data.absolutePath())));

    // A folder in a target's place could not be replaced once others already were.
    for (const QString& name : names + removed) {
        if (QFileInfo(data.filePath(name)).isDir())
            throw cannotCreate(data.absoluteFilePath(name));
    }

    // The copies are written into a staging folder first; only once all are complete and on the
    // disk do they replace anything, in one step that a crash cannot leave half done.
    StagedFiles staged(data.absolutePath());
    for (qsizetype i = 0; i < names.size(); ++i)
        copyOpened(*sources[size_t(i)], staged.path(names[i]), data.absoluteFilePath(names[i]));
    sources.clear();
    staged.commit(names, removed);
}

QString finishedCopyingMessage(const QString& sourceFolder, const QString& dataFolder) {
    return QCoreApplication::translate("Tidewell",
                                       "Finished copying files from \n\n%1\n\n to \n\n%2")
        .arg(sourceFolder, dataFolder);
}

void copyData(TidewellWindow& window) {
    if (!ui::prompts::errorOkCancel(&window, tidewellText(kCopyQuestion)))
        return;
    const std::optional<QString> chosen = window.browseForFolder(window.lastFolder());
    if (!chosen)
        return;
    DataFolderLock lock(window.dataFolder());
    if (!holdForWriting(window, lock))
        return;
    try {
        copyDataFiles(*chosen, window.dataFolder());
    } catch (const Error& error) {
        ui::prompts::error(&window, error.message());
        return;
    }
    ui::prompts::plain(&window,
                       finishedCopyingMessage(QDir::toNativeSeparators(*chosen),
                                              QDir::toNativeSeparators(window.dataFolder())));
}

} // namespace fenmoor::tidewell
