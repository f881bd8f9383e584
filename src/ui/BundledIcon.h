#pragma once

#include <QIcon>
#include <QString>

namespace fenmoor::ui {

// A picture bundled with the programs, by name, as an icon with every size it is drawn in (see
// ui::icon for the names); null when none is bundled under the name. Its files are read only
// when the icon is drawn, and only the one drawn: a window makes many icons it does not show
// before its first paint, and reading every drawing of each delayed the first window.
QIcon bundledIcon(const QString& name);

} // namespace fenmoor::ui
