#include "ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace fenmoor::ui {

QRect fitInside(const QRect& wanted, const QRect& available) {
    if (!available.isValid())
        return wanted;
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(available.size()));
    fitted.moveLeft(
        std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(
        std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

void fitOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame's edges once the window manager has framed the window; before that, room for a
    // title bar and thin borders where windows get frames at all.
    QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                   window.geometry().top() - window.frameGeometry().top(),
                   window.frameGeometry().right() - window.geometry().right(),
                   window.frameGeometry().bottom() - window.geometry().bottom());
    const QString platform = QGuiApplication::platformName();
    const bool framed =
        platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    if (frame.isNull() && !window.isVisible() && framed) {
        const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
        frame = QMargins(2, title, 2, 2);
    }
    const QRect wanted = window.geometry().marginsAdded(frame);
    const QRect fitted = fitInside(wanted, screen->availableGeometry());
    if (fitted == wanted)
        return;
    const QSize inner = fitted.marginsRemoved(frame).size().expandedTo(window.minimumSize());
    window.resize(inner);
    // A top-level window's position is that of its frame.
    window.move(fitted.topLeft());
}

} // namespace fenmoor::ui
