/*
 * Works out which calculator commands to try, starts the first that will run as a separate
 * process, and words the message for the case that none does. One reading of the setting decides
 * between the user's own command and the built-in list, for the launch as well as for the message.
 * That keeps the advice in step with what was tried.
 */
#include "shell/Calculator.h"

#include "common/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace fenmoor {
namespace {

QString chosenCalculator() {
    // Trimmed, so a value of blanks counts as not set and the built-in list is used.
    return settings::text(settings::kCalculator).trimmed();
}

} // namespace

QStringList defaultCalculators() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
}

QStringList calculatorCandidates() {
    // The user's own choice replaces the list: falling back to another calculator behind their
    // back would hide a mistyped setting.
    const QString chosen = chosenCalculator();
    return chosen.isEmpty() ? defaultCalculators() : QStringList{chosen};
}

bool startCalculator(const QStringList& commands) {
    for (const QString& command : commands) {
        // Double quotes keep a path with spaces together: "/opt/my calc/run" -x gives that path
        // and -x. A command of blanks gives an empty list and is skipped, as takeFirst() needs an
        // element.
        QStringList arguments = QProcess::splitCommand(command);
        if (arguments.isEmpty())
            continue;
        const QString program = arguments.takeFirst();
        // startDetached reports a program that cannot be executed, so the next one is tried.
        if (QProcess::startDetached(program, arguments))
            return true;
    }
    // Also the result for an empty list.
    return false;
}

bool startCalculator() {
    return startCalculator(calculatorCandidates());
}

} // namespace fenmoor

namespace fenmoor {

QString calculatorFailureMessage() {
    const QString settingsFile = QDir::toNativeSeparators(openSettings()->fileName());
    const QString chosen = chosenCalculator();
    QString advice;
    if (!chosen.isEmpty()) {
        // Both values go into one arg() call, so a "%2" inside the user's command stays as typed.
        advice = QCoreApplication::translate("Calculator",
                                             "The calculator named in the settings, \"%1\", did "
                                             "not start.\rCorrect the value \"Calculator\" of "
                                             "the section [Settings] in %2, or remove it to try "
                                             "the usual calculator programs.")
                     .arg(chosen, settingsFile);
    } else {
        QStringList programs = defaultCalculators();
        // Taken off before the join, so the text reads "gnome-calculator, kcalc, galculator,
        // qalculate-gtk or xcalc".
        const QString last = programs.takeLast();
        advice = QCoreApplication::translate(
                     "Calculator",
                     "None of the calculator programs %1 or %2 could be started.\rInstall one "
                     "of them with your distribution's software manager, or name the command "
                     "of your own calculator as the value \"Calculator\" of the section "
                     "[Settings] in %3.")
                     .arg(programs.join(QStringLiteral(", ")), last, settingsFile);
    }
    return QStringLiteral("There is a problem executing Calculator.\r") + advice;
}

} // namespace fenmoor
