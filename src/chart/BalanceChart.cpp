/*
 * Draws a budget's balance over its days, with a red area below zero, an optional line for the
 * amount to keep, a marker at the lowest balance and a cursor line. setBalance() stores the data
 * and fills the series, then fits the axes, the line and the cursor in that order, since the
 * latter two read the axis ranges. The balance line is thinned to the pixel columns available and
 * rebuilt when the plot's width changes. A resize refits the axes later, from the event loop.
 * dayAt() and positionOf() translate between screen positions and days.
 */
#include "chart/BalanceChart.h"

#include "engine/Schedule.h"
#include "store/MoneyFormat.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

namespace fenmoor {
namespace {

const QColor kBalanceColor(0x1f, 0x4e, 0x8c);
// The fourth value is the alpha: 0x70 is 112 of 255, about 44 percent, so what lies beneath the
// area shows through.
const QColor kBelowZeroColor(0xd6, 0x1f, 0x1f, 0x70);
const QColor kKeepColor(0xc0, 0x62, 0x00);
const QColor kLowestColor(0x9a, 0x0c, 0x0c);
const QColor kCursorColor(0x60, 0x60, 0x60);

// Pixels a label of the money axis needs above the next one.
constexpr double kMoneyTickSpacing = 45;
// Pixels between the labels of the date axis, beside their own width.
constexpr double kDateLabelGap = 24;

// The x of a day's start; a day covers [x, x + 1).
double xOf(Date day) {
    return day.days();
}

// A step of 1, 2, 2.5 or 5 times a power of ten, at least a cent, near `raw`.
double niceStep(double raw) {
    // Rounds up to the next allowed step. For a raw step of 37 the power is 10, and 10, 20 and 25
    // are too small, so the result is 50; 70 exceeds them all and gives 100. The floor of 0.01
    // also keeps the logarithm away from zero.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(raw, 0.01))));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= factor * power)
            return std::max(factor * power, 0.01);
    }
    return 10 * power;
}

// The steps between labels of the date axis, shortest first: days, then months.
struct DateStep {
    // Zero for a step in months; dateTicks() tests this field to choose between the two kinds.
    int days;
    int months;
};
// Must stay in ascending order and end with the 120 months that dateTicks() falls back on, because
// the first step that fits is taken.
constexpr DateStep kDateSteps[] = {{1, 0}, {2, 0}, {7, 0},  {14, 0}, {0, 1},  {0, 2},  {0, 3},
                                   {0, 4}, {0, 6}, {0, 12}, {0, 24}, {0, 60}, {0, 120}};

std::vector<Date> dateTicks(Date first, Date last, double width, double labelWidth) {
    // At least one label is allowed however narrow the chart. With 800 pixels and labels of 100
    // there is room for 8: a year of 365 days is too long for steps up to one month (about 12
    // labels), so it gets one every two months (about 6).
    const int maxLabels = std::max(1, static_cast<int>(width / labelWidth));
    const double span = last.days() - first.days() + 1;
    std::vector<Date> ticks;
    for (const DateStep& step : kDateSteps) {
        // 30.44 is the average length of a month in days, good enough to estimate the number of
        // labels.
        const double labels = step.days ? span / step.days : span / 30.44 / step.months;
        // The longest step is accepted even if its labels are too many, so a step is always found.
        if (labels > maxLabels && step.months != 120)
            continue;
        if (step.days) {
            for (Date day = first; day <= last; day = day.addDays(step.days))
                ticks.push_back(day);
        } else {
            // Month starts on a calendar grid: every third month is a quarter's start.
            Date month = Date::fromYmd(first.year(), first.month(), 1);
            // A range starting inside a month has its first candidate in the next one: from 15
            // March the search begins at 1 April.
            if (month < first)
                month = addMonths(month, 1);
            for (; month <= last; month = addMonths(month, 1)) {
                // Counting months from year 0 fixes the grid to the calendar and not to the first
                // day. A step of 3 hits January, April, July and October; a step of 24 hits
                // January of even years.
                if (((month.year() * 12) + month.month() - 1) % step.months == 0)
                    ticks.push_back(month);
            }
        }
        break;
    }
    return ticks;
}

} // namespace

