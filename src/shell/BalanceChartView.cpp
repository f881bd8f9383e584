/*
 * Shows the balance outlook as an interactive chart. Each change of the outlook goes through
 * showOutlook, which refills the chart and drops a cursor that no longer fits. Mouse and keyboard
 * both turn input into a day, place the chart's day cursor on it and show its tip; a left click or
 * Enter then emits dayActivated. saveChartAs writes the same chart object to a file, with the
 * cursor taken off for the time of writing.
 */
#include "shell/BalanceChartView.h"

#include "chart/BalanceChart.h"
#include "chart/ChartFile.h"
#include "document/BalanceOutlook.h"
#include "document/BudgetDocument.h"
#include "engine/Schedule.h"
#include "ui/Prompts.h"
#include "ui/ShowError.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>
#include <QToolTip>
#include <algorithm>

namespace fenmoor {
namespace {

// The filter is both the text shown in the file dialog and the key by which saveChartAs finds the
// extension again.
struct ChartFileType {
    QString filter;
    QString extension;
};

const ChartFileType kFileTypes[] = {
    {QStringLiteral("PNG Pictures (*.png)"), QStringLiteral("png")},
    {QStringLiteral("PDF Documents (*.pdf)"), QStringLiteral("pdf")},
};

} // namespace

// The view keeps a reference to the outlook, which must outlive it. setChart passes ownership of
// the chart to the view.
BalanceChartView::BalanceChartView(BalanceOutlook& outlook, QWidget* parent)
    : QChartView(parent), outlook_(outlook), chart_(new BalanceChart), menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("BalanceChart"));
    setChart(chart_);
    setRenderHint(QPainter::Antialiasing);
    // Without tracking, move events would arrive only while a button is held and hovering would
    // show no tips.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Balance chart"));

    menu_->setObjectName(QStringLiteral("ChartPopup"));
    QAction* save = menu_->addAction(tr("Save Chart As..."), this, &BalanceChartView::saveChartAs);
    save->setObjectName(QStringLiteral("miSaveChart"));
    save->setStatusTip(tr("Save the chart as a picture or a PDF"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as this one, Qt gives the position in viewport coordinates, hence the
    // mapping through viewport().
    connect(this, &QWidget::customContextMenuRequested, menu_,
            [this](const QPoint& at) { menu_->popup(viewport()->mapToGlobal(at)); });

    connect(&outlook_, &BalanceOutlook::changed, this, &BalanceChartView::showOutlook);
    // The signal reports later changes only, so the first filling is done by hand.
    showOutlook();
}

void BalanceChartView::showOutlook() {
    chart_->setBalance(outlook_.days(), outlook_.summary(), outlook_.document().dateFormat());
    const std::optional<BalanceSummary>& summary = outlook_.summary();
    const std::optional<Date> cursor = chart_->cursorDay();
    // A cursor still within the new range stays where it is.
    if (cursor && (!summary || *cursor < summary->firstDay || *cursor > summary->lastDay))
        chart_->setCursorDay(std::nullopt);
    hideTip();
}

// Maps viewport to scene to chart coordinates; moveCursorTo makes the same journey backwards. An
// empty result means there is no day at that point.
std::optional<Date> BalanceChartView::dayUnder(QPoint viewportPosition) const {
    return chart_->dayAt(chart_->mapFromScene(mapToScene(viewportPosition)));
}

void BalanceChartView::showTip(Date day, QPoint viewportPosition) {
    tipText_ = outlook_.describeDay(day);
    if (tipText_.isEmpty()) {
        hideTip();
        return;
    }
    QToolTip::showText(viewport()->mapToGlobal(viewportPosition), tipText_, this);
}

void BalanceChartView::hideTip() {
    tipText_.clear();
    QToolTip::hideText();
}

void BalanceChartView::moveCursorTo(Date day) {
    const std::optional<BalanceSummary>& summary = outlook_.summary();
    if (!summary)
        return;
    // Callers may pass a day outside the range: one day left of the first day ends up on the first
    // day again.
    day = std::clamp(day, summary->firstDay, summary->lastDay);
    chart_->setCursorDay(day);
    const QPointF at = mapFromScene(chart_->mapToScene(chart_->positionOf(day)));
    showTip(day, at.toPoint());
}

void BalanceChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    if (const std::optional<Date> day = dayUnder(event->position().toPoint())) {
        chart_->setCursorDay(day);
        showTip(*day, event->position().toPoint());
    } else {
        // Only the tip goes; the cursor stays on its last day, so the arrow keys carry on from
        // there.
        hideTip();
    }
}

