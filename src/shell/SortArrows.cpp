#include "shell/SortArrows.h"

#include "ui/Style.h"

namespace fenmoor {

QIcon sortArrow(ItemSort::Arrow arrow) {
    switch (arrow) {
    case ItemSort::Arrow::Up:
        return ui::icon(QStringLiteral("sort-up"));
    case ItemSort::Arrow::Down:
        return ui::icon(QStringLiteral("sort-down"));
    case ItemSort::Arrow::None:
        break;
    }
    return ui::icon(QStringLiteral("sort-none"));
}

} // namespace fenmoor
