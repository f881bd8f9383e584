#pragma once

#include "reports/ReportPages.h"

#include <QDialog>

class QAction;
class QLabel;
class QPrinter;
class QStatusBar;
class QToolBar;

namespace fenmoor {

class PreviewPage;

// The report's preview window: a toolbar to print, export, page and zoom, the page area, and a
// status bar with the page text. Its size is kept in the settings between runs.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // Takes the laid-out report; the window's caption becomes its title. Sized from the settings
    // ("Settings"/"Preview Width" and "Preview Height", 800 by 600 without them) and centred on
    // `parent`.
    explicit ReportPreview(report::ReportDocument document, QWidget* parent = nullptr);
    ~ReportPreview() override;

    const report::ReportDocument& document() const { return document_; }
    int currentPage() const; // 1-based
    int pageCount() const;
    int zoom() const;

    // The buttons' commands.
    void showFirstPage();
    void showPreviousPage();
    void showNextPage();
    void showLastPage();
    void zoomIn();
    void zoomOut();
    void printReport();
    void exportReport();

    // Prints the pages `from` to `to` (1-based) on `printer` as it is set up, `copies` times,
    // collated or not. Printers that make copies themselves are sent each page once.
    void printPages(QPrinter& printer, int from, int to, int copies, bool collate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // A command of the tool bar, its button named `name`.
    QAction* addCommand(const char* name, const QString& caption, const QString& toolTip,
                        const QString& statusTip, const QString& picture,
                        void (ReportPreview::*command)());
    bool handleKey(QKeyEvent* event);
    void goTo(int page);
    void updateButtons();
    void updatePageText();
    void zoomToPageWidth();
    void readSize();
    void writeSize();
    void centreOnParent();

    report::ReportDocument document_;
    QToolBar* panel_;
    PreviewPage* page_;
    QStatusBar* statusBar_;
    QLabel* statusPanels_[3];
    QAction* priorAction_ = nullptr;
    QAction* nextAction_ = nullptr;
    bool zoomedOnShow_ = false;
};

} // namespace fenmoor
