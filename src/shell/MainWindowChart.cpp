// The main window's view of the money ahead: the Chart tab, the summary lines under the ledger
// and the chart, and the notice in the status bar when an opened budget's balance falls too low.
// All of them follow the balance outlook, which follows the document.

#include "document/BalanceOutlook.h"
#include "shell/BalanceChartView.h"
#include "shell/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace fenmoor {
namespace {

QLabel* summaryLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // A long line wraps instead of widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumHeight(18);
    return label;
}

} // namespace

void MainWindow::createChartTab() {
    outlook_ = new BalanceOutlook(*document_, this);

    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet4"));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lblChartSummary_ = summaryLabel("lblChartSummary", sheet);
    layout->addWidget(lblChartSummary_);
    pages_->addTab(sheet, tr("&Chart"));
    // The chart itself is made when its tab is first shown: Qt Charts' scene, axes and series
    // are work the window's start does not need.
    connect(pages_, &QTabWidget::currentChanged, this, [this, sheet] {
        if (pages_->currentWidget() == sheet && !chartView_)
            createChartView();
    });

    lblBudgetSummary_ = summaryLabel("lblBudgetSummary", budgetGrid_->parentWidget());
    budgetGrid_->parentWidget()->layout()->addWidget(lblBudgetSummary_);

    noticePanel_ = new QLabel(statusBar());
    noticePanel_->setObjectName(QStringLiteral("NoticePanel"));
    noticePanel_->hide();
    statusBar()->addWidget(noticePanel_, 2);

    const auto showSummary = [this] {
        const QString line = outlook_->summaryLine();
        lblBudgetSummary_->setText(line);
        lblChartSummary_->setText(line);
    };
    connect(outlook_, &BalanceOutlook::changed, this, showSummary);
    showSummary();
    connect(outlook_, &BalanceOutlook::budgetOpened, this, [this](const QString& notice) {
        noticePanel_->setText(notice);
        noticePanel_->setVisible(!notice.isEmpty());
    });

    // Every other command clears the notice too; the window's own commands did so as they were
    // made, before their command runs.
    for (QAction* command : findChildren<QAction*>())
        connect(command, &QAction::triggered, this, &MainWindow::clearNotice, Qt::UniqueConnection);
}

void MainWindow::createChartView() {
    QWidget* sheet = lblChartSummary_->parentWidget();
    chartView_ = new BalanceChartView(*outlook_, sheet);
    static_cast<QVBoxLayout*>(sheet->layout())->insertWidget(0, chartView_);
    connect(chartView_, &BalanceChartView::dayActivated, this, &MainWindow::showDayInLedger);
    for (QAction* command : chartView_->findChildren<QAction*>())
        connect(command, &QAction::triggered, this, &MainWindow::clearNotice);
}

void MainWindow::showDayInLedger(Date day) {
    const int row = outlook_->entryRowFor(day);
    if (row < 0)
        return;
    pages_->setCurrentWidget(budgetGrid_->parentWidget());
    budgetGrid_->selectRow(row);
    budgetGrid_->scrollTo(budgetGrid_->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
    budgetGrid_->setFocus();
}

void MainWindow::clearNotice() {
    if (!noticePanel_)
        return;
    noticePanel_->clear();
    noticePanel_->hide();
}

} // namespace fenmoor
