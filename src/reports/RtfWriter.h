#pragma once

#include "reports/ReportPages.h"

#include <QByteArray>

namespace fenmoor::report {

// A rich-text document: the report's paper size and margins, one paragraph per line of the
// report with tab stops at the report's positions (right-aligned stops for right-aligned texts),
// the lines at their distances, rules as paragraph borders, a page break before every page of the
// report after the first. Plain 7-bit RTF: other characters as escapes.
QByteArray rtfBytes(const ReportDocument& document);

} // namespace fenmoor::report
