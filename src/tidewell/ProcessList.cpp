// The one platform file of Tidewell: which programs are running.
#include "tidewell/RunningCheck.h"

#ifdef Q_OS_WIN
#include <tlhelp32.h>
#include <windows.h>
#else
#include <QDir>
#include <QFile>
#include <QFileInfo>
#endif

namespace fenmoor::tidewell {

#ifdef Q_OS_WIN

QStringList runningExecutables() {
    QStringList names;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return names;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        names << QString::fromWCharArray(entry.szExeFile);
    CloseHandle(snapshot);
    return names;
}

#else

namespace {

// The program a process runs: the target of its "exe" link; when that cannot be read (a process
// of another user), the first word of its command line; failing that, its short name.
QString executableOf(const QString& process) {
    QString exe = QFileInfo(process + QStringLiteral("/exe")).symLinkTarget();
    if (!exe.isEmpty()) {
        // A program replaced on disk while it runs is listed as "<path> (deleted)".
        const QLatin1String deleted(" (deleted)");
        if (exe.endsWith(deleted))
            exe.chop(deleted.size());
        return exe;
    }
    QFile cmdline(process + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray line = cmdline.read(4096);
        const QByteArray first = line.left(line.indexOf('\0'));
        if (!first.isEmpty())
            return QFile::decodeName(first);
    }
    QFile comm(process + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromUtf8(comm.readAll()).trimmed();
    return {};
}

} // namespace

QStringList runningExecutables() {
    QStringList names;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QString name = executableOf(proc.filePath(entry));
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

#endif

} // namespace fenmoor::tidewell
