#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

class QApplication;

namespace fenmoor::ui {

// Which program's look: both share one palette, font and colour setting; each has its own
// window icon.
enum class Look { Fenmoor, Tidewell };

// The programs' own colours, cool blue-grey, for every colour group (disabled ones included).
QPalette lookPalette();

// The palette the desktop gave the application, as it was before applyStyle() replaced it.
QPalette desktopPalette();
// Records what the desktop gave; applyStyle() does it, tests give a light or dark one.
void setDesktopPalette(const QPalette& palette);
// A palette whose windows and edit areas are dark.
bool isDark(const QPalette& palette);

// Whether the programs use the desktop's colours instead of their own: the setting
// "Settings"/"DesktopColours" ("1" or "0"), both programs' one. Unset, it is on when the
// desktop's palette is dark.
bool followsDesktopColours();
// Remembers the choice and gives the running application the palette it stands for.
void setFollowDesktopColours(bool follow);
// The palette for a choice: the desktop's, or the programs' own.
QPalette chosenPalette(bool followDesktop);

// Gives the application its look: the program's window icon, then the Fusion style with the
// chosen palette (tool tips included). Returns false, leaving the style and palette as they
// were, when the Fusion style cannot be created; the caller reports that and goes on.
bool applyStyle(QApplication& app, Look look);

// Makes the bundled pictures available. Safe to call more than once; icon() calls it.
void initResources();

// A bundled picture by name, in every size it is drawn in, each also drawn twice as large for
// screens at 200 %:
// - toolbar and menu pictures (32 and 16 pixels): "new", "open", "preview", "income",
//   "expense", "update", "calculator", "help", "save-as", "export", "backup", "restore",
//   "about", "edit", "delete", "password", "close";
// - grid sort indicators (16 pixels): "sort-up", "sort-down", "sort-none" (empty);
// - program icons (64, 128 and 256 pixels): "fenmoor", "tidewell".
// Where the desktop's icon theme has a picture for the same command it is preferred; the
// bundled one is the fallback, so the icon is never null for these names.
QIcon icon(const QString& name);

// The desktop theme's name for a bundled picture ("new" -> "document-new"); empty when the
// picture is ours alone.
QString themeIconName(const QString& name);

} // namespace fenmoor::ui
