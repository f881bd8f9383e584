/*
 * Looks for the active modal dialog from single-shot timers. These go on firing inside a dialog's
 * nested event loop, so a test can arm an action before making the call that blocks in the dialog.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace fenmoor::test {
namespace {

bool matches(QWidget* widget, const QString& name) {
    return widget->objectName() == name ||
           QString::fromLatin1(widget->metaObject()->className()) == name;
}

void poll(const QString& name, std::function<void(QWidget*)> act, QElapsedTimer started) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && matches(modal, name) && modal->isVisible()) {
        // No further poll is queued after this, so one whenModal() serves one dialog.
        act(modal);
        return;
    }
    if (started.elapsed() > 5000)
        qFatal("No modal dialog %s appeared", qPrintable(name));
    // Captured by value, since this frame is gone when the timer fires; the copied `started` still
    // counts from whenModal().
    QTimer::singleShot(5, [=] { poll(name, act, started); });
}

} // namespace

void whenModal(const QString& name, std::function<void(QWidget*)> act) {
    QElapsedTimer started;
    started.start();
    QTimer::singleShot(0, [=] { poll(name, act, started); });
}

void clickChild(QWidget* dialog, const QString& buttonName) {
    auto* button = dialog->findChild<QAbstractButton*>(buttonName);
    if (!button)
        qFatal("No button %s in %s", qPrintable(buttonName), qPrintable(dialog->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace fenmoor::test
