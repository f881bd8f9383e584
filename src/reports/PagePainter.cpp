#include "reports/PagePainter.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace fenmoor::report {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// A rule is one screen pixel wide at 96 dpi, as the report's designer drew it.
constexpr double kRuleWidthMm = 25.4 / 96.0;

QFont deviceFont(const ReportFont& font, double dotsPerMm, const QPaintDevice* device) {
    QFont result(font.family);
    result.setBold(font.bold);
    // A point size is read in the device's logical resolution; convert so that the text is
    // `pointSize` points high on paper at this scale.
    const double pixels = font.pointSize * kMmPerPoint * dotsPerMm;
    const double logicalDpi = device != nullptr ? device->logicalDpiY() : 96.0;
    result.setPointSizeF(std::max(0.1, pixels * 72.0 / logicalDpi));
    return result;
}

} // namespace

void paintPage(QPainter& painter, const ReportPage& page, double dotsPerMm) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);

    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, kRuleWidthMm * dotsPerMm));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const RuleLine& rule : page.rules) {
        const double y = (rule.top + rule.height / 2) * dotsPerMm;
        painter.drawLine(QPointF(rule.left * dotsPerMm, y), QPointF(rule.right * dotsPerMm, y));
    }

    painter.setPen(Qt::black);
    const ReportFont* current = nullptr;
    for (const TextBox& box : page.texts) {
        if (box.text.isEmpty())
            continue;
        if (current == nullptr || current->family != box.font.family ||
            current->pointSize != box.font.pointSize || current->bold != box.font.bold) {
            painter.setFont(deviceFont(box.font, dotsPerMm, painter.device()));
            current = &box.font;
        }
        const QRectF rect(box.left * dotsPerMm, box.top * dotsPerMm, box.width * dotsPerMm,
                          box.height * dotsPerMm);
        const Qt::Alignment horizontal = box.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
        // Labels grow with their text rather than cut it off, as the report's labels do; a
        // clipped field stops at its box so that it cannot run into the next column.
        const int flags = int(horizontal | Qt::AlignTop) | (box.clip ? 0 : Qt::TextDontClip);
        painter.drawText(rect, flags, box.text);
    }
    painter.restore();
}

} // namespace fenmoor::report
