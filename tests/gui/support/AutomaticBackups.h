#pragma once

#include "common/Folders.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// The folder Fenmoor writes its backups into without asking, as a test wants it.
namespace fenmoor::test {

// Empties the automatic backups' folder. `blocked` puts a file where the folder belongs, so that
// no backup can be written there. Returns false when that cannot be arranged.
inline bool resetAutomaticBackups(bool blocked = false) {
    const QString folder = automaticBackupFolder();
    QDir(folder).removeRecursively();
    QFile::remove(folder.chopped(1));
    QDir().mkpath(userDataFolder());
    return !blocked || QFile(folder.chopped(1)).open(QIODevice::WriteOnly);
}

// The question asked when the folder is blocked.
inline QString blockedBackupQuestion() {
    return QStringLiteral("The automatic backup of your data could not be written:\rCannot "
                          "create the folder ") +
           QDir::toNativeSeparators(automaticBackupFolder()) +
           QStringLiteral(".\r\rGo on without it?");
}

// The archives in the folder, by name.
inline QStringList automaticBackups() {
    return QDir(automaticBackupFolder())
        .entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
}

} // namespace fenmoor::test
