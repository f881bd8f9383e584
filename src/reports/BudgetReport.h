#pragma once

#include "reports/ReportPages.h"
#include "store/DateFormat.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace fenmoor {
class Session;
namespace sqlite {
class Database;
}
} // namespace fenmoor

namespace fenmoor::report {

// The report's title, in the user's language.
QString budgetReportTitle();

// One ledger entry as the report prints it: the texts exactly as the ledger grid shows them.
struct ReportRow {
    QString date;
    QString name;
    QString amount;
    QString total; // empty while the entry's running balance is not written
};

// The ledger of one budget in ledger order, formatted as the grid formats it: dates in `format`,
// amounts in the locale's currency format. An empty key gives no rows.
std::vector<ReportRow> budgetReportRows(sqlite::Database& db, const QString& fileId,
                                        const DateFormat& format,
                                        const QLocale& locale = QLocale());

// Lays the rows out on Letter pages: a page header (title, column captions and a rule on the
// first page; a short empty header on later pages), one detail line per row, the summary with
// the ending balance after the last row, and a footer rule at the bottom of every page. A band
// that no longer fits above the footer starts a new page. No rows still give one page.
ReportDocument layOutBudgetReport(const std::vector<ReportRow>& rows,
                                  const QString& title = budgetReportTitle());

// The report of the session's current budget: reads its ledger once and lays it out.
ReportDocument budgetReportFor(Session& session, const DateFormat& format,
                               const QLocale& locale = QLocale());

} // namespace fenmoor::report
