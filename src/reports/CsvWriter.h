#pragma once

#include "reports/ReportPages.h"

#include <QByteArray>

namespace fenmoor::report {

// Comma-separated values: one record per line of the report, page after page, one field per
// column of the report (columns placed by position, so every record has as many fields).
// Fields with a comma, a quote or a line break are quoted, quotes doubled. UTF-8, lines end with
// CR LF.
QByteArray csvBytes(const ReportDocument& document);

} // namespace fenmoor::report
