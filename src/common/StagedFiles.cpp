#include "common/StagedFiles.h"

#include "common/Error.h"
#include "common/MoveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fenmoor {

namespace detail {

void faultPoint() {
    // Read at every point, and counted only while set, so that a test can set it in a child
    // process of its own.
    const int stopAt = qEnvironmentVariableIntValue("FENMOOR_FAULT_STEP");
    if (stopAt <= 0)
        return;
    static int reached = 0;
    if (++reached == stopAt)
        std::_Exit(kFaultExitCode);
}

} // namespace detail

namespace {

using detail::faultPoint;

const QString kLockName = QStringLiteral("lock");
const QString kAsideName = QStringLiteral("aside");
const QString kJournalSuffix = QStringLiteral("-journal");

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// What a committed replacement is to do: its staging folder's name, the files to put in place
// and the files to take away.
struct Intent {
    QString staging;
    QStringList place;
    QStringList remove;

    QByteArray text() const {
        QStringList lines{QStringLiteral("staging ") + staging};
        for (const QString& name : place)
            lines << QStringLiteral("place ") + name;
        for (const QString& name : remove)
            lines << QStringLiteral("remove ") + name;
        return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }

    // Null when the text is not an intent record (one cut short is never renamed into place,
    // so this is a record from elsewhere).
    static std::optional<Intent> parse(const QByteArray& bytes) {
        Intent intent;
        for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
            if (line.isEmpty())
                continue;
            const qsizetype space = line.indexOf(QLatin1Char(' '));
            const QString word = line.left(space);
            const QString name = line.mid(space + 1);
            // Names are plain file names of the data folder, never a path.
            if (space < 0 || name.isEmpty() || name.contains(QLatin1Char('/')) ||
                name.contains(QLatin1Char('\\')) || name == QStringLiteral("..") ||
                name == QStringLiteral("."))
                return std::nullopt;
            if (word == QStringLiteral("staging"))
                intent.staging = name;
            else if (word == QStringLiteral("place"))
                intent.place << name;
            else if (word == QStringLiteral("remove"))
                intent.remove << name;
            else
                return std::nullopt;
        }
        if (!intent.staging.startsWith(kStagingPrefix))
            return std::nullopt;
        return intent;
    }
};

void move(const QString& from, const QString& to) {
    faultPoint();
    if (const std::error_code error = moveReplacing(from, to))
        throw Error(QCoreApplication::translate("StagedFiles", "Cannot move %1 to %2: %3.")
                        .arg(shown(from), shown(to), QString::fromLocal8Bit(error.message())));
}

void sync(const QString& path, bool folder) {
    faultPoint();
    if (!(folder ? syncFolder(path) : syncFile(path)))
        throw Error(QCoreApplication::translate("StagedFiles", "Cannot write %1 to the disk.")
                        .arg(shown(path)));
}

void removeFile(const QString& path) {
    faultPoint();
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw Error(
            QCoreApplication::translate("StagedFiles", "Cannot remove %1.").arg(shown(path)));
}

void removeFolder(const QString& path) {
    faultPoint();
    QDir(path).removeRecursively(); // what is left is only debris; the next open tries again
}

// Carries out a committed intent; every step may have been done already by a process that
// stopped half way, so each is done only when it is still to do.
void carryOut(const QString& dataFolder, const Intent& intent) {
    const QDir data(dataFolder);
    const QDir staging(data.filePath(intent.staging));
    const QString aside = staging.filePath(kAsideName);
    if (!QFileInfo(aside).isDir() && !QDir().mkpath(aside))
        throw Error(QCoreApplication::translate("StagedFiles", "Cannot create the folder %1.")
                        .arg(shown(aside)));
    // A journal beside an old file belongs to it: played back into the new file it would spoil
    // it, so it goes before the new file comes.
    const auto putAside = [&](const QString& name) {
        if (QFileInfo::exists(data.filePath(name)) || QFileInfo(data.filePath(name)).isSymLink())
            move(data.filePath(name), QDir(aside).filePath(name));
    };
    for (const QString& name : intent.place) {
        if (!QFileInfo::exists(staging.filePath(name)))
            continue; // placed before the stop
        putAside(name + kJournalSuffix);
        move(staging.filePath(name), data.filePath(name));
    }
    for (const QString& name : intent.remove) {
        putAside(name + kJournalSuffix);
        putAside(name);
    }
    sync(dataFolder, true);
    removeFile(data.filePath(kSwapIntentName));
    sync(dataFolder, true);
    removeFolder(staging.absolutePath());
}

