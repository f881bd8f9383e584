/*
 * Checks the naming, writing, restoring and rotating of backup archives against real files in
 * temporary folders. Archives are read back with the unzip program as well as with the test
 * support code, so the format is judged from outside too. Most failure tests take a snapshot of a
 * folder, provoke the error and compare the folder with the snapshot. The restore tests close the
 * store before its files are copied or replaced. Refused archives come from one table of cases,
 * with badArchive() building the file for each.
 */
#include "archive/BackupArchive.h"

#include "archive/AutomaticBackup.h"
#include "engine/BudgetCommands.h"
#include "engine/ItemCommands.h"
#include "store/BudgetTable.h"
#include "support/ArchiveEntries.h"
#include "support/CaseNames.h"
#include "support/TempStore.h"
#include "support/VersionOneStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <tuple>
#include <zip.h>

using namespace fenmoor;
using namespace fenmoor::archive;

namespace {

// Day and month differ and are both at most 12, so a name with the two exchanged would look valid
// and still be caught: 03052024 against 05032024.
const QDate kDay(2024, 3, 5);

// A function and not a value, because the code under test takes the day as something to call.
QDate fixedDay() {
    return kDay;
}

// Makes missing folders on the way, so a test can name a file in a subfolder directly. The ASSERT
// leaves this helper only; the calling test goes on with the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The marker keeps a file that cannot be opened apart from an empty one when two results are
// compared.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below `folder`, hidden ones included, with its bytes and modification time (in
// milliseconds, or 0 when `withTimes` is false).
std::map<QString, std::pair<QByteArray, qint64>> snapshot(const QString& folder,
                                                          bool withTimes = true) {
    std::map<QString, std::pair<QByteArray, qint64>> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The keys are relative, so snapshots of two different folders can be compared. Folders
        // get an entry of their own, which makes an empty one left behind show up as a difference.
        files[QDir(folder).relativeFilePath(path)] = {
            info.isDir() ? QByteArray("<folder>") : readFile(path),
            withTimes ? info.lastModified().toMSecsSinceEpoch() : 0};
    }
    return files;
}

// Hidden entries count as well, so a leftover whose name begins with a dot cannot go unnoticed.
// The list is sorted by name, and expected lists have to be in that order.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// An archive with exactly these entries, names stored as given.
void writeRawZip(const QString& path,
                 const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive even when the path exists, so no earlier entries
    // remain.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The archive frees the copy; an empty one it never takes, so none is made.
        const auto size = static_cast<size_t>(bytes.size());
        void* copy = size ? malloc(size) : nullptr;
        if (size)
            memcpy(copy, bytes.constData(), size);
        zip_source_t* source = zip_source_buffer(zip, copy, size, size ? 1 : 0);
        // ZIP_FL_ENC_RAW stores the name's bytes as they are, which is how names such as
        // "../budget.dat" get into an archive here. After a successful add the archive owns the
        // source.
        ASSERT_GE(zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_RAW), 0)
            << name.toStdString();
    }
    // libzip reads the sources and writes the file in zip_close(), so the buffers must last until
    // here, and this is where a write error would appear.
    ASSERT_EQ(zip_close(zip), 0);
}

// Waits at most 30 seconds. A program that cannot be started gives empty output, which then fails
// the comparison in the test.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct UnzipEntry {
    QString method;
    QString name;
};

// The entries as `unzip -lv` lists them.
std::vector<UnzipEntry> unzipListing(const QString& archive) {
    // Walks over length, method, packed size, ratio, date, time and checksum to the name, and
    // captures method and name. A row such as "3000 Defl:F 21 99% 2024-03-05 10:00 1a2b3c4d
    // file.idx" yields "Defl:F" and "file.idx"; the heading and the total have no checksum in that
    // place and do not match.
    static const QRegularExpression row(
        QStringLiteral(R"(^\s*\d+\s+(\S+)\s+\d+\s+\S+\s+\S+\s+\S+\s+[0-9a-f]{8}\s+(.+)$)"));
    std::vector<UnzipEntry> entries;
    for (const QString& line :
         run(QStringLiteral("unzip"), {QStringLiteral("-lv"), archive}).split(QLatin1Char('\n'))) {
        const auto match = row.match(line);
        if (match.hasMatch())
            entries.push_back({match.captured(1), match.captured(2).trimmed()});
    }
    return entries;
}

void setModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    // The time is set through an open file, which setFileTime() requires.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

// --- Names ---------------------------------------------------------------------------------------

struct NameCase {
    // The case's name in the test output, by way of NamedByWhat().
    const char* what;
    const char* prefix;
    // Created in the folder before the name is asked for.
    QStringList existing;
    const char* expected;
};

class SuggestedName : public testing::TestWithParam<NameCase> {};

TEST_P(SuggestedName, TakesTheSmallestFreeCounter) {
    const NameCase& c = GetParam();
    QTemporaryDir folder;
    for (const QString& name : c.existing)
        writeFile(folder.filePath(name), "x");
    EXPECT_EQ(suggestedArchiveName(folder.path(), QString::fromLatin1(c.prefix), fixedDay),
              QString::fromLatin1(c.expected));
}

// The gap case tells the smallest free number from one past the highest: with only _2 present the
// answer is _1, not _3. The cases after it show that a file counts only when both its prefix and
// its day match.
INSTANTIATE_TEST_SUITE_P(
    Patterns, SuggestedName,
    testing::Values(NameCase{"empty folder", kFenmoorPrefix, {}, "fenmoor3backup03052024_1.zip"},
                    NameCase{"first two taken",
                             kFenmoorPrefix,
                             {"fenmoor3backup03052024_1.zip", "fenmoor3backup03052024_2.zip"},
                             "fenmoor3backup03052024_3.zip"},
                    NameCase{"a gap is filled",
                             kFenmoorPrefix,
                             {"fenmoor3backup03052024_2.zip"},
                             "fenmoor3backup03052024_1.zip"},
                    NameCase{"other days and patterns do not count",
                             kFenmoorPrefix,
                             {"fenmoor3backup03042024_1.zip", "data03052024_1.zip"},
                             "fenmoor3backup03052024_1.zip"},
                    NameCase{
                        "Tidewell", kTidewellPrefix, {"data03052024_1.zip"}, "data03052024_2.zip"},
                    NameCase{"Tidewell, day and month stay apart",
                             kTidewellPrefix,
                             {"data05032024_1.zip"},
                             "data03052024_1.zip"}),
    test::NamedByWhat());

