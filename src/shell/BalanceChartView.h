#pragma once

#include "store/Date.h"

#include <QChartView>
#include <optional>

class QMenu;

namespace fenmoor {

class BalanceChart;
class BalanceOutlook;

// The Chart tab: the balance chart of the budget on show, redrawn whenever the outlook changes.
// Hovering a day shows its date, its balance at the end of the day and its entries; so does the
// keyboard's day cursor (Left and Right by a day, Page Up and Page Down by a month, Home and
// End). A click, or Enter on the cursor, asks to show that day in the ledger. Its pop-up menu
// saves the chart as a PNG picture or a PDF page.
class BalanceChartView : public QChartView {
    Q_OBJECT
public:
    explicit BalanceChartView(BalanceOutlook& outlook, QWidget* parent = nullptr);

    BalanceChart* balanceChart() const { return chart_; }
    // What the tip for a day says, as it was shown last; empty once it is hidden.
    const QString& tipText() const { return tipText_; }

public slots:
    // Asks for a file name and writes the chart, at the size shown, to it.
    void saveChartAs();

signals:
    // The user chose a day: a click on it, or Enter on the day cursor.
    void dayActivated(Date day);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showOutlook();
    std::optional<Date> dayUnder(QPoint viewportPosition) const;
    // Puts the day cursor on a day (kept within the days shown) and shows its tip beside it.
    void moveCursorTo(Date day);
    void showTip(Date day, QPoint viewportPosition);
    void hideTip();

    BalanceOutlook& outlook_;
    BalanceChart* chart_;
    QMenu* menu_;
    QString tipText_;
};

} // namespace fenmoor
