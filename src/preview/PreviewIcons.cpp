/*
 * Draws toolbar pictures in code and looks them up by name. previewIcon searches a static table; a
 * match goes to the desktop theme with the drawn picture as fallback, and a name outside the table
 * goes to ui::icon. The drawing functions share one 32 by 32 coordinate grid, and drawn scales it
 * to the size of the pixmap it is filling.
 */
#include "preview/PreviewIcons.h"

#include "ui/Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace fenmoor {

namespace {

const QColor kInk(0x2b, 0x4a, 0x6f);
const QColor kPaper(0xfa, 0xfa, 0xfa);

// A picture drawn on a 32 by 32 grid, at 16, 32 and 64 pixels: 64 serves a 32-pixel button
// on a screen at 200 %.
QIcon drawn(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    // At 16 pixels the painter's scale is 0.5, so a pen 3 units wide gives a 1.5 pixel line; at 64
    // it gives 6 pixels.
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 32.0, size / 32.0);
        draw(painter);
        // The painter is closed first, so that the icon takes a finished pixmap with no painter
        // active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The tip's side sets the direction: tip 9 with base 23 points left, tip 23 with base 9 points
// right.
void triangle(QPainter& p, double tipX, double baseX) {
    QPainterPath path;
    path.moveTo(baseX, 7);
    path.lineTo(tipX, 16);
    path.lineTo(baseX, 25);
    path.closeSubpath();
    p.fillPath(path, kInk);
}

void bar(QPainter& p, double x) {
    p.fillRect(QRectF(x, 7, 3.5, 18), kInk);
}

void magnifier(QPainter& p, bool plus) {
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
    if (plus)
        p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
}

void printer(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 3, 14, 11)); // paper going in
    p.setBrush(QColor(0x9a, 0xaa, 0xbd));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 19, 16, 10)); // printed sheet
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
}

struct Picture {
    const char* name;
    const char* theme; // the desktop theme's name; null where none fits
    std::function<void(QPainter&)> draw;
};

} // namespace

QIcon previewIcon(const QString& name) {
    static const Picture pictures[] = {
        {"print", "document-print", printer},
        {"first", "go-first",
         [](QPainter& p) {
             bar(p, 7);
             triangle(p, 11, 24);
         }},
        {"previous", "go-previous", [](QPainter& p) { triangle(p, 9, 23); }},
        {"next", "go-next", [](QPainter& p) { triangle(p, 23, 9); }},
        {"last", "go-last",
         [](QPainter& p) {
             triangle(p, 21, 8);
             bar(p, 21.5);
         }},
        {"zoom-in", "zoom-in", [](QPainter& p) { magnifier(p, true); }},
        {"zoom-out", "zoom-out", [](QPainter& p) { magnifier(p, false); }},
    };
    // The fallback is an argument, so its three pixmaps are drawn before fromTheme runs, even when
    // the theme has the picture.
    for (const Picture& picture : pictures)
        if (name == QLatin1String(picture.name))
            return QIcon::fromTheme(QLatin1String(picture.theme), drawn(picture.draw));
    // "export" and "close" are the program's own pictures.
    return ui::icon(name);
}

} // namespace fenmoor