// The first call gives 5 March with counter 1, which is taken; the second gives 6 March with
// counter 2. The result is therefore data03062024_2.zip although _1 of that day is free: the
// counter runs on while the day is read again.
TEST(SuggestedNameDate, IsAskedAfreshForEveryTry) {
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("data03052024_1.zip")), "x");
    int calls = 0;
    // Midnight passes between the first and the second try.
    const auto today = [&] { return ++calls == 1 ? QDate(2024, 3, 5) : QDate(2024, 3, 6); };
    EXPECT_EQ(suggestedArchiveName(folder.path(), kTidewellPrefix, today),
              QStringLiteral("data03062024_2.zip"));
    EXPECT_EQ(calls, 2);
    // A folder that does not exist holds no names, so the first counter is free and nothing is
    // thrown.
    EXPECT_EQ(
        suggestedArchiveName(folder.path() + QStringLiteral("/missing"), kTidewellPrefix, fixedDay),
        QStringLiteral("data03052024_1.zip"));
}

// The order is fixed here because other tests compare the entries of an archive, the files placed
// and the questions asked with this same list.
TEST(TableFiles, NamesEveryTableFileInBackupOrder) {
    EXPECT_EQ(tableFileNames(), QStringList({"file.dat", "file.idx", "income.dat", "income.idx",
                                             "expense.dat", "expense.idx", "budget.dat",
                                             "budget.idx", "occurrence.dat", "occurrence.idx"}));
}

TEST(DataFilesBelow, TakesTableAndBlobFilesOfEveryFolderOwnFilesFirst) {
    QTemporaryDir data;
    for (const char* name : {"budget.dat", "budget.idx", "notes.blb", "OLD.DAT", "readme.txt",
                             "a/budget.dat", "a/deeper/x.blb", "b/y.idx", "temp/z.tmp"})
        writeFile(data.filePath(QString::fromLatin1(name)), "x");
    QStringList relative;
    for (const QString& file : dataFilesBelow(data.path()))
        relative << QDir(data.path()).relativeFilePath(file);
    // Folders come level by level: b/y.idx stands before a/deeper/x.blb although "a" sorts before
    // "b". The extension counts in capitals too, as OLD.DAT shows, while readme.txt and temp/z.tmp
    // are left out.
    EXPECT_EQ(relative, QStringList({"budget.dat", "budget.idx", "notes.blb", "OLD.DAT",
                                     "a/budget.dat", "b/y.idx", "a/deeper/x.blb"}));
}

// --- Writing -------------------------------------------------------------------------------------

class WriteArchive : public testing::Test {
protected:
    // Source and target are separate folders, so a snapshot of the target shows just what writing
    // an archive leaves there.
    QTemporaryDir data;
    QTemporaryDir target;
    QStringList files;

    void SetUp() override {
        // File number n gets n times 3000 bytes of one letter: file.dat is empty, file.idx has
        // 3000 times "b", and occurrence.idx, the tenth, has 27000 times "j". Different sizes and
        // letters make a mix-up of two files visible.
        int n = 0;
        for (const QString& name : tableFileNames()) {
            // Compressible contents of different sizes, one file empty.
            writeFile(data.filePath(name), QByteArray(n * 3000, char('a' + n)));
            files << data.filePath(name);
            ++n;
        }
    }
    QString archive(const QString& name = QStringLiteral("backup.zip")) const {
        return target.filePath(name);
    }
};

TEST_F(WriteArchive, StoresEachFileUnderItsPlainNameAtTheFastestDeflate) {
    std::vector<double> reported;
    writeArchive(archive(), files, [&](double percent) { reported.push_back(percent); });

    // Read with unzip and not with the program's own code, so an error shared by writer and reader
    // cannot hide.
    const std::vector<UnzipEntry> listed = unzipListing(archive());
    QStringList names;
    for (const UnzipEntry& entry : listed) {
        names << entry.name;
        // "Defl:F" is unzip's word for deflate at the fastest level; an empty file is stored.
        if (entry.name != QStringLiteral("file.dat")) {
            EXPECT_EQ(entry.method, QStringLiteral("Defl:F")) << entry.name.toStdString();
        }
    }
    EXPECT_EQ(names, tableFileNames());
    EXPECT_TRUE(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive()})
                    .contains(QStringLiteral("No errors")));
    for (const QString& name : tableFileNames())
        EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-p"), archive(), name}).toUtf8(),
                  readFile(data.filePath(name)))
            << name.toStdString();

    ASSERT_FALSE(reported.empty());
    // The progress ends at exactly 100 and does not fall on the way; equal values in a row are
    // accepted.
    EXPECT_DOUBLE_EQ(reported.back(), 100.0);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(namesIn(target.path()), QStringList{"backup.zip"}) << "no temporary file is left";

    // The archive is a file like any other the user makes, not one for its owner's eyes only.
    writeFile(target.filePath(QStringLiteral("plain.txt")), "x");
    EXPECT_EQ(QFileInfo(archive()).permissions(),
              QFileInfo(target.filePath(QStringLiteral("plain.txt"))).permissions());
}

TEST_F(WriteArchive, EntryTimesAreTheFilesModificationTimes) {
    // Both times have even seconds, because a ZIP entry's classic time field counts in steps of
    // two; 58 and 8 can be compared exactly, where 59 could not.
    const QDateTime first(QDate(2023, 11, 30), QTime(23, 59, 58));
    const QDateTime second(QDate(2024, 2, 29), QTime(6, 7, 8));
    setModified(files[0], first);
    setModified(files[1], second);
    writeArchive(archive(), files);

    const std::vector<test::ArchiveEntry> entries = test::archiveEntries(archive());
    // Asserted, not expected, because the lines below index the first two entries.
    ASSERT_EQ(entries.size(), size_t(tableFileNames().size()));
    EXPECT_EQ(entries[0].modified, first);
    EXPECT_EQ(entries[1].modified, second);
    for (const test::ArchiveEntry& entry : entries) {
        EXPECT_TRUE(entry.folder.isEmpty());
        EXPECT_EQ(entry.size, QFileInfo(data.filePath(entry.name)).size());
        // The empty file.dat is left out of this check, since nothing is smaller than 0 bytes.
        if (entry.size > 0) {
            EXPECT_LT(entry.packed, entry.size) << entry.name.toStdString();
        }
    }
}

