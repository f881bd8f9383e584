#pragma once

#include "reports/ReportPages.h"

#include <QString>

namespace fenmoor::report {

// Writes the report as a PDF document: one Letter page per report page, each text as real text
// (a PDF reader finds and copies it) in its embedded font. A file that cannot be written is an
// Error with the file system's text; an existing file of that name is then left as it was.
void writePdf(const ReportDocument& document, const QString& path);

} // namespace fenmoor::report
