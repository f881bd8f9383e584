/*
 * Turns a budget's ledger into laid-out pages, in millimetres from the paper's top-left corner.
 * budgetReportRows formats the entries as text, and layOutBudgetReport stacks one band per row,
 * then a summary band, through PageBuilder, which starts pages and adds their header and footer
 * parts. The result is plain data, text boxes and rules that can be drawn at different scales.
 * budgetReportFor joins the two steps for the session's current budget.
 */
#include "reports/BudgetReport.h"

#include "engine/Ledger.h"
#include "engine/Session.h"
#include "store/LedgerTable.h"
#include "store/Money.h"
#include "store/MoneyFormat.h"

#include <QCoreApplication>

namespace fenmoor::report {

namespace {

// Page setup, in millimetres.
constexpr double kMargin = 12.7;
constexpr double kPaperWidth = 215.9;
constexpr double kPaperHeight = 279.4;

// Band heights.
constexpr double kFirstHeaderHeight = 26.46;
constexpr double kLaterHeaderHeight = 6.61;
constexpr double kDetailHeight = 6.09;
constexpr double kSummaryHeight = 10.58;
constexpr double kFooterHeight = 6.61;

// Positions inside the bands, from each band's top-left corner.
constexpr double kTitleLeft = 69.59;
constexpr double kTitleTop = 6.35;
constexpr double kTitleWidth = 50.0;
constexpr double kTitleHeight = 5.82;
constexpr double kCaptionTop = 19.31;
constexpr double kFieldTop = 0.79;
constexpr double kTextHeight = 4.50;
constexpr double kDateLeft = 4.23;
constexpr double kDateWidth = 31.75;
constexpr double kNameLeft = 38.10;
constexpr double kNameWidth = 54.0;
constexpr double kAmountRight = 117.21;
constexpr double kTotalRight = 165.63;
constexpr double kMoneyWidth = 24.0;
constexpr double kSummaryTop = 2.91;
// The label ends at 144.20. An amount 21.0 wide that ends at 165.63 starts at 144.63, just clear
// of it; the detail's 24.0 would start at 141.63, inside the label.
constexpr double kEndingLabelRight = 144.20;
constexpr double kEndingLabelWidth = 27.0;
// Narrower than the detail's, so that it starts right of the label's end.
constexpr double kEndingAmountWidth = 21.0;
// Between the margins lie 215.9 - 2 * 12.7 = 190.5 mm, so the rules stop 0.79 short of each side.
constexpr double kRuleLeft = 0.79;
constexpr double kRuleRight = 189.71;
constexpr double kHeaderRuleTop = 24.08;
constexpr double kFooterRuleTop = 2.12;
constexpr double kRuleHeight = 2.38;

// Bands are placed at sums of heights; a band that ends within this of the footer still fits.
constexpr double kFitTolerance = 1e-6;

const QString kFontFamily = QStringLiteral("Arial");

ReportFont bodyFont() {
    return {kFontFamily, 10, false};
}

TextBox leftText(double bandTop, double left, double top, double width, QString text) {
    return {kMargin + left,  bandTop + top, width,     kTextHeight,
            std::move(text), Align::Left,   bodyFont()};
}

// A right-aligned box whose text ends at `right`.
TextBox rightText(double bandTop, double right, double top, double width, QString text) {
    return {kMargin + right - width, bandTop + top, width,     kTextHeight,
            std::move(text),         Align::Right,  bodyFont()};
}

RuleLine rule(double bandTop, double top) {
    return {kMargin + kRuleLeft, kMargin + kRuleRight, bandTop + top, kRuleHeight};
}

// Hands out vertical space from the top of a page down and opens a new page when it runs out. y_
// is the next free position, measured from the paper's edge. The constructor opens the first page,
// so page has one to return from the start.
class PageBuilder {
public:
    explicit PageBuilder(ReportDocument& document) : document_(document) { startPage(); }

    // Starts a new page when a band of this height no longer fits above the footer.
    double place(double height) {
        // The footer starts at 279.4 - 12.7 - 6.61 = 260.09. Details begin at 39.16 on the first
        // page, which has room for 36 of them, and at 19.31 on later ones, which have room for 39.
        if (y_ + height > footerTop() + kFitTolerance) {
            finishPage();
            startPage();
        }
        const double top = y_;
        y_ += height;
        return top;
    }

    ReportPage& page() { return document_.pages.back(); }

    void finishPage() { page().rules.push_back(rule(footerTop(), kFooterRuleTop)); }

private:
    static double footerTop() { return kPaperHeight - kMargin - kFooterHeight; }

