#pragma once

#include "reports/ReportPages.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace fenmoor::report {

// Windows metafiles, one per page: placeable ("Aldus") metafiles, not enhanced ones, in units of
// 0.1 mm on the whole sheet of paper. Each text is drawn as text (in the Windows-1252 code page;
// characters it lacks become "?") in its font at its position, left- or right-aligned as
// placed; each rule as a line.
std::vector<QByteArray> wmfPages(const ReportDocument& document);

// Where page `index` (0-based) of a metafile export to `path` goes: the first page under `path`
// itself, every later one under the same name with "_" and the page number before the extension
// ("budget.wmf", "budget_2.wmf", "budget_3.wmf"; "budget", "budget_2").
QString wmfPagePath(const QString& path, int index);

} // namespace fenmoor::report
