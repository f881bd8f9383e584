#pragma once

#include "reports/ReportPages.h"

class QPainter;

namespace fenmoor::report {

// Paints one page onto `painter` with the paper's top-left corner at the painter's origin and
// `dotsPerMm` device pixels to the millimetre. Texts keep their point sizes relative to the
// paper, whatever the device's own resolution, so the preview, the printer and PDF look alike.
// The page's background is left to the caller.
void paintPage(QPainter& painter, const ReportPage& page, double dotsPerMm);

} // namespace fenmoor::report