TEST_F(WriteArchive, ANameMetTwiceKeepsTheFileMetFirst) {
    // Has the same plain name as the budget.dat in the top folder. dataFilesBelow() lists the
    // folder's own files first, so the top one is met first and its contents must be in the
    // archive.
    writeFile(data.filePath(QStringLiteral("old/budget.dat")), "older copy");
    writeFile(data.filePath(QStringLiteral("old/notes.blb")), "notes");
    writeArchive(archive(), dataFilesBelow(data.path()));

    QStringList names;
    for (const test::ArchiveEntry& entry : test::archiveEntries(archive()))
        names << entry.name;
    EXPECT_EQ(names.count(QStringLiteral("budget.dat")), 1);
    EXPECT_TRUE(names.contains(QStringLiteral("notes.blb")));
    // The ten table files and notes.blb; the second budget.dat adds no entry.
    EXPECT_EQ(names.size(), tableFileNames().size() + 1);
    EXPECT_EQ(
        run(QStringLiteral("unzip"), {QStringLiteral("-p"), archive(), "budget.dat"}).toUtf8(),
        readFile(data.filePath(QStringLiteral("budget.dat"))));
}

// Four failures in turn are compared with one snapshot of the target folder, which holds a
// stand-alone text in place of the archive. The snapshot includes times, so even rewriting the
// same bytes would be noticed.
TEST_F(WriteArchive, AFailureLeavesAnExistingArchiveUntouchedAndNoTemporaryFile) {
    writeFile(archive(), "the previous backup");
    const auto before = snapshot(target.path());

    // A file missing from the start.
    QStringList missing = files;
    // Added at the end, so the files before it are all present and the missing one has to be found
    // among good ones.
    missing << data.filePath(QStringLiteral("gone.blb"));
    try {
        writeArchive(archive(), missing);
        ADD_FAILURE() << "a missing file was not reported";
    } catch (const ArchiveError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("gone.blb")))
            << error.message().toStdString();
    }
    EXPECT_EQ(snapshot(target.path()), before);

    // A file that vanishes while the archive is being written: the files are read only then.
    bool removed = false;
    // The first progress report removes the last file, which by then has been accepted but not yet
    // read. The flag stops further attempts once the removal has worked.
    EXPECT_THROW(writeArchive(archive(), files,
                              [&](double) {
                                  if (!removed)
                                      removed = QFile::remove(files.last());
                              }),
                 ArchiveError);
    // Makes sure that the callback ran and the file really went, so the error above has the
    // intended cause.
    EXPECT_TRUE(removed);
    EXPECT_EQ(snapshot(target.path()), before);

    // Nothing to write, and a folder that does not exist.
    EXPECT_THROW(writeArchive(archive(), {}), ArchiveError);
    EXPECT_THROW(writeArchive(target.filePath(QStringLiteral("no/such/folder.zip")), files),
                 ArchiveError);
    EXPECT_EQ(snapshot(target.path()), before);
}

// --- Restoring -----------------------------------------------------------------------------------

namespace {

// Every budget's name and the counts of its items and ledger entries.
QStringList storeContents(const QString& folder) {
    // Opening is not a mere reading: it brings an older store up to date and writes missing
    // definition files. Tests that compare a folder's bytes with an earlier snapshot do so before
    // they call this.
    auto store = Store::open(folder);
    QStringList lines;
    // Both counts are subqueries tied to the budget's key, so a budget without items still gives a
    // line, with zeros. "Home 1 13" means one income and 13 ledger entries.
    sqlite::Statement statement(
        store->db().handle(),
        "SELECT FileDescription, (SELECT count(*) FROM Income i WHERE i.FileID = f.FileID), "
        "(SELECT count(*) FROM Budget b WHERE b.FileID = f.FileID) FROM File f "
        "ORDER BY FileDescription");
    while (statement.step())
        lines << QStringLiteral("%1 %2 %3")
                     .arg(statement.text(0))
                     .arg(statement.integer(1))
                     .arg(statement.integer(2));
    return lines;
}

// Gives `store` a budget for 2024 with a monthly income from `begin`, the budget made current.
void addBudgetWithIncome(test::TempStore& store, const QString& budget, double balance,
                         const QString& income, Date begin, double amount) {
    const QString id =
        createBudget(*store.session, {budget, Date::fromYmd(2024, 1, 1),
                                      Date::fromYmd(2024, 12, 31), Money::fromDouble(balance)});
    // Must come before addItem(), which is given no budget and so depends on the session's current
    // one.
    store.session->setCurrentBudget(id);
    addItem(*store.session, ItemKind::Income,
            {income, begin, Date::fromYmd(2024, 12, 31), QStringLiteral("Monthly"),
             Money::fromDouble(amount)});
}

} // namespace

class RestoreArchive : public testing::Test {
protected:
    test::TempStore store;
    QTemporaryDir archives;

    void SetUp() override {
        // Gives the store one known budget, so that a restored folder can be told from an empty or
        // a foreign one.
        addBudgetWithIncome(store, QStringLiteral("Home"), 100, QStringLiteral("Pay"),
                            Date::fromYmd(2024, 1, 15), 1500);
    }
    void closeStore() {
        // The session goes first because it works on the store. Both must be gone before the table
        // files are copied, replaced or compared, or an open database could still hold or change
        // them.
        store.session.reset();
        store.store.reset();
    }
    QStringList tableFiles() const {
        QStringList paths;
        for (const QString& name : tableFileNames())
            paths << store.path(name);
        return paths;
    }
    QString archive(const QString& name) const { return archives.filePath(name); }
};

