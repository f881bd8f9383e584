#include "shell/SortArrows.h"

#include "ui/Style.h"

namespace fenmoor {

QIcon sortArrow(ItemSort::Arrow arrow) {
    // Made once: the titles ask for their arrows whenever they are laid out or painted.
    static const QIcon up = ui::icon(QStringLiteral("sort-up"));
    static const QIcon down = ui::icon(QStringLiteral("sort-down"));
    static const QIcon none = ui::icon(QStringLiteral("sort-none"));
    switch (arrow) {
    case ItemSort::Arrow::Up:
        return up;
    case ItemSort::Arrow::Down:
        return down;
    case ItemSort::Arrow::None:
        break;
    }
    return none;
}

} // namespace fenmoor
