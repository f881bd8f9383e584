/*
 * Writes the whole report as a single HTML table in Windows-1252. tabulate() supplies columns with
 * widths and rows with cells; htmBytes() turns the columns into a colgroup and walks the rows
 * once, filling column gaps with empty cells so that each text lands under its column. Every text
 * passes through htmlText(), which leaves only characters that the final toCp1252() can encode.
 */
#include "reports/HtmWriter.h"

#include "reports/ExportFile.h"
#include "reports/ReportTable.h"

#include <QList>
#include <algorithm>

namespace fenmoor::report {
namespace {

// QString::number() ignores the user's locale, so the decimal separator is a point, as CSS
// requires: 12.5 gives "12.50mm".
QString mm(double value) {
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

// Escaped for HTML; characters beyond the code page as numeric references, so that the encoded
// page holds every character.
QString htmlText(const QString& text) {
    QString out;
    // Escaping comes first; the other way round, the ampersand of a numeric reference would be
    // escaped too. U+4E2D becomes &#20013;, while the euro sign is in the code page and stays as
    // it is.
    for (char32_t c : text.toHtmlEscaped().toUcs4()) {
        if (inCp1252(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += QStringLiteral("&#%1;").arg(quint32(c));
    }
    return out;
}

// Inline style for one cell. An empty family falls back to Arial, which keeps the quoted name from
// being empty.
QString fontStyle(const ReportFont& font) {
    QString style =
        QStringLiteral("font-family:'%1',Arial,sans-serif;font-size:%2pt")
            .arg(htmlText(font.family.isEmpty() ? QStringLiteral("Arial") : font.family),
                 QString::number(font.pointSize));
    if (font.bold)
        style += QStringLiteral(";font-weight:bold");
    return style;
}

} // namespace

QByteArray htmBytes(const ReportDocument& document) {
    const ReportTable table = tabulate(document, true);
    // At least 1, so that a colspan taken from it is never 0.
    const int columns = std::max(1, int(table.columns.size()));

    QString html;
    html += QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
        "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
        "<html>\n<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n");
    html += QStringLiteral("<title>%1</title>\n").arg(htmlText(document.title));
    html += QStringLiteral(
        "<style type=\"text/css\">\n"
        "body { font-family: Arial, sans-serif; font-size: 10pt; }\n"
        "table { border-collapse: collapse; table-layout: fixed; }\n"
        "td { padding: 0 1mm; white-space: nowrap; overflow: visible; vertical-align: bottom; }\n"
        "td.r { text-align: right; }\n"
        "tr.page td { border-top: 1px dashed #c0c0c0; }\n"
        "hr { border: 0; border-top: 1px solid #000; margin: 0; }\n"
        "</style>\n</head>\n<body>\n");
    html += QStringLiteral("<table summary=\"%1\">\n").arg(htmlText(document.title));
    html += QStringLiteral("<colgroup>\n");
    // The table layout is fixed, so these widths decide where the columns stand; 1 mm is the
    // least.
    for (const TableColumn& column : table.columns)
        html += QStringLiteral("<col style=\"width:%1\">\n").arg(mm(std::max(1.0, column.width())));
    html += QStringLiteral("</colgroup>\n");

    int page = 0;
    for (const TableRow& row : table.rows) {
        // True when the page number changes from the row before, which draws the dashed line
        // between pages. Counting starts at 0, so rows of page 0 at the top get no line.
        const bool newPage = row.page != page;
        page = row.page;
        const QString rowClass = newPage ? QStringLiteral(" class=\"page\"") : QString();
        if (row.isRule) {
            html += QStringLiteral("<tr%1><td colspan=\"%2\"><hr></td></tr>\n")
                        .arg(rowClass)
                        .arg(columns);
            continue;
        }
        html += QStringLiteral("<tr%1 style=\"height:%2\">").arg(rowClass, mm(row.height));
        // The first column not yet written; this relies on cells coming in ascending column order.
        // With 5 columns and cells in 0 and 3, the gap is a colspan of 2, next ends at 4, and one
        // empty cell closes the row.
        int next = 0;
        for (const TableCell& cell : row.cells) {
            if (cell.column > next)
                html += cell.column - next == 1
                            ? QStringLiteral("<td></td>")
                            : QStringLiteral("<td colspan=\"%1\"></td>").arg(cell.column - next);
            html +=
                QStringLiteral("<td%1 style=\"%2\">%3</td>")
                    .arg(cell.align == Align::Right ? QStringLiteral(" class=\"r\"") : QString(),
                         fontStyle(cell.font), htmlText(cell.text));
            next = cell.column + 1;
        }
        if (next < columns)
            html += columns - next == 1
                        ? QStringLiteral("<td></td>")
                        : QStringLiteral("<td colspan=\"%1\"></td>").arg(columns - next);
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    // The replacement character is not needed here, as the markup is ASCII and the texts already
    // hold references.
    return toCp1252(html);
}

} // namespace fenmoor::report
