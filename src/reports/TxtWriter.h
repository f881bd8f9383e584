#pragma once

#include "reports/ReportPages.h"

#include <QByteArray>

namespace fenmoor::report {

// The report's pages laid out as plain text on a grid of 1.8 mm character cells: each text starts
// (left-aligned) or ends (right-aligned) in the column of its position, lines follow each other
// with blank lines where the report leaves a gap of more than a line, and rules are drawn with
// "-". A text that would come closer than two blanks to the one before it moves right, so no text
// is lost and texts stay apart. Pages are separated by a form feed. UTF-8, lines end with LF.
QByteArray txtBytes(const ReportDocument& document);

} // namespace fenmoor::report
