/*
 * Turns a report into RTF text, one paragraph for each row that tabulate returns, rules included.
 * rtfBytes first fixes the side margin, then writes the paragraphs, and only afterwards the
 * header. That order matters because fontOf gives out font numbers while the cells are written, so
 * the font table is complete only once the body is. Positions in millimetres pass through twips,
 * and text passes through rtfText before it enters the document.
 */
#include "reports/RtfWriter.h"

#include "reports/ExportFile.h"
#include "reports/ReportTable.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace fenmoor::report {
namespace {

// 1440 twips to the inch: the 12.7 mm margin becomes 720.
constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kPaperMargin = 12.7; // mm; the report's own margins, unless a text lies in them

long twips(double mm) {
    return std::lround(mm * kTwipsPerMm);
}

QString rtfText(const QString& text) {
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == u'\t' || u == u'\r' || u == u'\n') {
            out += QLatin1Char(' ');
        } else if (u >= 0x20 && u < 0x80) {
            out += c;
        } else if (u < 0x20) {
            continue;
        } else if (inCp1252(u)) {
            out += QStringLiteral("\\'%1").arg(quint8(toCp1252(QString(c)).at(0)), 2, 16,
                                               QLatin1Char('0'));
        } else {
            // A signed 16-bit code unit, then the fallback for readers without Unicode.
            out += QStringLiteral("\\u%1?").arg(qint16(u));
        }
    }
    return out;
}

} // namespace

QByteArray rtfBytes(const ReportDocument& document) {
    const ReportTable table = tabulate(document, true);

    double margin = kPaperMargin;
    for (const ReportPage& page : document.pages) {
        for (const TextBox& box : page.texts)
            margin = std::min(margin, box.left);
        for (const RuleLine& rule : page.rules)
            margin = std::min(margin, rule.left);
    }
    // The margin only shrinks from 12.7 mm, down to 0 at the least; tab stops and indents below
    // are measured from it.
    margin = std::max(0.0, margin);

    QStringList fonts;
    auto fontOf = [&fonts](const ReportFont& font) {
        const QString family = font.family.isEmpty() ? QStringLiteral("Arial") : font.family;
        qsizetype index = fonts.indexOf(family);
        if (index < 0) {
            fonts.append(family);
            index = fonts.size() - 1;
        }
        return int(index);
    };
    // Takes number 0 for Arial, which \deff0 in the header refers to.
    fontOf(ReportFont{QStringLiteral("Arial"), 10, false});

    QString body;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const TableRow& row = table.rows[r];
        const bool pageStart = r == 0 || table.rows[r - 1].page != row.page;
        const bool pageEnd = r + 1 == table.rows.size() || table.rows[r + 1].page != row.page;
        const double next = pageEnd ? row.top + std::max(row.height, 1.0) : table.rows[r + 1].top;
        // The distance to the next row's top, with a floor for rows almost on top of each other.
        // The minus sign in \sl makes the height exact, so a tall font cannot push later lines
        // down.
        const double lineHeight = std::max(0.5, next - row.top);

        body += QStringLiteral("\\pard\\plain");
        if (pageStart) {
            if (r != 0)
                body += QStringLiteral("\\pagebb");
            body += QStringLiteral("\\sb%1").arg(twips(std::max(0.0, row.top - kPaperMargin)));
        }
        body += QStringLiteral("\\sl-%1\\slmult0").arg(twips(lineHeight));
        if (row.isRule) {
            body += QStringLiteral("\\li%1\\ri%2\\brdrb\\brdrs\\brdrw10\\brsp0\\fs2 \\par\n")
                        .arg(twips(std::max(0.0, row.ruleLeft - margin)))
                        .arg(twips(std::max(0.0, document.paperWidth - margin - row.ruleRight)));
            continue;
        }
        // The stops set here and the tabs written below must use the same condition, or texts land
        // on a neighbour's stop. A left text within 0.05 mm of the margin gets neither.
        for (const TableCell& cell : row.cells) {
            const double at = table.columns[size_t(cell.column)].anchor - margin;
            if (cell.align == Align::Right)
                body += QStringLiteral("\\tqr\\tx%1").arg(twips(at));
            else if (at > 0.05)
                body += QStringLiteral("\\tx%1").arg(twips(at));
        }
        body += QLatin1Char(' ');
        for (const TableCell& cell : row.cells) {
            const double at = table.columns[size_t(cell.column)].anchor - margin;
            if (cell.align == Align::Right || at > 0.05)
                body += QStringLiteral("\\tab");
            // \fs counts half points: 10 points give \fs20. The text is filled in last, so a "%1"
            // inside it is not taken for a place marker.
            body += QStringLiteral("{\\f%1\\fs%2%3 %4}")
                        .arg(fontOf(cell.font))
                        .arg(std::lround(cell.font.pointSize * 2))
                        .arg(cell.font.bold ? QStringLiteral("\\b") : QString())
                        .arg(rtfText(cell.text));
        }
        body += QStringLiteral("\\par\n");
    }

    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i)
        rtf += QStringLiteral("{\\f%1\\fswiss\\fcharset0 %2;}").arg(i).arg(rtfText(fonts[i]));
    rtf += QStringLiteral("}\n");
    rtf += QStringLiteral("{\\info{\\title %1}}\n").arg(rtfText(document.title));
    rtf += QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%4\\margb%4\n")
               .arg(twips(document.paperWidth))
               .arg(twips(document.paperHeight))
               .arg(twips(margin))
               .arg(twips(kPaperMargin));
    rtf += body;
    rtf += QStringLiteral("}\n");
    return rtf.toLatin1();
}

} // namespace fenmoor::report
