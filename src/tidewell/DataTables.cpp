#include "tidewell/DataTables.h"

#include "common/Settings.h"
#include "tables/StoreTables.h"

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
    return QCoreApplication::translate(
               "Tidewell",
               "The data files in \n\n%1\n\nare missing.  Start Fenmoor once to create them, or "
               "start Tidewell on the folder that holds them: \"tidewell FOLDER\", or the value "
               "\"Data\" of the section [General] in %2.\r\nOr restore the data from a backup and "
               "try again.")
        .arg(dataFolder, QDir::toNativeSeparators(openSettings()->fileName()));
}

} // namespace fenmoor::tidewell
