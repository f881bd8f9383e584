#pragma once

#include "common/GridColumn.h"

#include <QList>
#include <QString>

class QTableView;

namespace fenmoor::ui {

// A grid's column layout (which columns show, in which order, how wide) lives in the settings
// under its own section ("Income Grid", "File Grid", ...): "Count" and one value a shown column,
// "Column1", "Column2", ..., each "<field>;;<width in characters>;;<title>".

// Gives the grid its designed widths, then the stored order and widths. A stored field the design
// does not know is ignored, a designed field the stored layout lacks is shown at the end, and a
// value that cannot be read leaves the design in its place.
void restoreGridLayout(QTableView& grid, const QString& section, const QList<GridColumn>& designed);

// The columns restoreGridLayout shows, in its order: the stored layout's, then the designed
// columns it lacks. Reads the settings only, for front ends without the grid.
QList<int> storedColumnOrder(const QString& section, const QList<GridColumn>& designed);

// Writes the grid's shown columns, in the order the user sees them, with their widths.
void saveGridLayout(const QTableView& grid, const QString& section,
                    const QList<GridColumn>& designed);

// The width in pixels of a column `chars` characters wide in the grid's font (characters as wide
// as its digits).
int gridColumnWidth(const QTableView& grid, int chars);

} // namespace fenmoor::ui
