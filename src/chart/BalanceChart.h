#pragma once

#include "engine/BalanceLine.h"
#include "engine/BalanceSummary.h"
#include "store/DateFormat.h"

#include <QChart>
#include <optional>
#include <vector>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace fenmoor {

// The running balance per day over a budget's period: a step line (the balance holds between
// entries), the zero line with the area below it filled red, the keep-at-least line when the
// budget has one, and its lowest point marked. Dates on the x axis are in the program's date
// format, money on the y axis in the locale's currency. The line is thinned to the plot's width
// in pixels whenever that changes, so that drawing costs the same for any length of ledger.
class BalanceChart : public QChart {
    Q_OBJECT
public:
    BalanceChart();
    ~BalanceChart() override;

    // Shows the balance of these days; without a summary the chart is empty.
    void setBalance(std::vector<BalanceDay> days, std::optional<BalanceSummary> summary,
                    const DateFormat& format);
    const std::optional<BalanceSummary>& summary() const { return summary_; }

    // The day under a point of the chart (in its own coordinates); null outside the plot area
    // and outside the days shown.
    std::optional<Date> dayAt(QPointF position);
    // Where a day's middle is on the x axis, and the balance that holds on it on the y axis, in
    // the chart's own coordinates.
    QPointF positionOf(Date day);

    // Marks a day with a vertical line, or no day.
    void setCursorDay(std::optional<Date> day);
    std::optional<Date> cursorDay() const { return cursorDay_; }

    // The balance line's points as drawn now.
    const std::vector<BalancePoint>& linePoints() const { return linePoints_; }
    // The pixel columns the line was last thinned for.
    int lineColumns() const { return lineColumns_; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    // An axis's labels and where they stand, and its range.
    struct AxisLabels {
        double min;
        double max;
        QList<QPair<QString, double>> labels;
    };

    void updateLine(const QRectF& plotArea);
    void updateAxes();
    // Changes an axis only where it differs from what is wanted; true when it did.
    static bool applyLabels(QCategoryAxis* axis, const AxisLabels& wanted);
    void updateCursor();
    double firstX() const;
    double endX() const;

    std::vector<BalanceDay> days_;
    std::optional<BalanceSummary> summary_;
    DateFormat format_;
    std::optional<Date> cursorDay_;
    std::vector<BalancePoint> linePoints_;
    int lineColumns_ = 0;
    bool axesPending_ = false;

    QLineSeries* balance_;
    QLineSeries* belowZeroUpper_;
    QLineSeries* belowZeroLower_;
    QAreaSeries* belowZero_;
    QLineSeries* zero_;
    QLineSeries* keep_;
    QScatterSeries* lowest_;
    QLineSeries* cursor_;
    QCategoryAxis* dates_;
    QCategoryAxis* money_;
};

} // namespace fenmoor