    void startPage() {
        document_.pages.emplace_back();
        const double top = kMargin;
        if (document_.pages.size() == 1) {
            ReportPage& first = page();
            first.texts.push_back({kMargin + kTitleLeft,
                                   top + kTitleTop,
                                   kTitleWidth,
                                   kTitleHeight,
                                   document_.title,
                                   Align::Left,
                                   {kFontFamily, 14, true}});
            first.texts.push_back(leftText(top, kDateLeft, kCaptionTop, kDateWidth,
                                           QCoreApplication::translate("BudgetReport", "Date")));
            first.texts.push_back(leftText(top, kNameLeft, kCaptionTop, kNameWidth,
                                           QCoreApplication::translate("BudgetReport", "Name")));
            first.texts.push_back(rightText(top, kAmountRight, kCaptionTop, kMoneyWidth,
                                            QCoreApplication::translate("BudgetReport", "Amount")));
            first.texts.push_back(rightText(top, kTotalRight, kCaptionTop, kMoneyWidth,
                                            QCoreApplication::translate("BudgetReport", "Total")));
            first.rules.push_back(rule(top, kHeaderRuleTop));
            y_ = top + kFirstHeaderHeight;
        } else {
            // Later pages keep only the shortened header band. The captions and the rule sit
            // below its 6.61 mm, so they are left off rather than drawn over the first detail.
            y_ = top + kLaterHeaderHeight;
        }
    }

    ReportDocument& document_;
    double y_ = 0;
};

} // namespace

QString budgetReportTitle() {
    return QCoreApplication::translate("BudgetReport", "Fenmoor Report");
}

// The order of the entries is kept, as the summary takes its ending balance from the last row. An
// empty id gives no rows.
std::vector<ReportRow> budgetReportRows(sqlite::Database& db, const QString& fileId,
                                        const DateFormat& format, const QLocale& locale) {
    std::vector<ReportRow> rows;
    if (fileId.isEmpty())
        return rows;
    // The beginning balance's entry is named in the user's language, as the grid names it.
    const QString beginningBalance =
        QCoreApplication::translate("fenmoor::LedgerGridModel", "Beginning Balance");
    LedgerTable(db).forEach(fileId, [&](const LedgerEntry& entry) {
        // Both must match, so an entry of another origin that bears the same name is left as it
        // is.
        const bool opening = entry.originId == fileId && entry.name == kBeginningBalanceName;
        // An entry without a total gets an empty text, not a zero.
        rows.push_back(
            {format.format(entry.date, locale), opening ? beginningBalance : entry.name,
             formatMoney(Money::fromDouble(entry.amount), locale),
             entry.total ? formatMoney(Money::fromDouble(*entry.total), locale) : QString()});
    });
    return rows;
}

ReportDocument layOutBudgetReport(const std::vector<ReportRow>& rows, const QString& title) {
    ReportDocument document;
    document.title = title;
    document.paperWidth = kPaperWidth;
    document.paperHeight = kPaperHeight;
    // The first page is built here and takes its title from the document, so the title has to be
    // set above.
    PageBuilder pages(document);

    for (const ReportRow& row : rows) {
        // Ask for the place before taking the page's texts: it may open a new page, which can also
        // move the earlier ones in memory.
        const double top = pages.place(kDetailHeight);
        auto& texts = pages.page().texts;
        texts.push_back(leftText(top, kDateLeft, kFieldTop, kDateWidth, row.date));
        // A long name is cut off at the amount's column instead of running into it.
        texts.push_back(leftText(top, kNameLeft, kFieldTop, kNameWidth, row.name));
        texts.back().clip = true;
        texts.push_back(rightText(top, kAmountRight, kFieldTop, kMoneyWidth, row.amount));
        texts.push_back(rightText(top, kTotalRight, kFieldTop, kMoneyWidth, row.total));
    }

    // The summary is taller than a detail: after 35 rows the next position is 252.31, and 10.58
    // more passes 260.09, so it moves to a new page. After 34 rows it still fits.
    const double top = pages.place(kSummaryHeight);
    auto& texts = pages.page().texts;
    texts.push_back(rightText(top, kEndingLabelRight, kSummaryTop, kEndingLabelWidth,
                              QCoreApplication::translate("BudgetReport", "Ending Balance:")));
    texts.push_back(rightText(top, kTotalRight, kSummaryTop, kEndingAmountWidth,
                              rows.empty() ? QString() : rows.back().total));
    // place closes a page when it leaves it; the last one is left to this call, or it would lack
    // its footer rule.
    pages.finishPage();
    return document;
}

// An empty current budget id still yields one page, with the captions and a blank ending balance.
ReportDocument budgetReportFor(Session& session, const DateFormat& format, const QLocale& locale) {
    return layOutBudgetReport(
        budgetReportRows(session.db(), session.currentBudgetId(), format, locale));
}

} // namespace fenmoor::report
