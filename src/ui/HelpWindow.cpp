/*
 * Shows local HTML pages in a text browser and keeps a page list, the window title and the
 * navigation actions in step with it. List clicks and the Contents action go through showPage,
 * which splits off the anchor, loads the file or an explanation in its place, and brings the
 * window to the front. Links, Back and Forward bypass showPage, so title and list row are updated
 * in pageChanged, which the browser's sourceChanged signal reaches on every route. The page table
 * supplies both the list and pages().
 */
#include "ui/HelpWindow.h"

#include "common/Folders.h"
#include "ui/ScreenFit.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

namespace fenmoor::ui {
namespace {

// Titles are kept untranslated because the table is a compile-time constant; the constructor
// translates them when it fills the list. The context in each macro must match the class name, or
// tr finds no translation.
struct PageEntry {
    const char* file;
    const char* title;
};

// The list beside the page: every help page, in reading order.
constexpr PageEntry kPages[] = {
    {"index.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Contents")},
    {"main-window.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "The main window")},
    {"budgets.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Budgets")},
    {"entries.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Income and expense items")},
    {"occurrences.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Changing one occurrence")},
    {"ledger.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "The ledger")},
    {"chart.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "The chart and the summary")},
    {"passwords.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Passwords")},
    {"update-wizard.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Update Budget wizard")},
    {"save-as.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Save Budget As")},
    {"report.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Report and printing")},
    {"export.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Export")},
    {"backup.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Backup and restore")},
    {"check-for-update.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Check for Update")},
    {"tidewell.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "Tidewell")},
    {"about.html", QT_TRANSLATE_NOOP("fenmoor::ui::HelpWindow", "About and settings")},
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent, const QString& folder)
    : QMainWindow(parent), folder_(folder), browser_(new QTextBrowser(this)),
      contents_(new QListWidget(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Fenmoor Help"));
    // Closing destroys the window, so a pointer kept to it must be able to notice that, as a
    // QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);

    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({folder_});
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageChanged);

    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setSpacing(2);
    for (const PageEntry& entry : kPages) {
        auto* item = new QListWidgetItem(tr(entry.title), contents_);
        // The file name travels with the row, so opening a page and finding its row again depend
        // neither on the translated title nor on the position.
        item->setData(Qt::UserRole, QString::fromLatin1(entry.file));
    }
    // Activation covers Enter, and itemClicked a single click on desktops where that does not
    // activate. Where both fire, the same page is merely asked for twice.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });

    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    // Extra width goes to the page; the list keeps its own when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({190, 590});
    setCentralWidget(splitter);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("HelpNavigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* home = bar->addAction(tr("&Contents"), this, [this] { showPage(kContentsPage); });
    QAction* back = bar->addAction(tr("&Back"), browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(tr("&Forward"), browser_, &QTextBrowser::forward);
    home->setObjectName(QStringLiteral("actHelpContents"));
    back->setObjectName(QStringLiteral("actHelpBack"));
    forward->setObjectName(QStringLiteral("actHelpForward"));
    // Browsers' keys: Alt+Left and Alt+Right step through the pages seen, Alt+Home goes home.
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    home->setToolTip(tr("Contents (Alt+Home)"));
    back->setToolTip(tr("Back (Alt+Left)"));
    forward->setToolTip(tr("Forward (Alt+Right)"));
    // The browser signals availability only as its history changes, so both actions start disabled
    // to match the empty history.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Escape closes the help as it closes a dialog.
    auto* closeHelp = new QAction(tr("Close"), this);
    closeHelp->setObjectName(QStringLiteral("actHelpClose"));
    closeHelp->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeHelp, &QAction::triggered, this, &QWidget::close);
    // An action's shortcut works only once the action belongs to a widget; this one is on no
    // toolbar, so the window itself takes it.
    addAction(closeHelp);
    resize(820, 600);
    fitOnScreen(*this);
}

QString HelpWindow::helpFolder() {
    // Beside the program in a build tree or a portable copy; among the shared files once
    // installed.
    const QString program = programFolder();
    const QString beside = QDir(program).filePath(QStringLiteral("help"));
    const QString installed = installedShareFolder(program);
    // The folder beside the program wins if it exists. It is also the answer when there is no
    // installed share folder, even if it is missing, so that showPage has a path to name in its
    // message.
    if (QFileInfo(beside).isDir() || installed.isEmpty())
        return beside;
    return QDir(installed).filePath(QStringLiteral("help"));
}

// A page named here should also be in kPages, or no row of the list is marked when it opens.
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

QStringList HelpWindow::pages() {
    QStringList files;
    for (const PageEntry& entry : kPages)
        files.append(QString::fromLatin1(entry.file));
    return files;
}

void HelpWindow::showPage(const QString& page) {
    // "entries.html#set-password" gives the file "entries.html" and the anchor "set-password";
    // without a '#' the anchor is empty. The anchor must come off first, since the existence check
    // needs a bare file path.
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    const QString path = QDir(folder_).filePath(file);
    if (QFileInfo::exists(path)) {
        QUrl url = QUrl::fromLocalFile(path);
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        browser_->setSource(url);
    } else {
        // Without its pages the window still says what is wrong and where it looked.
        browser_->setHtml(
            tr("<h2>Help page not found</h2><p>The help page <b>%1</b> is not in "
               "the folder <b>%2</b>. The help pages come with Fenmoor: in the folder "
               "<i>help</i> beside the program, or in <i>share/fenmoor/help</i> of the "
               "installed program. Installing the fenmoor package again brings them "
               "back.</p>")
                .arg(file.toHtmlEscaped(), QDir::toNativeSeparators(folder_).toHtmlEscaped()));
        // setHtml does not emit sourceChanged, so the update is called by hand. The empty URL
        // yields an empty file name, which matches no row, and the message has no title, so the
        // list loses its mark and the window gets its plain title.
        pageChanged(QUrl());
    }
    // Done before show, so that a window opened over a modal dialog is already tied to it when it
    // appears.
    stayUsableOverModalDialog();
    show();
    raise();
    activateWindow();
}

void HelpWindow::pageChanged(const QUrl& source) {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Fenmoor Help") : tr("Fenmoor Help - %1").arg(title));
    // The browser announces the new page before it reports it as its source.
    const QString file = QFileInfo(source.toLocalFile()).fileName();
    const QSignalBlocker blocker(contents_);
    // Cleared first, so that a page outside the list leaves no earlier row marked.
    contents_->clearSelection();
    for (int row = 0; row < contents_->count(); ++row) {
        // Only the file name is compared, so a link to an anchor within a page still marks that
        // page's row.
        if (contents_->item(row)->data(Qt::UserRole).toString() == file) {
            contents_->setCurrentRow(row);
            break;
        }
    }
}

void HelpWindow::stayUsableOverModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing to do without a modal dialog; a window cannot be transient for itself, and a dialog
    // without a native window has no handle to attach to.
    if (!modal || modal == this || !modal->windowHandle())
        return;
    // A window is not blocked by a modal dialog it is transient for; the dialog stays usable too.
    winId();
    // Asking for winId forces the native window into being; before the first show windowHandle
    // would otherwise return null and the tie would be skipped.
    if (QWindow* own = windowHandle())
        own->setTransientParent(modal->windowHandle());
}

} // namespace fenmoor::ui