BalanceChart::BalanceChart()
    : balance_(new QLineSeries), belowZeroUpper_(new QLineSeries), belowZeroLower_(new QLineSeries),
      belowZero_(new QAreaSeries(belowZeroUpper_, belowZeroLower_)), zero_(new QLineSeries),
      keep_(new QLineSeries), lowest_(new QScatterSeries), cursor_(new QLineSeries),
      dates_(new QCategoryAxis), money_(new QCategoryAxis) {
    setAnimationOptions(QChart::NoAnimation);
    setBackgroundRoundness(0);
    setMargins(QMargins(6, 6, 6, 6));

    balance_->setName(tr("Balance"));
    balance_->setPen(QPen(kBalanceColor, 2));
    belowZero_->setName(tr("Below zero"));
    belowZero_->setBrush(kBelowZeroColor);
    belowZero_->setPen(Qt::NoPen);
    zero_->setPen(QPen(Qt::black, 1));
    QPen keepPen(kKeepColor, 2, Qt::DashLine);
    keep_->setPen(keepPen);
    lowest_->setName(tr("Lowest balance"));
    lowest_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    lowest_->setMarkerSize(10);
    lowest_->setColor(kLowestColor);
    lowest_->setBorderColor(Qt::white);
    cursor_->setPen(QPen(kCursorColor, 1, Qt::DashLine));

    // A category axis centres a label between two values by default; here each label belongs at
    // its own value.
    for (QCategoryAxis* axis : {dates_, money_})
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    addAxis(dates_, Qt::AlignBottom);
    addAxis(money_, Qt::AlignLeft);
    // Drawn in this order, the area first so that the lines stay visible on it.
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{
             belowZero_, zero_, keep_, balance_, cursor_, lowest_}) {
        // A series can only be attached to axes the chart already holds, so axes and series are
        // both added first.
        addSeries(series);
        series->attachAxis(dates_);
        series->attachAxis(money_);
    }
    // These two have no name to show. Their legend markers exist only once the series are in the
    // chart.
    for (QAbstractSeries* unnamed : std::initializer_list<QAbstractSeries*>{zero_, cursor_}) {
        for (QLegendMarker* marker : legend()->markers(unnamed))
            marker->setVisible(false);
    }
    legend()->setAlignment(Qt::AlignBottom);

    // Connected before the first setBalance(), which leaves the chart empty but with valid axes.
    connect(this, &QChart::plotAreaChanged, this, &BalanceChart::updateLine);
    setBalance({}, std::nullopt, format_);
}

BalanceChart::~BalanceChart() = default;

// Without a summary the range is 0 to 1, never empty, so that callers can divide by its width.
double BalanceChart::firstX() const {
    return summary_ ? xOf(summary_->firstDay) : 0;
}

// One past the last day's start, as that day needs its full width: a single day at 100 spans 100
// to 101.
double BalanceChart::endX() const {
    return summary_ ? xOf(summary_->lastDay) + 1 : 1;
}

void BalanceChart::setBalance(std::vector<BalanceDay> days, std::optional<BalanceSummary> summary,
                              const DateFormat& format) {
    days_ = std::move(days);
    summary_ = std::move(summary);
    format_ = format;
    // The summary bounds the date range, so days without one have nowhere to be drawn.
    if (!summary_)
        days_.clear();

    const double from = firstX();
    const double to = endX();
    const QList<QPointF> zeroLine =
        summary_ ? QList<QPointF>{{from, 0}, {to, 0}} : QList<QPointF>();
    zero_->replace(zeroLine);
    // The zero line doubles as the lower edge series of the red area, whose other edge
    // updateLine() supplies.
    belowZeroLower_->replace(zeroLine);

    const bool keeps = summary_ && summary_->keepAtLeast;
    const double keep = keeps ? summary_->keepAtLeast->toDouble() : 0;
    keep_->replace(keeps ? QList<QPointF>{{from, keep}, {to, keep}} : QList<QPointF>());
    keep_->setName(keeps ? tr("Keep at least %1").arg(formatMoney(*summary_->keepAtLeast))
                         : QString());
    for (QLegendMarker* marker : legend()->markers(keep_))
        marker->setVisible(keeps);
    // The legend names the red area only where there is one.
    for (QLegendMarker* marker : legend()->markers(belowZero_))
        marker->setVisible(summary_ && summary_->belowZero.from);

    // The half puts the marker in the middle of its day: day 100 is marked at 100.5.
    lowest_->replace(
        summary_ ? QList<QPointF>{{xOf(summary_->lowestDate) + 0.5, summary_->lowest.toDouble()}}
                 : QList<QPointF>());

    updateAxes();
    // updateLine() never computes fewer than 1 column, so 0 can't match and the line is rebuilt
    // from the new days even at an unchanged width.
    lineColumns_ = 0;
    updateLine(plotArea());
    updateCursor();
}

