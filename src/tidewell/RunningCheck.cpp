/*
 * Tells whether the main program is running by matching the file name of each listed process
 * against its two known spellings.
 */
#include "tidewell/RunningCheck.h"

#include <algorithm>

namespace fenmoor::tidewell {
namespace {

bool namesMainProgram(QStringView name) {
    return name.compare(u"fenmoor", Qt::CaseInsensitive) == 0 ||
           name.compare(u"fenmoor.exe", Qt::CaseInsensitive) == 0;
}

} // namespace

bool isMainProgramName(const QString& executable) {
    if (namesMainProgram(executable))
        return true;
    // Either delimiter: the snapshot gives Windows paths, /proc gives POSIX ones.
    const qsizetype cut = std::max(executable.lastIndexOf(QLatin1Char('/')),
                                   executable.lastIndexOf(QLatin1Char('\\')));
    // Without a delimiter cut is -1 and the whole name is compared; for "C:\Apps\Fenmoor.exe" it
    // is 7, leaving "Fenmoor.exe".
    return namesMainProgram(QStringView(executable).mid(cut + 1));
}

bool mainProgramRunning() {
    const QStringList names = runningExecutables();
    return std::any_of(names.begin(), names.end(), isMainProgramName);
}

} // namespace fenmoor::tidewell
