/*
 * Tests how Tidewell finds its data folder: from the argument, then from its setting, then from
 * the default it shares with the main program. The cases run against INI files in a temporary
 * folder, so the user's own settings are not changed. A second test checks a hand-written settings
 * file on disk, both as it is read and after a value has been written to it. The last one checks
 * the text shown when the data is missing.
 */
#include "tidewell/DataFolder.h"

#include "common/Folders.h"
#include "common/Settings.h"
#include "tidewell/DataTables.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor::tidewell {
namespace {

TEST(DataFolder, ArgumentThenSettingThenTheMainProgramsDefault) {
    QTemporaryDir program;
    const QString programFolder = program.path() + QLatin1Char('/');
    // A setting of nullopt leaves the key out of the file, while a blank one is written as such;
    // both must lead to the default. For example, the argument "/srv/Budgets" wins over the
    // setting "/srv/other" and comes back as "/srv/Budgets/", with the delimiter added.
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
        // The cases share one file, so without this a setting from an earlier case would still be
        // there for one that expects none.
        settings.clear();
        if (c.setting)
            settings::setText(settings, settings::kTidewellDataFolder, *c.setting);
        EXPECT_EQ(tidewellDataFolder(c.argument, settings, programFolder), c.folder);
    }
    // Without argument and setting both programs use the same folder.
    QSettings empty(program.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
    // Compares the two programs' functions with each other, so the test holds whatever the default
    // is on this system.
    EXPECT_EQ(tidewellDataFolder(QString(), empty, programFolder),
              dataFolder(QString(), programFolder));
}

#ifndef Q_OS_WIN
// On Linux the settings are an INI file that users edit by hand: Tidewell's values must be the
// ones under "[General]", and what it writes must land there too.
TEST(DataFolder, TheSectionGeneralOfAHandWrittenSettingsFileIsTidewells) {
    QTemporaryDir program;
    const QString path = program.filePath(QStringLiteral("Fenmoor.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "Backup" stands under [Settings] here and is later written for Tidewell, so mixing up the
    // two sections would show.
    file.write("[Settings]\nBackup=/srv/fenmoor-backups/\n\n[General]\nData=/srv/Budgets\n");
    file.close();

    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(tidewellDataFolder(QString(), settings, program.path() + QLatin1Char('/')),
              QStringLiteral("/srv/Budgets/"));

    settings::setText(settings, settings::kTidewellBackupFolder,
                      QStringLiteral("/srv/tidewell-backups"));
    // QSettings may hold changes back in memory; this writes them out so that the file can be read
    // directly below.
    settings.sync();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // QSettings keeps keys without a group under [General], but writes a group that is itself
    // named "General" as [%General]. Finding that heading would mean the key was given with the
    // group's name.
    EXPECT_FALSE(written.contains(QStringLiteral("%General"))) << written.toStdString();
    const qsizetype general = written.indexOf(QStringLiteral("[General]"));
    ASSERT_GE(general, 0) << written.toStdString();
    const qsizetype next = written.indexOf(QLatin1Char('['), general + 1);
    // Cuts out the text from the heading up to the next "[", or to the end when no section
    // follows, since a length of -1 takes the rest. The value is thus looked for in this section
    // and not in the whole file.
    const QString section = written.mid(general, next < 0 ? -1 : next - general);
    EXPECT_TRUE(section.contains(QStringLiteral("Backup=/srv/tidewell-backups")))
        << written.toStdString();
    // The main program's value of the same name is another one.
    EXPECT_EQ(settings.value(QStringLiteral("Settings/Backup")).toString(),
              QStringLiteral("/srv/fenmoor-backups/"));
}
#endif

// The name of the settings file is taken from openSettings, as it differs between systems and
// users.
TEST(DataFolder, TheMissingDataMessageNamesTheFolder) {
    // It says what to do on this system, not what only another one has.
    EXPECT_EQ(missingDataMessage(QStringLiteral("/home/u/data/")),
              QStringLiteral("The data files in \n\n/home/u/data/\n\nare missing.  Start Fenmoor "
                             "once to create them, or start Tidewell on the folder that holds "
                             "them: \"tidewell FOLDER\", or the value \"Data\" of the section "
                             "[General] in ") +
                  openSettings()->fileName() +
                  QStringLiteral(".\r\nOr restore the data from a backup and try again."));
}

} // namespace
} // namespace fenmoor::tidewell
