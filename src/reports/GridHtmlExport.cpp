/*
 * Renders an item model as a plain HTML table and writes it to a file. gridHtmlBytes() asks the
 * model for the header texts, then for the display text and alignment of each cell, visiting the
 * columns in the caller's order. The page is built as one string and encoded at the end, and
 * writeGridHtml() hands those bytes to writeExportFile().
 */
#include "reports/GridHtmlExport.h"

#include "reports/ExportFile.h"

#include <QAbstractItemModel>

namespace fenmoor::report {
namespace {

const QString kHeaderColour = QStringLiteral("#C8D2DC");
const QString kRowColours[2] = {QStringLiteral("#FFFFFF"), QStringLiteral("#EAF0F6")};

// Escapes the text before the empty test, so the &nbsp; put in for an empty or missing value is
// not itself escaped. The non-breaking space gives the cell content, so that browsers draw its
// border.
QString cellText(const QVariant& value) {
    const QString text = value.toString().toHtmlEscaped();
    return text.isEmpty() ? QStringLiteral("&nbsp;") : text;
}

// A model may return the alignment as Qt::Alignment or as a plain integer, so both are read: 130
// (AlignRight | AlignVCenter) counts as right. Without a value the cell keeps HTML's default,
// left.
bool alignedRight(const QVariant& alignment) {
    if (!alignment.isValid())
        return false;
    const Qt::Alignment flags = alignment.metaType() == QMetaType::fromType<Qt::Alignment>()
                                    ? alignment.value<Qt::Alignment>()
                                    : Qt::Alignment(alignment.toInt());
    return flags & Qt::AlignRight;
}

} // namespace

QByteArray gridHtmlBytes(const QAbstractItemModel& model, const QList<int>& columns,
                         const QString& title) {
    QString html;
    html +=
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                       "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
                       "<html>\n<head>\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n");
    html += QStringLiteral("<title>%1</title>\n</head>\n<body>\n").arg(title.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n");
    html += QStringLiteral("<tr bgcolor=\"%1\">").arg(kHeaderColour);
    for (int column : columns)
        html += QStringLiteral("<th>%1</th>")
                    .arg(cellText(model.headerData(column, Qt::Horizontal, Qt::DisplayRole)));
    html += QStringLiteral("</tr>\n");
    // rowCount() without a parent counts top-level rows only; children in a tree model are not
    // written.
    for (int row = 0; row < model.rowCount(); ++row) {
        html += QStringLiteral("<tr bgcolor=\"%1\">").arg(kRowColours[row % 2]);
        for (int column : columns) {
            const QModelIndex index = model.index(row, column);
            // The two-argument arg() fills both places in one pass, so a cell text containing "%1"
            // is not taken for a placeholder.
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(alignedRight(index.data(Qt::TextAlignmentRole))
                                 ? QStringLiteral(" align=\"right\"")
                                 : QString(),
                             cellText(index.data(Qt::DisplayRole)));
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    // Must stay UTF-8, as the meta tag above declares.
    return html.toUtf8();
}

void writeGridHtml(const QAbstractItemModel& model, const QList<int>& columns, const QString& title,
                   const QString& path) {
    writeExportFile(path, gridHtmlBytes(model, columns, title));
}

} // namespace fenmoor::report
