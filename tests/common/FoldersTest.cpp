#include "common/Folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor {
namespace {

TEST(Folders, TheArgumentNamesTheDataFolder) {
    const QString program = QStringLiteral("/opt/fenmoor/");
    EXPECT_EQ(dataFolder(QStringLiteral("/srv/budgets/"), program),
              QStringLiteral("/srv/budgets/"));
    EXPECT_EQ(dataFolder(QStringLiteral("/srv/budgets"), program), QStringLiteral("/srv/budgets/"));
    // Blanks only count as no argument.
    EXPECT_EQ(dataFolder(QStringLiteral("   "), program), defaultDataFolder(program));
}

TEST(Folders, DataBesideAWritableProgramFolderElseInTheUsersData) {
    QTemporaryDir program;
    EXPECT_EQ(defaultDataFolder(program.path()), program.path() + QStringLiteral("/data/"));
    EXPECT_EQ(defaultDataFolder(program.path() + QLatin1Char('/')),
              program.path() + QStringLiteral("/data/"));

    const QString unwritable = QStringLiteral("/nonexistent/fenmoor/");
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(defaultDataFolder(unwritable), userData + QStringLiteral("/fenmoor/data/"));
}

// An installed program ("bin" beside "share/fenmoor") keeps its data in the user's data folder
// even where it could write beside itself, as root can in /usr/bin; a portable copy whose
// "data" folder exists keeps using that.
TEST(Folders, AnInstalledProgramKeepsItsDataInTheUsersFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin/"));
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_TRUE(installedShareFolder(bin).isEmpty());
    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("share/fenmoor/help"))));
    const QString share = QDir(prefix.filePath(QStringLiteral("share/fenmoor"))).canonicalPath();
    EXPECT_EQ(installedShareFolder(bin), share + QLatin1Char('/'));

    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(userDataFolder(), userData + QStringLiteral("/fenmoor/"));
    EXPECT_EQ(defaultDataFolder(bin), userDataFolder() + QStringLiteral("data/"));
    EXPECT_EQ(automaticBackupFolder(), userDataFolder() + QStringLiteral("backups/"));

    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("data")));
    EXPECT_EQ(defaultDataFolder(bin), bin + QStringLiteral("data/"));
}

// Save and open dialogs start where the user was, or in their documents; never in the program
// folder, which an installed program cannot write.
TEST(Folders, DialogsStartInARememberedFolderElseTheDocuments) {
    QTemporaryDir remembered;
    EXPECT_EQ(dialogStartFolder(remembered.path()), remembered.path() + QLatin1Char('/'));
    EXPECT_EQ(dialogStartFolder(QStringLiteral(" ") + remembered.path() + QLatin1Char('/')),
              remembered.path() + QLatin1Char('/'));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    for (const QString& gone : {QString(), QStringLiteral("/nonexistent/backups"),
                                remembered.filePath(QStringLiteral("gone"))})
        EXPECT_EQ(dialogStartFolder(gone), documents + QLatin1Char('/')) << gone.toStdString();

    // A restore starts among the automatic backups once there are any.
    EXPECT_EQ(restoreStartFolder(remembered.path()), remembered.path() + QLatin1Char('/'));
    ASSERT_TRUE(QDir().mkpath(automaticBackupFolder()));
    EXPECT_EQ(restoreStartFolder(remembered.path()), automaticBackupFolder());
    QDir(automaticBackupFolder()).removeRecursively();
}

} // namespace
} // namespace fenmoor
