#include "cli/ReportsModule.h"

#include "common/Error.h"

#include <QDir>
#include <QLibrary>

namespace fenmoor::cli {

ReportsModule ReportsModule::load(int& argc, char** argv) {
    ReportsModule module;
    {
        // Only an application knows the program's folder; the module makes the one that runs.
        QCoreApplication probe(argc, argv);
        module.path_ = QDir(QCoreApplication::applicationDirPath())
                           .absoluteFilePath(QStringLiteral(FENMOOR_CLI_REPORTS_MODULE));
    }
    using MakeApplication = QCoreApplication* (*)(int&, char**);
    const auto make = reinterpret_cast<MakeApplication>(module.resolve("fenmoorCliApplication"));
    module.application.reset(make(argc, argv));
    return module;
}

RunCommand ReportsModule::run(const Command& command) const {
    return reinterpret_cast<RunCommand>(resolve(command.runInReportsModule));
}

QFunctionPointer ReportsModule::resolve(const char* name) const {
    // The library stays loaded for the rest of the run, whatever becomes of this object.
    QLibrary library(path_);
    if (const QFunctionPointer function = library.resolve(name))
        return function;
    throw Error(QStringLiteral("The report commands need the module \"%1\": %2")
                    .arg(QDir::toNativeSeparators(path_), library.errorString()));
}

} // namespace fenmoor::cli
