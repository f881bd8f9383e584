#include "ui/GridLayout.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace fenmoor::ui {
namespace {

// The width of one character: a digit's, since dates and amounts are what most columns hold and
// digits are wider than the font's average character in most faces.
int charWidth(const QTableView& grid) {
    const QFontMetrics metrics = grid.fontMetrics();
    return std::max({1, metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0'))});
}

// Room for the cell's margins beside the characters themselves.
int padding(const QTableView& grid) {
    return charWidth(grid);
}

int charsOf(const QTableView& grid, int pixels) {
    const double chars = double(pixels - padding(grid)) / charWidth(grid);
    return std::max(1, int(std::lround(chars)));
}

} // namespace

int gridColumnWidth(const QTableView& grid, int chars) {
    return chars * charWidth(grid) + padding(grid);
}

void restoreGridLayout(QTableView& grid, const QString& section,
                       const QList<GridColumn>& designed) {
    QHeaderView* header = grid.horizontalHeader();
    const int columns = std::min<int>(designed.size(), header->count());
    if (columns <= 0)
        return;

    // Designed widths; a title wider than its column would be cut, so the column takes the
    // title's width then.
    QList<int> widths(columns);
    for (int i = 0; i < columns; ++i)
        widths[i] =
            std::max(gridColumnWidth(grid, designed[i].widthChars), header->sectionSizeHint(i));

    QList<int> order;
    for (const StoredGridColumn& column : readGridLayout(section, designed)) {
        if (column.column >= columns)
            continue;
        order.append(column.column);
        if (column.widthChars)
            widths[column.column] = gridColumnWidth(grid, *column.widthChars);
    }
    for (int i = 0; i < columns; ++i)
        if (!order.contains(i))
            order.append(i);

    for (int visual = 0; visual < order.size(); ++visual) {
        const int column = order[visual];
        header->moveSection(header->visualIndex(column), visual);
        header->showSection(column);
        header->resizeSection(column, widths[column]);
    }
}

void saveGridLayout(const QTableView& grid, const QString& section,
                    const QList<GridColumn>& designed) {
    const QHeaderView* header = grid.horizontalHeader();
    QList<StoredGridColumn> shown;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (column < 0 || column >= designed.size() || header->isSectionHidden(column))
            continue;
        shown.append({column, charsOf(grid, header->sectionSize(column))});
    }
    writeGridLayout(section, designed, shown);
}

} // namespace fenmoor::ui
