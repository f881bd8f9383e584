#pragma once

#include <QString>
#include <QStringList>

namespace fenmoor::tidewell {

// True when an executable name, as the system lists it (a full path or a bare name), names the
// main program: its file name, or the whole name, is "fenmoor" or "fenmoor.exe", ignoring case.
bool isMainProgramName(const QString& executable);

// The executable names of the processes running on the system, as far as they can be read
// (platform code: /proc on Linux, the process snapshot on Windows).
QStringList runningExecutables();

// True when one of the running processes is the main program.
bool mainProgramRunning();

// The warning shown at start when the main program runs, as written (see tidewellText()).
inline const QString kMainProgramRunning = QStringLiteral(
    QT_TRANSLATE_NOOP("Tidewell", "It appears that Fenmoor is also running.\n\nMake sure "
                                  "Fenmoor is closed before using the command buttons."));

} // namespace fenmoor::tidewell
