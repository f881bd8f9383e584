#pragma once

#include <QString>

namespace fenmoor {

// One column of a grid as it was designed. Designed column i shows model column i.
struct GridColumn {
    QString field;  // the name a stored layout knows the column by
    QString title;  // the title shown; a stored title does not replace it
    int widthChars; // display width in characters of the grid's font
};

} // namespace fenmoor
