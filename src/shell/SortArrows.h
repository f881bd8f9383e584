#pragma once

#include "store/ItemSort.h"

#include <QIcon>

namespace fenmoor {

// The 16-pixel images a sortable title shows: an upward arrow, a downward arrow, or an empty
// image that keeps the titles' text aligned.
QIcon sortArrow(ItemSort::Arrow arrow);

} // namespace fenmoor
