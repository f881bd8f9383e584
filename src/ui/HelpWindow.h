#pragma once

#include <QMainWindow>

class QTextBrowser;

namespace fenmoor::ui {

// A small browser over the help pages: contents, back and forward, and the page itself.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const char* kContentsPage = "index.html";

    explicit HelpWindow(QWidget* parent = nullptr);

    // The folder of the help pages: "help" beside the program.
    static QString helpFolder();
    // The page of a numbered topic; the contents page for an unknown number.
    static QString pageOfTopic(int topic);

    // Shows, raises and activates the window at a page of the help folder.
    void showPage(const QString& page);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace fenmoor::ui
