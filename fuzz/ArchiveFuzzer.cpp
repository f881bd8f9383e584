// Archives as a restore reads them, restored into a data folder of its own. Whatever the archive
// holds, the restore places a whole store or nothing.
#include "archive/BackupArchive.h"
#include "tables/StoreTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.zip"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString folder = dir.filePath(QStringLiteral("data"));
    QStringList placed;
    try {
        placed = fenmoor::archive::restoreArchive(path, folder);
    } catch (const fenmoor::archive::ArchiveError&) {
        if (QFileInfo::exists(folder))
            std::abort(); // a refused restore leaves no folder it made
        return 0;
    }
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!fenmoor::tableFileNames().contains(name))
            std::abort(); // nothing but the store's own files is ever placed
    }
    return 0;
}
