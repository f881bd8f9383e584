/*
 * Runs the print preview dialog over a report that is already laid out, which it owns and lends to
 * the page area by pointer. Paging by button or key goes through goTo, and the page text is then
 * refreshed from currentPage and pageCount. Page numbers are 1-based here and 0-based in
 * PreviewPage and in the pages vector; currentPage, goTo and printPages convert between them.
 * Printing and exporting work from the same document, not from what is on screen, so the zoom does
 * not affect them.
 */
#include "preview/ReportPreview.h"

#include "common/Error.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "preview/PreviewIcons.h"
#include "preview/PreviewPage.h"
#include "reports/PagePainter.h"
#include "reports/ReportExport.h"
#include "ui/Prompts.h"
#include "ui/ScreenFit.h"
#include "ui/ShowError.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace fenmoor {

namespace {

constexpr int kZoomStep = 10;

} // namespace

ReportPreview::ReportPreview(report::ReportDocument document, QWidget* parent)
    : QDialog(parent), document_(std::move(document)) {
    setObjectName(QStringLiteral("TQRStandardPreview"));
    setWindowTitle(tr("Print Preview"));
    setSizeGripEnabled(false);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    panel_ = new QToolBar(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFixedHeight(60);
    panel_->setIconSize(QSize(32, 32));
    panel_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    panel_->setMovable(false);
    addCommand("btnPrint", tr("Print"), tr("Print"), tr("Print Report"), "print",
               &ReportPreview::printReport);
    addCommand("btnExport", tr("Export"), tr("Export"), tr("Export Report"), "export",
               &ReportPreview::exportReport);
    panel_->addSeparator();
    addCommand("btnFirst", tr("First"), tr("First"), tr("First Page"), "first",
               &ReportPreview::showFirstPage);
    // Previous and Next are kept as members because updateButtons turns them on and off; the
    // others stay enabled.
    priorAction_ = addCommand("btnPrior", tr("Previous"), tr("Previous"), tr("Previous Page"),
                              "previous", &ReportPreview::showPreviousPage);
    nextAction_ = addCommand("btnNext", tr("Next"), tr("Next"), tr("Next Page"), "next",
                             &ReportPreview::showNextPage);
    addCommand("btnLast", tr("Last"), tr("Last"), tr("Last Page"), "last",
               &ReportPreview::showLastPage);
    panel_->addSeparator();
    addCommand("btnZoomIn", tr("Zoom In"), tr("Zoom In"), tr("Zoom In"), "zoom-in",
               &ReportPreview::zoomIn);
    addCommand("btnZoomOut", tr("Zoom Out"), tr("Zoom Out"), tr("Zoom Out"), "zoom-out",
               &ReportPreview::zoomOut);
    panel_->addSeparator();
    addCommand("btnClose", tr("Close"), tr("Close"), tr("Close Preview"), "close",
               &QDialog::accept);

    page_ = new PreviewPage(this);
    // The page area keeps this address and reads it at each repaint, so replacing document_ later
    // would need another setDocument call.
    page_->setDocument(&document_);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(true);
    const int widths[3] = {200, 200, 50};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(statusBar_);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFixedWidth(widths[i]);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i == 1)
            panel->setAlignment(Qt::AlignCenter);
        statusBar_->addWidget(panel);
        statusPanels_[i] = panel;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel_);
    layout->addWidget(page_, 1);
    layout->addWidget(statusBar_);

    // Keys reach the window before the page area or a button sees them.
    page_->installEventFilter(this);
    page_->viewport()->installEventFilter(this);
    for (QAction* command : panel_->actions())
        if (QWidget* button = panel_->widgetForAction(command))
            button->installEventFilter(this);
    page_->setFocus();

    // The order matters: centring uses the size just read, and fitting to the screen comes last to
    // act on the final size and position.
    readSize();
    centreOnParent();
    ui::fitOnScreen(*this);

    // Every page is made before the window opens: take the report's title, show page 1 and
    // the page count, and fit the page's width (again once the window has its real size).
    setWindowTitle(document_.title);
    zoomToPageWidth();
    updateButtons();
}

ReportPreview::~ReportPreview() = default;

