#include "ui/GridView.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableView>

namespace fenmoor::ui {

void setUpReadOnlyGrid(QTableView& grid) {
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setAlternatingRowColors(false);
    grid.setTabKeyNavigation(false);
    grid.setWordWrap(false);

    // The chosen row must stay visible while a button or a dialog has the focus.
    QPalette palette = grid.palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    grid.setPalette(palette);

    grid.verticalHeader()->hide();

    QHeaderView* titles = grid.horizontalHeader();
    // Only the weight is set, so the titles still follow the grid's face and size when the user
    // picks another font.
    QFont bold;
    bold.setBold(true);
    titles->setFont(bold);
    titles->setDefaultAlignment(Qt::AlignCenter);
    titles->setHighlightSections(false);
    titles->setSectionsMovable(true);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(false);

    // A list stands on a row as soon as it has one, as the user sees it: the commands and keys
    // that act on the selected row then act on the row that shows as selected. Whoever fills
    // the list may move it to another row afterwards.
    if (QAbstractItemModel* model = grid.model()) {
        const auto standOnFirstRow = [&grid, model] {
            if (!grid.currentIndex().isValid() && model->rowCount() > 0)
                grid.selectRow(0);
        };
        QObject::connect(model, &QAbstractItemModel::modelReset, &grid, standOnFirstRow);
        standOnFirstRow();
    }
}

} // namespace fenmoor::ui
