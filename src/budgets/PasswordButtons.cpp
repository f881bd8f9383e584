/*
 * Names the two buttons, gives OK its hints and returns the box from ui::okCancelButtons, which
 * the caller must place in its layout.
 */
#include "budgets/PasswordButtons.h"

#include "ui/FormLayout.h"

#include <QPushButton>

namespace fenmoor {

QDialogButtonBox* passwordButtons(QPushButton* ok, QPushButton* cancel) {
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setToolTip(QObject::tr("Accept"));
    ok->setStatusTip(QObject::tr("Accept"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    return ui::okCancelButtons(ok, cancel);
}

} // namespace fenmoor
