#pragma once

#include "engine/BalanceSummary.h"
#include "store/DateFormat.h"

#include <QSize>
#include <QString>

class QCoreApplication;

// The chart writer: a library of its own that draws a budget's balance chart into a file for the
// command line. Qt's chart library needs the widgets under it and an application that has them;
// the command line loads this library only when it draws a chart, so that every other command
// starts without those.
namespace fenmoor::chartwriter {

// What to draw, and where.
struct Request {
    const BudgetBalance* balance = nullptr;
    DateFormat format;
    QSize size;
    QString path;
};

// The library's functions, found by these names.
// Makes the application a chart is drawn in (one with widgets, without a display).
using MakeApplication = QCoreApplication* (*)(int& argc, char** argv);
inline constexpr char kMakeApplication[] = "fenmoorChartWriterMakeApplication";
// Writes the chart; false, with the message in `error`, when it cannot.
using WriteChart = bool (*)(const Request& request, QString* error);
inline constexpr char kWriteChart[] = "fenmoorChartWriterWriteChart";

// The library's file name, without the platform's prefix and suffix.
inline constexpr char kLibraryName[] = "fenmoor-chart-writer";

} // namespace fenmoor::chartwriter