QAction* ReportPreview::addCommand(const char* name, const QString& caption, const QString& toolTip,
                                   const QString& statusTip, const QString& picture,
                                   void (ReportPreview::*command)()) {
    auto* made = new QAction(previewIcon(picture), caption, this);
    made->setToolTip(toolTip);
    made->setStatusTip(statusTip);
    connect(made, &QAction::triggered, this, command);
    panel_->addAction(made);
    // The tool bar creates the button when the action is added, so it can be looked up from here
    // on.
    QWidget* button = panel_->widgetForAction(made);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(55);
    // Reachable with Tab and pressed with the space bar.
    button->setFocusPolicy(Qt::TabFocus);
    return made;
}

int ReportPreview::currentPage() const {
    return page_->pageIndex() + 1;
}

int ReportPreview::pageCount() const {
    return static_cast<int>(document_.pages.size());
}

int ReportPreview::zoom() const {
    return page_->zoom();
}

// Clamps first, so callers may pass page 0 or one past the end: with 5 pages, 6 becomes 5 and
// index 4. The inner max keeps the range valid for a report without pages, which gives index 0.
// The caller must refresh the page text.
void ReportPreview::goTo(int page) {
    page_->showPage(std::clamp(page, 1, std::max(1, pageCount())) - 1);
}

void ReportPreview::showFirstPage() {
    goTo(1);
    updateButtons();
}

void ReportPreview::showPreviousPage() {
    if (currentPage() > 1)
        goTo(currentPage() - 1);
    updateButtons();
}

void ReportPreview::showNextPage() {
    if (currentPage() < pageCount())
        goTo(currentPage() + 1);
    updateButtons();
}

void ReportPreview::showLastPage() {
    goTo(pageCount());
    updateButtons();
}

void ReportPreview::zoomIn() {
    page_->setZoom(page_->zoom() + kZoomStep);
}

// The test keeps the result at 1 or more: 13 goes to 3, while 10 stays at 10.
void ReportPreview::zoomOut() {
    if (page_->zoom() > kZoomStep)
        page_->setZoom(page_->zoom() - kZoomStep);
}

void ReportPreview::updateButtons() {
    priorAction_->setEnabled(currentPage() > 1);
    nextAction_->setEnabled(currentPage() < pageCount());
    updatePageText();
}

void ReportPreview::updatePageText() {
    statusPanels_[1]->setText(tr(" Page %1 of %2").arg(currentPage()).arg(pageCount()));
}

void ReportPreview::zoomToPageWidth() {
    page_->setZoom(page_->pageWidthZoom());
}

// Sees keys sent to the page area, its viewport and the tool bar's buttons. Returning true stops
// the key there, so the scroll area does not scroll a second time by its own handling.
bool ReportPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Keys that are not for paging or scrolling keep the dialog's own meaning, such as Escape to
// close.
void ReportPreview::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

// Returns true when the key is used up. Page Up on the first page asks for page 0 and Page Down on
// the last for one too many; goTo clamps both, so they still count as handled.
bool ReportPreview::handleKey(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Paging by key refreshes the page text only; the buttons keep their states until a button
    // is used.
    const auto pageTo = [this](int page) {
        goTo(page);
        updatePageText();
        return true;
    };
    // setValue holds the bar within its range, so stepping past an edge does nothing.
    const auto scroll = [](QScrollBar* bar, int steps) {
        bar->setValue(bar->value() + steps * bar->singleStep());
        return true;
    };
    switch (event->key()) {
    case Qt::Key_PageUp:
        return pageTo(control ? 1 : currentPage() - 1);
    case Qt::Key_PageDown:
        return pageTo(control ? pageCount() : currentPage() + 1);
    case Qt::Key_Home:
        return pageTo(1);
    case Qt::Key_End:
        return pageTo(pageCount());
    case Qt::Key_Left:
        return scroll(page_->horizontalScrollBar(), -1);
    case Qt::Key_Right:
        return scroll(page_->horizontalScrollBar(), 1);
    case Qt::Key_Up:
        return scroll(page_->verticalScrollBar(), -1);
    case Qt::Key_Down:
        return scroll(page_->verticalScrollBar(), 1);
    default:
        return false;
    }
}

