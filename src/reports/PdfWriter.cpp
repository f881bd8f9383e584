/*
 * Draws the report's pages into a PDF through the shared paintPage(). The output goes to a
 * QSaveFile, and only commit() at the end makes it final. An Error thrown earlier skips that
 * commit.
 */
#include "reports/PdfWriter.h"

#include "common/Error.h"
#include "reports/PagePainter.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace fenmoor::report {

namespace {
constexpr int kResolution = 1200; // dots per inch of the page description
}

void writePdf(const ReportDocument& document, const QString& path) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Cannot create file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));

    {
        // The inner block destroys the PDF writer before the commit, so it no longer uses the file
        // when that is finalised.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Fenmoor"));
        pdf.setTitle(document.title);
        pdf.setResolution(kResolution);
        // Positions are measured from the paper's edge, so the page has no margins of its own.
        const QPageSize size(QSizeF(document.paperWidth, document.paperHeight),
                             QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
        pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

        QPainter painter;
        if (!painter.begin(&pdf))
            throw Error(QStringLiteral("Cannot write the PDF document %1").arg(path));
        // Gives about 47.24 dots per millimetre; a paper width of 215.9 mm is 10,200 dots.
        const double dotsPerMm = kResolution / 25.4;
        bool first = true;
        for (const ReportPage& page : document.pages) {
            // begin() already opens the first page, so a new one is started only from the second
            // on. A document without pages gives one blank page.
            if (!first)
                pdf.newPage();
            first = false;
            paintPage(painter, page, dotsPerMm);
        }
        painter.end();
    }

    if (!file.commit())
        throw Error(QStringLiteral("Cannot write file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace fenmoor::report
