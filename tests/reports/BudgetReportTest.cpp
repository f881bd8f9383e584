#include "reports/BudgetReport.h"

#include "engine/Schedule.h"
#include "support/BudgetFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace fenmoor::report {
namespace {

using test::ymd;

// Page geometry restated from the report's design, so that a slipped constant shows: the paper
// edge to a band's top, plus the position inside the band.
constexpr double kMargin = 12.7;
constexpr double kFirstDetailTop = kMargin + 26.46;   // below the first page's header
constexpr double kLaterDetailTop = kMargin + 6.61;    // below a later page's header
constexpr double kFooterTop = 279.4 - kMargin - 6.61; // the footer sits on the bottom margin

constexpr double kTolerance = 0.005;

std::vector<ReportRow> numberedRows(int count) {
    std::vector<ReportRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("01/%1/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Entry %1").arg(i), QStringLiteral("$%1.00").arg(i),
                        QStringLiteral("$%1.00").arg(i * 10)});
    return rows;
}

const TextBox* find(const ReportPage& page, const QString& text) {
    auto it = std::find_if(page.texts.begin(), page.texts.end(),
                           [&](const TextBox& box) { return box.text == text; });
    return it == page.texts.end() ? nullptr : &*it;
}

double rightEdge(const TextBox& box) {
    return box.left + box.width;
}

// The detail lines of a page: the "Entry n" names, in page order.
QStringList entryNames(const ReportPage& page) {
    QStringList names;
    for (const TextBox& box : page.texts)
        if (box.text.startsWith(QLatin1String("Entry ")))
            names << box.text;
    return names;
}

TEST(BudgetReport, FirstPageCarriesTitleCaptionsAndRuleInItsTallHeader) {
    const ReportDocument doc = layOutBudgetReport(numberedRows(2));
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.title, "Fenmoor Report");
    EXPECT_DOUBLE_EQ(doc.paperWidth, 215.9);
    EXPECT_DOUBLE_EQ(doc.paperHeight, 279.4);
    const ReportPage& page = doc.pages[0];

    const TextBox* title = find(page, "Fenmoor Report");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->left, kMargin + 69.59, kTolerance);
    EXPECT_NEAR(title->top, kMargin + 6.35, kTolerance);
    EXPECT_EQ(title->font.family, "Arial");
    EXPECT_EQ(title->font.pointSize, 14);
    EXPECT_TRUE(title->font.bold);

    struct Caption {
        const char* text;
        Align align;
        double edge; // left edge for left-aligned text, right edge for right-aligned
    };
    for (const Caption& c : {Caption{"Date", Align::Left, 4.23},
                             {"Name", Align::Left, 38.10},
                             {"Amount", Align::Right, 117.21},
                             {"Total", Align::Right, 165.63}}) {
        SCOPED_TRACE(c.text);
        const TextBox* box = find(page, c.text);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->align, c.align);
        EXPECT_NEAR(c.align == Align::Left ? box->left : rightEdge(*box), kMargin + c.edge,
                    kTolerance);
        EXPECT_NEAR(box->top, kMargin + 19.31, kTolerance);
        EXPECT_EQ(box->font.pointSize, 10);
        EXPECT_FALSE(box->font.bold);
    }

    // Header rule and footer rule, both across the printable width.
    ASSERT_EQ(page.rules.size(), 2u);
    for (const RuleLine& rule : page.rules) {
        EXPECT_NEAR(rule.left, kMargin + 0.79, kTolerance);
        EXPECT_NEAR(rule.right, kMargin + 189.71, kTolerance);
        EXPECT_NEAR(rule.height, 2.38, kTolerance);
    }
    EXPECT_NEAR(page.rules[0].top, kMargin + 24.08, kTolerance);
    EXPECT_NEAR(page.rules[1].top, kFooterTop + 2.12, kTolerance);
}

