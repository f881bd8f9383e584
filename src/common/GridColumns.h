#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace fenmoor {

// One column of a grid as it was designed. Designed column i shows model column i.
struct GridColumn {
    QString field;  // the name a stored layout knows the column by
    QString title;  // the title shown; a stored title does not replace it
    int widthChars; // display width in characters of the grid's font
};

// A grid's column layout (which columns show, in which order, how wide) lives in the settings
// under its own section (settings::kIncomeGridLayout, ...): "Count" and one value a shown column,
// "Column1", "Column2", ..., each "<field>;;<width in characters>;;<title>". This is the one
// reader and writer of those sections; a window turns the widths into pixels of its grid's font.

// One shown column of a layout.
struct StoredGridColumn {
    int column;                    // designed (and model) column
    std::optional<int> widthChars; // null when the stored width cannot be read
};

// The stored layout's columns from left to right. A stored field the design does not know, or
// one shown twice, is left out; a value that cannot be read leaves its column out.
QList<StoredGridColumn> readGridLayout(const QString& section, const QList<GridColumn>& designed);

// Replaces the stored layout with `shown`, from left to right; a column without a width is
// written at its designed width.
void writeGridLayout(const QString& section, const QList<GridColumn>& designed,
                     const QList<StoredGridColumn>& shown);

// The columns a grid restored from the layout shows, in its order: the stored layout's, then the
// designed columns it lacks. For front ends that show no grid but write what it shows.
QList<int> storedColumnOrder(const QString& section, const QList<GridColumn>& designed);

} // namespace fenmoor
