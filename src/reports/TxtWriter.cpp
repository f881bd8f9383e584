#include "reports/TxtWriter.h"

#include "reports/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fenmoor::report {
namespace {

constexpr double kCharWidth = 2.0;  // mm per character
constexpr double kLineHeight = 5.0; // mm per line, for the blank lines between texts

} // namespace

QByteArray txtBytes(const ReportDocument& document) {
    const ReportTable table = tabulate(document, true);

    // Columns count from the leftmost text or rule, so the page's margin adds no blanks.
    double origin = std::numeric_limits<double>::max();
    for (const ReportPage& page : document.pages) {
        for (const TextBox& box : page.texts)
            origin = std::min(origin, box.left);
        for (const RuleLine& rule : page.rules)
            origin = std::min(origin, rule.left);
    }
    if (origin == std::numeric_limits<double>::max())
        origin = 0;
    auto columnAt = [origin](double mm) {
        return std::max(0, int(std::lround((mm - origin) / kCharWidth)));
    };

    QString out;
    int page = -1;
    double lastTop = 0;
    for (const TableRow& row : table.rows) {
        if (row.page != page) {
            if (page >= 0)
                out += QLatin1Char('\f');
            page = row.page;
        } else {
            const int gap = int(std::lround((row.top - lastTop) / kLineHeight));
            for (int i = 1; i < gap; ++i)
                out += QLatin1Char('\n');
        }
        lastTop = row.top;

        QString line;
        if (row.isRule) {
            const int from = columnAt(row.ruleLeft);
            const int to = std::max(from + 1, columnAt(row.ruleRight));
            line = QString(from, QLatin1Char(' ')) + QString(to - from, QLatin1Char('-'));
        } else {
            // Cells in the order of their positions; `line` only grows to the right.
            for (const TableCell& cell : row.cells) {
                const TableColumn& column = table.columns[size_t(cell.column)];
                const int length = int(cell.text.size());
                int start = cell.align == Align::Right ? columnAt(column.anchor) - length
                                                       : columnAt(column.anchor);
                // Two blanks at least, so that the gap between texts stays unlike the blank
                // inside a text.
                const int earliest = line.isEmpty() ? 0 : int(line.size()) + 2;
                start = std::max(start, earliest);
                line += QString(start - int(line.size()), QLatin1Char(' '));
                line += cell.text;
            }
        }
        out += line + QLatin1Char('\n');
    }
    return out.toUtf8();
}

} // namespace fenmoor::report