TEST_F(RestoreArchive, AnOlderStoreIsRestoredAsItWasAndBroughtUpToDateWhenOpened) {
    closeStore();
    QTemporaryDir old;
    test::makeVersionOneStore(old.path());
    // Without times, since restored files have theirs only to the archive's two seconds.
    const auto before = snapshot(old.path(), false);
    // The older store's files only: the tables added since are not in its backups.
    QStringList names, files;
    for (const QString& name : tableFileNames()) {
        if (QFileInfo::exists(QDir(old.path()).filePath(name)))
            names << name;
    }
    // Guards the point of the test: the older store must lack some of today's files, otherwise the
    // removal of the newer ones would not be exercised.
    ASSERT_LT(names.size(), tableFileNames().size());
    for (const QString& name : names)
        files << QDir(old.path()).filePath(name);
    writeArchive(archive(QStringLiteral("old.zip")), files);

    // The newer store's files of those tables go with it.
    EXPECT_EQ(restoreArchive(archive(QStringLiteral("old.zip")), store.dir.path()), names);
    // Compared before storeContents() opens the folder, because opening is what brings the files
    // up to the current version. The equality also shows that the newer store's additional files
    // are gone.
    EXPECT_EQ(snapshot(store.dir.path(), false), before);
    EXPECT_EQ(storeContents(store.dir.path()), QStringList{QStringLiteral("House 1 2")});
    sqlite::Database file = sqlite::Database::openReadOnly(store.path(QStringLiteral("file.dat")));
    // The raw version number is read from file.dat directly, to show that the opening above has
    // lifted the older store to today's layout.
    EXPECT_EQ(sqlite::userVersion(file), StoreLayout::current().version());
}

TEST_F(RestoreArchive, AFenmoorBackupGivesBackExactlyTheDataAsItWas) {
    closeStore();
    // Read before the snapshot, so that anything the opening might write is already part of it.
    const QStringList expected = storeContents(store.dir.path());
    const auto before = snapshot(store.dir.path(), false);
    // Times well apart from the time of the restore, so that a restored file cannot keep its
    // time by chance.
    std::vector<qint64> times;
    // Each file gets a time one hour after the one before: file.dat 07:08:10, file.idx 08:08:10
    // and so on. Exchanged times would differ by far more than the two seconds allowed below.
    QDateTime time(QDate(2023, 5, 6), QTime(7, 8, 10));
    for (const QString& file : tableFiles()) {
        setModified(file, time);
        times.push_back(time.toSecsSinceEpoch());
        time = time.addSecs(3600);
    }
    writeArchive(archive(QStringLiteral("fenmoor3backup03052024_1.zip")), tableFiles());

    // Changes the store after the backup, so that the restore has something to undo; the assertion
    // after it confirms that the contents differ.
    store.reopen();
    createBudget(*store.session, {QStringLiteral("Later"), Date::fromYmd(2025, 1, 1),
                                  Date::fromYmd(2025, 12, 31), Money::fromDouble(5)});
    closeStore();
    ASSERT_NE(storeContents(store.dir.path()), expected);

    std::vector<double> reported;
    // The empty callback in third place means that no question is asked, and the existing files
    // are replaced.
    const QStringList placed =
        restoreArchive(archive(QStringLiteral("fenmoor3backup03052024_1.zip")), store.dir.path(),
                       {}, [&](double percent) { reported.push_back(percent); });
    EXPECT_EQ(placed, tableFileNames());
    // Has to come before the contents are read, since reading opens the store.
    EXPECT_EQ(snapshot(store.dir.path(), false), before);
    // The files keep their times, to the archive's two seconds.
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(QFileInfo(tableFiles()[i]).lastModified().toSecsSinceEpoch(), times[i], 2);
    EXPECT_EQ(storeContents(store.dir.path()), expected);
    ASSERT_FALSE(reported.empty());
    EXPECT_DOUBLE_EQ(reported.back(), 100.0);
}

TEST_F(RestoreArchive, ATidewellArchiveLandsWholeInAFolderThatDidNotExist) {
    closeStore();
    const QString path = archive(QStringLiteral("data03052024_1.zip"));
    writeArchive(path, dataFilesBelow(store.dir.path()));

    // Only a path: the folder is not created here, so restoreArchive() has to make it.
    const QString fresh = archives.filePath(QStringLiteral("fresh"));
    restoreArchive(path, fresh);

    QStringList expected = tableFileNames();
    // Sorted because namesIn() lists by name, while tableFileNames() is in backup order.
    expected.sort();
    EXPECT_EQ(namesIn(fresh), expected) << "no staging folder or intent record is left";
    EXPECT_EQ(storeContents(fresh), storeContents(store.dir.path()));
}

TEST_F(RestoreArchive, OtherDataFilesOfATidewellBackupAreLeftOut) {
    closeStore();
    // These two files do get into the archive through dataFilesBelow(). Neither is a table file of
    // the store, and the restore passes over them without refusing the archive.
    writeFile(store.path(QStringLiteral("memo.blb")), "large object");
    writeFile(store.path(QStringLiteral("old/extra.idx")), "extra");
    const QString path = archive(QStringLiteral("data03052024_1.zip"));
    writeArchive(path, dataFilesBelow(store.dir.path()));

    const QString fresh = archives.filePath(QStringLiteral("fresh"));
    QStringList placed = restoreArchive(path, fresh);
    placed.sort();
    QStringList expected = tableFileNames();
    expected.sort();
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(namesIn(fresh), expected);
}

TEST_F(RestoreArchive, AReplacedTableWhoseDefinitionTheArchiveLacksGetsItsOwnAnew) {
    closeStore();
    QStringList files = tableFiles();
    // The archive now holds budget.dat without its budget.idx, while the folder keeps a budget.idx
    // that describes something else.
    files.removeAll(store.path(QStringLiteral("budget.idx")));
    const QString path = archive(QStringLiteral("a.zip"));
    writeArchive(path, files);
    writeFile(store.path(QStringLiteral("budget.idx")), "-- a definition of another file");

    restoreArchive(path, store.dir.path());
    // The old definition must go with the table it belonged to; left in place, it would stand
    // beside a table it does not describe.
    EXPECT_FALSE(QFileInfo::exists(store.path(QStringLiteral("budget.idx"))));
    // Called for its effect: opening the store writes the missing definition, which the next line
    // reads.
    storeContents(store.dir.path());
    EXPECT_TRUE(readFile(store.path(QStringLiteral("budget.idx"))).contains("CREATE TABLE Budget"));
}

