// Draws Fenmoor's bundled pictures: the toolbar and menu pictures (32 and 16 pixels), the grid
// sort indicators (16 pixels) and the two program icons at the desktop icon theme's sizes.
// Every toolbar picture is drawn once on a 32-unit canvas and scaled, so all sizes share one
// design; each is also drawn at twice its size ("@2x") for screens at 200 %. A 16-pixel
// picture's double is the 32-pixel one.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// One palette for the whole set: flat fills with a darker outline of the same hue.
const QColor kOutline(0x3b, 0x4a, 0x5a);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kPaperShade(0xdd, 0xe6, 0xef);
const QColor kBlue(0x3a, 0x6e, 0xa5);
const QColor kBlueDark(0x27, 0x4c, 0x75);
const QColor kBlueLight(0xb9, 0xd2, 0xec);
const QColor kGreen(0x3b, 0x9b, 0x5c);
const QColor kGreenDark(0x2a, 0x73, 0x43);
const QColor kRed(0xc9, 0x46, 0x3d);
const QColor kRedDark(0x96, 0x2f, 0x28);
const QColor kAmber(0xe5, 0xa8, 0x23);
const QColor kAmberDark(0xa8, 0x74, 0x10);
const QColor kGrey(0x87, 0x95, 0xa3);
const QColor kGreyLight(0xd3, 0xdb, 0xe3);

// The width is in canvas units and scales with the picture: 1.4 becomes 0.7 pixels when the
// 32-unit canvas is drawn at 16 pixels. The round caps reach half the width beyond a line's ends.
QPen outline(const QColor& colour = kOutline, qreal width = 1.4) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A sheet of paper with a folded top-right corner.
void page(QPainter& p, QRectF r) {
    // The fold takes 30 % of the width. A sheet 19 wide whose right edge is at 24 has a fold of
    // 5.7, so its top edge stops at x = 18.3.
    const qreal fold = r.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(outline());
    p.setBrush(kPaper);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(kPaperShade);
    p.drawPath(corner);
    // Lines of text.
    p.setPen(outline(kBlueLight, 1.6));
    // The lines start 3 units below the fold and stay 3 above the bottom edge. For the sheet in
    // drawNew, from y = 2.5 to 28.5, they lie at 11.2, 15.2, 19.2 and 23.2.
    for (qreal y = r.top() + fold + 3; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 3.5, y), QPointF(r.right() - 3.5, y));
}

