#include "archive/BackupArchive.h"

#include "common/MoveFile.h"
#include "common/StoreTables.h"
#include "sqlite/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>
#include <zip.h>

namespace fenmoor::archive {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw ArchiveError(message);
}

QString libzipText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The plain file name of a path or an entry name, whichever delimiter it uses.
QString plainName(const QString& name) {
    QString plain = name;
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return plain.mid(plain.lastIndexOf(QLatin1Char('/')) + 1);
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

// Opens an existing archive for reading only.
ArchiveHandle openForReading(const QString& archivePath) {
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        fail(QStringLiteral("Cannot open the archive %1: %2.").arg(archivePath, libzipText(code)));
    return ArchiveHandle(archive);
}

// The directory record of entry `index` of the archive opened from `archivePath`.
zip_stat_t entryStat(zip_t* archive, zip_int64_t index, const QString& archivePath) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
        fail(QStringLiteral("Cannot read the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath),
                      QString::fromUtf8(zip_strerror(archive))));
    return stat;
}

void reportProgress(zip_t*, double fraction, void* state) {
    const auto* progress = static_cast<const Progress*>(state);
    (*progress)(fraction * 100.0);
}

} // namespace

QString suggestedArchiveName(const QString& folder, const QString& prefix,
                             const std::function<QDate()>& today) {
    const QDir dir(folder);
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1%2_%3.zip")
                                 .arg(prefix, today().toString(QStringLiteral("MMddyyyy")))
                                 .arg(n);
        if (!QFileInfo::exists(dir.filePath(name)))
            return name;
    }
}

QStringList dataFilesBelow(const QString& folder) {
    const QStringList patterns{QLatin1Char('*') + kDataFileSuffix,
                               QLatin1Char('*') + kDefinitionFileSuffix, QStringLiteral("*.blb")};
    QStringList files;
    QStringList folders{QDir(folder).absolutePath()};
    // Breadth first, so the folder's own files come before any of the same name further down.
    for (qsizetype next = 0; next < folders.size(); ++next) {
        const QDir dir(folders[next]);
        for (const QString& name :
             dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase))
            files << dir.filePath(name);
        for (const QString& name :
             dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
            folders << dir.filePath(name);
    }
    return files;
}

