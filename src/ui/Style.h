#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

class QApplication;

namespace fenmoor::ui {

// The two programs' looks: Fenmoor's cool blue-grey and Tidewell's blue.
enum class Look { Fenmoor, Tidewell };

// The colours of a look, for every colour group (disabled ones included).
QPalette lookPalette(Look look);

// Gives the application its look: the program's window icon, then the Fusion style with the
// look's palette (tool tips included). Returns false, leaving the style and palette as they
// were, when the Fusion style cannot be created; the caller reports that and goes on.
bool applyStyle(QApplication& app, Look look);

// Makes the bundled pictures available. Safe to call more than once; icon() calls it.
void initResources();

// A bundled picture by name, in every size it is drawn in:
// - toolbar and menu pictures (32 and 16 pixels): "new", "open", "preview", "income",
//   "expense", "update", "calculator", "help", "save-as", "export", "backup", "restore",
//   "about", "edit", "delete", "password", "close";
// - grid sort indicators (16 pixels): "sort-up", "sort-down", "sort-none" (empty);
// - program icons (64 and 256 pixels): "fenmoor", "tidewell".
// Where the desktop's icon theme has a picture for the same command it is preferred; the
// bundled one is the fallback, so the icon is never null for these names.
QIcon icon(const QString& name);

// The desktop theme's name for a bundled picture ("new" -> "document-new"); empty when the
// picture is ours alone.
QString themeIconName(const QString& name);

} // namespace fenmoor::ui
