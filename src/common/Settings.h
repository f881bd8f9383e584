#pragma once

#include "common/Folders.h"

#include <QSettings>
#include <QString>
#include <memory>

namespace fenmoor {

// The settings both programs share, under the name "Fenmoor": on Linux the INI file
// "Fenmoor.ini" in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config), on
// Windows the registry key HKEY_CURRENT_USER\Fenmoor.
std::unique_ptr<QSettings> openSettings();

// A text value of the settings by its full name ("Section/Name"), or `fallback` when it is
// missing. A hand-written value with commas in it, which the settings file reads as a list, comes
// back joined with ", ". Values whose names are made as they are read (a grid layout's "Column3")
// are read with this; every other value through its key below.
QString settingText(const QSettings& settings, const QString& key, const QString& fallback);

// Every value the programs keep in the settings, declared once: its section, its name and what it
// reads as when it is missing. Readers and writers name a key from here and spell none of these
// themselves.
namespace settings {

struct Key {
    const char* section;
    const char* name;
    // The text a missing value reads as...
    const char* fallback = "";
    // ...or, for a default that depends on where the program runs, the function that gives it.
    QString (*computedFallback)() = nullptr;
};

// The main window. A stored date format that cannot show a whole date reads as the default
// (engine/StoredDateFormat.h).
inline constexpr Key kShortDateFormat{"Settings", "ShortDateFormat", "mm/dd/yyyy"};
inline constexpr Key kIncomeSort{
    "Settings", "IncomeSort", "ORDER BY Income.IncomeBegin ASC, Income.IncomeAmount DESC NOCASE"};
inline constexpr Key kExpenseSort{
    "Settings", "ExpenseSort",
    "ORDER BY Expense.ExpenseBegin ASC, Expense.ExpenseAmount DESC NOCASE"};
inline constexpr Key kWidth{"Settings", "Width", "800"};
inline constexpr Key kHeight{"Settings", "Height", "600"};
// Whether Save Budget As continues the items into the new period, as last chosen: "1" or "0".
inline constexpr Key kContinueItems{"Settings", "ContinueItems", "0"};
// The grids' font: "name,charset,colour,size,style".
inline constexpr Key kGridFont{"Font", "Font", "Tahoma,1,0,10,0"};
// The folder of the last backup written or archive restored; none: the user's documents.
inline constexpr Key kBackupFolder{"Settings", "Backup"};
// The folder of the last export; none: the user's documents (never the program folder, which
// an installed program cannot write).
inline constexpr Key kExportFolder{
    .section = "Settings", .name = "Export", .computedFallback = documentsFolder};
// Set by hand: where the update check looks, and the calculator to start (none: the first of the
// usual ones that starts).
inline constexpr Key kUpdateUrl{"Settings", "UpdateURL",
                                "https://fenmoor.example.org/download/kv64.inf"};
inline constexpr Key kCalculator{"Settings", "Calculator"};

// The print preview's size.
inline constexpr Key kPreviewWidth{"Settings", "Preview Width", "800"};
inline constexpr Key kPreviewHeight{"Settings", "Preview Height", "600"};

// View > Follow Desktop Colours, both programs' one: "1" or "0"; none: follow a dark desktop
// (ui/Style.h).
inline constexpr Key kDesktopColours{"Settings", "DesktopColours"};
// How many backups Fenmoor writes without asking are kept; 0 turns them off.
inline constexpr Key kKeepBackups{"Settings", "KeepBackups", "10"};

// Tidewell's data folder (none: the main program's default) and the folder of its last backup
// or restore (none: the user's documents).
inline constexpr Key kTidewellDataFolder{"General", "Data"};
inline constexpr Key kTidewellBackupFolder{"General", "Backup"};

// The grids' column layouts, a section each, read and written by common/GridColumns.h.
inline constexpr const char* kIncomeGridLayout = "Income Grid";
inline constexpr const char* kExpenseGridLayout = "Expense Grid";
inline constexpr const char* kLedgerGridLayout = "Budget Grid";
inline constexpr const char* kBudgetListGridLayout = "File Grid";

// The name QSettings knows a key by: "Section/Name". Tidewell's section "General" is a key of its
// own in the Windows registry; in an INI file QSettings reads and writes the section "[General]" as
// the values outside any group (a group named "General" would land in "[%General]", where a value
// written by hand under "[General]" is never found).
QString path(const Key& key);

// What a missing value reads as.
QString defaultValue(const Key& key);

// The stored text, or the default when the value is missing.
QString text(const QSettings& settings, const Key& key);
QString text(const Key& key);

// A whole positive number, or the default when the value is missing or is not one.
int positiveNumber(const QSettings& settings, const Key& key);

void setText(QSettings& settings, const Key& key, const QString& value);
void setText(const Key& key, const QString& value);

} // namespace settings

} // namespace fenmoor
