/*
 * Tests the copying of single files and of a whole data folder, mostly by comparing complete
 * folder contents before and after. The folder tests start from a source and a data folder with
 * different bytes, so a replaced file, a kept one and a stray one can be told apart. Failures are
 * checked by their message and by the data folder staying as it was. Further tests copy stores of
 * earlier versions and open them, put a real SQLite journal in the way, and stop a child process
 * at one step after another.
 */
#include "tidewell/Copy.h"

#include "common/StagedFiles.h"
#include "store/Store.h"
#include "store/StoreLayout.h"
#include "support/Files.h"
#include "support/LayoutAsOf.h"
#include "support/Sql.h"
#include "support/VersionOneStore.h"
#include "tidewell/Errors.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fenmoor::tidewell {
namespace {

using test::fileBytes;
using test::folderFiles;
using test::writeFile;

// Both files of the five tables in the current layout. The crash test also takes the length of
// this list as the number of entries a finished data folder may hold.
const QStringList kTableFiles = {
    QStringLiteral("file.dat"),       QStringLiteral("file.idx"),
    QStringLiteral("income.dat"),     QStringLiteral("income.idx"),
    QStringLiteral("expense.dat"),    QStringLiteral("expense.idx"),
    QStringLiteral("budget.dat"),     QStringLiteral("budget.idx"),
    QStringLiteral("occurrence.dat"), QStringLiteral("occurrence.idx")};

// The array can start uninitialized because the loop sets each byte, with values from 0 to 255, so
// zero bytes and line ends occur in the data too.
QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Returns the failure as a plain Error, which keeps the message but not the derived type; tests
// that care about the type use EXPECT_THROW as well. When nothing is thrown, the test is marked as
// failed and an Error without text comes back, so the caller's comparison can still run.
Error failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Error& failure) {
        return failure;
    }
    ADD_FAILURE() << "no failure";
    return Error(QString());
}

TEST(CopyFile, CopiesEveryByteWhateverTheSizeAgainstItsPieces) {
    QTemporaryDir dir;
    // The sizes lie on and beside multiples of 8192, where a copy in blocks would lose or repeat
    // bytes: 8191 falls just short of a block, 8193 runs one byte over, and the last, 24581, is
    // three blocks and 5 bytes.
    for (const qsizetype size : {0, 1, 8191, 8192, 8193, 16384, 3 * 8192 + 5}) {
        SCOPED_TRACE(size);
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString target = dir.filePath(QStringLiteral("target"));
        const QByteArray bytes = randomBytes(size);
        writeFile(source, bytes);
        // With 20000 bytes the old target is longer than all the sizes but the last, so a copy
        // that did not drop the old content would leave a tail of "x".
        writeFile(target, QByteArray(20000, 'x')); // replaced, not overwritten in place
        copyFile(source, target);
        EXPECT_EQ(fileBytes(target), bytes);
    }
}

TEST(CopyFile, AFolderAsDestinationTakesTheSourcesName) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("into"));
    const QString source = dir.filePath(QStringLiteral("budget.dat"));
    writeFile(source, "ledger");
    copyFile(source, dir.filePath(QStringLiteral("into")));
    // The second copy meets the file the first one made, so this covers the trailing slash and
    // replacing inside a folder; the count below shows that no second name came into being.
    copyFile(source, dir.filePath(QStringLiteral("into/")));
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("into/budget.dat"))), "ledger");
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("into"))).entryList(QDir::Files).size(), 1);
}

TEST(CopyFile, NamesTheFileItCannotOpenOrCreate) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.dat"));
    EXPECT_EQ(failureOf([&] { copyFile(missing, dir.filePath(QStringLiteral("x"))); }).message(),
              QStringLiteral("Cannot open file ") + missing);

    const QString source = dir.filePath(QStringLiteral("file.dat"));
    writeFile(source, "x");
    const QString target = dir.filePath(QStringLiteral("no/such/folder/file.dat"));
    EXPECT_EQ(failureOf([&] { copyFile(source, target); }).message(),
              QStringLiteral("Cannot create file ") + target);
    // The messages above were read through the base class, so the thrown type needs its own check.
    EXPECT_THROW(copyFile(missing, dir.filePath(QStringLiteral("x"))), CopyError);
    EXPECT_THROW(copyFile(source, target), CopyError);
}

