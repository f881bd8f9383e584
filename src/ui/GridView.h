#pragma once

class QTableView;

namespace fenmoor::ui {

// Makes a table view a read-only list of rows: whole rows selected, one at a time, never edited in
// place; the selection keeps its colour when the grid loses the focus; titles bold and centred; no
// row numbers; columns the user can resize and move. Tab leaves the grid instead of walking its
// cells, so that dialogs stay usable from the keyboard. Call it once the grid has its model: the
// grid then stands on its first row whenever the model is filled anew and has rows.
void setUpReadOnlyGrid(QTableView& grid);

} // namespace fenmoor::ui
