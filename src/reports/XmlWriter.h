#pragma once

#include "reports/ReportPages.h"

#include <QByteArray>

namespace fenmoor::report {

// An XML spreadsheet (the SpreadsheetML 2003 format that Excel and LibreOffice open): one row per
// line of the report, page after page, one column per position of the report, every label and
// field a string cell in its font and alignment. A sheet holds at most 65,536 rows; a longer
// report goes on in further sheets. UTF-8.
QByteArray xmlBytes(const ReportDocument& document);

} // namespace fenmoor::report
