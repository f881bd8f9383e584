/*
 * Exports two functions under plain C names for a program that loads this library at run time: one
 * makes the widget application, the other lays out a balance chart in a scene of its own and
 * writes it to a file. The application has to exist before the second is called.
 */
#include "chart/ChartWriterLibrary.h"

#include "chart/BalanceChart.h"
#include "chart/ChartFile.h"

#include <QApplication>
#include <QGraphicsScene>

using namespace fenmoor;

extern "C" Q_DECL_EXPORT QCoreApplication* fenmoorChartWriterMakeApplication(int& argc,
                                                                             char** argv) {
    return new QApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT bool fenmoorChartWriterWriteChart(const chartwriter::Request& request,
                                                           QString* error) {
    // The caller casts the addresses it finds to these types, which no linker checks.
    static_assert(
        std::is_same_v<decltype(&fenmoorChartWriterMakeApplication), chartwriter::MakeApplication>);
    static_assert(std::is_same_v<decltype(&fenmoorChartWriterWriteChart), chartwriter::WriteChart>);
    try {
        QGraphicsScene scene;
        auto* chart = new BalanceChart;
        scene.addItem(chart);
        chart->resize(request.size);
        chart->setBalance(request.balance->days, request.balance->summary, request.format);
        // The axes follow the size once the chart has been laid out.
        QCoreApplication::processEvents();
        writeChartFile(*chart, request.path);
        return true;
    } catch (const Error& e) {
        *error = e.message();
        return false;
    }
}