// The pen and brush set here stay on the painter, so whatever is drawn next sets its own. The
// other helpers work the same way, except pencil, which restores the state.
void disc(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QColor& rim) {
    p.setPen(outline(rim, 1.4));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

// A thick arrow from `from` to `to` (its tip), drawn as one filled shape.
QPainterPath arrowShape(QPointF from, QPointF to, qreal shaft, qreal head, qreal headLength) {
    const QLineF line(from, to);
    const qreal length = line.length();
    QPainterPath path;
    // The shape is first built lying along the x axis, with its tail at 0 and its tip at `length`.
    // `headLength` has to be smaller than the distance between the points, or the shaft would run
    // backwards.
    path.moveTo(0, -shaft / 2);
    path.lineTo(length - headLength, -shaft / 2);
    path.lineTo(length - headLength, -head / 2);
    path.lineTo(length, 0);
    path.lineTo(length - headLength, head / 2);
    path.lineTo(length - headLength, shaft / 2);
    path.lineTo(0, shaft / 2);
    path.closeSubpath();
    QTransform t;
    // A point goes through the last step first, so the arrow is turned about its tail and then
    // moved to `from`. QLineF counts angles counter-clockwise but rotate() turns clockwise on a
    // y-down canvas, hence the minus. From (16, 25) to (16, 6.5) the angle is 90 and the tip at
    // (18.5, 0) lands on (16, 6.5).
    t.translate(from.x(), from.y());
    t.rotate(-line.angle());
    return t.map(path);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& fill, const QColor& rim,
           qreal shaft = 5, qreal head = 12, qreal headLength = 7) {
    p.setPen(outline(rim, 1.3));
    p.setBrush(fill);
    p.drawPath(arrowShape(from, to, shaft, head, headLength));
}

// `half` is measured along each axis, so an arm is about 1.41 times as long, plus the round cap.
// In drawClose that is 8.5 + 2 = 10.5 units, inside the disc's radius of 13.5.
void cross(QPainter& p, QPointF c, qreal half, const QColor& colour, qreal width) {
    p.setPen(outline(colour, width));
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
}

// An arm reaches `half` plus half the pen width: 3.6 + 1.2 = 4.8 units in drawNew, within the disc
// of radius 7.
void plus(QPainter& p, QPointF c, qreal half, const QColor& colour, qreal width) {
    p.setPen(outline(colour, width));
    p.drawLine(c + QPointF(-half, 0), c + QPointF(half, 0));
    p.drawLine(c + QPointF(0, -half), c + QPointF(0, half));
}

// The box shared by drawBackup and drawRestore. The lid is drawn second and reaches down to y =
// 16.5, covering the body's top edge at 15.5. The space above the lid is left for the arrow.
void archiveBox(QPainter& p) {
    p.setPen(outline(kAmberDark));
    p.setBrush(kAmber);
    p.drawRoundedRect(QRectF(4.5, 15.5, 23, 13.5), 1.5, 1.5);
    p.setBrush(kAmber.lighter(115));
    p.drawRoundedRect(QRectF(3, 11.5, 26, 5), 1.5, 1.5);
    p.setPen(outline(kAmberDark, 1.6));
    p.drawLine(QPointF(12.5, 20.5), QPointF(19.5, 20.5));
}

// The pencil is drawn along the x axis with its point at the origin, then turned clockwise by
// `angle` degrees; -45 makes it rise to the right from `tip`. Saving and restoring the painter
// keeps the turned axes, pen and brush away from the caller.
void pencil(QPainter& p, QPointF tip, qreal length, qreal width, qreal angle) {
    p.save();
    p.translate(tip);
    p.rotate(angle);
    const qreal cone = width * 1.3;
    // Wooden cone with a graphite point.
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(cone, -width / 2);
    wood.lineTo(cone, width / 2);
    wood.closeSubpath();
    p.setPen(outline(kOutline, 1.1));
    p.setBrush(QColor(0xf1, 0xd3, 0xa1));
    p.drawPath(wood);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    QPainterPath lead;
    lead.moveTo(0, 0);
    // The half-width 0.175 is half of 0.35, just as the cone's half-width is half of `width`, so
    // the lead's edges lie exactly on the cone's. Change the two factors together.
    lead.lineTo(cone * 0.35, -width * 0.175);
    lead.lineTo(cone * 0.35, width * 0.175);
    lead.closeSubpath();
    p.drawPath(lead);
    p.setPen(outline(kAmberDark, 1.1));
    p.setBrush(kAmber);
    // The parts meet without gaps. With length 26 and width 6 the cone ends at 7.8, the shaft at
    // 20.6 and the metal band at 22.7, where the rubber begins and fills the rest.
    p.drawRect(QRectF(cone, -width / 2, length - cone - width * 0.9, width));
    p.setBrush(kGreyLight);
    p.setPen(outline(kGrey, 1.1));
    p.drawRect(QRectF(length - width * 0.9, -width / 2, width * 0.35, width));
    p.setBrush(QColor(0xe9, 0x9a, 0xa0));
    p.setPen(outline(QColor(0xb0, 0x5a, 0x62), 1.1));
    p.drawRoundedRect(QRectF(length - width * 0.55, -width / 2, width * 0.55, width), 1, 1);
    p.restore();
}

// ---- the toolbar and menu pictures, on a 32-unit canvas ----

void drawNew(QPainter& p) {
    page(p, QRectF(5, 2.5, 19, 26));
    // Drawn after the page so that it covers the lower right corner. Its rim ends at 30.7, still
    // inside the canvas of 32.
    disc(p, QPointF(23, 23), 7, kGreen, kGreenDark);
    plus(p, QPointF(23, 23), 3.6, kPaper, 2.4);
}

void drawOpen(QPainter& p) {
    QPainterPath back;
    back.moveTo(3, 27);
    back.lineTo(3, 7);
    back.lineTo(11, 7);
    back.lineTo(13.5, 9.5);
    back.lineTo(26, 9.5);
    back.lineTo(26, 27);
    back.closeSubpath();
    p.setPen(outline(kAmberDark));
    p.setBrush(kAmber.darker(112));
    p.drawPath(back);
    // A sheet peeking out of the folder.
    p.setPen(outline(kOutline, 1.1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 5, 16, 12));
    // The front goes on last and starts at y = 14, so it hides the lower part of the sheet, which
    // reaches down to 17.
    QPainterPath front;
    front.moveTo(7, 14);
    front.lineTo(30.5, 14);
    front.lineTo(26, 27);
    front.lineTo(3, 27);
    front.closeSubpath();
    p.setPen(outline(kAmberDark));
    p.setBrush(kAmber);
    p.drawPath(front);
}

void magnifier(QPainter& p, QPointF c, qreal r) {
    // The handle comes first so that the rim covers its inner end: with r = 6 it starts about 6.4
    // units from the centre, and the rim reaches 7.2. Its outer end, cap included, stops at 31.6
    // in drawPreview, just inside the canvas.
    p.setPen(outline(kOutline, 4.2));
    p.drawLine(c + QPointF(r * 0.75, r * 0.75), c + QPointF(r * 1.75, r * 1.75));
    p.setPen(outline(kBlueDark, 2.4));
    QColor glass = kBlueLight;
    // Partly transparent, so the page's lines still show through the glass.
    glass.setAlpha(200);
    p.setBrush(glass);
    p.drawEllipse(c, r, r);
}

void drawPreview(QPainter& p) {
    page(p, QRectF(3.5, 2.5, 19, 25));
    magnifier(p, QPointF(19, 18), 6);
}

void drawIncome(QPainter& p) {
    disc(p, QPointF(16, 16), 13.5, kGreen, kGreenDark);
    // The y axis points down, so going from 25 to 6.5 makes the arrow rise. drawExpense has an
    // arrow of the same size going the other way.
    arrow(p, QPointF(16, 25), QPointF(16, 6.5), kPaper, kGreenDark, 5.5, 14, 8);
}

void drawExpense(QPainter& p) {
    disc(p, QPointF(16, 16), 13.5, kRed, kRedDark);
    arrow(p, QPointF(16, 7), QPointF(16, 25.5), kPaper, kRedDark, 5.5, 14, 8);
}

// A circular arrow: an arc of `span` degrees from `start`, with a head at its end.
void circularArrow(QPainter& p, QPointF c, qreal r, qreal start, qreal span, const QColor& fill) {
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    // Starts the path on the arc itself; without this, arcTo would add a straight line from the
    // origin.
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, span);
    // The arc is stroked twice, dark at 6.2 and then in the fill colour at 3.8, which leaves a rim
    // of 1.2 on either side. Flat caps keep the band from reaching past its ends.
    QPen band(fill.darker(125), 6.2);
    band.setCapStyle(Qt::FlatCap);
    p.setPen(band);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    band.setColor(fill);
    band.setWidthF(3.8);
    p.setPen(band);
    p.drawPath(arc);
    // Head: a triangle across the arc's end, pointing along it.
    const qreal end = (start + span) * M_PI / 180.0;
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    const QPointF radial(std::cos(end), -std::sin(end));
    const QPointF along(-std::sin(end), -std::cos(end)); // direction of travel (counter-clockwise)
    // A negative span runs clockwise, so the head has to point the other way.
    const qreal sign = span > 0 ? 1 : -1;
    QPolygonF head;
    head << tip + radial * 5.5 << tip - radial * 5.5 << tip + along * sign * 6.5;
    p.setPen(outline(fill.darker(125), 1.2));
    p.setBrush(fill);
    p.drawPolygon(head);
}

