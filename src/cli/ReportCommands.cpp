// The reports module: the commands that paint, with Qt's GUI libraries, which fenmoor-cli loads
// only when one of these commands runs.

#include "cli/Arguments.h"
#include "cli/CliContext.h"
#include "cli/ReportsModule.h"
#include "reports/BudgetExport.h"
#include "reports/BudgetReport.h"
#include "reports/ReportExport.h"

#include <QApplication>

using namespace fenmoor;
using namespace fenmoor::cli;

extern "C" Q_DECL_EXPORT QCoreApplication* fenmoorCliApplication(int& argc, char** argv) {
    // Painting needs the fonts of a GUI application, and the balance chart the widgets under Qt's
    // chart library; the command line shows no window, so it asks for no display either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT int fenmoorCliExport(CliContext& cli, const Arguments& args) {
    const QString format = args.required(QStringLiteral("format"));
    BudgetExportType type;
    if (format.compare(QStringLiteral("tlw"), Qt::CaseInsensitive) == 0)
        type = BudgetExportType::Tallowby;
    else if (format.compare(QStringLiteral("html"), Qt::CaseInsensitive) == 0)
        type = BudgetExportType::Html;
    else
        throw UsageError(QStringLiteral("unknown export format \"%1\"").arg(format));
    const QString path = args.argument(0);
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);
    // The file is named exactly as given: the window's default extension belongs to its dialog.
    exportBudget(cli.session(), budget.id, type, cli.dateFormat(),
                 type == BudgetExportType::Html ? storedLedgerGridColumns() : QList<int>(), path);
    return 0;
}

extern "C" Q_DECL_EXPORT int fenmoorCliReport(CliContext& cli, const Arguments& args) {
    const QString word = args.required(QStringLiteral("format"));
    const std::optional<report::ExportFormat> format = report::exportFormatFromWord(word);
    if (!format)
        throw UsageError(QStringLiteral("unknown report format \"%1\"").arg(word));
    const QString path = args.argument(0);
    cli.openBudget(args.required(QStringLiteral("budget")), args);
    report::exportReport(report::budgetReportFor(cli.session(), cli.dateFormat()), *format, path);
    return 0;
}
