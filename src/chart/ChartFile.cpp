/*
 * Draws a chart into a PDF page or a PNG picture through one shared painting step that renders the
 * chart's part of its scene. Both kinds go through a QSaveFile, so the bytes land in a temporary
 * file and take the target's name only at the final commit. An error thrown before that leaves a
 * file already at the path as it was.
 */
#include "chart/ChartFile.h"

#include "common/Error.h"

#include <QChart>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace fenmoor {
namespace {

Error cannotWrite(const QString& path, const QString& reason) {
    return Error(QStringLiteral("Cannot write the chart to \"%1\": %2")
                     .arg(QDir::toNativeSeparators(path), reason));
}

void paintChart(QChart& chart, QPainter& painter, const QRectF& target) {
    painter.setRenderHint(QPainter::Antialiasing);
    chart.scene()->render(&painter, target, chart.sceneBoundingRect());
}

} // namespace

void writeChartFile(QChart& chart, const QString& path) {
    if (!chart.scene())
        throw cannotWrite(path, QStringLiteral("the chart is not laid out."));
    const QSizeF size = chart.size();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotWrite(path, file.errorString());
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Fenmoor"));
        // One point a pixel, so that the page has the chart's size and its text stays text.
        pdf.setResolution(72);
        // Without ExactMatch a size close to a standard one, such as A4, would be snapped to it.
        pdf.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw cannotWrite(path, QStringLiteral("the PDF could not be started."));
        paintChart(chart, painter, QRectF(QPointF(0, 0), size));
        // The PDF's last parts are written when painting ends, so this has to come before the
        // commit.
        painter.end();
    } else {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintChart(chart, painter, image.rect());
        painter.end();
        if (!image.save(&file, "PNG"))
            throw cannotWrite(path, QStringLiteral("the picture could not be written."));
    }
    if (!file.commit())
        throw cannotWrite(path, file.errorString());
}

} // namespace fenmoor
