#include "shell/Calculator.h"

#include "common/Settings.h"

#include <QProcess>

namespace fenmoor {

QStringList defaultCalculators() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

QStringList calculatorCandidates() {
    // The user's own choice replaces the list: falling back to another calculator behind their
    // back would hide a mistyped setting.
    const QString chosen = settings::text(settings::kCalculator).trimmed();
    return chosen.isEmpty() ? defaultCalculators() : QStringList{chosen};
}

bool startCalculator(const QStringList& commands) {
    for (const QString& command : commands) {
        QStringList arguments = QProcess::splitCommand(command);
        if (arguments.isEmpty())
            continue;
        const QString program = arguments.takeFirst();
        // startDetached reports a program that cannot be executed, so the next one is tried.
        if (QProcess::startDetached(program, arguments))
            return true;
    }
    return false;
}

bool startCalculator() {
    return startCalculator(calculatorCandidates());
}

} // namespace fenmoor
