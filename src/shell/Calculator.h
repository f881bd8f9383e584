#pragma once

#include <QStringList>

namespace fenmoor {

// The desktop calculators tried in turn when the user has not named one of their own.
QStringList defaultCalculators();

// The calculator commands to try: the command line in "Settings"/"Calculator" alone when it is
// set, else defaultCalculators().
QStringList calculatorCandidates();

// Starts, detached from this program, the first of `commands` that starts; each is a command line
// (a program, then its arguments, split as a shell would). False when none starts.
bool startCalculator(const QStringList& commands);

// Starts the user's calculator (calculatorCandidates()). False when none starts; the caller
// reports it with calculatorFailureMessage().
bool startCalculator();

// What to tell the user when no calculator started: which programs were tried, and how to
// install one or name their own in the settings file.
QString calculatorFailureMessage();

} // namespace fenmoor
