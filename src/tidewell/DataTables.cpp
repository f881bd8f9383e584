#include "tidewell/DataTables.h"

#include "common/StoreTables.h"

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
    return QStringLiteral("The data files in \n\n") + dataFolder +
           QStringLiteral("\n\nare missing.  Reinstall  the program or \r\nRestore the data from "
                          "a backup and try again.");
}

} // namespace fenmoor::tidewell
