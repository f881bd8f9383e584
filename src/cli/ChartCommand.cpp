// The chart command, in the reports module: the balance chart is drawn with Qt's chart library,
// which needs the widgets under it.

#include "chart/BalanceChart.h"
#include "chart/ChartFile.h"
#include "cli/Commands.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QRegularExpression>

using namespace fenmoor;
using namespace fenmoor::cli;

namespace {

// "800x600" as a size; null when the text is not one, or a side is outside 1 to 20000 pixels.
std::optional<QSize> sizeOf(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > 20000 || size.height() > 20000)
        return std::nullopt;
    return size;
}

} // namespace

extern "C" Q_DECL_EXPORT int fenmoorCliChart(CliContext& cli, const Arguments& args) {
    const QString path = args.argument(0);
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    if (!path.contains(QLatin1Char('.')) ||
        (suffix != QLatin1String("png") && suffix != QLatin1String("pdf")))
        throw UsageError(QStringLiteral("the chart's file must end in .png or .pdf"));
    const QString sizeText =
        args.option(QStringLiteral("size")).value_or(QStringLiteral("800x600"));
    const std::optional<QSize> size = sizeOf(sizeText);
    if (!size)
        throw UsageError(
            QStringLiteral("--size must be WIDTHxHEIGHT in pixels (1 to 20000), not '%1'")
                .arg(sizeText));
    BudgetBalance balance = balanceOf(cli, args);

    QGraphicsScene scene;
    auto* chart = new BalanceChart;
    scene.addItem(chart);
    chart->resize(*size);
    chart->setBalance(std::move(balance.days), std::move(balance.summary), cli.dateFormat());
    // The legend lays out the entries it was given when its layout request is delivered; only
    // those requests are, nothing else of an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    writeChartFile(*chart, path);
    return 0;
}