void BalanceChart::resizeEvent(QGraphicsSceneResizeEvent* event) {
    QChart::resizeEvent(event);
    // How many labels fit depends on the size. Labels changed while the chart is being laid out
    // leave the axes where the old layout put them: they are changed once it is done.
    if (axesPending_)
        return;
    // Several resizes before the event loop runs share one queued update.
    axesPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a resize arriving during the update can queue another.
            axesPending_ = false;
            updateAxes();
            updateCursor();
        },
        Qt::QueuedConnection);
}

void BalanceChart::updateAxes() {
    // With no summary these stay as they are: a range of 0 to 1 and no labels.
    AxisLabels dates{0, 1, {}};
    AxisLabels money{0, 1, {}};
    if (summary_) {
        const double from = firstX();
        const double to = endX();
        // An axis shows no label on its very start: it starts a little before the first day, so
        // that the first day's label shows.
        dates.min = from - (to - from) / 500;
        dates.max = to;
        const QFontMetricsF dateMetrics(dates_->labelsFont());
        // The last day's text stands for the width of every date label.
        const double labelWidth =
            dateMetrics.horizontalAdvance(format_.format(summary_->lastDay)) + kDateLabelGap;
        // Estimated from the chart's size and not read from plotArea(), which the labels chosen
        // here may change in turn.
        const double plotWidth = std::max(size().width() - 120, 100.0);
        for (const Date tick :
             dateTicks(summary_->firstDay, summary_->lastDay, plotWidth, labelWidth))
            dates.labels.append({format_.format(tick), xOf(tick)});

        // Zero is always within the range, and so is the amount to keep, so both lines stay in
        // view.
        Money low = std::min(summary_->lowest, Money());
        Money high = std::max(summary_->ending, Money());
        for (const BalanceDay& day : days_)
            high = std::max(high, day.high);
        if (summary_->keepAtLeast) {
            low = std::min(low, *summary_->keepAtLeast);
            high = std::max(high, *summary_->keepAtLeast);
        }
        double bottom = low.toDouble();
        double top = high.toDouble();
        // A flat balance at zero would leave no range to divide into steps.
        if (top - bottom < 0.01)
            top = bottom + 1;
        const double plotHeight = std::max(size().height() - 110, 60.0);
        const int ticks = std::max(2, static_cast<int>(plotHeight / kMoneyTickSpacing));
        // With a low of -130, a high of 900 and 10 ticks, the raw step of 103 becomes 200, and the
        // range widens outward to -200 and 1000.
        const double step = niceStep((top - bottom) / ticks);
        bottom = std::floor(bottom / step) * step;
        top = std::ceil(top / step) * step;
        // Some room above and below, so that the line does not run along the frame.
        if (low.toDouble() - bottom < step / 5)
            bottom -= step;
        // With a step of 200 the margin is 40: a high of 900 is far enough below 1000, but 990
        // would push the top to 1200. The bottom follows the same rule.
        if (top - high.toDouble() < step / 5)
            top += step;
        // Starts slightly below the lowest label for the same reason as the date axis: a label on
        // the very start is not shown.
        money.min = bottom - step / 50;
        money.max = top;
        // Rounded, because the division may land just beside a whole number and lose the top
        // label. From -200 to 1000 by 200 it gives 6, hence 7 labels.
        const long long count = std::llround((top - bottom) / step);
        for (long long i = 0; i <= count; ++i) {
            const double value = bottom + static_cast<double>(i) * step;
            money.labels.append({formatMoney(Money::fromDouble(value)), value});
        }
    }
    // The single | is deliberate: || would skip the money axis whenever the date axis had changed.
    const bool changed = applyLabels(dates_, dates) | applyLabels(money_, money);
    // Laid out at once, so that the axes and the plot agree before anything is painted.
    if (changed && layout())
        layout()->activate();
}

