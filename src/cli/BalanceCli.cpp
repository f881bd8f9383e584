#include "cli/ChartWriter.h"
#include "cli/Commands.h"
#include "cli/Entries.h"
#include "engine/BalanceSummary.h"

#include <QRegularExpression>

namespace fenmoor::cli {
namespace {

// A stored budget's balance; its ledger always holds the beginning balance, so the summary is
// there unless the ledger was never built.
BudgetBalance balanceOf(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")),
                                            args.option(QStringLiteral("password")));
    BudgetBalance balance = readBudgetBalance(cli.session().db(), budget);
    if (!balance.summary)
        throw Error(QStringLiteral("The budget's ledger has no entries."));
    return balance;
}

QString dateOrDash(const std::optional<Date>& date) {
    return date ? plainDate(*date) : QStringLiteral("-");
}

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

int runSummary(CliContext& cli, const Arguments& args) {
    const BalanceSummary summary = *balanceOf(cli, args).summary;
    CliContext::printLine({QStringLiteral("lowest"), plainDate(summary.lowestDate),
                           plainAmount(summary.lowest.toDouble())});
    CliContext::printLine({QStringLiteral("below-zero"), dateOrDash(summary.belowZero.from),
                           QString::number(summary.belowZero.days)});
    CliContext::printLine({QStringLiteral("below-keep"), dateOrDash(summary.belowKeep.from),
                           QString::number(summary.belowKeep.days)});
    CliContext::printLine({QStringLiteral("ending"), plainAmount(summary.ending.toDouble())});
    return 0;
}

int runChart(CliContext& cli, const Arguments& args) {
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
    const BudgetBalance balance = balanceOf(cli, args);
    ChartWriter::write({&balance, cli.dateFormat(), *size, path});
    return 0;
}

} // namespace fenmoor::cli