struct Folders {
    QTemporaryDir source;
    QTemporaryDir data;
    // Each source file ends in its own name after 9000 random bytes, so swapped files would show
    // up, and none can equal its "old" counterpart. The contents are no SQLite databases; tests
    // that open a table put real ones in place first.
    Folders() {
        for (const QString& name : kTableFiles) {
            writeFile(source.filePath(name), randomBytes(9000) + name.toUtf8());
            writeFile(data.filePath(name), "old " + name.toUtf8());
        }
    }
};

TEST(CopyData, BringsInEveryTableFileOverTheOldOnes) {
    Folders folders;
    writeFile(folders.source.filePath(QStringLiteral("notes.txt")), "not a table file");
    copyDataFiles(folders.source.path(), folders.data.path());
    // Comparing whole maps checks names as well as bytes: the copy fails the test if it leaves out
    // a table file or brings the notes along.
    std::map<QString, QByteArray> expected = folderFiles(folders.source.path());
    expected.erase(QStringLiteral("notes.txt"));
    EXPECT_EQ(folderFiles(folders.data.path()), expected);
}

TEST(CopyData, MakesAMissingDataFolderOneLevelDeep) {
    Folders folders;
    const QString data = folders.data.filePath(QStringLiteral("new"));
    copyDataFiles(folders.source.path(), data);
    EXPECT_EQ(folderFiles(data), folderFiles(folders.source.path()));

    // Here the parent "two" is missing as well, and creating both levels is refused.
    const QString deeper = folders.data.filePath(QStringLiteral("two/levels"));
    EXPECT_TRUE(failureOf([&] { copyDataFiles(folders.source.path(), deeper); })
                    .message()
                    .startsWith(QStringLiteral("Cannot create folder ")));
}

TEST(CopyData, AMissingOrUnreadableSourceFileStopsItBeforeAnythingIsReplaced) {
    for (const QString& absent :
         {QStringLiteral("file.dat"), QStringLiteral("income.idx"), QStringLiteral("budget.idx")}) {
        SCOPED_TRACE(absent.toStdString());
        Folders folders;
        ASSERT_TRUE(QFile::remove(folders.source.filePath(absent)));
        // The name then exists but cannot be opened as a file, while the other two cases have no
        // entry of that name at all.
        if (absent == QLatin1String("income.idx")) // a folder of that name cannot be read
            QDir(folders.source.path()).mkdir(absent);
        const auto before = folderFiles(folders.data.path());
        EXPECT_EQ(
            failureOf([&] { copyDataFiles(folders.source.path(), folders.data.path()); }).message(),
            QStringLiteral("Cannot open file ") + folders.source.filePath(absent));
        // The absent file may come late in the list, as budget.idx does, so this would fail if
        // files were replaced one by one while the sources were still being opened.
        EXPECT_EQ(folderFiles(folders.data.path()), before);
    }
}

TEST(CopyData, AnOlderStoreComesWithoutTheTablesAddedSinceAndIsBroughtUpToDateWhenOpened) {
    Folders folders;
    QTemporaryDir older;
    test::makeVersionOneStore(older.path());
    copyDataFiles(older.path(), folders.data.path());
    EXPECT_EQ(folderFiles(folders.data.path()), folderFiles(older.path()))
        << "the data folder's files of the newer tables go";

    {
        // The store lives in its own block so that it is closed before its files are copied
        // further down. Opening it has to add the empty Occurrence table and keep the two ledger
        // rows that came with the old store.
        const auto store = Store::open(folders.data.path());
        EXPECT_EQ(test::scalar(store->db(), "SELECT count(*) FROM Occurrence"), 0);
        EXPECT_EQ(test::scalar(store->db(), "SELECT count(*) FROM Budget"), 2);
    }

    // A store of this version has every table: one without its file is not copied.
    QTemporaryDir lacking;
    // The data folder now holds all ten files, because opening the store brought it to the current
    // version.
    for (const QString& name : kTableFiles)
        QFile::copy(folders.data.filePath(name), lacking.filePath(name));
    // The same gap was accepted in the version-one store above. Here the store is of the current
    // version, so the missing file is an error and not a sign of age.
    QFile::remove(lacking.filePath(QStringLiteral("occurrence.dat")));
    const auto before = folderFiles(folders.data.path());
    EXPECT_EQ(failureOf([&] { copyDataFiles(lacking.path(), folders.data.path()); }).message(),
              QStringLiteral("Cannot open file ") +
                  lacking.filePath(QStringLiteral("occurrence.dat")));
    EXPECT_EQ(folderFiles(folders.data.path()), before);
}

