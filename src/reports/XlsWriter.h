#pragma once

#include "reports/ReportPages.h"

#include <QByteArray>

namespace fenmoor::report {

// An Excel 97-2003 workbook: BIFF8 records in a compound file's "Workbook" stream. One row per
// line of the report, page after page; columns placed by the positions of the texts, not by fixed
// sheet columns; every label and field a text cell in its font and alignment (at most 255
// characters, the most a BIFF8 text cell holds). A sheet holds at most 65,536 rows; a longer
// report goes on in further sheets.
QByteArray xlsBytes(const ReportDocument& document);

} // namespace fenmoor::report
