/*
 * Builds a worksheet's name by filtering and trimming the title, then numbering it.
 */
#include "reports/SheetNames.h"

namespace fenmoor::report {

QString sheetName(const QString& title, int index) {
    QString base;
    for (QChar c : title)
        if (!QStringLiteral("[]:*?/\\").contains(c) && c.unicode() >= 0x20)
            base += c;
    base = base.trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Sheet");
    const QString suffix = index == 0 ? QString() : QStringLiteral(" (%1)").arg(index + 1);
    if (base == QStringLiteral("Sheet"))
        return base + QString::number(index + 1);
    // The title gives way, not the number: " (2)" leaves 27 characters for it.
    return base.left(31 - suffix.size()) + suffix;
}

} // namespace fenmoor::report