TEST_F(RestoreArchive, TheAnswerPerExistingFileDecidesWhatIsReplaced) {
    closeStore();
    const QString path = archive(QStringLiteral("a.zip"));
    writeArchive(path, tableFiles());
    const QByteArray keptBudget = "kept";
    // Not even a database, so its survival can be recognised by its bytes.
    writeFile(store.path(QStringLiteral("budget.dat")), keptBudget);
    // Makes one table file absent, to show that it is placed without a question.
    QFile::remove(store.path(QStringLiteral("income.idx")));
    // A journal left beside a replaced table belongs to the old file and would spoil the new one.
    writeFile(store.path(QStringLiteral("file.dat-journal")), "stale");

    QStringList asked;
    // Says no to budget.dat alone; the list of names records which files were asked about and in
    // what order.
    const QStringList placed = restoreArchive(path, store.dir.path(), [&](const QString& name) {
        asked << name;
        return name != QStringLiteral("budget.dat");
    });

    QStringList existing = tableFileNames();
    existing.removeAll(QStringLiteral("income.idx"));
    EXPECT_EQ(asked, existing) << "a file that is not there is not asked about";
    QStringList expectedPlaced = tableFileNames();
    expectedPlaced.removeAll(QStringLiteral("budget.dat"));
    // Ten files less the one refused, and income.idx among the nine although nobody was asked
    // about it.
    EXPECT_EQ(placed, expectedPlaced);
    EXPECT_EQ(readFile(store.path(QStringLiteral("budget.dat"))), keptBudget);
    EXPECT_TRUE(QFileInfo::exists(store.path(QStringLiteral("income.idx"))));
    EXPECT_FALSE(QFileInfo::exists(store.path(QStringLiteral("file.dat-journal"))));
}

struct Refusal {
    // Chooses the branch in badArchive() and names the case in the output, so the text must be the
    // same in both places.
    const char* what;
    // A part of the expected message, which ties the refusal to its cause: an archive turned down
    // for another reason fails the test.
    const char* messagePart;
};

// A table file of the store with `sql` run on it.
QByteArray alteredTableFile(const QString& path, const char* sql) {
    // Works on a copy, so the store's own file stays as it is for the other entries and for the
    // snapshot.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy.dat"));
    QFile::copy(path, copy);
    {
        // The inner block closes the database before the copy is read, so the bytes returned
        // include the change.
        sqlite::Database db = sqlite::Database::openExisting(copy);
        db.exec(sql);
    }
    return readFile(copy);
}

// `bytes` of a ZIP archive with the declared uncompressed size of entry `name` set to `size`,
// in its local header and in the central directory alike.
QByteArray withDeclaredSize(QByteArray bytes, const QByteArray& name, quint32 size) {
    // Writes the four bytes lowest first, as ZIP does: 4096, or 0x1000, becomes 00 10 00 00.
    const auto put = [&bytes](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xff);
    };
    // The two places where a ZIP archive states the size: the local header has it at offset 22
    // with the name at 30, the central directory at 24 with the name at 46.
    for (const auto& [signature, nameAt, sizeAt] : {std::tuple{QByteArray("PK\x03\x04"), 30, 22},
                                                    std::tuple{QByteArray("PK\x01\x02"), 46, 24}}) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0;
             at = bytes.indexOf(signature, at + 4)) {
            // The signature could also turn up inside packed data, and other entries have it too,
            // so the name must match before anything is overwritten.
            if (bytes.mid(at + nameAt, name.size()) == name)
                put(at + sizeAt, size);
        }
    }
    return bytes;
}

TEST_F(RestoreArchive, AnOlderTableBesideTheFoldersNewerFirstTableIsRefused) {
    closeStore();
    // This store as the version before items had their weekend rule would have backed it up.
    const auto older = [this](const QString& name, const char* sql) {
        const QString path = archives.filePath(QStringLiteral("older/") + name);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, alteredTableFile(store.path(name), sql));
        return path;
    };
    const QString path = archive(QStringLiteral("older.zip"));
    // Leaves out occurrence.dat and the definition files, which an archive of the older version
    // may lack.
    writeArchive(
        path,
        {older(QStringLiteral("file.dat"), "PRAGMA user_version = 1"),
         older(QStringLiteral("income.dat"), "ALTER TABLE Income DROP COLUMN IncomeWeekend"),
         older(QStringLiteral("expense.dat"), "ALTER TABLE Expense DROP COLUMN ExpenseWeekend"),
         store.path(QStringLiteral("budget.dat"))});
    const auto before = snapshot(store.dir.path());

    // Kept, the folder's first table would make the older income table part of a store that
    // has the field.
    try {
        // Keeping file.dat would leave the folder with a first table of the current version beside
        // an income table without its weekend field. Archive and folder are sound by themselves;
        // the mixture is what must be refused.
        restoreArchive(path, store.dir.path(),
                       [](const QString& name) { return name != QStringLiteral("file.dat"); });
        ADD_FAILURE() << "the archive was restored";
    } catch (const ArchiveError& error) {
        EXPECT_TRUE(error.message().contains(
            QStringLiteral("The files chosen would not belong together: the table Income in "
                           "income.dat lacks the field IncomeWeekend, which the data folder's "
                           "store has. Nothing was restored.")))
            << error.message().toStdString();
    }
    // Taken with times, so it also shows that no file was rewritten with the same bytes.
    EXPECT_EQ(snapshot(store.dir.path()), before);

    // Whole, it is the older store, brought up to date when opened.
    restoreArchive(path, store.dir.path());
    // The older store has no such table, so the newer store's file must go and not be joined to
    // older data.
    EXPECT_FALSE(QFileInfo::exists(store.path(QStringLiteral("occurrence.dat"))));
    // One income and 13 ledger entries, one more than the twelve monthly dates from 15 January to
    // 15 December.
    EXPECT_EQ(storeContents(store.dir.path()), QStringList{QStringLiteral("Home 1 13")});
}

