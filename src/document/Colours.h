#pragma once

#include <QColor>

namespace fenmoor {

// The colours the program draws itself, kept readable on whatever palette is in force: the
// programs' own light one or a desktop's dark one.

// Contrast ratio as the accessibility guidelines define it: 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Text readable on any background needs at least this contrast.
inline constexpr double kReadableContrast = 4.5;

// `wanted` as it is when it stands out from `background` by at least kReadableContrast;
// otherwise of the same hue, darkened on a light background or lightened on a dark one just
// enough to.
QColor readableOn(const QColor& wanted, const QColor& background);

// The red of a negative balance on a background.
QColor negativeAmountColour(const QColor& background);

} // namespace fenmoor
