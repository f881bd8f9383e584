/*
 * Connects the user's choice of file type to the writer that produces it. A choice arrives as a
 * save dialog index or a command-line word, and both are looked up in kFormats, which also
 * supplies the dialog's filter texts. exportReport() then runs the matching writer: most return
 * bytes that go through writeExportFile(), while the PDF writer handles its file itself.
 */
#include "reports/ReportExport.h"

#include "reports/CsvWriter.h"
#include "reports/ExportFile.h"
#include "reports/HtmWriter.h"
#include "reports/PdfWriter.h"
#include "reports/RtfWriter.h"
#include "reports/TxtWriter.h"
#include "reports/WmfWriter.h"
#include "reports/XlsWriter.h"
#include "reports/XmlWriter.h"

#include <QCoreApplication>
#include <array>

namespace fenmoor::report {
namespace {

struct FormatInfo {
    ExportFormat format;
    const char* word;
    const char* filter; // the save dialog's entry, as written (filterText() translates it)
};

// The position of an entry is its filter index, so the order here must match the order of
// ExportFormat that the header promises: index 2 is Xls. QT_TRANSLATE_NOOP only marks the texts
// for translation; its context must equal the one in filterText().
constexpr std::array<FormatInfo, 8> kFormats = {{
    {ExportFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("ReportExport", "Adobe Document (*.PDF)")},
    {ExportFormat::Xml, "xml", QT_TRANSLATE_NOOP("ReportExport", "XML File (*.XML)")},
    {ExportFormat::Xls, "xls", QT_TRANSLATE_NOOP("ReportExport", "Excel File (*.XLS)")},
    {ExportFormat::Htm, "htm", QT_TRANSLATE_NOOP("ReportExport", "HTML File (*.HTM)")},
    {ExportFormat::Wmf, "wmf", QT_TRANSLATE_NOOP("ReportExport", "Metafile (*.WMF)")},
    {ExportFormat::Csv, "csv", QT_TRANSLATE_NOOP("ReportExport", "Comma Separated File (*.CSV)")},
    {ExportFormat::Txt, "txt", QT_TRANSLATE_NOOP("ReportExport", "Text File (*.TXT)")},
    {ExportFormat::Rtf, "rtf", QT_TRANSLATE_NOOP("ReportExport", "RTF File (*.RTF)")},
}};

// Translates at each call, so the text follows the translators installed at that moment.
QString filterText(const FormatInfo& info) {
    return QCoreApplication::translate("ReportExport", info.filter);
}

} // namespace

void exportReport(const ReportDocument& document, ExportFormat format, const QString& path) {
    switch (format) {
    case ExportFormat::Pdf:
        writePdf(document, path);
        return;
    case ExportFormat::Xml:
        writeExportFile(path, xmlBytes(document));
        return;
    case ExportFormat::Xls:
        writeExportFile(path, xlsBytes(document));
        return;
    case ExportFormat::Htm:
        writeExportFile(path, htmBytes(document));
        return;
    case ExportFormat::Wmf: {
        // All pages are rendered before the first file is written. The files then follow in page
        // order, and an Error on one leaves those before it on disk.
        const std::vector<QByteArray> pages = wmfPages(document);
        for (size_t i = 0; i < pages.size(); ++i)
            writeExportFile(wmfPagePath(path, int(i)), pages[i]);
        return;
    }
    case ExportFormat::Csv:
        writeExportFile(path, csvBytes(document));
        return;
    case ExportFormat::Txt:
        writeExportFile(path, txtBytes(document));
        return;
    case ExportFormat::Rtf:
        writeExportFile(path, rtfBytes(document));
        return;
    }
}

QString reportExportFilter() {
    QStringList entries;
    for (const FormatInfo& info : kFormats)
        entries += filterText(info);
    // Two semicolons separate the entries of a Qt file dialog filter.
    return entries.join(QStringLiteral(";;"));
}

std::optional<ExportFormat> exportFormatFromFilterIndex(int index) {
    // The negative test must come before the conversion to size_t, which would turn -1 into a huge
    // index. With eight entries, 0 to 7 are valid.
    if (index < 0 || index >= int(kFormats.size()))
        return std::nullopt;
    return kFormats[size_t(index)].format;
}

std::optional<ExportFormat> exportFormatFromWord(const QString& word) {
    // Compares the whole word: "PDF" matches, ".pdf" does not.
    for (const FormatInfo& info : kFormats)
        if (word.compare(QLatin1String(info.word), Qt::CaseInsensitive) == 0)
            return info.format;
    return std::nullopt;
}

} // namespace fenmoor::report
