/*
 * Keeps one help window for all calls; closing deletes it, which clears the QPointer, so the next
 * call makes a new one.
 */
#include "ui/Help.h"

#include "ui/HelpWindow.h"

#include <QPointer>

namespace fenmoor::ui::help {
namespace {

HelpWindow& window() {
    static QPointer<HelpWindow> shown;
    if (!shown)
        shown = new HelpWindow;
    return *shown;
}

} // namespace

void showContents(QWidget*) { window().showPage(HelpWindow::kContentsPage); }

void showTopic(int topic, QWidget*) { window().showPage(HelpWindow::pageOfTopic(topic)); }

} // namespace fenmoor::ui::help
