#pragma once

#include <QMainWindow>

class QListWidget;
class QTextBrowser;

namespace fenmoor::ui {

// A small browser over the help pages: a list of the pages beside the page itself, with back,
// forward and contents commands.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const char* kContentsPage = "index.html";

    // Reads the pages from `folder`; by default the help folder beside the program.
    explicit HelpWindow(QWidget* parent = nullptr, const QString& folder = helpFolder());

    // The folder of the help pages: "help" beside the program.
    static QString helpFolder();
    // The page of a numbered topic; the contents page for an unknown number.
    static QString pageOfTopic(int topic);
    // Every page, in the order of the list beside the page.
    static QStringList pages();

    // Shows, raises and activates the window at a page of the help folder. A page may carry an
    // anchor ("entries.html#set-password").
    void showPage(const QString& page);
    QTextBrowser* browser() const { return browser_; }
    QListWidget* contents() const { return contents_; }

private:
    void pageChanged(const QUrl& source);
    // Keeps the window usable while a modal dialog runs: a window of its own would be blocked.
    void stayUsableOverModalDialog();

    QString folder_;
    QTextBrowser* browser_;
    QListWidget* contents_;
};

} // namespace fenmoor::ui
