#pragma once

#include "reports/ReportPages.h"

#include <QScrollArea>

namespace fenmoor {

// The preview's page area: one page of the report, drawn on a grey desk at a zoom in percent of
// its real size, with scroll bars when it is larger than the area.
class PreviewPage : public QScrollArea {
    Q_OBJECT
public:
    explicit PreviewPage(QWidget* parent = nullptr);

    // The report must outlive the area, or be replaced first.
    void setDocument(const report::ReportDocument* document);
    // Shows page `index` (0-based).
    void showPage(int index);
    int pageIndex() const { return pageIndex_; }

    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // The zoom at which the whole width of a page fits the area.
    int pageWidthZoom() const;

    // Device pixels per millimetre at the current zoom.
    double dotsPerMm() const;

private:
    class Sheet;
    void resizeSheet();

    const report::ReportDocument* document_ = nullptr;
    Sheet* sheet_;
    int pageIndex_ = 0;
    int zoom_ = 100;
};

} // namespace fenmoor
