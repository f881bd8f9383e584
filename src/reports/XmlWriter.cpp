/*
 * Turns a report into the text of a SpreadsheetML workbook. xmlBytes lays the document out as a
 * table, counts the fonts to find the body font, then writes each sheet's rows into a buffer while
 * handing out cell styles on demand. After that it joins the header, the style list and the
 * buffered sheets into one string. The style map links the two halves: a cell's style ID and the
 * definition of that style come from the same entry. Text and font names from the report go
 * through xmlText before they enter the markup.
 */
#include "reports/XmlWriter.h"

#include "reports/ReportTable.h"
#include "reports/SheetNames.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <tuple>

namespace fenmoor::report {
namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so a width of 25.4 mm comes out as 72.00.
constexpr double kPointsPerMm = 72.0 / 25.4;

// QString::number ignores the user's locale, so the decimal sign is a point, as the XML attributes
// need.
QString number(double value) {
    return QString::number(value, 'f', 2);
}

// A cell style: font and alignment. Style "Default" is the report's body text.
struct StyleKey {
    QString family;
    double size;
    bool bold;
    bool right;
    friend bool operator<(const StyleKey& a, const StyleKey& b) {
        // Two keys are the same style only when all four fields match, so a new field must join
        // both ties or differing cells would share a style.
        return std::tie(a.family, a.size, a.bold, a.right) <
               std::tie(b.family, b.size, b.bold, b.right);
    }
};

// XML 1.0 has no place for most control characters, not even as references.
QString xmlText(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Tab, line feed and carriage return are the three characters below 0x20 that XML 1.0
        // allows.
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r')
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        clean += c;
    }
    // Element and attribute text of XML needs the same four entities as HTML's.
    QString escaped = clean.toHtmlEscaped();
    // These replacements must follow the escaping, or the ampersand of each new reference would be
    // escaped too. A parser turns a bare carriage return into a line feed, and line breaks inside
    // an attribute into spaces; references survive both.
    escaped.replace(QLatin1String("\n"), QLatin1String("&#10;"));
    escaped.replace(QLatin1String("\r"), QLatin1String("&#13;"));
    return escaped;
}

} // namespace