// Fits the width at the first show, when the page area has its real width; a later show keeps the
// zoom the user chose.
void ReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!zoomedOnShow_) {
        zoomedOnShow_ = true;
        zoomToPageWidth();
    }
}

// Accepting, rejecting and closing the dialog lead here, so the size is saved however the window
// is dismissed.
void ReportPreview::done(int result) {
    writeSize();
    QDialog::done(result);
}

void ReportPreview::readSize() {
    const std::unique_ptr<QSettings> settings = openSettings();
    resize(settings::positiveNumber(*settings, settings::kPreviewWidth),
           settings::positiveNumber(*settings, settings::kPreviewHeight));
}

// height and width leave out the window frame, just as resize does, so a stored size comes back
// unchanged.
void ReportPreview::writeSize() {
    const std::unique_ptr<QSettings> settings = openSettings();
    settings::setText(*settings, settings::kPreviewHeight, QString::number(height()));
    settings::setText(*settings, settings::kPreviewWidth, QString::number(width()));
}

// Uses the size set before the call: around a centre of 900, 500 a window of 800 by 600 goes to
// 500, 200. Without a parent or a screen the position is left alone.
void ReportPreview::centreOnParent() {
    QRect area;
    if (QWidget* owner = parentWidget())
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void ReportPreview::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    // An empty report still offers the range 1 to 1; printPages then finds nothing to print and
    // returns.
    const int pages = std::max(1, pageCount());
    printer.setFromTo(1, pages);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPaperSource(QPrinter::Auto);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Positions are measured from the paper's edge.
    printer.setFullPage(true);
    printer.setDocName(document_.title);
    printer.setCopyCount(1);
    printer.setCollateCopies(false);

    if (!ui::prompts::print(this, printer, pages))
        return;
    int from = 1;
    int to = pages;
    // A from page of 0 means that no range was set. The end is raised to the start when it is
    // lower, so 3 to 0 prints page 3.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = std::max(from, printer.toPage());
    }
    ui::showingError(this, [&] {
        ui::WaitCursor wait;
        printPages(printer, from, to, printer.copyCount(), printer.collateCopies());
    });
}

void ReportPreview::printPages(QPrinter& printer, int from, int to, int copies, bool collate) {
    // The range is cut to the pages that exist before the painter begins, so an empty one starts
    // no print job.
    from = std::max(1, from);
    to = std::min(to, pageCount());
    if (from > to)
        return;
    // A printer that makes the copies itself gets each page once.
    const int made = printer.supportsMultipleCopies() ? 1 : std::max(1, copies);
    // For pages 2 to 3 in two copies, collated gives 2, 3, 2, 3 and uncollated 2, 2, 3, 3.
    std::vector<int> order;
    if (collate) {
        for (int copy = 0; copy < made; ++copy)
            for (int page = from; page <= to; ++page)
                order.push_back(page);
    } else {
        for (int page = from; page <= to; ++page)
            order.insert(order.end(), made, page);
    }

    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(tr("The printer could not be started."));
    const double dotsPerMm = printer.resolution() / 25.4;
    // begin has already opened the first sheet, so newPage is called from the second entry on;
    // calling it for the first would leave a blank sheet in front.
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && !printer.newPage())
            throw Error(tr("The printer could not start a new page."));
        report::paintPage(painter, document_.pages[static_cast<size_t>(order[i] - 1)], dotsPerMm);
    }
    if (!painter.end())
        throw Error(tr("The printer could not finish the document."));
}

void ReportPreview::exportReport() {
    const QString filters = report::reportExportFilter();
    const QStringList entries = filters.split(QStringLiteral(";;"));
    QString selected = entries.value(0);
    const std::optional<QString> path = ui::prompts::saveFileName(
        this, tr("Export Report"), dialogStartFolder(QString()), filters, &selected);
    if (!path)
        return;
    // The chosen filter's place in the list picks the format; a text not found there gives -1,
    // which is raised to 0, the first filter.
    const std::optional<report::ExportFormat> format =
        report::exportFormatFromFilterIndex(std::max(0, int(entries.indexOf(selected))));
    if (!format)
        return;
    ui::showingError(this, [&] {
        ui::WaitCursor wait;
        report::exportReport(document_, *format, *path);
    });
}

} // namespace fenmoor