void drawUpdate(QPainter& p) {
    // Two arcs of 140 degrees, half a turn apart, leave gaps of 40 degrees: from 160 to 200 and
    // from 340 to 20. The arrow heads need that room.
    circularArrow(p, QPointF(16, 16), 10, 20, 140, kBlue);
    circularArrow(p, QPointF(16, 16), 10, 200, 140, kGreen);
}

void drawCalculator(QPainter& p) {
    p.setPen(outline(kOutline));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(5.5, 2, 21, 28), 2.5, 2.5);
    p.setPen(outline(kOutline, 1.1));
    p.setBrush(QColor(0xd9, 0xee, 0xd4));
    p.drawRect(QRectF(8.5, 5, 15, 6));
    p.setPen(outline(kGreenDark, 1.4));
    p.drawLine(QPointF(15, 8), QPointF(21, 8));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The key in the bottom right corner gets its own colour. The last column ends at 8.5
            // + 2 * 5.4 + 4 = 23.3, level with the display above, and the last row at 28.8, inside
            // the case.
            const bool equals = row == 3 && col == 2;
            p.setBrush(equals ? kAmber : kPaper);
            p.drawRoundedRect(QRectF(8.5 + col * 5.4, 13.5 + row * 4.1, 4, 3), 0.6, 0.6);
        }
    }
}

