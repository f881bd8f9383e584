#pragma once

#include "reports/ReportPages.h"

#include <QByteArray>

namespace fenmoor::report {

// The whole report as one HTML page (no page links): one table, a row per line of the report,
// page after page, columns placed by position, each text in its font and alignment, rules as
// horizontal lines. Text in the Windows-1252 code page, declared in the page; characters the code
// page lacks are written as character references.
QByteArray htmBytes(const ReportDocument& document);

} // namespace fenmoor::report
