/*
 * Checks how the main program is recognised among running processes. The name rule is tested on
 * plain strings; the process list is tested against real processes, made by copying the system's
 * "sleep" program under a chosen name and starting the copy. Where there is no such program, those
 * tests are skipped.
 */
#include "tidewell/RunningCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor::tidewell {
namespace {

TEST(RunningCheck, KnowsTheMainProgramByItsFileNameInAnyCase) {
    struct Case {
        const char* executable;
        bool main;
    };
    // Only the last part of the path counts, after either kind of slash, and it must match as a
    // whole apart from case and ".exe". "/opt/fenmoor/" ends in a slash, so its last part is
    // empty.
    const Case cases[] = {
        {"fenmoor", true},
        {"FENMOOR.EXE", true},
        {"Fenmoor.exe", true},
        {"/opt/fenmoor/bin/fenmoor", true},
        {"/home/u/build/bin/FenMoor", true},
        {"C:\\Program Files\\Fenmoor\\FENMOOR.EXE", true},
        {"fenmoor-cli", false},
        {"/opt/fenmoor/bin/tidewell", false},
        {"/opt/fenmoor/", false},
        {"fenmoor.exe.bak", false},
        {"myfenmoor", false},
        {"fenmoor.sh", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMainProgramName(QString::fromLatin1(c.executable)), c.main) << c.executable;
}

// A running process whose program file has the given name.
class NamedProcess {
public:
    // `path_` is built from `dir_`, so `dir_` must stay declared first. If copying fails,
    // available() is still true but running() is false, and the tests fail instead of being
    // skipped.
    explicit NamedProcess(const QString& name) : path_(dir_.filePath(name)) {
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        available_ = !sleep.isEmpty();
        if (!available_ || !QFile::copy(sleep, path_))
            return;
        process_.start(path_, {QStringLiteral("30")});
        process_.waitForStarted();
    }
    ~NamedProcess() {
        // The process must have ended before the members are destroyed, since `dir_` then deletes
        // the program file.
        process_.kill();
        process_.waitForFinished();
    }
    // False where the system has no "sleep" program to run under another name.
    bool available() const { return available_; }
    bool running() const { return process_.state() == QProcess::Running; }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
    QProcess process_;
    bool available_ = false;
};

TEST(RunningCheck, ARunningProcessNamedLikeTheMainProgramCounts) {
    for (const QString& name : {QStringLiteral("FENMOOR.EXE"), QStringLiteral("fenmoor")}) {
        SCOPED_TRACE(name.toStdString());
        const NamedProcess process(name);
        if (!process.available())
            GTEST_SKIP() << "no program to run under another name";
        ASSERT_TRUE(process.running());
        EXPECT_TRUE(runningExecutables().contains(process.path()));
        EXPECT_TRUE(mainProgramRunning());
    }
}

TEST(RunningCheck, ListsTheProgramsOfRunningProcesses) {
    const NamedProcess process(QStringLiteral("tidewell-test-sleeper"));
    if (!process.available())
        GTEST_SKIP() << "no program to run under another name";
    ASSERT_TRUE(process.running());
    const QStringList names = runningExecutables();
    EXPECT_TRUE(names.contains(process.path())) << names.join(QLatin1Char('\n')).toStdString();
    // The test program is a running process too, so it must find itself.
    EXPECT_TRUE(names.contains(QCoreApplication::applicationFilePath()));
}

} // namespace
} // namespace fenmoor::tidewell