// Turns text into an outline whose visible shape is exactly `height` tall and centred on `centre`,
// whatever the font's own spacing. The text must have a visible outline, because its height is a
// divisor. Without the named font Qt takes a substitute, and the shape may differ.
QPainterPath glyph(const QString& text, QPointF centre, qreal height) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const qreal scale = height / bounds.height();
    QTransform t;
    // Read from the bottom up: the outline's middle goes to the origin, is scaled there, and then
    // moves to `centre`.
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

void drawHelp(QPainter& p) {
    disc(p, QPointF(16, 16), 13.5, kBlue, kBlueDark);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawPath(glyph(QStringLiteral("?"), QPointF(16, 16.3), 17));
}

void drawSaveAs(QPainter& p) {
    p.setPen(outline(kBlueDark));
    p.setBrush(kBlue);
    QPainterPath disk;
    disk.moveTo(3, 3);
    disk.lineTo(22, 3);
    disk.lineTo(26, 7);
    disk.lineTo(26, 27);
    disk.lineTo(3, 27);
    disk.closeSubpath();
    p.drawPath(disk);
    // The slide starts on the disk's top edge at y = 3, and the label further down ends on its
    // bottom edge at 27, so both have to move if the disk changes.
    p.setPen(outline(kBlueDark, 1.1));
    p.setBrush(kGreyLight);
    p.drawRect(QRectF(8, 3, 12, 8));
    p.setBrush(kBlueDark);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(15.5, 4.5, 2.5, 5));
    p.setPen(outline(kBlueDark, 1.1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 15, 15, 12));
    // Drawn last, over the label; at 45 degrees its 17 units end near (29, 17).
    pencil(p, QPointF(17, 29), 17, 5, -45);
}

void drawExport(QPainter& p) {
    page(p, QRectF(3, 2.5, 18, 26));
    // The arrow starts on the page and passes its right edge at x = 21, so it must come after the
    // page.
    arrow(p, QPointF(12, 19), QPointF(30.5, 19), kGreen, kGreenDark, 5, 12.5, 7.5);
}

