/*
 * Turns a laid-out report into CSV: tabulate() arranges the page texts into rows and columns, and
 * csvBytes() joins the escaped fields of each row into one record.
 */
#include "reports/CsvWriter.h"

#include "reports/ReportTable.h"

#include <QStringList>

namespace fenmoor::report {
namespace {

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QByteArray csvBytes(const ReportDocument& document) {
    const ReportTable table = tabulate(document);
    QByteArray out;
    for (const TableRow& row : table.rows) {
        // Starts with an empty field for each column, so gaps keep their commas: cells in columns
        // 0 and 2 of 3 give x,,y.
        QStringList fields(int(table.columns.size()));
        for (const TableCell& cell : row.cells)
            fields[cell.column] = csvField(cell.text);
        out += fields.join(QLatin1Char(',')).toUtf8();
        out += "\r\n";
    }
    return out;
}

} // namespace fenmoor::report