class RestoreRefusal : public RestoreArchive, public testing::WithParamInterface<Refusal> {
protected:
    // The store's eight files as the archive's entries, with `name` replaced by `bytes` (or left
    // out when `bytes` is null), and `extra` entries after them.
    std::vector<std::pair<QByteArray, QByteArray>>
    entries(const QByteArray& name = {}, const std::optional<QByteArray>& bytes = {},
            const std::vector<std::pair<QByteArray, QByteArray>>& extra = {}) {
        std::vector<std::pair<QByteArray, QByteArray>> all;
        for (const QString& file : tableFileNames()) {
            // With the default empty name no file matches and the whole store is taken. A name
            // with null bytes drops that file, which the "table name in a folder" case uses before
            // offering the same bytes as old/budget.dat.
            if (file.toUtf8() != name)
                all.emplace_back(file.toUtf8(), readFile(store.path(file)));
            else if (bytes)
                all.emplace_back(name, *bytes);
        }
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    }

    // A table file of another store, with a budget and an item of its own.
    QByteArray otherStoreFile(const QString& name) {
        test::TempStore other;
        other.clock.setDate(2025, 6, 1); // keys of its own
        addBudgetWithIncome(other, QStringLiteral("Away"), 7, QStringLiteral("Gift"),
                            Date::fromYmd(2024, 2, 1), 9);
        // Closed before the file is read, session first, for the same reason as in closeStore().
        // The temporary store disappears on return; only the bytes are handed on.
        other.session.reset();
        other.store.reset();
        return readFile(other.path(name));
    }

    // Builds the bad archive of each case.
    QString badArchive(const QString& what) {
        // A sound archive is written first, as raw material for the truncated and the damaged
        // case. A `what` that matches no branch leaves bad.zip unwritten, so a new row in the
        // table of cases needs its branch here.
        const QString good = archive(QStringLiteral("good.zip"));
        writeArchive(good, tableFiles());
        const QByteArray goodBytes = readFile(good);
        const QString path = archive(QStringLiteral("bad.zip"));
        const QByteArray sound = readFile(store.path(QStringLiteral("file.dat")));
        const QString budget = store.path(QStringLiteral("budget.dat"));
        // The archive of the store with `sql` run on its table file `name`.
        const auto altered = [&](const char* name, const char* sql) {
            // The other table files go in unchanged, so the altered one is the sole reason for a
            // refusal.
            writeRawZip(path,
                        entries(name, alteredTableFile(store.path(QLatin1String(name)), sql)));
        };
        if (what == QStringLiteral("truncated")) {
            // Keeping two thirds cuts off the end of the file, where a ZIP archive has its central
            // directory, so it cannot even be opened.
            writeFile(path, goodBytes.left(goodBytes.size() * 2 / 3));
        } else if (what == QStringLiteral("damaged entry")) {
            // The first entry's data begins after its 30-byte header and its name.
            QByteArray bytes = goodBytes;
            // 30 + 8 + 40 = 78: the 16 bytes from there on lie within the packed data of file.dat.
            // The headers and the directory stay whole, so the archive opens and the fault shows
            // only when the entry is read.
            const qsizetype at = 30 + qsizetype(strlen("file.dat")) + 40;
            for (qsizetype i = at; i < at + 16; ++i)
                bytes[i] = char(bytes[i] ^ 0x5a);
            writeFile(path, bytes);
        } else if (what == QStringLiteral("not a zip")) {
            writeFile(path, "This is a plain text file, not an archive.\n");
        } else if (what == QStringLiteral("parent entry")) {
            // The bad entry follows a complete and sound store, so the archive would pass if its
            // name were ignored.
            writeRawZip(path, entries({}, {}, {{"../budget.dat", sound}}));
        } else if (what == QStringLiteral("parent entry inside")) {
            // Begins inside a folder but steps up twice, which leads to ../budget.idx: looking at
            // the start of the name would not be enough.
            writeRawZip(path, {{"file.dat", sound}, {"old/../../budget.idx", "x"}});
        } else if (what == QStringLiteral("absolute entry")) {
            writeRawZip(path, {{"file.dat", sound}, {"/tmp/budget.dat", sound}});
        } else if (what == QStringLiteral("drive entry")) {
            // A drive letter and backslashes have to be refused on systems where they are ordinary
            // characters in a file name too.
            writeRawZip(path, {{"file.dat", sound}, {"C:\\data\\budget.dat", sound}});
        } else if (what == QStringLiteral("journal only")) {
            // A crafted hot journal would be played into the table at the next open.
            writeRawZip(path, {{"budget.dat-journal", QByteArray(4096, '\x01')}});
        } else if (what == QStringLiteral("journal beside the tables")) {
            // Here the tables are complete and the journal is an extra entry: it makes the archive
            // fail as a whole and is not just skipped.
            writeRawZip(path, entries({}, {}, {{"budget.dat-journal", QByteArray(512, '\x01')}}));
        } else if (what == QStringLiteral("name of the user's own")) {
            writeRawZip(path, entries({}, {}, {{".bashrc", "echo owned"}}));
        } else if (what == QStringLiteral("table name in a folder")) {
            writeRawZip(path, entries("budget.dat", {}, {{"old/budget.dat", readFile(budget)}}));
        } else if (what == QStringLiteral("table name in capitals")) {
            // Names are matched in their exact case, so BUDGET.DAT does not stand in for
            // budget.dat, which is then reported as missing.
            writeRawZip(path, entries("budget.dat", {}, {{"BUDGET.DAT", readFile(budget)}}));
        } else if (what == QStringLiteral("a table missing")) {
            writeRawZip(path, entries("expense.dat", std::nullopt));
        } else if (what == QStringLiteral("no changed occurrences of a store that has them")) {
            // The archive's file.dat is of the current version, which has this table, so its
            // absence is an error here; an older store's backup may do without it.
            writeRawZip(path, entries("occurrence.dat", std::nullopt));
        } else if (what == QStringLiteral("an occurrence of no item")) {
            // The table and its fields are in order, but the key "zzzzzzzz" fits no item: this
            // case is about what the rows refer to, not about the file's form.
            altered("occurrence.dat", "INSERT INTO Occurrence (ItemID, FileID, OccurrencePlanned) "
                                      "VALUES ('zzzzzzzz', 'zzzzzzzz', 45300)");
        } else if (what == QStringLiteral("table missing a field of its version")) {
            altered("income.dat", "ALTER TABLE Income DROP COLUMN IncomeWeekend");
        } else if (what == QStringLiteral("only another store's ledger")) {
            writeRawZip(path, {{"budget.dat", otherStoreFile(QStringLiteral("budget.dat"))}});
        } else if (what == QStringLiteral("another store's ledger")) {
            // A sound ledger whose rows point to the other store's budget, which this archive's
            // file.dat does not contain.
            writeRawZip(path, entries("budget.dat", otherStoreFile(QStringLiteral("budget.dat"))));
        } else if (what == QStringLiteral("another store's incomes")) {
            writeRawZip(path, entries("income.dat", otherStoreFile(QStringLiteral("income.dat"))));
        } else if (what == QStringLiteral("garbage table")) {
            // 4096 bytes without the header of an SQLite file, so it already fails as a database.
            writeRawZip(path, entries("budget.dat", QByteArray(4096, '\x7f')));
        } else if (what == QStringLiteral("empty table")) {
            // An empty byte array is a value, unlike std::nullopt, so the entry is there with 0
            // bytes. SQLite takes an empty file for an empty database, which is why the message
            // speaks of a missing table and not of an unsound file.
            writeRawZip(path, entries("budget.dat", QByteArray()));
        } else if (what == QStringLiteral("wrong table")) {
            // A sound database, but the income table's file where the ledger's belongs.
            writeRawZip(path,
                        entries("budget.dat", readFile(store.path(QStringLiteral("income.dat")))));
        } else if (what == QStringLiteral("table with a trigger")) {
            // The table itself is right, but the trigger would run on later inserts and multiply
            // the ledger's amounts by 100. An archive may bring tables with data, not statements
            // that run by themselves.
            writeRawZip(path, entries("budget.dat",
                                      alteredTableFile(budget, "CREATE TRIGGER Tenfold AFTER "
                                                               "INSERT ON Budget BEGIN UPDATE "
                                                               "Budget SET BudgetAmount = "
                                                               "BudgetAmount * 100; END")));
        } else if (what == QStringLiteral("table with a view")) {
            altered("file.dat", "CREATE VIEW Everything AS SELECT * FROM File");
        } else if (what == QStringLiteral("table missing a field")) {
            altered("income.dat", "ALTER TABLE Income DROP COLUMN IncomeTotal");
        } else if (what == QStringLiteral("more than declared")) {
            // The entry holds its whole file but declares 4 KB of it.
            writeRawZip(path, entries());
            // The declared 4096 bytes are fewer than the entry unpacks to, so reading must be held
            // to the declared size and the difference reported.
            writeFile(path, withDeclaredSize(readFile(path), "budget.dat", 4096));
        } else if (what == QStringLiteral("larger than a table can be")) {
            writeRawZip(path, entries());
            // 0xfffffff0 is 4294967280 bytes, 16 below 4 GiB, and below 0xffffffff, which ZIP
            // reserves as the sign for a 64-bit size. The entry really holds a small file, so the
            // refusal must come from the declared size alone.
            writeFile(path, withDeclaredSize(readFile(path), "budget.dat", 0xfffffff0u));
        } else if (what == QStringLiteral("missing")) {
            return archive(QStringLiteral("missing.zip"));
        }
        return path;
    }
};