TEST(CopyData, AStoreOfEachEarlierVersionIsCopiedAndBroughtUpToDateWhenOpened) {
    const StoreLayout& current = StoreLayout::current();
    for (const StoreStep& step : current.steps) {
        if (step.version == current.version())
            continue;
        SCOPED_TRACE(step.version);
        QTemporaryDir older;
        Store::create(older.path(), test::layoutAsOf(step.version));
        QTemporaryDir data;
        // The target begins as a store of the current version, so it has files of tables that an
        // older source may lack, and these must be gone after the copy.
        Store::create(data.path());
        copyDataFiles(older.path(), data.path());
        // Compared before the store is opened, since opening brings the files up to date and they
        // would no longer match the source.
        EXPECT_EQ(folderFiles(data.path()), folderFiles(older.path()));
        const auto store = Store::open(data.path());
        EXPECT_EQ(sqlite::userVersion(store->db()), current.version());
    }
}

TEST(CopyData, ATargetThatIsAFolderIsNamedAndNothingIsReplaced) {
    Folders folders;
    const QString target = folders.data.filePath(QStringLiteral("budget.idx"));
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_TRUE(QDir(folders.data.path()).mkdir(QStringLiteral("budget.idx")));
    // Nine files are left to compare, as folderFiles leaves out the folder that took the place of
    // budget.idx. They must keep their old bytes although the other targets could have been
    // replaced.
    const auto before = folderFiles(folders.data.path());
    EXPECT_EQ(
        failureOf([&] { copyDataFiles(folders.source.path(), folders.data.path()); }).message(),
        QStringLiteral("Cannot create file ") + target);
    EXPECT_EQ(folderFiles(folders.data.path()), before);
}

