/*
 * Runs the commands that write a budget or its report to a file. Both turn the format word into a
 * type before they open the budget, so an unknown format is refused with no budget opened and no
 * file written. The session then carries the open budget to the exporting code.
 */
#include "cli/Commands.h"
#include "reports/BudgetExport.h"
#include "reports/BudgetReport.h"
#include "reports/ReportExport.h"

namespace fenmoor::cli {

int runExport(CliContext& cli, const Arguments& args) {
    const QString format = args.required(QStringLiteral("format"));
    BudgetExportType type;
    // The comparison ignores case, so "HTML" and "html" choose the same type.
    if (format.compare(QStringLiteral("tlw"), Qt::CaseInsensitive) == 0)
        type = BudgetExportType::Tallowby;
    else if (format.compare(QStringLiteral("html"), Qt::CaseInsensitive) == 0)
        type = BudgetExportType::Html;
    else
        throw UsageError(QStringLiteral("unknown export format \"%1\"").arg(format));
    const QString path = args.argument(0);
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")),
                                            args.option(QStringLiteral("password")));
    // The file is named exactly as given: the window's default extension belongs to its dialog.
    exportBudget(cli.session(), budget.id, type, cli.dateFormat(),
                 type == BudgetExportType::Html ? storedLedgerGridColumns() : QList<int>(), path);
    return 0;
}

int runReport(CliContext& cli, const Arguments& args) {
    const QString word = args.required(QStringLiteral("format"));
    const std::optional<report::ExportFormat> format = report::exportFormatFromWord(word);
    if (!format)
        throw UsageError(QStringLiteral("unknown report format \"%1\"").arg(word));
    const QString path = args.argument(0);
    // The returned row is not needed, but the call is: the report is built from the session alone,
    // so the budget has to be opened there first.
    cli.openBudget(args.required(QStringLiteral("budget")),
                   args.option(QStringLiteral("password")));
    report::exportReport(report::budgetReportFor(cli.session(), cli.dateFormat()), *format, path);
    return 0;
}

} // namespace fenmoor::cli
