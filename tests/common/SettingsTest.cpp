#include "common/Settings.h"

#include "common/Folders.h"
#include "engine/StoredDateFormat.h"
#include "store/DateFormat.h"
#include "store/ItemSort.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor {
namespace {

// A settings file of the test's own, read back as the text a user would edit.
struct SettingsFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Fenmoor.ini"));

    void write(const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QString text() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

#ifndef Q_OS_WIN
// Users' settings files already hold these sections and names; a key that moved would lose what
// they set.
TEST(SettingsKeys, EachKeyIsWrittenUnderTheSectionAndNameStoredFilesHold) {
    struct Case {
        const settings::Key& key;
        const char* written;
    };
    const Case cases[] = {
        {settings::kShortDateFormat, "[Settings]\nShortDateFormat=v\n"},
        {settings::kIncomeSort, "[Settings]\nIncomeSort=v\n"},
        {settings::kExpenseSort, "[Settings]\nExpenseSort=v\n"},
        {settings::kWidth, "[Settings]\nWidth=v\n"},
        {settings::kHeight, "[Settings]\nHeight=v\n"},
        {settings::kGridFont, "[Font]\nFont=v\n"},
        {settings::kBackupFolder, "[Settings]\nBackup=v\n"},
        {settings::kExportFolder, "[Settings]\nExport=v\n"},
        {settings::kUpdateUrl, "[Settings]\nUpdateURL=v\n"},
        {settings::kCalculator, "[Settings]\nCalculator=v\n"},
        {settings::kPreviewWidth, "[Settings]\nPreview%20Width=v\n"},
        {settings::kPreviewHeight, "[Settings]\nPreview%20Height=v\n"},
        {settings::kDesktopColours, "[Settings]\nDesktopColours=v\n"},
        {settings::kKeepBackups, "[Settings]\nKeepBackups=v\n"},
        {settings::kTidewellDataFolder, "[General]\nData=v\n"},
        {settings::kTidewellBackupFolder, "[General]\nBackup=v\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        SettingsFile file;
        {
            QSettings settings(file.path, QSettings::IniFormat);
            settings::setText(settings, c.key, QStringLiteral("v"));
        }
        EXPECT_EQ(file.text(), QString::fromLatin1(c.written));
        // And a value written by hand there is the one read.
        file.write(QByteArray(c.written).replace("=v", "=by hand"));
        QSettings settings(file.path, QSettings::IniFormat);
        EXPECT_EQ(settings::text(settings, c.key), QStringLiteral("by hand"));
    }
}
#endif

// The defaults the registry declares are the ones the rest of the program takes for "nothing
// chosen": the format a new date box shows and the order the item grids start in.
TEST(SettingsKeys, DefaultsAgreeWithTheProgramsOwn) {
    EXPECT_EQ(settings::defaultValue(settings::kShortDateFormat), DateFormat::kMonthDayYear);
    EXPECT_EQ(ItemSort::fromClause(ItemKind::Income, settings::defaultValue(settings::kIncomeSort)),
              ItemSort());
    EXPECT_EQ(
        ItemSort::fromClause(ItemKind::Expense, settings::defaultValue(settings::kExpenseSort)),
        ItemSort());
    EXPECT_EQ(settings::defaultValue(settings::kExportFolder), documentsFolder());
    EXPECT_EQ(settings::defaultValue(settings::kKeepBackups), QStringLiteral("10"));
    EXPECT_EQ(settings::defaultValue(settings::kCalculator), QString());
}

TEST(SettingsKeys, AMissingValueReadsAsItsDefaultAndAStoredOneAsItIs) {
    SettingsFile file;
    file.write("[Settings]\nCalculator=\nUpdateURL=https://a.example/x, https://b.example/y\n");
    QSettings settings(file.path, QSettings::IniFormat);
    EXPECT_EQ(settings::text(settings, settings::kShortDateFormat), QStringLiteral("mm/dd/yyyy"));
    EXPECT_EQ(settings::text(settings, settings::kExportFolder), documentsFolder());
    // Present but empty is the user's empty value, not the default.
    EXPECT_EQ(settings::text(settings, settings::kCalculator), QString());
    // A hand-written value with a comma, which the file format reads as a list, comes back whole.
    EXPECT_EQ(settings::text(settings, settings::kUpdateUrl),
              QStringLiteral("https://a.example/x, https://b.example/y"));
}

TEST(SettingsKeys, ASizeIsAWholePositiveNumberElseTheDefault) {
    const std::pair<const char*, int> cases[] = {
        {nullptr, 800}, {"900", 900},  {" 900 ", 900}, {"0", 800},
        {"-5", 800},    {"wide", 800}, {"12px", 800},  {"", 800},
    };
    for (const auto& [stored, width] : cases) {
        SCOPED_TRACE(stored ? stored : "(missing)");
        SettingsFile file;
        QSettings settings(file.path, QSettings::IniFormat);
        if (stored)
            settings::setText(settings, settings::kWidth, QString::fromLatin1(stored));
        EXPECT_EQ(settings::positiveNumber(settings, settings::kWidth), width);
    }
}

TEST(StoredDateFormat, AFormatThatCannotShowAWholeDateGivesWayToMonthDayYear) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "mm/dd/yyyy"},   {"dd.mm.yyyy", "dd.mm.yyyy"}, {"dd/mmm/yy", "dd/mmm/yy"},
        {"mm/yyyy", "mm/dd/yyyy"}, {"dddd", "mm/dd/yyyy"},       {"", "mm/dd/yyyy"},
    };
    for (const auto& [stored, used] : cases) {
        SCOPED_TRACE(stored ? stored : "(missing)");
        SettingsFile file;
        QSettings settings(file.path, QSettings::IniFormat);
        if (stored)
            settings::setText(settings, settings::kShortDateFormat, QString::fromLatin1(stored));
        EXPECT_EQ(storedDateFormat(settings).pattern(), QString::fromLatin1(used));
    }
}

} // namespace
} // namespace fenmoor
