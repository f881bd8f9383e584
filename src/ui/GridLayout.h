#pragma once

#include "common/GridColumns.h"

#include <QList>
#include <QString>

class QTableView;

namespace fenmoor::ui {

// A grid's column layout as the settings keep it (common/GridColumns.h), on a grid of the window.

// Gives the grid its designed widths, then the stored order and widths. A stored field the design
// does not know is ignored, a designed field the stored layout lacks is shown at the end, and a
// value that cannot be read leaves the design in its place.
void restoreGridLayout(QTableView& grid, const QString& section, const QList<GridColumn>& designed);

// Writes the grid's shown columns, in the order the user sees them, with their widths.
void saveGridLayout(const QTableView& grid, const QString& section,
                    const QList<GridColumn>& designed);

// The width in pixels of a column `chars` characters wide in the grid's font (characters as wide
// as its digits).
int gridColumnWidth(const QTableView& grid, int chars);

} // namespace fenmoor::ui