bool BalanceChart::applyLabels(QCategoryAxis* axis, const AxisLabels& wanted) {
    QList<QPair<QString, double>> shown;
    for (const QString& label : axis->categoriesLabels())
        shown.append({label, axis->endValue(label)});
    // Reporting no change spares the caller a new layout when the labels and range are already in
    // place.
    if (shown == wanted.labels && axis->min() == wanted.min && axis->max() == wanted.max)
        return false;
    // The old labels go first, as the axis ignores a label it already has and any value not above
    // the last one. The wanted labels must therefore be unique and ascending.
    for (const auto& [label, value] : shown)
        axis->remove(label);
    axis->setStartValue(wanted.min);
    axis->setRange(wanted.min, wanted.max);
    for (const auto& [label, value] : wanted.labels)
        axis->append(label, value);
    return true;
}

void BalanceChart::updateLine(const QRectF& plotArea) {
    // The pixel columns of the days shown: the date axis starts a little before the first.
    const double shown = dates_->max() - dates_->min();
    // The lead before the first day is 1/500 of the span, so the days fill 500/501 of the plot:
    // 998 of 1000 pixels.
    const double share = shown > 0 ? (endX() - firstX()) / shown : 1;
    const int columns = std::max(1, static_cast<int>(std::lround(plotArea.width() * share)));
    // Points are held in days and money, not pixels, so a change of height alone needs no new
    // line.
    if (columns == lineColumns_)
        return;
    lineColumns_ = columns;
    linePoints_ = balanceLine(days_, firstX(), endX(), columns);
    QList<QPointF> line;
    QList<QPointF> belowZero;
    line.reserve(static_cast<qsizetype>(linePoints_.size()));
    belowZero.reserve(static_cast<qsizetype>(linePoints_.size()));
    for (const BalancePoint& point : linePoints_) {
        const double balance = point.balance.toDouble();
        line.append({point.x, balance});
        // Clamped at zero, the area has no height where the balance is positive: 50 becomes 0,
        // while -20 stays.
        belowZero.append({point.x, std::min(balance, 0.0)});
    }
    balance_->replace(line);
    belowZeroUpper_->replace(belowZero);
}

void BalanceChart::updateCursor() {
    if (!cursorDay_ || !summary_) {
        cursor_->clear();
        return;
    }
    const double x = xOf(*cursorDay_) + 0.5;
    // Spans the money axis as it is now, so this must run again after each change of the axis
    // range.
    cursor_->replace(QList<QPointF>{{x, money_->min()}, {x, money_->max()}});
}

void BalanceChart::setCursorDay(std::optional<Date> day) {
    cursorDay_ = day;
    updateCursor();
}

std::optional<Date> BalanceChart::dayAt(QPointF position) {
    if (!summary_ || !plotArea().contains(position))
        return std::nullopt;
    // Rounding down maps any point within a day to that day: 100.7 gives day 100.
    const Date day =
        Date::fromDays(static_cast<int>(std::floor(mapToValue(position, balance_).x())));
    // The plot reaches slightly before the first day, and its right edge is already the day after
    // the last; neither is a day of the budget.
    if (day < summary_->firstDay || day > summary_->lastDay)
        return std::nullopt;
    return day;
}

QPointF BalanceChart::positionOf(Date day) {
    // A day that no entry holds is placed at a balance of zero.
    const BalanceDay* holding = dayHolding(days_, day);
    const double balance = holding ? holding->close.toDouble() : 0;
    return mapToPosition(QPointF(xOf(day) + 0.5, balance), balance_);
}

} // namespace fenmoor