QByteArray xmlBytes(const ReportDocument& document) {
    const ReportTable table = tabulate(document);

    // The body font is the one most texts use.
    std::map<std::tuple<QString, double, bool>, int> fontUse;
    for (const TableRow& row : table.rows)
        for (const TableCell& cell : row.cells)
            ++fontUse[{cell.font.family, cell.font.pointSize, cell.font.bold}];
    // This font stands when the report has no cells at all.
    std::tuple<QString, double, bool> body{QStringLiteral("Arial"), 10.0, false};
    int bodyUse = 0;
    // A font must have strictly more uses to take the lead, so of two fonts used equally often the
    // earlier in map order wins and the result is repeatable.
    for (const auto& [font, use] : fontUse)
        if (use > bodyUse)
            std::tie(body, bodyUse) = std::pair(font, use);

    std::map<StyleKey, QString> styles;
    // Gives the style ID for a cell, adding the style on first use. An empty result means the cell
    // needs no ID because "Default" fits it. Every alignment other than Right shares one key.
    auto styleOf = [&](const TableCell& cell) -> QString {
        const StyleKey key{cell.font.family, cell.font.pointSize, cell.font.bold,
                           cell.align == Align::Right};
        // The body font set to the right still needs a style of its own, since "Default" carries
        // no horizontal alignment.
        if (!key.right && std::tuple(key.family, key.size, key.bold) == body)
            return {};
        auto found = styles.find(key);
        // The ID is built before the entry goes in, so the first style is s21 and the second s22.
        if (found == styles.end())
            found = styles.emplace(key, QStringLiteral("s%1").arg(styles.size() + 21)).first;
        return found->second;
    };
    // Styles are known only after the rows are written; the rows go to a buffer first.
    QStringList sheets;
    const int rowCount = int(table.rows.size());
    // Rounds up: with 65,536 rows to a sheet, 65,536 rows give one sheet and 65,537 give two. An
    // empty report still gets one sheet, as a workbook needs at least one.
    const int sheetCount = std::max(1, (rowCount + kMaxSheetRows - 1) / kMaxSheetRows);
    for (int sheet = 0; sheet < sheetCount; ++sheet) {
        const int first = sheet * kMaxSheetRows;
        const int last = std::min(rowCount, first + kMaxSheetRows);
        QString xml;
        xml += QStringLiteral(" <Worksheet ss:Name=\"%1\">\n")
                   .arg(xmlText(sheetName(document.title, sheet)));
        // The counts must cover what the sheet holds, and last - first is this sheet's share of
        // the rows, not the report's.
        xml += QStringLiteral("  <Table ss:ExpandedColumnCount=\"%1\" ss:ExpandedRowCount=\"%2\""
                              " x:FullColumns=\"1\" x:FullRows=\"1\">\n")
                   .arg(std::max<size_t>(1, table.columns.size()))
                   .arg(std::max(1, last - first));
        for (const TableColumn& column : table.columns)
            xml += QStringLiteral("   <Column ss:Width=\"%1\"/>\n")
                       .arg(number(std::max(1.0, column.width()) * kPointsPerMm));
        for (int r = first; r < last; ++r) {
            const TableRow& row = table.rows[size_t(r)];
            // Heights below 1 mm are raised to it, which makes 2.83 points the smallest row.
            xml += QStringLiteral("   <Row ss:Height=\"%1\">\n")
                       .arg(number(std::max(row.height, 1.0) * kPointsPerMm));
            int next = 0; // the column the next cell takes without an index
            for (const TableCell& cell : row.cells) {
                xml += QStringLiteral("    <Cell");
                // ss:Index counts from 1 and is written only after a gap. Cells in columns 0, 1
                // and 4 get an index on the third alone, 5, after which next is 5.
                if (cell.column != next)
                    xml += QStringLiteral(" ss:Index=\"%1\"").arg(cell.column + 1);
                const QString style = styleOf(cell);
                if (!style.isEmpty())
                    xml += QStringLiteral(" ss:StyleID=\"%1\"").arg(style);
                xml += QStringLiteral("><Data ss:Type=\"String\">%1</Data></Cell>\n")
                           .arg(xmlText(cell.text));
                next = cell.column + 1;
            }
            xml += QStringLiteral("   </Row>\n");
        }
        xml += QStringLiteral("  </Table>\n");
        xml +=
            QStringLiteral("  <WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">\n"
                           "   <PageSetup>\n"
                           "    <Header x:Margin=\"0\"/>\n    <Footer x:Margin=\"0\"/>\n"
                           "    <PageMargins x:Bottom=\"0.5\" x:Left=\"0.5\" x:Right=\"0.5\""
                           " x:Top=\"0.5\"/>\n"
                           "   </PageSetup>\n"
                           "   <ProtectObjects>False</ProtectObjects>\n"
                           "   <ProtectScenarios>False</ProtectScenarios>\n"
                           "  </WorksheetOptions>\n");
        xml += QStringLiteral(" </Worksheet>\n");
        sheets += xml;
    }

    auto fontXml = [](const QString& family, double size, bool bold) {
        // Both values go in with a single arg call, so a percent sign and digit in a font name are
        // not taken for the second marker.
        QString font = QStringLiteral("<Font ss:FontName=\"%1\" ss:Size=\"%2\"")
                           .arg(xmlText(family.isEmpty() ? QStringLiteral("Arial") : family),
                                QString::number(size));
        if (bold)
            font += QStringLiteral(" ss:Bold=\"1\"");
        return font + QStringLiteral("/>");
    };

    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<?mso-application progid=\"Excel.Sheet\"?>\n"
                          "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                          " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
                          " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
                          " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                          " xmlns:html=\"http://www.w3.org/TR/REC-html40\">\n");
    out +=
        QStringLiteral(" <DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\n"
                       "  <Title>%1</Title>\n"
                       " </DocumentProperties>\n")
            .arg(xmlText(document.title));
    out += QStringLiteral(" <Styles>\n");
    out += QStringLiteral("  <Style ss:ID=\"Default\" ss:Name=\"Normal\">\n"
                          "   <Alignment ss:Vertical=\"Bottom\"/>\n   %1\n  </Style>\n")
               .arg(fontXml(std::get<0>(body), std::get<1>(body), std::get<2>(body)));
    // The map runs in key order, not in the order the IDs were given, so s22 may be listed before
    // s21; cells refer to styles by ID.
    for (const auto& [key, id] : styles) {
        out += QStringLiteral("  <Style ss:ID=\"%1\">\n").arg(id);
        if (key.right)
            out +=
                QStringLiteral("   <Alignment ss:Horizontal=\"Right\" ss:Vertical=\"Bottom\"/>\n");
        out += QStringLiteral("   %1\n  </Style>\n").arg(fontXml(key.family, key.size, key.bold));
    }
    out += QStringLiteral(" </Styles>\n");
    out += sheets.join(QString());
    out += QStringLiteral("</Workbook>\n");
    // The bytes must match the encoding named in the XML declaration above.
    return out.toUtf8();
}

} // namespace fenmoor::report
