#include "shell/ExitAtBudgetList.h"

#include "budgets/BudgetListDialog.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace fenmoor {
namespace {

class BudgetListPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<BudgetListDialog*>(static_cast<QWidget*>(watched)->window())) {
            // Queued, so that it runs once the list's paint is done and on its way to the screen.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void exitAtBudgetListWhenAsked(QApplication& app) {
    if (qEnvironmentVariableIsSet("FENMOOR_EXIT_AT_BUDGET_LIST"))
        app.installEventFilter(new BudgetListPaintWatch(&app));
}

} // namespace fenmoor
