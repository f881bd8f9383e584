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

} // namespace
} // namespace fenmoor
