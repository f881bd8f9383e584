#include "ui/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace fenmoor::ui {

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Fenmoor Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({helpFolder()});
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->addAction(tr("&Contents"), this, [this] { showPage(kContentsPage); });
    QAction* back = bar->addAction(tr("&Back"), browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(tr("&Forward"), browser_, &QTextBrowser::forward);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    resize(720, 560);
}

QString HelpWindow::helpFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help"));
}

QString HelpWindow::pageOfTopic(int topic) {
    switch (topic) {
    case 10:
        return QStringLiteral("entries.html");
    case 50:
        return QStringLiteral("budgets.html");
    default:
        return QString::fromLatin1(kContentsPage);
    }
}

void HelpWindow::showPage(const QString& page) {
    browser_->setSource(QUrl::fromLocalFile(QDir(helpFolder()).filePath(page)));
    show();
    raise();
    activateWindow();
}

} // namespace fenmoor::ui
