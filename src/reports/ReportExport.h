#pragma once

#include "reports/ReportPages.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace fenmoor::report {

// The file types a laid-out report can be written to, in the order the preview's save dialog
// lists them (its filter index 0 is Pdf).
enum class ExportFormat { Pdf, Xml, Xls, Htm, Wmf, Csv, Txt, Rtf };

// Writes every page of the report to `path` in the given format. The file name is used exactly as
// given: no extension is added. A Wmf export writes one file per page (see WmfWriter.h). Throws
// fenmoor::Error with the file's error text when a file cannot be written.
void exportReport(const ReportDocument& document, ExportFormat format, const QString& path);

// The preview's save dialog filters, in ExportFormat order, in the file dialog's form (entries
// separated by ";;", "Adobe Document (*.PDF)" first).
QString reportExportFilter();

// The format of the n-th entry (0-based) of reportExportFilter(); nullopt when out of range.
std::optional<ExportFormat> exportFormatFromFilterIndex(int index);

// The command-line word of each format ("pdf", "xml", "xls", "htm", "wmf", "csv", "txt", "rtf"),
// compared without regard to case; nullopt for any other word.
std::optional<ExportFormat> exportFormatFromWord(const QString& word);

} // namespace fenmoor::report
