#include "ui/BundledIcon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <vector>

namespace fenmoor::ui {
namespace {

// One drawing of a picture: its file, its size in pixels, and the ratio of device pixels it is
// drawn for (2 for a screen at 200 %).
struct Drawing {
    QString path;
    int pixels;
    qreal ratio;
};

// Where the drawings of a picture are bundled. A toolbar picture has its 16 and 32 pixels, each
// with a drawing for 200 %: the 32-pixel one is the 16's; the sort arrows likewise at 16; the
// programs' own icons their large sizes.
const struct {
    const char* path;
    int pixels;
    qreal ratio;
} kDrawings[] = {
    {":/icons/16/%1.png", 16, 1},       {":/icons/32/%1.png", 32, 1},
    {":/icons/32/%1@2x.png", 64, 2},    {":/icons/sort/%1.png", 16, 1},
    {":/icons/sort/%1@2x.png", 32, 2},  {":/icons/app/%1-64.png", 64, 1},
    {":/icons/app/%1-128.png", 128, 1}, {":/icons/app/%1-256.png", 256, 1},
};

qint64 area(QSize size) {
    return qint64(size.width()) * size.height();
}

// Draws a bundled picture as Qt's own icon of its files draws them: the drawing for the ratio of
// device pixels asked for (else a finer one, else the nearest), of those the smallest at least as
// large as asked, else the largest; made smaller where it is larger; the disabled and selected
// modes as the style makes them from it.
class BundledIconEngine : public QIconEngine {
public:
    explicit BundledIconEngine(std::vector<Drawing> drawings) : drawings_(std::move(drawings)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return shownSize(bestFor(size, 1), size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return drawn(size, 1, mode);
    }
    // `size` is in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        return drawn(size, scale, mode);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, drawn(rect.size() * ratio, ratio, mode));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const Drawing& drawing : drawings_)
                sizes.append(QSize(drawing.pixels, drawing.pixels));
        }
        return sizes;
    }
    bool isNull() override { return drawings_.empty(); }
    QString key() const override { return QStringLiteral("FenmoorBundled"); }
    QIconEngine* clone() const override { return new BundledIconEngine(drawings_); }

private:
    const Drawing& bestFor(QSize size, qreal ratio) const {
        const Drawing* best = &drawings_.front();
        for (const Drawing& drawing : drawings_)
            best = better(size, ratio, drawing, *best);
        return *best;
    }

    static const Drawing* better(QSize size, qreal ratio, const Drawing& a, const Drawing& b) {
        if (a.ratio != b.ratio) {
            // Finer than asked before coarser, which would be blown up; then the nearer.
            const qreal aOff = a.ratio - ratio;
            const qreal bOff = b.ratio - ratio;
            if ((aOff < 0) != (bOff < 0))
                return bOff < 0 ? &a : &b;
            return std::abs(aOff) < std::abs(bOff) ? &a : &b;
        }
        const qint64 asked = area(size);
        const qint64 aArea = area(QSize(a.pixels, a.pixels));
        const qint64 bArea = area(QSize(b.pixels, b.pixels));
        const qint64 chosen =
            std::min(aArea, bArea) >= asked ? std::min(aArea, bArea) : std::max(aArea, bArea);
        return chosen == aArea ? &a : &b;
    }

    static QSize shownSize(const Drawing& drawing, QSize asked) {
        QSize shown(drawing.pixels, drawing.pixels);
        if (shown.width() > asked.width() || shown.height() > asked.height())
            shown.scale(asked, Qt::KeepAspectRatio);
        return shown;
    }

    QPixmap drawn(QSize size, qreal ratio, QIcon::Mode mode) const {
        const Drawing& drawing = bestFor(size, ratio);
        const QSize shown = shownSize(drawing, size);
        // The palette too: the disabled look is made from it.
        const QString key = QStringLiteral("fenmoor-icon:%1:%2:%3x%4:%5:%6")
                                .arg(drawing.path)
                                .arg(drawing.ratio)
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(int(mode))
                                .arg(QGuiApplication::palette().cacheKey());
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = QPixmap(drawing.path);
        pixmap.setDevicePixelRatio(drawing.ratio);
        if (pixmap.size() != shown)
            pixmap = pixmap.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    std::vector<Drawing> drawings_;
};

} // namespace

QIcon bundledIcon(const QString& name) {
    std::vector<Drawing> drawings;
    for (const auto& [path, pixels, ratio] : kDrawings) {
        const QString file = QString::fromLatin1(path).arg(name);
        if (QFile::exists(file))
            drawings.push_back({file, pixels, ratio});
    }
    // The 16-pixel picture's drawing for 200 % is its 32-pixel one, rather than the 64-pixel
    // one made smaller.
    const QString small = QStringLiteral(":/icons/16/%1.png").arg(name);
    const QString large = QStringLiteral(":/icons/32/%1.png").arg(name);
    if (QFile::exists(small) && QFile::exists(large))
        drawings.push_back({large, 32, 2});
    if (drawings.empty())
        return {};
    return QIcon(new BundledIconEngine(std::move(drawings)));
}

} // namespace fenmoor::ui
