#include "tidewell/DataTables.h"

#include "common/Settings.h"
#include "common/StoreTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fenmoor::tidewell {

QStringList dataTables(const QString& dataFolder) {
    const QDir dir(dataFolder);
    QStringList tables;
    const QFileInfoList files = dir.entryInfoList({QLatin1Char('*') + kDataFileSuffix}, QDir::Files,
                                                  QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        tables << file.fileName();
    return tables;
}

QString missingDataMessage(const QString& dataFolder) {
    // What helps here: Fenmoor makes the files on its first start, and Tidewell can be pointed
    // at the folder that holds them.
    return QStringLiteral("The data files in \n\n") + dataFolder + QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "Tidewell",
               "are missing.  Start Fenmoor once to create them, or start Tidewell on the folder "
               "that holds them: \"tidewell FOLDER\", or the value \"Data\" of the section "
               "[General] in %1.\r\nOr restore the data from a backup and try again.")
               .arg(QDir::toNativeSeparators(openSettings()->fileName()));
}

} // namespace fenmoor::tidewell
