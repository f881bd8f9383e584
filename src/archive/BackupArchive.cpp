#include "archive/BackupArchive.h"

#include "common/MoveFile.h"
#include "common/StagedFiles.h"
#include "sqlite/Sqlite.h"
#include "tables/StoreTables.h"
#include "tables/TableChecks.h"

#include <QCoreApplication>
#include <QDateTime>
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
#include <vector>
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
        fail(QCoreApplication::translate("Archive", "Cannot open the archive %1: %2.")
                 .arg(archivePath, libzipText(code)));
    return ArchiveHandle(archive);
}

// The directory record of entry `index` of the archive opened from `archivePath`.
zip_stat_t entryStat(zip_t* archive, zip_int64_t index, const QString& archivePath) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
        fail(QCoreApplication::translate("Archive", "Cannot read the archive %1: %2.")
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
        fail(QCoreApplication::translate("Archive", "There are no files to back up."));

    // The files are only read when the archive is closed; check now that each can be read, so
    // that the message names the file.
    for (const QString& file : chosen) {
        QFile probe(file);
        if (!QFileInfo(file).isFile() || !probe.open(QIODevice::ReadOnly))
            fail(QCoreApplication::translate("Archive", "Cannot read the file %1: %2.")
                     .arg(QDir::toNativeSeparators(file),
                          QFileInfo::exists(file)
                              ? probe.errorString()
                              : QCoreApplication::translate("Archive", "No such file")));
    }

    const QFileInfo target(archivePath);
    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
    if (!temporary.open())
        fail(QCoreApplication::translate("Archive", "Cannot create the archive %1: %2.")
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
        fail(QCoreApplication::translate("Archive", "Cannot create the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath), libzipText(code)));

    for (const QString& file : chosen) {
        const auto cannotAdd = [&] {
            fail(QCoreApplication::translate("Archive", "Cannot add the file %1: %2.")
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
        fail(QCoreApplication::translate("Archive", "Cannot write the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath),
                      QString::fromUtf8(zip_strerror(archive.get()))));
    archive.release();

    if (const std::error_code error = moveReplacing(temporaryPath, archivePath))
        fail(QCoreApplication::translate("Archive", "Cannot write the archive %1: %2.")
                 .arg(QDir::toNativeSeparators(archivePath),
                      QString::fromLocal8Bit(error.message())));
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

// Why the table file `name` of the archive, a file of `table`, is refused.
QString unsoundTableFile(const QString& name, const StoreTable& table, const TableFault& fault) {
    switch (fault.kind) {
    case TableFault::Unreadable:
        return QCoreApplication::translate("Archive",
                                           "%1 in the archive is not a sound table file: %2.")
            .arg(name, fault.detail);
    case TableFault::Damaged:
        if (fault.detail.isEmpty())
            return QCoreApplication::translate("Archive",
                                               "%1 in the archive is not a sound table file: its "
                                               "integrity check gave no answer.")
                .arg(name);
        return QCoreApplication::translate("Archive",
                                           "%1 in the archive is not a sound table file: %2.")
            .arg(name, fault.detail);
    case TableFault::NoTable:
        return QCoreApplication::translate(
                   "Archive", "%1 in the archive is not a sound table file: it holds no table %2.")
            .arg(name, table.name);
    case TableFault::MissingField:
        return QCoreApplication::translate("Archive",
                                           "%1 in the archive is not a sound table file: its "
                                           "table %2 has no field %3.")
            .arg(name, table.name, fault.detail);
    case TableFault::Trigger:
        return QCoreApplication::translate("Archive",
                                           "%1 in the archive is not a sound table file: it holds "
                                           "the trigger %2, which the store never has.")
            .arg(name, fault.detail);
    case TableFault::View:
        return QCoreApplication::translate("Archive",
                                           "%1 in the archive is not a sound table file: it holds "
                                           "the view %2, which the store never has.")
            .arg(name, fault.detail);
    }
    return {};
}

// Whose tables do not belong together: the archive's own, or those of the store that the user's
// answers (some of the data folder's files kept) would make.
enum class Whose { Archive, Chosen };

// Why tables that do not belong together are refused.
QString tablesApart(BrokenReference broken, Whose whose) {
    struct Texts {
        BrokenReference broken;
        const char* archive; // as written; translated when it is said
        const char* chosen;
    };
    static const Texts kTexts[] = {
        {BrokenReference::IncomeWithoutBudget,
         QT_TRANSLATE_NOOP("Archive", "The tables in the archive do not belong together: an "
                                      "income belongs to no budget."),
         QT_TRANSLATE_NOOP("Archive", "The files chosen would not belong together: an income "
                                      "belongs to no budget.")},
        {BrokenReference::ExpenseWithoutBudget,
         QT_TRANSLATE_NOOP("Archive", "The tables in the archive do not belong together: an "
                                      "expense belongs to no budget."),
         QT_TRANSLATE_NOOP("Archive", "The files chosen would not belong together: an expense "
                                      "belongs to no budget.")},
        {BrokenReference::EntryWithoutBudget,
         QT_TRANSLATE_NOOP("Archive", "The tables in the archive do not belong together: a "
                                      "ledger entry belongs to no budget."),
         QT_TRANSLATE_NOOP("Archive", "The files chosen would not belong together: a ledger "
                                      "entry belongs to no budget.")},
        {BrokenReference::EntryWithoutItem,
         QT_TRANSLATE_NOOP("Archive", "The tables in the archive do not belong together: a "
                                      "ledger entry belongs to no item of its budget."),
         QT_TRANSLATE_NOOP("Archive", "The files chosen would not belong together: a ledger "
                                      "entry belongs to no item of its budget.")},
        {BrokenReference::OccurrenceWithoutItem,
         QT_TRANSLATE_NOOP("Archive", "The tables in the archive do not belong together: a "
                                      "changed occurrence belongs to no item of its budget."),
         QT_TRANSLATE_NOOP("Archive", "The files chosen would not belong together: a changed "
                                      "occurrence belongs to no item of its budget.")},
    };
    for (const Texts& texts : kTexts) {
        if (texts.broken == broken)
            return QCoreApplication::translate("Archive", whose == Whose::Archive ? texts.archive
                                                                                  : texts.chosen);
    }
    return {};
}

// Empty when each file of `files` (a table file of each table of a store of `version`) holds every
// field that version has; otherwise why the store the user's answers would make is refused. A
// file that cannot be read is the data folder's own (Tidewell's Repair mends it), no reason here.
QString chosenFieldsMissing(const std::vector<std::pair<const StoreTable*, QString>>& files,
                            int version) {
    for (const auto& [table, path] : files) {
        std::optional<TableFault> fault;
        try {
            sqlite::Database db = sqlite::Database::openReadOnly(path);
            fault = missingField(db.handle(), *table, version);
        } catch (const sqlite::SqliteError&) {
        }
        if (fault && fault->kind == TableFault::NoTable)
            return QCoreApplication::translate("Archive",
                                               "The files chosen would not belong together: %1 "
                                               "holds no table %2.")
                .arg(table->dataFileName(), table->name);
        if (fault)
            return QCoreApplication::translate("Archive",
                                               "The files chosen would not belong together: the "
                                               "table %1 in %2 lacks the field %3, which the data "
                                               "folder's store has.")
                .arg(table->name, table->dataFileName(), fault->detail);
    }
    return {};
}

// A plain name of the kinds Tidewell's backup takes besides the store's own ("notes.blb").
bool isOtherDataFile(const QString& stored) {
    if (stored.contains(QLatin1Char('/')) || stored.contains(QLatin1Char('\\')) ||
        stored.startsWith(QLatin1Char('.')))
        return false;
    for (const QString& suffix : {kDataFileSuffix, kDefinitionFileSuffix, QStringLiteral(".blb")}) {
        if (stored.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

struct Entry {
    zip_uint64_t index;
    QString name;
    time_t modified;
    zip_uint64_t size;
};

// The archive's entries, each one of the store's own files under its exact name, and the file of
// every table each store has; anything else refuses the archive before a byte is unpacked. (The
// file of a table added later may be missing from the backup of an older store; that is checked
// once its version is known.)
std::vector<Entry> storeEntries(zip_t* archive, const QString& archivePath) {
    const QStringList allowed = tableFileNames();
    std::vector<Entry> entries;
    QSet<QString> names;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_stat_t stat = entryStat(archive, i, archivePath);
        const QString stored = QString::fromUtf8(stat.name);
        if (escapesFolder(stored))
            fail(QCoreApplication::translate(
                     "Archive", "The archive entry \"%1\" points outside the data folder.")
                     .arg(stored));
        if (!allowed.contains(stored)) {
            // Tidewell's backups also carry the folder's other data files; they are never read
            // by the store, so they are left out. Any other name is refused.
            if (isOtherDataFile(stored))
                continue;
            fail(QCoreApplication::translate("Archive",
                                             "The archive entry \"%1\" is not a file of the store.")
                     .arg(stored));
        }
        if (names.contains(stored))
            fail(QCoreApplication::translate("Archive", "The archive holds \"%1\" twice.")
                     .arg(stored));
        names.insert(stored);
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxRestoredFileBytes)
            fail(QCoreApplication::translate(
                     "Archive", "The archive entry \"%1\" is larger than a table file can be.")
                     .arg(stored));
        total += stat.size;
        if (total > kMaxRestoredBytes)
            fail(
                QCoreApplication::translate("Archive", "The archive holds more than a store can."));
        entries.push_back({static_cast<zip_uint64_t>(i), stored, stat.mtime, stat.size});
    }
    for (const StoreTable& table : storeTables()) {
        if (table.addedIn == 1 && !names.contains(table.dataFileName()))
            fail(QCoreApplication::translate("Archive", "The archive holds no %1.")
                     .arg(table.dataFileName()));
    }
    return entries;
}

// Unpacks one entry into `path`, never writing more than the entry's directory record declares.
void unpack(zip_t* archive, const Entry& entry, const QString& path, QByteArray& buffer,
            const std::function<void(zip_uint64_t)>& advanced) {
    zip_file_t* source = zip_fopen_index(archive, entry.index, 0);
    if (!source)
        fail(QCoreApplication::translate("Archive", "Cannot read %1 from the archive: %2.")
                 .arg(entry.name, QString::fromUtf8(zip_strerror(archive))));
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(source, zip_fclose);
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        fail(QCoreApplication::translate("Archive", "Cannot write %1: %2.")
                 .arg(QDir::toNativeSeparators(path), target.errorString()));
    zip_uint64_t written = 0;
    for (;;) {
        // One byte more than is left, so that an entry holding more than it declares shows.
        const zip_uint64_t left = entry.size - written;
        const auto want = static_cast<zip_uint64_t>(
            std::min<zip_uint64_t>(static_cast<zip_uint64_t>(buffer.size()), left + 1));
        const zip_int64_t read = zip_fread(source, buffer.data(), want);
        if (read < 0)
            fail(QCoreApplication::translate("Archive", "Cannot read %1 from the archive: %2.")
                     .arg(entry.name, QString::fromUtf8(zip_file_strerror(source))));
        if (read == 0)
            break;
        if (static_cast<zip_uint64_t>(read) > left)
            fail(QCoreApplication::translate(
                     "Archive", "%1 in the archive holds more than its entry declares.")
                     .arg(entry.name));
        if (target.write(buffer.constData(), read) != read)
            fail(QCoreApplication::translate("Archive", "Cannot write %1: %2.")
                     .arg(QDir::toNativeSeparators(path), target.errorString()));
        written += static_cast<zip_uint64_t>(read);
        advanced(static_cast<zip_uint64_t>(read));
    }
    if (written != entry.size)
        fail(QCoreApplication::translate("Archive",
                                         "Cannot read %1 from the archive: it is cut short.")
                 .arg(entry.name));
    if (!target.flush())
        fail(QCoreApplication::translate("Archive", "Cannot write %1: %2.")
                 .arg(QDir::toNativeSeparators(path), target.errorString()));
    target.setFileTime(QDateTime::fromSecsSinceEpoch(entry.modified),
                       QFileDevice::FileModificationTime);
    target.close();
}

QStringList restoreInto(const QString& archivePath, const QString& dataFolder,
                        const std::function<bool(const QString& name)>& replace,
                        const Progress& progress) {
    if (!QFileInfo(archivePath).isFile())
        fail(QCoreApplication::translate("Archive", "The archive %1 does not exist.")
                 .arg(QDir::toNativeSeparators(archivePath)));
    const ArchiveHandle archive = openForReading(archivePath);
    const std::vector<Entry> entries = storeEntries(archive.get(), archivePath);
    zip_uint64_t totalSize = 0;
    for (const Entry& entry : entries)
        totalSize += entry.size;

    if (!QDir().mkpath(dataFolder))
        fail(QCoreApplication::translate("Archive", "Cannot create the data folder %1.")
                 .arg(QDir::toNativeSeparators(dataFolder)));
    const QDir data(dataFolder);
    std::optional<StagedFiles> staged;
    try {
        staged.emplace(dataFolder);
    } catch (const Error& error) {
        fail(error.message());
    }

    // Unpack everything first.
    zip_uint64_t done = 0;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (const Entry& entry : entries) {
        unpack(archive.get(), entry, staged->path(entry.name), buffer, [&](zip_uint64_t read) {
            done += read;
            if (progress && totalSize > 0)
                progress(100.0 * static_cast<double>(done) / static_cast<double>(totalSize));
        });
    }

    // Then check every table file before anything of the data folder is touched. The first one
    // records the version of the store the archive holds, which says what the others must hold.
    const QString mainFile = storeTables().front().dataFileName();
    int version = 1;
    try {
        version = recordedStoreVersion(staged->path(mainFile));
    } catch (const sqlite::SqliteError& e) {
        fail(unsoundTableFile(mainFile, storeTables().front(),
                              {TableFault::Unreadable, e.message()}));
    }
    std::vector<const StoreTable*> absent; // tables the archive's store does not have yet
    for (const StoreTable& table : storeTables()) {
        if (!std::any_of(entries.begin(), entries.end(),
                         [&](const Entry& e) { return e.name == table.dataFileName(); })) {
            if (table.addedIn <= version)
                fail(QCoreApplication::translate("Archive", "The archive holds no %1.")
                         .arg(table.dataFileName()));
            absent.push_back(&table);
            continue;
        }
        if (const std::optional<TableFault> fault =
                tableFileFault(staged->path(table.dataFileName()), table, version))
            fail(unsoundTableFile(table.dataFileName(), table, *fault));
    }
    const auto isAbsent = [&absent](const StoreTable& table) {
        return std::find(absent.begin(), absent.end(), &table) != absent.end();
    };

    // The archive's store must hang together on its own, before anything is asked. With the
    // archive's first table file, the tables its store does not have yet go: kept, the folder's
    // files of them would join the restored store with rows from after the backup. Without them,
    // opening the store makes them anew.
    const auto storeOf = [&](const QStringList& fromArchive) {
        std::vector<std::pair<const StoreTable*, QString>> paths;
        for (const StoreTable& table : storeTables()) {
            const QString name = table.dataFileName();
            if (fromArchive.contains(name))
                paths.emplace_back(&table, staged->path(name));
            else if (!(isAbsent(table) && fromArchive.contains(mainFile)))
                paths.emplace_back(&table, data.filePath(name));
        }
        return paths;
    };
    QStringList all;
    for (const Entry& entry : entries)
        all << entry.name;
    try {
        if (const std::optional<BrokenReference> broken = brokenReference(storeOf(all)))
            fail(tablesApart(*broken, Whose::Archive));
    } catch (const sqlite::SqliteError& e) {
        fail(QCoreApplication::translate("Archive",
                                         "The tables in the archive do not belong together: %1.")
                 .arg(e.message()));
    }

    // Ask about every existing file before moving any.
    QStringList chosen;
    for (const Entry& entry : entries) {
        if (!replace || !QFileInfo::exists(data.filePath(entry.name)) || replace(entry.name))
            chosen << entry.name;
    }
    // Nor may the store that results from the answers (some of the folder's files kept) name
    // what is not there. A file kept from the data folder that cannot be read is the folder's own
    // (Tidewell's Repair mends it), not the archive's.
    if (chosen != all) {
        std::optional<BrokenReference> broken;
        try {
            broken = brokenReference(storeOf(chosen));
        } catch (const sqlite::SqliteError&) {
        }
        if (broken)
            fail(tablesApart(*broken, Whose::Chosen));
        // Nor may a table file of the archive lack a field the folder's store already has.
        if (!chosen.contains(mainFile)) {
            std::optional<int> folderVersion;
            try {
                folderVersion = recordedStoreVersion(data.filePath(mainFile));
            } catch (const sqlite::SqliteError&) {
            }
            const QString missing =
                folderVersion ? chosenFieldsMissing(storeOf(chosen), *folderVersion) : QString();
            if (!missing.isEmpty())
                fail(missing);
        }
    }

    // A definition the archive lacks is made anew from its table file when the store is next
    // opened; the folder's old one would describe another file.
    QStringList stale;
    for (const StoreTable& table : storeTables()) {
        if (isAbsent(table) && chosen.contains(mainFile))
            stale << table.dataFileName() << table.definitionFileName();
        else if (chosen.contains(table.dataFileName()) &&
                 !std::any_of(entries.begin(), entries.end(),
                              [&](const Entry& e) { return e.name == table.definitionFileName(); }))
            stale << table.definitionFileName();
    }
    try {
        staged->commit(chosen, stale);
    } catch (const Error& error) {
        fail(error.message());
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
        throw ArchiveError(QCoreApplication::translate("Archive", "%1 Nothing was restored.")
                               .arg(error.message()));
    }
}

} // namespace fenmoor::archive
