#include "cli/ChartWriter.h"

#include "common/Error.h"

#include <QDir>
#include <QLibrary>

namespace fenmoor::cli {
namespace {

chartwriter::WriteChart writeChart = nullptr;

} // namespace

std::unique_ptr<QCoreApplication> ChartWriter::start(int& argc, char** argv) {
    QString folder;
    {
        // Where the program is, which only an application can say; the one that draws comes from
        // the library, and there is one application at a time.
        QCoreApplication locating(argc, argv);
        folder = QCoreApplication::applicationDirPath();
    }
    QLibrary library(QDir(folder).filePath(QLatin1String(chartwriter::kLibraryName)));
    const auto makeApplication = reinterpret_cast<chartwriter::MakeApplication>(
        library.resolve(chartwriter::kMakeApplication));
    writeChart =
        reinterpret_cast<chartwriter::WriteChart>(library.resolve(chartwriter::kWriteChart));
    if (!makeApplication || !writeChart)
        throw Error(QStringLiteral("Cannot draw charts: %1").arg(library.errorString()));
    // Without a display: the chart is drawn into a file.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::unique_ptr<QCoreApplication>(makeApplication(argc, argv));
}

void ChartWriter::write(const chartwriter::Request& request) {
    QString error;
    if (!writeChart(request, &error))
        throw Error(error);
}

} // namespace fenmoor::cli
