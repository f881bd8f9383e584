#include "common/DataFolderLock.h"

#include "common/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor {
namespace {

// Another holder of the lock file: the system's lock belongs to one open file, so a FileLock of
// its own stands for another process.
bool anotherHolderCanTake(const QString& folder, FileLock::Mode mode) {
    FileLock other(DataFolderLock::lockPath(folder));
    return other.tryLock(mode, false) == FileLock::Taken;
}

// A second window of the same process on the folder shares the first one's hold at once, however
// the folder is named; none of them waits.
TEST(DataFolderLock, AWindowNeverWaitsOnItsOwnProcess) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("real"))));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("link"))));
    const QString folder = dir.filePath(QStringLiteral("real"));
    DataFolderLock first(folder);
    ASSERT_TRUE(first.holdForProgram(0));

    const QString sameFolder[] = {
        folder + QLatin1Char('/'), dir.filePath(QStringLiteral("real/../real")),
        dir.filePath(QStringLiteral("link/")), QDir::current().relativeFilePath(folder)};
    std::vector<std::unique_ptr<DataFolderLock>> windows;
    for (const QString& name : sameFolder) {
        windows.push_back(std::make_unique<DataFolderLock>(name));
        EXPECT_TRUE(windows.back()->holdForProgram(0)) << name.toStdString();
    }
}

// The shared hold keeps the folder from the command line and Tidewell until the last window lets
// go, and then the lock file is free for them and for the next program.
TEST(DataFolderLock, TheLastWindowToLetGoReleasesTheFolder) {
    QTemporaryDir dir;
    DataFolderLock first(dir.path());
    DataFolderLock second(dir.path());
    ASSERT_TRUE(first.holdForProgram(0));
    ASSERT_TRUE(second.holdForProgram(0));

    first.release();
    EXPECT_THROW(DataFolderLock(dir.path()).holdForWriting(), Error);
    EXPECT_FALSE(anotherHolderCanTake(dir.path(), FileLock::Shared));

    second.release();
    EXPECT_NO_THROW(DataFolderLock(dir.path()).holdForWriting());
    EXPECT_TRUE(anotherHolderCanTake(dir.path(), FileLock::Exclusive));

    DataFolderLock next(dir.path());
    EXPECT_TRUE(next.holdForProgram(0));
}

// Holders other than this process's windows still keep the program out: another Fenmoor, and a
// writing command under way (a shared hold).
TEST(DataFolderLock, AnotherHolderKeepsTheProgramOut) {
    for (const FileLock::Mode mode : {FileLock::Exclusive, FileLock::Shared}) {
        QTemporaryDir dir;
        FileLock other(DataFolderLock::lockPath(dir.path()));
        ASSERT_EQ(other.tryLock(mode), FileLock::Taken);
        DataFolderLock window(dir.path());
        EXPECT_FALSE(window.holdForProgram(0)) << mode;
        other.release();
        EXPECT_TRUE(window.holdForProgram(0)) << mode;
    }
}

} // namespace
} // namespace fenmoor