TEST_P(RestoreRefusal, LeavesTheDataFolderByteForByteUnchanged) {
    const Refusal& c = GetParam();
    closeStore();
    const QString path = badArchive(QString::fromLatin1(c.what));
    // Stands for a file that is in the folder but in no archive; the snapshot then shows that a
    // refused restore leaves it alone too.
    writeFile(store.path(QStringLiteral("memo.blb")), "only here");
    const auto before = snapshot(store.dir.path());
    bool asked = false;
    try {
        // The assignment both records the question and answers yes, so a question asked too early
        // would also let the restore go on.
        restoreArchive(path, store.dir.path(), [&](const QString&) { return asked = true; });
        ADD_FAILURE() << "the archive was restored";
    } catch (const ArchiveError& error) {
        EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.messagePart)))
            << error.message().toStdString();
        // The ending tells the user that the data is as before, and the snapshot below checks that
        // this is true.
        EXPECT_TRUE(error.message().endsWith(QStringLiteral("Nothing was restored.")));
    }
    EXPECT_FALSE(asked) << "nothing is asked before the whole archive has passed";
    EXPECT_EQ(snapshot(store.dir.path()), before);
}

// The expected texts tell neighbouring cases apart: an empty budget.dat "holds no table Budget",
// while one of arbitrary bytes "is not a sound table file". Where a name is quoted in the message,
// it is the entry's name as stored in the archive.
INSTANTIATE_TEST_SUITE_P(
    Archives, RestoreRefusal,
    testing::Values(
        Refusal{"truncated", "Cannot open the archive"},
        Refusal{"damaged entry", "Cannot read file.dat from the archive"},
        Refusal{"not a zip", "Not a zip archive"},
        Refusal{"parent entry", "\"../budget.dat\" points outside the data folder"},
        Refusal{"parent entry inside", "points outside the data folder"},
        Refusal{"absolute entry", "\"/tmp/budget.dat\" points outside"},
        Refusal{"drive entry", "points outside the data folder"},
        Refusal{"journal only", "\"budget.dat-journal\" is not a file of the store"},
        Refusal{"journal beside the tables", "\"budget.dat-journal\" is not a file of the store"},
        Refusal{"name of the user's own", "\".bashrc\" is not a file of the store"},
        Refusal{"table name in a folder", "\"old/budget.dat\" is not a file of the store"},
        Refusal{"table name in capitals", "The archive holds no budget.dat"},
        Refusal{"a table missing", "The archive holds no expense.dat"},
        Refusal{"no changed occurrences of a store that has them",
                "The archive holds no occurrence.dat"},
        Refusal{"an occurrence of no item",
                "a changed occurrence belongs to no item of its budget"},
        Refusal{"table missing a field of its version",
                "its table Income has no field IncomeWeekend"},
        Refusal{"only another store's ledger", "The archive holds no file.dat"},
        Refusal{"another store's ledger", "a ledger entry belongs to no budget"},
        Refusal{"another store's incomes", "an income belongs to no budget"},
        Refusal{"garbage table", "budget.dat in the archive is not a sound table file"},
        Refusal{"empty table", "holds no table Budget"},
        Refusal{"wrong table", "holds no table Budget"},
        Refusal{"table with a trigger", "holds the trigger Tenfold"},
        Refusal{"table with a view", "holds the view Everything"},
        Refusal{"table missing a field", "its table Income has no field IncomeTotal"},
        Refusal{"more than declared", "budget.dat"},
        Refusal{"larger than a table can be", "\"budget.dat\" is larger than a table file can be"},
        Refusal{"missing", "does not exist"}),
    test::NamedByWhat());