void BalanceChartView::mouseReleaseEvent(QMouseEvent* event) {
    QChartView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<Date> day = dayUnder(event->position().toPoint())) {
        // Hidden before the signal, so that no tip lingers over whatever the receiver brings up.
        hideTip();
        emit dayActivated(*day);
    }
}

void BalanceChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    hideTip();
}

void BalanceChartView::keyPressEvent(QKeyEvent* event) {
    const std::optional<BalanceSummary>& summary = outlook_.summary();
    // Keys on the numeric keypad carry KeypadModifier, so it is let through. With any other
    // modifier, such as Ctrl+Left, the key is left to the base class.
    if (!summary || event->modifiers() & ~Qt::KeypadModifier) {
        QChartView::keyPressEvent(event);
        return;
    }
    const std::optional<Date> cursor = chart_->cursorDay();
    // Without a cursor, the first arrow or page key puts it on the first day instead of moving it.
    const Date at = cursor.value_or(summary->firstDay);
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursorTo(cursor ? at.addDays(-1) : at);
        break;
    case Qt::Key_Right:
        moveCursorTo(cursor ? at.addDays(1) : at);
        break;
    case Qt::Key_PageUp:
        moveCursorTo(cursor ? addMonths(at, -1) : at);
        break;
    case Qt::Key_PageDown:
        moveCursorTo(cursor ? addMonths(at, 1) : at);
        break;
    case Qt::Key_Home:
        moveCursorTo(summary->firstDay);
        break;
    case Qt::Key_End:
        moveCursorTo(summary->lastDay);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter without a cursor does nothing, yet the key still counts as handled.
        if (cursor) {
            hideTip();
            emit dayActivated(*cursor);
        }
        break;
    default:
        QChartView::keyPressEvent(event);
        // Returns before accept(), so the base class decides whether an unknown key goes on to the
        // parent.
        return;
    }
    event->accept();
}

void BalanceChartView::saveChartAs() {
    const std::optional<BalanceSummary>& summary = outlook_.summary();
    if (!summary)
        return;
    ui::showingError(this, [this] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QString name = outlook_.document().openedName();
        // A slash in the budget's name would be read as a folder: "2024/25" becomes "2024-25".
        name.replace(QLatin1Char('/'), QLatin1Char('-'));
        if (name.isEmpty())
            name = tr("Balance");
        QStringList filters;
        for (const ChartFileType& type : kFileTypes)
            filters << type.filter;
        // The preset filter and the ".png" of the suggested name belong together; both stand for
        // the first file type.
        QString chosenFilter = kFileTypes[0].filter;
        const std::optional<QString> chosen = ui::prompts::saveFileName(
            this, tr("Save Chart As"), QDir(folder).filePath(name + QStringLiteral(".png")),
            filters.join(QStringLiteral(";;")), &chosenFilter);
        if (!chosen || chosen->isEmpty())
            return;
        // A name without the picture's or the PDF's extension gets the chosen type's.
        QString path = *chosen;
        const QString suffix = QFileInfo(path).suffix().toLower();
        // An extension the user typed wins over the filter, in any case of letters, so "Home.PDF"
        // stays as it is. "Home.v2" with the PNG filter becomes "Home.v2.png".
        if (suffix != QLatin1String("png") && suffix != QLatin1String("pdf")) {
            for (const ChartFileType& type : kFileTypes) {
                if (type.filter == chosenFilter)
                    path += QLatin1Char('.') + type.extension;
            }
        }
        // The file shows the chart, not where the cursor happened to stand.
        const std::optional<Date> cursor = chart_->cursorDay();
        chart_->setCursorDay(std::nullopt);
        try {
            writeChartFile(*chart_, path);
        } catch (...) {
            // The cursor is put back on failure as well, before the error travels on to
            // showingError.
            chart_->setCursorDay(cursor);
            throw;
        }
        chart_->setCursorDay(cursor);
    });
}

} // namespace fenmoor
