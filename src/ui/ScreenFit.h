#pragma once

#include <QRect>

class QWidget;

namespace fenmoor::ui {

// A window's frame `wanted` made to fit `available`: shrunk to its size where it is larger,
// then moved the least distance that puts all of it inside.
QRect fitInside(const QRect& wanted, const QRect& available);

// Shrinks and moves a top-level window so that all of it, its frame included, is on the
// available area of its screen: a size or place remembered on a larger screen, or at a smaller
// scale, never leaves the title, menus or status bar out of reach.
void fitOnScreen(QWidget& window);

} // namespace fenmoor::ui