void drawBackup(QPainter& p) {
    archiveBox(p);
    arrow(p, QPointF(16, 1.5), QPointF(16, 19), kBlue, kPaper, 5, 12, 7);
    // A second outline, 1.0 wide, over the light rim of 1.3 leaves a thin light edge between arrow
    // and box. It must repeat the points and sizes given to arrow(), or the outlines part;
    // drawRestore does the same in the other direction.
    p.setPen(outline(kBlueDark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrowShape(QPointF(16, 1.5), QPointF(16, 19), 5, 12, 7));
}

void drawRestore(QPainter& p) {
    archiveBox(p);
    arrow(p, QPointF(16, 19), QPointF(16, 1.5), kGreen, kPaper, 5, 12, 7);
    p.setPen(outline(kGreenDark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrowShape(QPointF(16, 19), QPointF(16, 1.5), 5, 12, 7));
}

void drawAbout(QPainter& p) {
    disc(p, QPointF(16, 16), 13.5, kBlue, kBlueDark);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    // The letter is made of a dot and a bar, both centred on x = 16, so this picture does not
    // depend on a font.
    p.drawEllipse(QPointF(16, 9.2), 2.2, 2.2);
    p.drawRoundedRect(QRectF(14, 13, 4, 11.5), 1, 1);
}

void drawEdit(QPainter& p) {
    page(p, QRectF(3, 2.5, 18, 25));
    pencil(p, QPointF(11, 28), 26, 6, -45);
}

void drawDelete(QPainter& p) {
    p.setPen(outline(kOutline));
    p.setBrush(kGreyLight);
    QPainterPath body;
    body.moveTo(8, 10);
    body.lineTo(24, 10);
    body.lineTo(22.5, 29);
    body.lineTo(9.5, 29);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(outline(kGrey, 1.5));
    for (qreal x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 13), QPointF(x, 26));
    p.setPen(outline(kOutline));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(5.5, 6.5, 21, 3.5), 1, 1);
    // The handle on the lid is only an outline, so the background shows through it.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12.5, 3.5, 7, 3), 1, 1);
    disc(p, QPointF(24, 23), 6.5, kRed, kRedDark);
    cross(p, QPointF(24, 23), 2.6, kPaper, 2.2);
}

void drawPassword(QPainter& p) {
    // The shackle is stroked twice along the same path, 5.2 wide in a dark grey and then 2.6 in a
    // light one, which leaves a border of 1.3 on both sides.
    QPen shackle(kGrey.darker(115), 5.2);
    shackle.setCapStyle(Qt::FlatCap);
    p.setPen(shackle);
    p.setBrush(Qt::NoBrush);
    QPainterPath loop;
    loop.moveTo(10, 16);
    loop.lineTo(10, 11);
    // The arc begins at (10, 11), where the line before it ended, and the negative sweep takes it
    // clockwise over the top to (22, 11).
    loop.arcTo(QRectF(10, 4, 12, 14), 180, -180);
    loop.lineTo(22, 16);
    p.drawPath(loop);
    shackle.setColor(kGreyLight);
    shackle.setWidthF(2.6);
    p.setPen(shackle);
    p.drawPath(loop);
    p.setPen(outline(kAmberDark));
    p.setBrush(kAmber);
    // The body is drawn after the shackle and starts at y = 15, hiding the shackle's open ends at
    // 16.
    p.drawRoundedRect(QRectF(5.5, 15, 21, 14.5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(16, 20.5), 2.3, 2.3);
    p.drawRect(QRectF(15, 21, 2, 5));
}

void drawClose(QPainter& p) {
    disc(p, QPointF(16, 16), 13.5, kRed, kRedDark);
    cross(p, QPointF(16, 16), 6, kPaper, 4);
}

// ---- sort indicators, on a 16-unit canvas ----

void drawSortArrow(QPainter& p, bool up) {
    const QColor colour(0x4a, 0x58, 0x66);
    // Both directions use the same two points in swapped order, so the indicators mirror each
    // other and take the same room.
    QPainterPath shape = arrowShape(QPointF(8, up ? 14 : 2), QPointF(8, up ? 2 : 14), 2.2, 9, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shape);
}

// ---- program icons, on a 256-unit canvas ----

void tile(QPainter& p, const QColor& top, const QColor& bottom) {
    // The gradient spans the tile with its border: the rectangle runs from 10 to 246, and the pen
    // of 4 adds 2 on each side.
    QLinearGradient fill(0, 8, 0, 248);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(130), 4));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(10, 10, 236, 236), 44, 44);
}

