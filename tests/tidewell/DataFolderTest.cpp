#include "tidewell/DataFolder.h"

#include "common/Folders.h"
#include "tidewell/DataTables.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor::tidewell {
namespace {

TEST(DataFolder, ArgumentThenSettingThenTheMainProgramsDefault) {
    QTemporaryDir program;
    const QString programFolder = program.path() + QLatin1Char('/');
    struct Case {
        const char* name;
        QString argument;
        std::optional<QString> setting;
        QString folder;
    };
    const Case cases[] = {
        {"argument, case kept", QStringLiteral("/srv/Budgets"), QStringLiteral("/srv/other"),
         QStringLiteral("/srv/Budgets/")},
        {"argument with its delimiter", QStringLiteral("/srv/Budgets/"), std::nullopt,
         QStringLiteral("/srv/Budgets/")},
        {"blank argument: the setting", QStringLiteral("  "), QStringLiteral("/home/U/Data"),
         QStringLiteral("/home/U/Data/")},
        {"no argument: the setting", QString(), QStringLiteral("/home/U/Data/"),
         QStringLiteral("/home/U/Data/")},
        {"blank setting: the default", QString(), QStringLiteral(" "),
         defaultDataFolder(programFolder)},
        {"nothing: the default", QString(), std::nullopt, defaultDataFolder(programFolder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings settings(program.filePath(QStringLiteral("Fenmoor.ini")), QSettings::IniFormat);
        settings.clear();
        if (c.setting)
            settings.setValue(kDataSetting, *c.setting);
        EXPECT_EQ(tidewellDataFolder(c.argument, settings, programFolder), c.folder);
    }
    // Without argument and setting both programs use the same folder.
    QSettings empty(program.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
    EXPECT_EQ(tidewellDataFolder(QString(), empty, programFolder),
              dataFolder(QString(), programFolder));
}

TEST(DataFolder, TheMissingDataMessageNamesTheFolder) {
    EXPECT_EQ(missingDataMessage(QStringLiteral("/home/u/data/")),
              QStringLiteral("The data files in \n\n/home/u/data/\n\nare missing.  Reinstall  "
                             "the program or \r\nRestore the data from a backup and try again."));
}

} // namespace
} // namespace fenmoor::tidewell