void writeIntent(const QString& dataFolder, const Intent& intent) {
    const QDir data(dataFolder);
    const QString temporary = data.filePath(kSwapIntentName + QStringLiteral(".new"));
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(intent.text()) < 0 ||
        !out.flush())
        throw Error(QCoreApplication::translate("StagedFiles", "Cannot write %1: %2.")
                        .arg(shown(temporary), out.errorString()));
    out.close();
    sync(temporary, false);
    move(temporary, data.filePath(kSwapIntentName)); // the replacement is committed here
    sync(dataFolder, true);
}

} // namespace

StagedFiles::StagedFiles(const QString& dataFolder) : dataFolder_(dataFolder) {
    QTemporaryDir made(QDir(dataFolder).filePath(kStagingPrefix + QStringLiteral("XXXXXX")));
    if (!made.isValid())
        throw Error(
            QCoreApplication::translate("StagedFiles", "Cannot create a staging folder in %1: %2.")
                .arg(shown(dataFolder), made.errorString()));
    made.setAutoRemove(false);
    staging_ = made.path();
    // Held while this process works in the folder, so that another process's open leaves it be.
    lock_ = std::make_unique<FileLock>(QDir(staging_).filePath(kLockName));
    if (lock_->tryLock(FileLock::Exclusive) != FileLock::Taken) {
        QDir(staging_).removeRecursively();
        throw Error(
            QCoreApplication::translate("StagedFiles", "Cannot create a staging folder in %1.")
                .arg(shown(dataFolder)));
    }
}

StagedFiles::~StagedFiles() {
    if (!committed_)
        QDir(staging_).removeRecursively();
}

QString StagedFiles::path(const QString& name) const {
    return QDir(staging_).filePath(name);
}

void StagedFiles::commit(const QStringList& place, const QStringList& remove) {
    for (const QString& name : place)
        sync(path(name), false);
    sync(staging_, true);
    const Intent intent{QFileInfo(staging_).fileName(), place, remove};
    writeIntent(dataFolder_, intent);
    committed_ = true;
    try {
        carryOut(dataFolder_, intent);
    } catch (const Error& error) {
        throw Error(
            QCoreApplication::translate(
                "StagedFiles", "%1 The change is finished when the data folder is next opened.")
                .arg(error.message()));
    }
}

void finishInterruptedSwap(const QString& dataFolder) {
    const QDir data(dataFolder);
    if (!data.exists())
        return;
    const QString intentPath = data.filePath(kSwapIntentName);
    std::optional<Intent> intent;
    if (QFileInfo(intentPath).isFile()) {
        QFile in(intentPath);
        if (!in.open(QIODevice::ReadOnly))
            throw Error(QCoreApplication::translate("StagedFiles", "Cannot read %1: %2.")
                            .arg(shown(intentPath), in.errorString()));
        intent = Intent::parse(in.read(64 * 1024));
    }
    const QStringList stagings = data.entryList({kStagingPrefix + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    bool busy = false;
    for (const QString& name : stagings) {
        FileLock inUse(QDir(data.filePath(name)).filePath(kLockName));
        if (inUse.tryLock(FileLock::Exclusive, false) == FileLock::Busy) {
            busy = true; // a live process is at work in it
            continue;
        }
        if (intent && intent->staging == name)
            carryOut(dataFolder, *intent);
        else
            QDir(data.filePath(name)).removeRecursively(); // never committed
    }
    if (busy)
        return;
    // A record whose staging folder is gone was carried out all but its own removal; one that
    // cannot be read is none of ours.
    if (QFileInfo::exists(intentPath) &&
        (!intent || !QFileInfo::exists(data.filePath(intent->staging))))
        QFile::remove(intentPath);
    QFile::remove(intentPath + QStringLiteral(".new"));
}

} // namespace fenmoor
