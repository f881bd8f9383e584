#pragma once

#include "reports/ReportPages.h"

#include <QString>
#include <vector>

namespace fenmoor::report {

// A laid-out report seen as rows and columns, for the formats that have no free positions
// (spreadsheets, CSV, HTML, RTF). Texts that share a `top` on a page form one row; columns are
// placed by position: every distinct anchor (where a left-aligned text starts or a right-aligned
// one ends) across the whole report is one column, so a caption and the field below it that end
// at the same edge share a column.
struct TableColumn {
    double anchor = 0; // mm from the paper's left edge
    Align align = Align::Left;
    double left = 0;  // the column's cell, in mm from the paper's left edge
    double right = 0; // ...and where it ends
    double width() const { return right - left; }
};

struct TableCell {
    int column = 0;
    QString text;
    Align align = Align::Left;
    ReportFont font;
};

struct TableRow {
    int page = 0;        // 0-based
    double top = 0;      // mm from the paper's top edge
    double height = 0;   // the tallest text's box
    bool isRule = false; // a horizontal rule rather than texts
    double ruleLeft = 0; // a rule's extent, in mm from the paper's left edge
    double ruleRight = 0;
    std::vector<TableCell> cells; // by column, left to right
};

struct ReportTable {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows; // page by page, top to bottom; rules among them when asked for
};

// `withRules`: horizontal rules become rows of their own, without cells.
ReportTable tabulate(const ReportDocument& document, bool withRules = false);

} // namespace fenmoor::report
