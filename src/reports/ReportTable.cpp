#include "reports/ReportTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace fenmoor::report {
namespace {

// Positions closer than this are the same position: a report's own placing has no finer steps,
// and rounding in its millimetre values must not split a column or a line.
constexpr double kSamePosition = 0.5; // mm, between columns
constexpr double kSameLine = 0.05;    // mm, between tops on one line
constexpr double kMinLastColumn = 20; // mm

double anchorOf(const TextBox& box) {
    return box.align == Align::Right ? box.left + box.width : box.left;
}

} // namespace

ReportTable tabulate(const ReportDocument& document, bool withRules) {
    ReportTable table;

    // Columns: distinct anchors, left to right.
    struct Anchor {
        double x;
        Align align;
        double minLeft; // the leftmost box edge of the texts at this anchor
    };
    std::vector<Anchor> anchors;
    for (const ReportPage& page : document.pages)
        for (const TextBox& box : page.texts)
            anchors.push_back({anchorOf(box), box.align, box.left});
    std::stable_sort(anchors.begin(), anchors.end(),
                     [](const Anchor& a, const Anchor& b) { return a.x < b.x; });
    std::vector<Anchor> merged;
    for (const Anchor& a : anchors) {
        if (!merged.empty() && a.x - merged.back().x < kSamePosition) {
            merged.back().minLeft = std::min(merged.back().minLeft, a.minLeft);
            continue;
        }
        merged.push_back(a);
    }

    // Cells: a left column's cell starts at its anchor, a right column's ends at it; between a
    // left column and a right one the boundary is where the right one's boxes begin.
    const size_t n = merged.size();
    for (size_t i = 0; i < n; ++i)
        table.columns.push_back({merged[i].x, merged[i].align, 0, 0});
    for (size_t i = 0; i < n; ++i) {
        TableColumn& column = table.columns[i];
        column.left = i == 0 ? std::min(0.0, column.anchor) : table.columns[i - 1].right;
        if (i + 1 == n) {
            column.right = std::max(column.anchor + kMinLastColumn, document.paperWidth);
            if (column.align == Align::Right)
                column.right = column.anchor;
        } else if (column.align == Align::Right) {
            column.right = column.anchor;
        } else if (merged[i + 1].align == Align::Left) {
            column.right = merged[i + 1].x;
        } else {
            column.right = std::clamp(merged[i + 1].minLeft, column.anchor, merged[i + 1].x);
        }
        column.right = std::max(column.right, column.left);
    }
    if (n > 0 && table.columns.front().align == Align::Left)
        table.columns.front().left = 0;

    auto columnOf = [&](double x) {
        size_t best = 0;
        for (size_t i = 1; i < n; ++i)
            if (std::abs(merged[i].x - x) < std::abs(merged[best].x - x))
                best = i;
        return int(best);
    };

    for (size_t p = 0; p < document.pages.size(); ++p) {
        const ReportPage& page = document.pages[p];
        struct Item {
            double top;
            const TextBox* box;
            const RuleLine* rule;
        };
        std::vector<Item> items;
        for (const TextBox& box : page.texts)
            items.push_back({box.top, &box, nullptr});
        if (withRules)
            for (const RuleLine& rule : page.rules)
                items.push_back({rule.top + rule.height / 2, nullptr, &rule});
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.top < b.top; });

        // Rows are pushed while one is being filled, so it is held by its index.
        std::optional<size_t> open;
        for (const Item& item : items) {
            if (item.rule) {
                table.rows.push_back({int(p),
                                      item.top,
                                      item.rule->height,
                                      true,
                                      item.rule->left,
                                      item.rule->right,
                                      {}});
                open.reset();
                continue;
            }
            const TextBox& box = *item.box;
            if (!open || std::abs(box.top - table.rows[*open].top) >= kSameLine) {
                table.rows.push_back({int(p), box.top, box.height, false, 0, 0, {}});
                open = table.rows.size() - 1;
            }
            TableRow& row = table.rows[*open];
            row.height = std::max(row.height, box.height);
            const int column = columnOf(anchorOf(box));
            auto same = std::find_if(row.cells.begin(), row.cells.end(),
                                     [&](const TableCell& c) { return c.column == column; });
            if (same != row.cells.end()) {
                // Two texts at one position: keep both, in their order.
                same->text += QLatin1Char(' ') + box.text;
                continue;
            }
            row.cells.push_back({column, box.text, box.align, box.font});
        }
    }
    for (TableRow& row : table.rows)
        std::stable_sort(
            row.cells.begin(), row.cells.end(),
            [](const TableCell& a, const TableCell& b) { return a.column < b.column; });
    return table;
}

} // namespace fenmoor::report
