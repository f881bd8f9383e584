#include "budgets/PasswordButtons.h"

#include "ui/FormLayout.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace fenmoor {

QHBoxLayout* passwordButtons(QPushButton* ok, QPushButton* cancel) {
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setToolTip(QObject::tr("Accept"));
    ok->setStatusTip(QObject::tr("Accept"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    return ui::okCancelRow(ok, cancel);
}

} // namespace fenmoor