// --- Automatic backups: written under Fenmoor's pattern, the newest `keep` kept.

namespace {

// Takes over the ten data files of WriteArchive; the backups go to a folder below `home` that does
// not exist at the start.
class AutomaticBackup : public WriteArchive {
protected:
    QTemporaryDir home;
    QString folder() const { return home.filePath(QStringLiteral("fenmoor/backups")); }

    // An older archive of Fenmoor's, `minutesAgo` old.
    QString olderArchive(const QString& name, int minutesAgo) {
        const QString path = QDir(folder()).filePath(name);
        writeFile(path, "old");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        // The age is set as modification time, so a test can put archives in an order of age
        // without waiting.
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
        return path;
    }
};

TEST_F(AutomaticBackup, WritesAWholeBackupIntoAFolderItMakes) {
    // The folder is two levels below `home` and neither level exists yet, so both must be made on
    // the way.
    const QString written = writeAutomaticBackup(data.path(), folder(), 10, fixedDay);
    EXPECT_EQ(written, QDir(folder()).filePath(QStringLiteral("fenmoor3backup03052024_1.zip")));
    // The option -Z1 prints one entry name per line and nothing else, so the output can be
    // compared with the list directly.
    const QString listing = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), written});
    EXPECT_EQ(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts), tableFileNames());
    // The next one of the day takes the next number.
    EXPECT_EQ(QFileInfo(writeAutomaticBackup(data.path(), folder(), 10, fixedDay)).fileName(),
              QStringLiteral("fenmoor3backup03052024_2.zip"));
}

TEST_F(AutomaticBackup, KeepsTheNewestAndLeavesOtherFilesAlone) {
    QStringList older;
    // Gives ages of 99, 98, 97 and 96 minutes for numbers 1 to 4, so the highest number is the
    // newest.
    for (int i = 1; i <= 4; ++i)
        older << olderArchive(QStringLiteral("fenmoor3backup01012024_%1.zip").arg(i), 100 - i);
    // Another prefix and a plain text file: the rotation must neither count nor remove them.
    writeFile(QDir(folder()).filePath(QStringLiteral("data01012024_1.zip")), "Tidewell's");
    writeFile(QDir(folder()).filePath(QStringLiteral("notes.txt")), "the user's");

    // Keeping 3 includes the archive just written, which leaves room for numbers 4 and 3 and
    // removes 2 and 1.
    const QString written = writeAutomaticBackup(data.path(), folder(), 3, fixedDay);
    // The new one and the two newest before it; the oldest two are gone.
    EXPECT_EQ(namesIn(folder()), (QStringList{"data01012024_1.zip", "fenmoor3backup01012024_3.zip",
                                              "fenmoor3backup01012024_4.zip",
                                              "fenmoor3backup03052024_1.zip", "notes.txt"}));
    EXPECT_TRUE(QFile::exists(written));

    // Keeping one leaves only the newest; keeping more than there are removes nothing.
    EXPECT_EQ(keepNewestBackups(folder(), 1), (QStringList{older[3], older[2]}));
    EXPECT_TRUE(keepNewestBackups(folder(), 5).isEmpty());
    EXPECT_EQ(namesIn(folder()),
              (QStringList{"data01012024_1.zip", "fenmoor3backup03052024_1.zip", "notes.txt"}));
}

TEST_F(AutomaticBackup, AnArchiveAboutToBeRestoredSurvivesTheRotation) {
    const QString chosen = olderArchive(QStringLiteral("fenmoor3backup01012024_1.zip"), 90);
    olderArchive(QStringLiteral("fenmoor3backup01012024_2.zip"), 80);
    // Keeping 1 would leave just the new archive. The chosen one is the oldest of the three and
    // still stays, while the younger number 2 goes.
    writeAutomaticBackup(data.path(), folder(), 1, fixedDay, chosen);
    EXPECT_EQ(namesIn(folder()),
              (QStringList{"fenmoor3backup01012024_1.zip", "fenmoor3backup03052024_1.zip"}));
}

TEST_F(AutomaticBackup, AFailureThrowsAndRemovesNothing) {
    // With a limit of 1 this archive would be removed by a successful backup, so its survival
    // shows that old backups are not given up before a new one exists.
    const QString kept = olderArchive(QStringLiteral("fenmoor3backup01012024_1.zip"), 10);
    // The data folder lost a table file: the archive cannot be written.
    QFile::remove(data.filePath(QStringLiteral("budget.dat")));
    EXPECT_THROW(writeAutomaticBackup(data.path(), folder(), 1, fixedDay), ArchiveError);
    EXPECT_EQ(namesIn(folder()), QStringList{QFileInfo(kept).fileName()});

    // A folder that cannot be made.
    writeFile(home.filePath(QStringLiteral("file")), "in the way");
    try {
        writeAutomaticBackup(data.path(), home.filePath(QStringLiteral("file/backups")), 1,
                             fixedDay);
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        // The path has to be in the message, so the user can see which backup folder could not be
        // used.
        EXPECT_TRUE(error.message().contains(QStringLiteral("file/backups")))
            << error.message().toStdString();
    }
}

} // namespace