TEST(CopyData, ADataFolderThatCannotBeWrittenIsNamedAndKeepsItsFiles) {
#ifdef Q_OS_UNIX
    // Root may write to a folder whatever its permission bits say, so the copy would succeed and
    // there would be no failure to look at.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not hold for root";
#else
    GTEST_SKIP() << "folder permissions are POSIX ones";
#endif
    Folders folders;
    const auto before = folderFiles(folders.data.path());
    // Without the write bit the files can still be listed and read, but no entry can be created,
    // renamed or removed in the folder.
    QFile::setPermissions(folders.data.path(), QFile::ReadOwner | QFile::ExeOwner);
    const Error failure =
        failureOf([&] { copyDataFiles(folders.source.path(), folders.data.path()); });
    // Given back before the checks, so that the temporary folder can be removed even when one of
    // them fails.
    QFile::setPermissions(folders.data.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(failure.message(),
              QStringLiteral("Cannot create file ") + folders.data.filePath("file.dat"));
    EXPECT_EQ(folderFiles(folders.data.path()), before);
}

// A table file with `rows` rows of table T, each text starting with `prefix`.
void makeTable(const QString& path, const char* prefix, int rows) {
    sqlite::Database db = sqlite::Database::openOrCreate(path);
    db.exec("CREATE TABLE T (x TEXT)");
    // One transaction around all the rows spares SQLite a commit, with its journal and its syncs,
    // for each of the up to 2000 inserts.
    db.exec("BEGIN");
    for (int i = 0; i < rows; ++i)
        db.exec(QStringLiteral("INSERT INTO T VALUES ('%1%2')").arg(QLatin1String(prefix)).arg(i));
    db.exec("COMMIT");
}

TEST(CopyData, AJournalLeftBesideAnOldTableFileDoesNotSpoilTheCopy) {
    Folders folders;
    const QString old = folders.data.filePath(QStringLiteral("file.dat"));
    const QString copied = folders.source.filePath(QStringLiteral("file.dat"));
    // The random bytes from the fixture make way for real databases, since this test opens the
    // table afterwards. Different prefixes and row counts tell old content from new.
    QFile::remove(old);
    QFile::remove(copied);
    makeTable(old, "old", 2000);
    makeTable(copied, "new", 1500);

    // The journal of a change that never ended, as a program that stops half way leaves it.
    QByteArray journal;
    {
        sqlite::Database db = sqlite::Database::openExisting(old);
        // A cache of two pages is too small for the update, so SQLite has to write changed pages
        // to the file before the transaction ends. It writes their old content to the journal
        // first, which is why there is something to read there.
        db.exec("PRAGMA cache_size = 2");
        db.exec("BEGIN");
        db.exec("UPDATE T SET x = 'changed' || x");
        // Has to be read while the transaction is open, because ROLLBACK removes or invalidates
        // the journal.
        journal = fileBytes(old + QStringLiteral("-journal"));
        db.exec("ROLLBACK");
    }
    ASSERT_FALSE(journal.isEmpty());
    // SQLite finds a journal by the table file's name and plays it back when the file is next
    // read. Were it still there after the copy, pages of the old table would be written into the
    // new one.
    writeFile(old + QStringLiteral("-journal"), journal);

    copyDataFiles(folders.source.path(), folders.data.path());

    sqlite::Database db = sqlite::Database::openExisting(old);
    // The two counts belong together: the first shows that all 1500 new rows are there, the second
    // that no old row is among them.
    EXPECT_EQ(test::scalar(db, "SELECT count(*) FROM T WHERE x LIKE 'new%'"), 1500);
    EXPECT_EQ(test::scalar(db, "SELECT count(*) FROM T"), 1500);
}

TEST(CopyData, TheFinishedMessageNamesBothFolders) {
    EXPECT_EQ(
        finishedCopyingMessage(QStringLiteral("/media/old"), QStringLiteral("/home/u/data/")),
        QStringLiteral("Finished copying files from \n\n/media/old\n\n to \n\n/home/u/data/"));
}

#ifdef Q_OS_UNIX
// The files of a folder without the lock and staging debris a crash may leave.
std::map<QString, QByteArray> tableFilesIn(const QString& folder) {
    std::map<QString, QByteArray> files = folderFiles(folder);
    std::erase_if(files, [](const auto& file) { return file.first.startsWith(QLatin1Char('.')); });
    return files;
}

TEST(CopyDataDeathTest, StoppedAtAnyStepTheNextOpenFindsTheOldFilesOrTheNewOnesWhole) {
    GTEST_FLAG_SET(death_test_style, "fast");
    // Static so that the exit check below, a lambda without captures, can set it. That check runs
    // in the parent process, so the value is there for the rest of the round; -1 stands for a
    // child that did not exit by itself.
    static int exitCode = -1;
    int crashes = 0;
    // Each round starts from fresh folders and stops the child one step later than the round
    // before. The loop ends at the first step number the copy does not reach, when the child exits
    // with 0; 100 is just an upper bound.
    for (int step = 1; step < 100; ++step) {
        SCOPED_TRACE(step);
        Folders folders;
        const auto before = folderFiles(folders.data.path());
        const auto copied = folderFiles(folders.source.path());
        // The child process sets the variable for itself alone, so the parent's own calls are not
        // stopped. It leaves through _Exit, which runs no destructors; otherwise it could remove
        // the temporary folders that the parent is about to inspect.
        EXPECT_EXIT(
            {
                qputenv("FENMOOR_FAULT_STEP", QByteArray::number(step));
                copyDataFiles(folders.source.path(), folders.data.path());
                std::_Exit(0);
            },
            [](int status) {
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return exitCode == 0 || exitCode == detail::kFaultExitCode;
            },
            "");
        // Takes the part of the next opening: it settles what the stopped child left behind, and
        // must run before the folder is looked at.
        finishInterruptedSwap(folders.data.path());
        const auto after = tableFilesIn(folders.data.path());
        EXPECT_TRUE(after == before || after == copied);
        // Counts hidden entries and subfolders too, which tableFilesIn or folderFiles would leave
        // out.
        EXPECT_EQ(QDir(folders.data.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                      .size(),
                  kTableFiles.size())
            << "nothing but the table files is left";
        // A copy that ran to its end must have brought the new files; the old ones are accepted
        // just for a stopped one.
        if (exitCode == 0) {
            EXPECT_EQ(after, copied);
            break;
        }
        ++crashes;
    }
    // Every staged file and the folder synced, the intent record, eight renames, the clean-up.
    EXPECT_GT(crashes, 16);
}
#endif

} // namespace
} // namespace fenmoor::tidewell
