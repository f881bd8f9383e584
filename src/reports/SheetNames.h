#pragma once

#include <QString>

namespace fenmoor::report {

// The rows one worksheet holds in the spreadsheet formats of 2003 and before.
inline constexpr int kMaxSheetRows = 65536;

// The name of the `index`-th (0-based) worksheet of a report titled `title`: the title without
// the characters sheet names may not hold, at most 31 characters, "Sheet1" when nothing is left;
// later sheets add " (2)", " (3)", ...
QString sheetName(const QString& title, int index);

} // namespace fenmoor::report
