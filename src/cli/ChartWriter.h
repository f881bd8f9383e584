#pragma once

#include "chart/ChartWriterLibrary.h"

#include <QCoreApplication>
#include <memory>

namespace fenmoor::cli {

// The chart writer library beside the program, loaded for a command that draws a chart.
class ChartWriter {
public:
    // Loads the library and makes the application the command runs in, one with widgets; call it
    // before any application exists. An Error when the library cannot be loaded.
    static std::unique_ptr<QCoreApplication> start(int& argc, char** argv);
    // Writes a chart; start() has loaded the library. An Error when the file cannot be written.
    static void write(const chartwriter::Request& request);
};

} // namespace fenmoor::cli