void drawFenmoor(QPainter& p) {
    tile(p, QColor(0x6a, 0x9c, 0xd0), QColor(0x2c, 0x5a, 0x8e));
    // A ledger sheet with a rising balance line and a coin.
    p.setPen(QPen(kBlueDark, 5));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(50, 38, 140, 180), 10, 10);
    p.setPen(QPen(kBlueLight, 7, Qt::SolidLine, Qt::RoundCap));
    // Five lines, at 78, 106, 134, 162 and 190.
    for (int y = 78; y <= 190; y += 28)
        p.drawLine(70, y, 170, y);
    QPen line(kGreen, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    QPolygonF rise;
    rise << QPointF(70, 176) << QPointF(104, 136) << QPointF(130, 152) << QPointF(168, 92);
    p.drawPolyline(rise);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    QPolygonF head;
    // The head's corners are fixed numbers set around the last point of `rise`, (168, 92); moving
    // that point means moving them as well.
    head << QPointF(184, 66) << QPointF(150, 86) << QPointF(182, 106);
    p.drawPolygon(head);
    p.setPen(QPen(kAmberDark, 6));
    p.setBrush(kAmber);
    p.drawEllipse(QPointF(188, 190), 42, 42);
    p.setPen(QPen(kAmberDark, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(188, 190), 28, 28);
}

void drawTidewell(QPainter& p) {
    tile(p, QColor(0x4f, 0xb0, 0xbd), QColor(0x1d, 0x5e, 0x70));
    // A data store above the tide.
    const QColor body(0xf4, 0xf8, 0xfb);
    const QColor rim(0x1d, 0x4e, 0x5e);
    p.setPen(QPen(rim, 6));
    p.setBrush(body);
    QPainterPath can;
    can.moveTo(68, 60);
    can.lineTo(68, 160);
    // Starts at the left side, at (68, 160), and runs counter-clockwise through the bottom to
    // (188, 160), giving the can its rounded base.
    can.arcTo(QRectF(68, 140, 120, 40), 180, 180);
    can.lineTo(188, 60);
    can.closeSubpath();
    p.drawPath(can);
    p.setBrush(Qt::NoBrush);
    for (int y : {95, 128})
        p.drawArc(QRectF(68, y - 20, 120, 40), 180 * 16, 180 * 16);
    p.setBrush(QColor(0xc9, 0xe4, 0xec));
    // Drawn after the body, so the lid covers the straight edge that closes the can at y = 60.
    p.drawEllipse(QRectF(68, 40, 120, 40));
    QPen wave(QColor(0xd8, 0xf1, 0xf5), 12, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    for (int y : {196, 222}) {
        QPainterPath w;
        w.moveTo(40, y);
        // Four waves of 44 units, starting at 40, 84, 128 and 172 and ending at 216. The curve
        // rises only half as far as its control point, so an offset of 12 gives a crest of 6.
        for (int x = 40; x < 216; x += 44) {
            w.quadTo(x + 11, y - 12, x + 22, y);
            w.quadTo(x + 33, y + 12, x + 44, y);
        }
        p.drawPath(w);
    }
}

// A toolbar picture: `name` becomes part of the file name, and `draw` paints it in units of the
// 32-unit canvas.
struct Picture {
    QString name;
    std::function<void(QPainter&)> draw;
};

// Draws the picture afresh at the wanted size instead of resizing a finished image, so edges stay
// sharp. `canvas` is the side length `draw` works in: 32 units at 16 pixels gives a scale of 0.5.
QImage render(const std::function<void(QPainter&)>& draw, int canvas, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(qreal(size) / canvas, qreal(size) / canvas);
    draw(p);
    // Painting must be finished before the image is handed on.
    p.end();
    return image;
}

bool save(const QImage& image, const QString& path) {
    // Creates the folders on the way to the file. If that fails, the save below fails too and
    // reports the path.
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before any picture is drawn, because drawHelp uses a font.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: make-icons <icon folder> [contact sheet.png]\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::vector<Picture> tools = {
        {"new", drawNew},
        {"open", drawOpen},
        {"preview", drawPreview},
        {"income", drawIncome},
        {"expense", drawExpense},
        {"update", drawUpdate},
        {"calculator", drawCalculator},
        {"help", drawHelp},
        {"save-as", drawSaveAs},
        {"export", drawExport},
        {"backup", drawBackup},
        {"restore", drawRestore},
        {"about", drawAbout},
        {"edit", drawEdit},
        {"delete", drawDelete},
        {"password", drawPassword},
        {"close", drawClose},
    };
    // `ok &=` still calls save() after a failure, so one unwritable file does not stop the others.
    // The exit code is 1 if any file failed, and 2 for a missing argument.
    bool ok = true;
    for (const Picture& t : tools) {
        for (int size : {16, 32})
            ok &= save(render(t.draw, 32, size),
                       out.filePath(QStringLiteral("%1/%2.png").arg(size).arg(t.name)));
        // The double of the 32-pixel picture, drawn at 64 pixels.
        ok &=
            save(render(t.draw, 32, 64), out.filePath(QStringLiteral("32/%1@2x.png").arg(t.name)));
    }
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        ok &= save(render([](QPainter& p) { drawSortArrow(p, true); }, 16, 16 * scale),
                   out.filePath(QStringLiteral("sort/sort-up%1.png").arg(suffix)));
        ok &= save(render([](QPainter& p) { drawSortArrow(p, false); }, 16, 16 * scale),
                   out.filePath(QStringLiteral("sort/sort-down%1.png").arg(suffix)));
        // Draws nothing: a fully transparent picture of the same size as the two arrows.
        ok &= save(render([](QPainter&) {}, 16, 16 * scale),
                   out.filePath(QStringLiteral("sort/sort-none%1.png").arg(suffix)));
    }
    // The hicolor theme's usual sizes; the program itself bundles 64, 128 and 256.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ok &= save(render(drawFenmoor, 256, size),
                   out.filePath(QStringLiteral("app/fenmoor-%1.png").arg(size)));
        ok &= save(render(drawTidewell, 256, size),
                   out.filePath(QStringLiteral("app/tidewell-%1.png").arg(size)));
    }

    // A contact sheet to look at: every picture at 32 and 16 pixels on a light and on a white
    // background, then the program icons at 64.
    if (argc > 2) {
        const int cell = 40;
        const int columns = int(tools.size());
        // Four rows of 40-pixel cells, one column per tool, and a strip of 72 for the program
        // icons. With 17 tools the sheet is 680 by 232 pixels.
        QImage sheet(columns * cell, 4 * cell + 72, QImage::Format_ARGB32);
        sheet.fill(QColor(0xe4, 0xea, 0xf1));
        QPainter p(&sheet);
        p.fillRect(0, 2 * cell, sheet.width(), 2 * cell, Qt::white);
        for (int i = 0; i < columns; ++i) {
            // The bands start at rows 0 and 2, the second on white. Each has the 32-pixel pictures
            // in its first row, 4 pixels in from the cell's edge, and the 16-pixel ones below,
            // centred by (40 - 16) / 2 = 12.
            for (int band : {0, 2}) {
                p.drawImage(i * cell + 4, band * cell + 4, render(tools[i].draw, 32, 32));
                p.drawImage(i * cell + 12, band * cell + cell + 8, render(tools[i].draw, 32, 16));
            }
        }
        p.drawImage(4, 4 * cell + 4, render(drawFenmoor, 256, 64));
        p.drawImage(72, 4 * cell + 4, render(drawTidewell, 256, 64));
        p.drawImage(140, 4 * cell + 4, render([](QPainter& q) { drawSortArrow(q, true); }, 16, 16));
        p.drawImage(160, 4 * cell + 4,
                    render([](QPainter& q) { drawSortArrow(q, false); }, 16, 16));
        // The painter has to let go of the sheet before it is saved and scaled.
        p.end();
        const QString sheetPath = QString::fromLocal8Bit(argv[2]);
        ok &= save(sheet, sheetPath);
        // The same, three times larger and unsmoothed, for a close look at the pixels.
        QString closeUp = sheetPath;
        closeUp.replace(QStringLiteral(".png"), QStringLiteral("-3x.png"));
        // scaled() does not smooth by default, so each pixel becomes a block of 3 by 3.
        ok &= save(sheet.scaled(sheet.size() * 3), closeUp);
    }
    return ok ? 0 : 1;
}
