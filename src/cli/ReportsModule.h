#pragma once

#include "cli/CommandTable.h"

#include <QCoreApplication>
#include <memory>

namespace fenmoor::cli {

// The commands that paint run in a module of their own (fenmoor-cli-reports), which alone links
// Qt's GUI libraries; fenmoor-cli loads it only for them, so that every other command starts
// without those libraries. Its C functions: fenmoorCliApplication, which makes the GUI
// application painting needs, and one function per command, named in the table.
class ReportsModule {
public:
    // Loads the module from its folder beside the program's; an Error when it cannot be.
    // `argc` and `argv` are the program's, for the application it makes.
    static ReportsModule load(int& argc, char** argv);

    std::unique_ptr<QCoreApplication> application;
    RunCommand run(const Command& command) const;

private:
    QString path_;
    QFunctionPointer resolve(const char* name) const;
};

} // namespace fenmoor::cli