void writeArchive(const QString& archivePath, const QStringList& files, const Progress& progress) {
    // A plain name met a second time keeps the file met first. Names are compared without
    // regard to case, so the archive also unpacks on a file system that ignores case.
    QStringList chosen;
    QSet<QString> names;
    for (const QString& file : files) {
        const QString name = plainName(file);
        if (!names.contains(name.toLower())) {
            names.insert(name.toLower());
            chosen << file;
        }
    }
    if (chosen.isEmpty())
        fail(QStringLiteral("There are no files to back up."));

    // The files are only read when the archive is closed; check now that each can be read, so
    // that the message names the file.
    for (const QString& file : chosen) {
        QFile probe(file);
        if (!QFileInfo(file).isFile() || !probe.open(QIODevice::ReadOnly))
            fail(QStringLiteral("Cannot read the file %1: %2.")
                     .arg(QDir::toNativeSeparators(file), QFileInfo::exists(file)
                                                              ? probe.errorString()
                                                              : QStringLiteral("No such file")));
    }

    const QFileInfo target(archivePath);
    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
    if (!temporary.open())
        fail(QStringLiteral("Cannot create the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath), temporary.errorString()));
    const QString temporaryPath = temporary.fileName();
    temporary.close();
    // The name is reserved; the archive library creates the file itself, with the permissions a
    // new file gets (the temporary file's own are for its owner only). `temporary` still removes
    // whatever is left at that name on failure.
    QFile::remove(temporaryPath);

    int code = 0;
    ArchiveHandle archive(
        zip_open(QFile::encodeName(temporaryPath).constData(), ZIP_CREATE | ZIP_EXCL, &code));
    if (!archive)
        fail(QStringLiteral("Cannot create the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath), libzipText(code)));

    for (const QString& file : chosen) {
        const auto cannotAdd = [&] {
            fail(QStringLiteral("Cannot add the file %1: %2.")
                     .arg(QDir::toNativeSeparators(file),
                          QString::fromUtf8(zip_strerror(archive.get()))));
        };
        const QByteArray name = plainName(file).toUtf8();
        zip_source_t* source =
            zip_source_file(archive.get(), QFile::encodeName(file).constData(), 0, -1);
        if (!source)
            cannotAdd();
        const zip_int64_t index =
            zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            cannotAdd();
        }
        const auto index64 = static_cast<zip_uint64_t>(index);
        const time_t modified = QFileInfo(file).lastModified().toSecsSinceEpoch();
        if (zip_set_file_compression(archive.get(), index64, ZIP_CM_DEFLATE, 1) != 0 ||
            zip_file_set_mtime(archive.get(), index64, modified, 0) != 0)
            cannotAdd();
    }

    if (progress)
        zip_register_progress_callback_with_state(archive.get(), 0.01, reportProgress, nullptr,
                                                  const_cast<Progress*>(&progress));
    if (zip_close(archive.get()) != 0)
        fail(QStringLiteral("Cannot write the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath),
                      QString::fromUtf8(zip_strerror(archive.get()))));
    archive.release();

    if (const std::error_code error = moveReplacing(temporaryPath, archivePath))
        fail(QStringLiteral("Cannot write the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath),
                      QString::fromLocal8Bit(error.message())));
}

std::vector<EntryInfo> readDirectory(const QString& archivePath) {
    const ArchiveHandle archive = openForReading(archivePath);
    std::vector<EntryInfo> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_stat_t stat = entryStat(archive.get(), i, archivePath);
        QString stored = QString::fromUtf8(stat.name);
        stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const qsizetype slash = stored.lastIndexOf(QLatin1Char('/'));
        EntryInfo entry;
        entry.name = stored.mid(slash + 1);
        entry.folder = slash < 0 ? QString() : stored.left(slash + 1);
        entry.modified = QDateTime::fromSecsSinceEpoch(stat.mtime);
        entry.size = static_cast<qint64>(stat.size);
        entry.packed = static_cast<qint64>(stat.comp_size);
        entries.push_back(entry);
    }
    return entries;
}

namespace {

// True when an entry's stored name is absolute or climbs out of the folder it is unpacked into.
bool escapesFolder(const QString& stored) {
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = name.startsWith(QLatin1Char('/')) ||
                          (name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter());
    return absolute || name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// Empty when `path` is an SQLite database that passes a quick check and, when `table` is given,
// holds that table; otherwise what is wrong with it.
QString databaseProblem(const QString& path, const StoreTable* table) {
    try {
        sqlite::Database db = sqlite::Database::openReadOnly(path);
        const std::optional<QString> check =
            sqlite::Statement(db.handle(), "PRAGMA quick_check").firstRow([](const auto& row) {
                return row.text(0);
            });
        if (check != QStringLiteral("ok"))
            return check.value_or(QStringLiteral("the quick check gave no answer"));
        if (table && sqlite::columnsOf(db.handle(), table->name).isEmpty())
            return QStringLiteral("it holds no table %1").arg(table->name);
        return {};
    } catch (const sqlite::SqliteError& e) {
        return e.message();
    }
}

// Files moved into the data folder, and the files they replaced, so that a move that fails half
// way can be undone.
class Placement {
public:
    explicit Placement(QString asideFolder) : aside_(std::move(asideFolder)) {}

    // Moves `staged` to `target`, putting an existing `target` (and an SQLite journal left beside
    // it, which belongs to the old file and would spoil the new one) aside first.
    void place(const QString& staged, const QString& target) {
        putAside(target);
        move(staged, target);
    }

    // Moves an existing `target` (and its journal) aside, leaving no file of that name.
    void putAside(const QString& target) {
        for (const QString& existing : {target, target + QStringLiteral("-journal")}) {
            if (!QFileInfo::exists(existing))
                continue;
            const QString aside = QDir(aside_).filePath(QString::number(moves_.size()));
            move(existing, aside);
        }
    }

    // Puts everything back as it was, newest move first.
    void undo() noexcept {
        for (auto it = moves_.rbegin(); it != moves_.rend(); ++it) {
            moveReplacing(it->second, it->first); // nothing more can be done on failure
        }
        moves_.clear();
    }

private:
    void move(const QString& from, const QString& to) {
        if (const std::error_code error = moveReplacing(from, to))
            fail(QStringLiteral("Cannot put %1 in place: %2.")
                     .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(error.message())));
        moves_.emplace_back(from, to);
    }

    QString aside_;
    std::vector<std::pair<QString, QString>> moves_;
};

QStringList restoreInto(const QString& archivePath, const QString& dataFolder,
                        const std::function<bool(const QString& name)>& replace,
                        const Progress& progress) {
    if (!QFileInfo(archivePath).isFile())
        fail(QStringLiteral("The archive %1 does not exist.")
                 .arg(QDir::toNativeSeparators(archivePath)));
    const ArchiveHandle archive = openForReading(archivePath);

    struct Entry {
        zip_uint64_t index;
        QString name;
        time_t modified;
        zip_uint64_t size;
    };
    std::vector<Entry> entries;
    QSet<QString> names;
    zip_uint64_t totalSize = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_stat_t stat = entryStat(archive.get(), i, archivePath);
        const QString stored = QString::fromUtf8(stat.name);
        if (escapesFolder(stored))
            fail(QStringLiteral("The archive entry \"%1\" points outside the data folder.")
                     .arg(stored));
        const QString name = plainName(stored);
        if (name.isEmpty() || name == QStringLiteral(".") || names.contains(name.toLower()))
            continue; // a folder entry, or a second file of a name already taken
        names.insert(name.toLower());
        entries.push_back({static_cast<zip_uint64_t>(i), name, stat.mtime, stat.size});
        totalSize += stat.size;
    }

    if (!QDir().mkpath(dataFolder))
        fail(QStringLiteral("Cannot create the data folder %1.")
                 .arg(QDir::toNativeSeparators(dataFolder)));
    const QDir data(dataFolder);
    QTemporaryDir staging(data.filePath(QStringLiteral(".restore-XXXXXX")));
    if (!staging.isValid())
        fail(QStringLiteral("Cannot create a staging folder in %1: %2.")
                 .arg(QDir::toNativeSeparators(dataFolder), staging.errorString()));
    const QDir stage(staging.path());
    if (!stage.mkdir(QStringLiteral("aside")))
        fail(QStringLiteral("Cannot create a staging folder in %1.")
                 .arg(QDir::toNativeSeparators(dataFolder)));

    // Unpack everything first.
    zip_uint64_t done = 0;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (const Entry& entry : entries) {
        zip_file_t* source = zip_fopen_index(archive.get(), entry.index, 0);
        if (!source)
            fail(QStringLiteral("Cannot read %1 from the archive: %2.")
                     .arg(entry.name, QString::fromUtf8(zip_strerror(archive.get()))));
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(source, zip_fclose);
        QFile target(stage.filePath(entry.name));
        if (!target.open(QIODevice::WriteOnly))
            fail(QStringLiteral("Cannot write %1: %2.")
                     .arg(QDir::toNativeSeparators(target.fileName()), target.errorString()));
        zip_uint64_t written = 0;
        for (;;) {
            const zip_int64_t read = zip_fread(source, buffer.data(), buffer.size());
            if (read < 0)
                fail(QStringLiteral("Cannot read %1 from the archive: %2.")
                         .arg(entry.name, QString::fromUtf8(zip_file_strerror(source))));
            if (read == 0)
                break;
            if (target.write(buffer.constData(), read) != read)
                fail(QStringLiteral("Cannot write %1: %2.")
                         .arg(QDir::toNativeSeparators(target.fileName()), target.errorString()));
            written += static_cast<zip_uint64_t>(read);
            done += static_cast<zip_uint64_t>(read);
            if (progress && totalSize > 0)
                progress(100.0 * static_cast<double>(done) / static_cast<double>(totalSize));
        }
        if (written != entry.size)
            fail(QStringLiteral("Cannot read %1 from the archive: it is cut short.")
                     .arg(entry.name));
        // Written out first: data still buffered would be written at close and take the time
        // of the restore.
        if (!target.flush())
            fail(QStringLiteral("Cannot write %1: %2.")
                     .arg(QDir::toNativeSeparators(target.fileName()), target.errorString()));
        target.setFileTime(QDateTime::fromSecsSinceEpoch(entry.modified),
                           QFileDevice::FileModificationTime);
        target.close();
    }

    // Then check every table file before anything of the data folder is touched.
    for (const Entry& entry : entries) {
        if (!entry.name.endsWith(kDataFileSuffix, Qt::CaseInsensitive))
            continue;
        const QString problem =
            databaseProblem(stage.filePath(entry.name), storeTableOfFile(entry.name));
        if (!problem.isEmpty())
            fail(QStringLiteral("%1 in the archive is not a sound database: %2.")
                     .arg(entry.name, problem));
    }

    // Ask about every existing file before moving any.
    QStringList chosen;
    for (const Entry& entry : entries) {
        if (!replace || !QFileInfo::exists(data.filePath(entry.name)) || replace(entry.name))
            chosen << entry.name;
    }

    Placement placement(stage.filePath(QStringLiteral("aside")));
    try {
        for (const QString& name : chosen)
            placement.place(stage.filePath(name), data.filePath(name));
        // A whole store of an older layout lacks the tables added since. The folder's files of
        // those tables belong to the store being replaced: kept, they would join the restored
        // one with rows from after the backup. Without them, opening the store makes them anew.
        const bool wholeStore = std::ranges::any_of(chosen, [](const QString& name) {
            return name.compare(storeTables().front().dataFileName(), Qt::CaseInsensitive) == 0;
        });
        if (wholeStore) {
            for (const StoreTable& table : storeTables()) {
                const bool inArchive = std::ranges::any_of(entries, [&](const Entry& entry) {
                    return entry.name.compare(table.dataFileName(), Qt::CaseInsensitive) == 0;
                });
                if (inArchive)
                    continue;
                placement.putAside(data.filePath(table.dataFileName()));
                placement.putAside(data.filePath(table.definitionFileName()));
            }
        }
    } catch (...) {
        placement.undo();
        throw;
    }
    if (progress)
        progress(100.0);
    return chosen;
}

} // namespace

QStringList restoreArchive(const QString& archivePath, const QString& dataFolder,
                           const std::function<bool(const QString& name)>& replace,
                           const Progress& progress) {
    const bool folderExisted = QFileInfo(dataFolder).isDir();
    try {
        return restoreInto(archivePath, dataFolder, replace, progress);
    } catch (const ArchiveError& error) {
        if (!folderExisted)
            QDir().rmdir(dataFolder); // made for this restore, and empty again
        throw ArchiveError(error.message() + QStringLiteral(" Nothing was restored."));
    }
}

} // namespace fenmoor::archive
