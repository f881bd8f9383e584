/*
 * Shows one report page on a dark desk inside a scroll area. The zoom and the screen's dots per
 * inch give dotsPerMm, which sets both the pixel size of the sheet and the scale at which
 * report::paintPage draws. A change of document or zoom resizes the inner sheet and repaints it,
 * while a change of page just repaints, because the paper size belongs to the whole document.
 */
#include "preview/PreviewPage.h"

#include "reports/PagePainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace fenmoor {

namespace {
constexpr int kDeskMargin = 10; // pixels of desk around the page
constexpr int kShadow = 3;
} // namespace

// The widget inside the scroll area: the desk and the page on it.
class PreviewPage::Sheet : public QWidget {
public:
    explicit Sheet(PreviewPage& area) : QWidget(&area), area_(area) {
        // Qt no longer clears the background with this set, so paintEvent must fill the whole
        // exposed area itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QSize pagePixels() const {
        const auto* doc = area_.document_;
        const double width = doc ? doc->paperWidth : 215.9;
        const double height = doc ? doc->paperHeight : 279.4;
        return {int(std::lround(width * area_.dotsPerMm())),
                int(std::lround(height * area_.dotsPerMm()))};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Dark));
        const QSize page = pagePixels();
        // The page stands centred when the area is wider than it.
        const int left = std::max(kDeskMargin, (width() - page.width()) / 2);
        const QRect paper(QPoint(left, kDeskMargin), page);
        painter.fillRect(paper.translated(kShadow, kShadow), Qt::black);
        painter.fillRect(paper, Qt::white);
        painter.setPen(Qt::black);
        // A one-pixel outline falls one pixel beyond the rectangle's right and bottom edges, hence
        // the -1.
        painter.drawRect(paper.adjusted(0, 0, -1, -1));

        const auto* doc = area_.document_;
        // showPage stores its index unchecked; one outside the document, or no document, leaves a
        // blank sheet.
        if (doc == nullptr || area_.pageIndex_ < 0 ||
            area_.pageIndex_ >= static_cast<int>(doc->pages.size()))
            return;
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        report::paintPage(painter, doc->pages[static_cast<size_t>(area_.pageIndex_)],
                          area_.dotsPerMm());
    }

private:
    PreviewPage& area_;
};

// The Sheet constructor must not read the zoom or page index: they are declared after sheet_ and
// not yet set here.
PreviewPage::PreviewPage(QWidget* parent) : QScrollArea(parent), sheet_(new Sheet(*this)) {
    setObjectName(QStringLiteral("QRPreview"));
    setWidget(sheet_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setFocusPolicy(Qt::StrongFocus);
    // The page moves while a scroll bar's slider is dragged.
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    resizeSheet();
}

void PreviewPage::setDocument(const report::ReportDocument* document) {
    document_ = document;
    pageIndex_ = 0;
    resizeSheet();
    sheet_->update();
}

void PreviewPage::showPage(int index) {
    if (index == pageIndex_)
        return;
    pageIndex_ = index;
    sheet_->update();
}

double PreviewPage::dotsPerMm() const {
    return zoom_ / 100.0 * logicalDpiX() / 25.4;
}

void PreviewPage::setZoom(int percent) {
    percent = std::max(1, percent);
    if (percent == zoom_)
        return;
    zoom_ = percent;
    resizeSheet();
    sheet_->update();
}

int PreviewPage::pageWidthZoom() const {
    const double paperWidth = document_ ? document_->paperWidth : 215.9;
    // Room for the page beside the vertical scroll bar, which a page as wide as the area shows.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() -
                     2 * kDeskMargin - kShadow;
    const double full = paperWidth * logicalDpiX() / 25.4;
    // With a width of 800, a frame of 1, a scroll bar of 16 and 96 dots per inch, room is 759 and
    // full is 816, so the zoom is 93. Rounding down keeps the page from outgrowing the room.
    return std::max(1, int(std::floor(room * 100.0 / full)));
}

void PreviewPage::resizeSheet() {
    const QSize page = sheet_->pagePixels();
    sheet_->resize(page.width() + 2 * kDeskMargin + kShadow,
                   page.height() + 2 * kDeskMargin + kShadow);
}

} // namespace fenmoor
