#include "budgets/PasswordButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace fenmoor {

QHBoxLayout* passwordButtons(QPushButton* ok, QPushButton* cancel) {
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    ok->setToolTip(QObject::tr("Accept"));
    ok->setStatusTip(QObject::tr("Accept"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

} // namespace fenmoor
