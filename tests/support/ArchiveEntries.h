#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <stdexcept>
#include <vector>
#include <zip.h>

namespace fenmoor::test {

// One entry of a ZIP archive's directory, as the tests look at what a backup wrote.
struct ArchiveEntry {
    QString name;       // the entry's file name, without folder
    QString folder;     // the folder part stored with the name; empty in our own archives
    QDateTime modified; // local time, 2-second resolution
    qint64 size = 0;    // uncompressed
    qint64 packed = 0;  // compressed
};

// The entries of the archive at `path`, in their stored order, read with libzip; throws
// std::runtime_error when it is no archive.
inline std::vector<ArchiveEntry> archiveEntries(const QString& path) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        throw std::runtime_error("not an archive: " + path.toStdString());
    std::vector<ArchiveEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        const QString stored = QString::fromUtf8(stat.name);
        const qsizetype slash = stored.lastIndexOf(QLatin1Char('/'));
        entries.push_back({stored.mid(slash + 1), slash < 0 ? QString() : stored.left(slash + 1),
                           QDateTime::fromSecsSinceEpoch(stat.mtime),
                           static_cast<qint64>(stat.size), static_cast<qint64>(stat.comp_size)});
    }
    zip_discard(archive);
    return entries;
}

} // namespace fenmoor::test