TEST(BudgetReport, DetailFieldsSitAtTheirColumnsOneBandApart) {
    const std::vector<ReportRow> rows = {
        {"03/15/2024", "Rent", "-$850.00", "$150.00"},
        {"03/16/2024", "Pay", "$1,000.00", "$1,150.00"},
    };
    const ReportPage page = layOutBudgetReport(rows).pages.at(0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ReportRow& row = rows[i];
        const double top = kFirstDetailTop + i * 6.09 + 0.79;
        const TextBox* date = find(page, row.date);
        const TextBox* name = find(page, row.name);
        const TextBox* amount = find(page, row.amount);
        const TextBox* total = find(page, row.total);
        ASSERT_TRUE(date && name && amount && total);
        EXPECT_EQ(date->align, Align::Left);
        EXPECT_NEAR(date->left, kMargin + 4.23, kTolerance);
        EXPECT_EQ(name->align, Align::Left);
        EXPECT_NEAR(name->left, kMargin + 38.10, kTolerance);
        EXPECT_EQ(amount->align, Align::Right);
        EXPECT_NEAR(rightEdge(*amount), kMargin + 117.21, kTolerance);
        EXPECT_EQ(total->align, Align::Right);
        EXPECT_NEAR(rightEdge(*total), kMargin + 165.63, kTolerance);
        for (const TextBox* box : {date, name, amount, total}) {
            EXPECT_NEAR(box->top, top, kTolerance);
            EXPECT_NEAR(box->height, 4.50, kTolerance);
            EXPECT_EQ(box->font.family, "Arial");
            EXPECT_EQ(box->font.pointSize, 10);
        }
        // Only the name is cut off at its box, and its box ends before the amount's begins, so
        // a long name cannot run into the amount.
        EXPECT_TRUE(name->clip);
        for (const TextBox* box : {date, amount, total})
            EXPECT_FALSE(box->clip);
        EXPECT_LT(rightEdge(*name), amount->left);
        // Amount and total boxes do not reach into the column to their left.
        EXPECT_GT(amount->left, name->left);
        EXPECT_GT(total->left, rightEdge(*amount));
    }
    // The summary follows the last detail band and shows the last running balance.
    const TextBox* label = find(page, "Ending Balance:");
    ASSERT_NE(label, nullptr);
    const double summaryTop = kFirstDetailTop + 2 * 6.09;
    EXPECT_NEAR(label->top, summaryTop + 2.91, kTolerance);
    EXPECT_NEAR(rightEdge(*label), kMargin + 144.20, kTolerance);
    const TextBox& ending = page.texts.back();
    EXPECT_EQ(ending.text, "$1,150.00");
    EXPECT_NEAR(ending.top, summaryTop + 2.91, kTolerance);
    EXPECT_NEAR(rightEdge(ending), kMargin + 165.63, kTolerance);
    EXPECT_GT(ending.left, rightEdge(*label));
}

TEST(BudgetReport, AnEmptyLedgerGivesOnePageWithHeaderSummaryAndFooter) {
    const ReportDocument doc = layOutBudgetReport({});
    ASSERT_EQ(doc.pages.size(), 1u);
    const ReportPage& page = doc.pages[0];
    QStringList texts;
    for (const TextBox& box : page.texts)
        texts << box.text;
    EXPECT_EQ(texts, (QStringList{"Fenmoor Report", "Date", "Name", "Amount", "Total",
                                  "Ending Balance:", ""}));
    EXPECT_NEAR(page.texts[5].top, kFirstDetailTop + 2.91, kTolerance);
    EXPECT_EQ(page.rules.size(), 2u);
}

TEST(BudgetReport, LaterPagesHaveTheShortHeaderWithoutTitleCaptionsOrHeaderRule) {
    const ReportDocument doc = layOutBudgetReport(numberedRows(100));
    ASSERT_EQ(doc.pages.size(), 3u);
    for (size_t p = 1; p < doc.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const ReportPage& page = doc.pages[p];
        for (const char* text : {"Fenmoor Report", "Date", "Name", "Amount", "Total"})
            EXPECT_EQ(find(page, text), nullptr) << text;
        // Only the footer rule.
        ASSERT_EQ(page.rules.size(), 1u);
        EXPECT_NEAR(page.rules[0].top, kFooterTop + 2.12, kTolerance);
        // The first detail starts right below the 6.61 mm header.
        EXPECT_NEAR(page.texts.front().top, kLaterDetailTop + 0.79, kTolerance);
    }
}

// Where the page breaks fall: page 1 holds 36 detail bands below its tall header, later pages 39;
// the summary moves to a page of its own when its band no longer fits above the footer.
struct BreakCase {
    int rows;
    std::vector<int> detailsPerPage; // detail lines on each page
    int summaryPage;
};

class BudgetReportBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BudgetReportBreaks, FallWhereTheNextBandNoLongerFitsAboveTheFooter) {
    const BreakCase& c = GetParam();
    const ReportDocument doc = layOutBudgetReport(numberedRows(c.rows));
    ASSERT_EQ(doc.pages.size(), c.detailsPerPage.size());
    int next = 1;
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const ReportPage& page = doc.pages[p];
        QStringList expected;
        for (int i = 0; i < c.detailsPerPage[p]; ++i)
            expected << QStringLiteral("Entry %1").arg(next++);
        EXPECT_EQ(entryNames(page), expected);
        // Nothing reaches into the footer band, and every page has its footer rule.
        for (const TextBox& box : page.texts)
            EXPECT_LE(box.top + box.height, kFooterTop + kTolerance) << box.text.toStdString();
        EXPECT_NEAR(page.rules.back().top, kFooterTop + 2.12, kTolerance);
        EXPECT_EQ(find(page, "Ending Balance:") != nullptr, int(p) + 1 == c.summaryPage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BudgetReportBreaks,
    ::testing::Values(BreakCase{1, {1}, 1},
                      // 34 details and the summary just fit the first page...
                      BreakCase{34, {34}, 1},
                      // ...one more pushes the summary over.
                      BreakCase{35, {35, 0}, 2}, BreakCase{36, {36, 0}, 2},
                      BreakCase{37, {36, 1}, 2},
                      // 36 + 39 fill two pages exactly; the summary goes to a third.
                      BreakCase{75, {36, 39, 0}, 3}, BreakCase{76, {36, 39, 1}, 3},
                      BreakCase{100, {36, 39, 25}, 3}),
    [](const auto& info) {
        return std::to_string(info.param.rows) + (info.param.rows == 1 ? "_row" : "_rows");
    });

TEST(BudgetReport, LongLedgerPagesFollowOneAnotherInLedgerOrder) {
    const ReportDocument doc = layOutBudgetReport(numberedRows(4000));
    // 36 on page 1, then 101 full pages of 39 and a last page of 25 details and the summary.
    EXPECT_EQ(doc.pages.size(), 103u);
    QStringList all;
    for (const ReportPage& page : doc.pages)
        all << entryNames(page);
    ASSERT_EQ(all.size(), 4000);
    EXPECT_EQ(all.front(), "Entry 1");
    EXPECT_EQ(all.back(), "Entry 4000");
    EXPECT_EQ(doc.pages.back().texts.back().text, "$40000.00");
}

struct BudgetReportRows : ::testing::Test, test::BudgetFixture {};

TEST_F(BudgetReportRows, FormatTheLedgerAsTheGridShowsIt) {
    budget(ymd(2024, 3, 1), ymd(2024, 12, 31), 1000);
    item(ItemKind::Expense, "Rent", ymd(2024, 3, 15), ymd(2024, 3, 15), interval::kOnce, 1850);
    item(ItemKind::Income, "Pay", ymd(2024, 3, 16), ymd(2024, 3, 16), interval::kOnce, 1000.5);
    const QLocale us(QLocale::English, QLocale::UnitedStates);

    auto lines = [&](const DateFormat& format) {
        QStringList result;
        for (const ReportRow& r :
             budgetReportRows(store->db(), session->currentBudgetId(), format, us))
            result << QStringList{r.date, r.name, r.amount, r.total}.join(QLatin1Char('|'));
        return result;
    };
    EXPECT_EQ(
        lines(DateFormat(DateFormat::kMonthDayYear)),
        (QStringList{"03/01/2024|Beginning Balance|$1,000.00|$1,000.00",
                     "03/15/2024|Rent|($1,850.00)|($850.00)", "03/16/2024|Pay|$1,000.50|$150.50"}));
    EXPECT_EQ(lines(DateFormat(DateFormat::kDayMonthNameYear)).first(),
              "01/Mar/24|Beginning Balance|$1,000.00|$1,000.00");

    const ReportDocument doc = budgetReportFor(*session, DateFormat(), us);
    EXPECT_EQ(doc.pages.back().texts.back().text, "$150.50");

    EXPECT_TRUE(budgetReportRows(store->db(), QString(), DateFormat(), us).empty());
}

} // namespace
} // namespace fenmoor::report
