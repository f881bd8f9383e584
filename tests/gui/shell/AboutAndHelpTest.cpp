/*
 * Checks the About box and the help: what they show, how their windows behave, and whether the
 * help pages agree with the program. Tests of the open help window go through help::showTopic and
 * help::showContents, which share one window, and fetch it with shownHelpWindow; cleanup closes it
 * after each test. Tests of the pages themselves read the files in the help folder or render them
 * in a HelpWindow of their own and search the plain text. The last test gathers the captions of
 * real windows and looks each one up in that text.
 */
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "budgets/BudgetPropertiesDialog.h"
#include "common/Settings.h"
#include "engine/BalanceSummary.h"
#include "engine/ItemCommands.h"
#include "engine/OccurrenceCommands.h"
#include "engine/Password.h"
#include "engine/Schedule.h"
#include "engine/UpdateBudget.h"
#include "items/ItemDialog.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"
#include "shell/UpdateCheck.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"
#include "ui/Help.h"
#include "ui/HelpWindow.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

using fenmoor::AboutDialog;
using fenmoor::BudgetRow;
using fenmoor::MainWindow;
using fenmoor::ui::HelpWindow;
namespace help = fenmoor::ui::help;
using namespace fenmoor::test;

namespace {

// Catches what the program hands to the web browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Found by name at run time, through the "open" passed to setUrlHandler, so it must stay a
    // slot and the two names must agree.
    void open(const QUrl& url) { opened.append(url); }
};

QString readText(const QString& path) {
    return QString::fromUtf8(fileBytes(path));
}

// A caption as the user reads it: without the mark of its Alt letter.
QString readCaption(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// Whether a widget is the window's own, not a part of a Qt widget such as a calendar's month
// buttons.
bool ownWidget(const QWidget* widget) {
    // Walks from the widget itself up through its parents, so the calendar counts as foreign along
    // with everything inside it. A widget without a calendar above it ends the walk at null and
    // counts as the window's own.
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QCalendarWidget*>(widget))
            return false;
    }
    return true;
}

// The captions a window offers the user to act on: its menus' commands (the menu bar's and the
// pop-up menus'), its tabs and tool buttons, the labels of its boxes, its check boxes and the
// choices of its lists.
QStringList captionsOf(const QWidget& window) {
    QStringList captions;
    // findChildren searches all levels and takes hidden widgets too, so tabs that are not in front
    // and windows that were not shown are read as well.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        if (!ownWidget(menu))
            continue;
        captions << menu->title();
        for (const QAction* action : menu->actions())
            captions << action->text();
    }
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions << tabs->tabText(tab);
    }
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
        if (ownWidget(button))
            captions << button->text();
    }
    // A label with a buddy names an input box; labels without one are plain text and are passed
    // over.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy())
            captions << label->text();
    }
    for (const QCheckBox* box : window.findChildren<QCheckBox*>())
        captions << box->text();
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!ownWidget(list))
            continue;
        for (int choice = 0; choice < list->count(); ++choice)
            captions << list->itemText(choice);
    }
    // Captions lose their & before duplicates go, so "&Close" and "Close" count as one. Separators
    // in menus have no text and drop out here.
    QStringList read;
    for (const QString& caption : captions) {
        if (!caption.isEmpty())
            read << readCaption(caption);
    }
    read.removeDuplicates();
    return read;
}

// Every help page as the help window shows it, one after the other.
QString shownHelp() {
    HelpWindow window(nullptr);
    // The window lives on the stack, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QString text;
    for (const QString& page : HelpWindow::pages()) {
        window.showPage(page);
        text += window.browser()->toPlainText() + QLatin1Char('\n');
    }
    return text;
}

// Line breaks as one character, however a message or a page writes them.
QString normalBreaks(QString text) {
    // Qt's separators and the carriage return are replaced one for one, so the number of breaks is
    // kept and an empty line stays an empty line.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

class AboutAndHelpTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void aboutShowsNameVersionAndDataFolder();
    void aboutIsFixedCentredAndClosesWithClose();
    void aboutLinkOpensProductPage();

    void helpOpensAtPage_data();
    void helpOpensAtPage();
    void helpReusesOneWindow();
    void helpKeysAndContentsList();
    void helpUsableWhileDialogIsModal();
    void helpSaysWhenPagesAreMissing();

    void everyLinkOfEveryPageResolves();
    void everyPageIsListedTitledAndLinksHome();
    void pagesQuoteMessagesExactly_data();
    void pagesQuoteMessagesExactly();
    void copiedPagesMatchTheirSources();
    void helpNamesEveryCommandAndChoiceOfTheWindows();
};

void AboutAndHelpTest::cleanup() {
    // Closing posts a deferred delete, which ordinary event processing may leave waiting; sending
    // it at once makes sure the next test does not find the old window. topLevelWidgets returns a
    // copy of the list, so closing a window does not disturb the loop.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpWindow*>(widget))
            widget->close(); // deletes itself
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void AboutAndHelpTest::aboutShowsNameVersionAndDataFolder() {
    AboutDialog about(QStringLiteral("/home/ann/budgets/data/"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));

    auto* title = about.findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* data = about.findChild<QLabel*>(QStringLiteral("lblData"));
    auto* version = about.findChild<QLabel*>(QStringLiteral("lblVersion"));
    auto* url = about.findChild<QLabel*>(QStringLiteral("lblURL"));
    QVERIFY(title && data && version && url);
    QCOMPARE(title->text(), QStringLiteral("Fenmoor"));
    QVERIFY(title->font().bold());
    QCOMPARE(data->text(), QStringLiteral("Data: /home/ann/budgets/data/"));
    QCOMPARE(version->text(), QStringLiteral("Version " FENMOOR_VERSION " 64-bit"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+\\.\\d+ 64-bit$"))
                 .match(version->text())
                 .hasMatch(),
             qPrintable(version->text()));
    QVERIFY(url->text().contains(QString::fromLatin1(AboutDialog::kProductPage)));

    // A picture, even when the program has no icon of its own.
    QVERIFY(QApplication::windowIcon().isNull());
    auto* picture = about.findChild<QLabel*>(QStringLiteral("imgPicture"));
    QVERIFY(picture);
    QVERIFY(!picture->pixmap().isNull());
}

void AboutAndHelpTest::aboutIsFixedCentredAndClosesWithClose() {
    QWidget owner;
    owner.setGeometry(100, 80, 900, 700);
    owner.show();
    AboutDialog about(QStringLiteral("/tmp/data/"), &owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    saveShot(about, QStringLiteral("about"));

    // Equal minimum and maximum sizes keep the user from resizing the box. The offset below is
    // between the centres of two window frames, and 4 allows two pixels in each direction.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    const QPoint offset = about.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    auto* close = about.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    QVERIFY(close->isDefault());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));

    // Closing only hid the box, so the same object can be shown again. Return is sent to the
    // dialog, which passes it to its default button.
    about.show();
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
}

void AboutAndHelpTest::aboutLinkOpensProductPage() {
    UrlCatcher catcher;
    // Stands in for the browser for https addresses only, so kProductPage has to be one for the
    // click to arrive here.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    AboutDialog about(QStringLiteral("/tmp/data/"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* url = about.findChild<QLabel*>(QStringLiteral("lblURL"));
    QVERIFY(url);

    // Click on the link text itself, as a user does.
    const QPoint onText(url->contentsRect().left() + 12, url->contentsRect().center().y());
    // A label opens a link only when the click hits its text. The point lies 12 pixels in from the
    // left at half height, which assumes text that starts at the left edge.
    QTest::mouseClick(url, Qt::LeftButton, {}, onText);
    // Removed before the comparison, which leaves the function if it fails; the handler would then
    // point at a catcher that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QString::fromLatin1(AboutDialog::kProductPage))});
    QVERIFY(about.isVisible());
}

void AboutAndHelpTest::helpOpensAtPage_data() {
    QTest::addColumn<int>("topic"); // 0: the contents
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("alsoCovers");

    // Topic 0 is not passed to showTopic but tells the test to call showContents. The last row
    // uses a number without a page, which must lead to the contents too.
    QTest::newRow("contents") << 0 << "index.html"
                              << "Fenmoor Help"
                              << "Getting started";
    QTest::newRow("topic 10: items and set-password") << 10 << "entries.html"
                                                      << "Income and expense items"
                                                      << "The Set Password dialog";
    QTest::newRow("topic 50: budget list and properties") << 50 << "budgets.html"
                                                          << "Budgets and their properties"
                                                          << "The Budget dialog";
    QTest::newRow("unknown topic") << 77 << "index.html"
                                   << "Fenmoor Help"
                                   << "Contents";
}

void AboutAndHelpTest::helpOpensAtPage() {
    QFETCH(int, topic);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(QString, alsoCovers);

    if (topic == 0)
        help::showContents();
    else
        help::showTopic(topic);

    HelpWindow* window = shownHelpWindow();
    QVERIFY(window);
    QCOMPARE(helpPage(*window), page);
    const QString text = window->browser()->toPlainText();
    // The heading must be a line of its own, not a phrase somewhere in the text; alsoCovers may
    // stand anywhere on the page.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    QVERIFY2(lines.contains(heading), qPrintable(text.left(300)));
    QVERIFY(text.contains(alsoCovers));
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Fenmoor Help - ")));
    QVERIFY(window->windowTitle().endsWith(window->browser()->documentTitle()));
    QCOMPARE(window->contents()->currentItem()->data(Qt::UserRole).toString(), page);
    if (topic == 10) {
        window->resize(900, 640);
        saveShot(*window, QStringLiteral("help-entries"));
    }
}

void AboutAndHelpTest::helpReusesOneWindow() {
    help::showTopic(50);
    HelpWindow* first = shownHelpWindow();
    QVERIFY(first);
    help::showContents();
    QCOMPARE(shownHelpWindow(), first);
    QCOMPARE(helpPage(*first), QStringLiteral("index.html"));
    first->resize(900, 640);
    saveShot(*first, QStringLiteral("help-contents"));

    // Closed, it comes back when asked again.
    first->close();
    // Carries out the delete that close posted, so the next request has to build a window. The
    // pointer first is dangling from here on, which is why the checks ask shownHelpWindow again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    help::showTopic(10);
    QVERIFY(shownHelpWindow());
    QCOMPARE(helpPage(*shownHelpWindow()), QStringLiteral("entries.html"));
}

void AboutAndHelpTest::helpKeysAndContentsList() {
    help::showTopic(50);
    HelpWindow* window = shownHelpWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Keys go to the native window, so Qt routes them to shortcuts and focus as it does real ones.
    // The handle is null until the native window has been created.
    QWindow* handle = window->windowHandle();

    // A link on the page, as followed, then back and forward with the keys.
    QTextBrowser* browser = window->browser();
    // The page name is resolved against the current address, as a clicked link would be. The
    // history then reads budgets, passwords, so Alt+Left returns to the first and Alt+Right to the
    // second.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("passwords.html"))));
    QCOMPARE(helpPage(*window), QStringLiteral("passwords.html"));
    QCOMPARE(window->contents()->currentItem()->text(), QStringLiteral("Passwords"));
    QTest::keyClick(handle, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(helpPage(*window), QStringLiteral("budgets.html"));
    QTest::keyClick(handle, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(helpPage(*window), QStringLiteral("passwords.html"));
    QTest::keyClick(handle, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(helpPage(*window), QStringLiteral("index.html"));

    // The list beside the page opens the page clicked.
    QListWidget* list = window->contents();
    const QList<QListWidgetItem*> ledger =
        list->findItems(QStringLiteral("The ledger"), Qt::MatchExactly);
    // Checked before first(), which needs a non-empty list. The click goes to the viewport, since
    // visualItemRect gives viewport coordinates.
    QCOMPARE(ledger.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(ledger.first()).center());
    QCOMPARE(helpPage(*window), QStringLiteral("ledger.html"));
    window->resize(900, 1200);
    saveShot(*window, QStringLiteral("help-ledger"));

    // Escape closes the help, as it closes a dialog.
    QTest::keyClick(handle, Qt::Key_Escape);
    // Waits, since the window may go away only when posted events run; the pointer window must not
    // be used after this.
    QTRY_VERIFY(!shownHelpWindow());
}

void AboutAndHelpTest::helpUsableWhileDialogIsModal() {
    // F1 in a modal dialog opens the help; the help window must still take keys and clicks.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("SomeDialog"));
    QString pageAfterKey;
    // Set up before exec, which does not return until the dialog closes. The callback closes it
    // whether or not the help appeared, so a missing window fails the test and does not hang it.
    whenModal(QStringLiteral("SomeDialog"), [&](QWidget* shown) {
        // Topic 50 opens budgets.html, so index.html can be the result only if the key got
        // through. Qt blocks input to windows that do not belong to a modal dialog, and the dialog
        // is handed to showTopic along with the topic.
        help::showTopic(50, shown);
        if (HelpWindow* window = shownHelpWindow()) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Home, Qt::AltModifier);
            pageAfterKey = helpPage(*window);
        }
        static_cast<QDialog*>(shown)->reject();
    });
    dialog.exec();
    QCOMPARE(pageAfterKey, QStringLiteral("index.html"));
    QVERIFY(shownHelpWindow()); // still open after the dialog is gone
}

void AboutAndHelpTest::helpSaysWhenPagesAreMissing() {
    // The second argument is the folder to read the pages from. With no such folder the window
    // must show a text that names both the page and the folder.
    HelpWindow window(nullptr, QStringLiteral("/nonexistent/help"));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showPage(QStringLiteral("budgets.html"));
    const QString text = window.browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("budgets.html")) &&
                 text.contains(QStringLiteral("/nonexistent/help")),
             qPrintable(text));
}

void AboutAndHelpTest::everyLinkOfEveryPageResolves() {
    const QDir folder(HelpWindow::helpFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Without this and the count at the end, an empty folder or a pattern that matches nothing
    // would pass with no link checked.
    QVERIFY(files.size() >= 14);
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    QStringList broken;
    int checked = 0;
    for (const QString& file : files) {
        const QString html = readText(folder.filePath(file));
        for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
            const QString target = match.captured(1);
            ++checked;
            if (target.startsWith(QLatin1String("http"))) {
                if (!target.startsWith(QLatin1String("https://")) &&
                    !target.startsWith(QLatin1String("http://www.w3.org/")))
                    broken << file + QStringLiteral(": not a secure address: ") + target;
                continue;
            }
            // For a link such as "entries.html#weekend" the file is entries.html and the anchor
            // weekend; for "#weekend" the file part is empty and the anchor is looked for in the
            // page itself. Anchors count only when written with a name attribute, not an id.
            const QString targetFile = target.section(QLatin1Char('#'), 0, 0);
            const QString anchor = target.section(QLatin1Char('#'), 1);
            const QString targetPath = folder.filePath(targetFile.isEmpty() ? file : targetFile);
            if (!QFileInfo::exists(targetPath)) {
                broken << file + QStringLiteral(": no page ") + target;
                continue;
            }
            if (!anchor.isEmpty() &&
                !readText(targetPath).contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                broken << file + QStringLiteral(": no anchor ") + target;
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    QVERIFY(checked > 100);
}

void AboutAndHelpTest::everyPageIsListedTitledAndLinksHome() {
    const QDir folder(HelpWindow::helpFolder());
    QStringList onDisk = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    QStringList listed = HelpWindow::pages();
    const QString contents = readText(folder.filePath(QStringLiteral("index.html")));
    onDisk.sort();
    // Both lists are sorted copies, so the check compares which pages there are and says nothing
    // about the order of HelpWindow::pages.
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, onDisk);

    HelpWindow window(nullptr);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    for (const QString& page : HelpWindow::pages()) {
        const QString html = readText(folder.filePath(page));
        if (page != QLatin1String("index.html")) {
            QVERIFY2(html.contains(QStringLiteral("href=\"index.html\"")), qPrintable(page));
            // The pattern has no closing quote, so a link with an anchor, such as
            // href="ledger.html#top", counts as well.
            QVERIFY2(contents.contains(QStringLiteral("href=\"%1").arg(page)), qPrintable(page));
        }
        window.showPage(page);
        QVERIFY2(!window.browser()->documentTitle().isEmpty(), qPrintable(page));
        // The page's stylesheet is found: headings take its colour.
        QVERIFY2(html.contains(QStringLiteral("href=\"help.css\"")), qPrintable(page));
    }
}

void AboutAndHelpTest::pagesQuoteMessagesExactly_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");

    // Messages taken from constants follow the program when it changes; the ones spelled out here
    // have to be changed by hand along with it.
    QTest::newRow("wrong password") << "passwords.html" << fenmoor::kPasswordIncorrect;
    QTest::newRow("old password") << "passwords.html" << fenmoor::kOldPasswordMismatch;
    QTest::newRow("new passwords") << "passwords.html" << fenmoor::kNewPasswordMismatch;
    QTest::newRow("no budgets") << "budgets.html"
                                << "There aren't any Budgets.  Click New to create one.";
    QTest::newRow("interval") << "entries.html"
                              << "Interval must be set.";
    QTest::newRow("calculator") << "main-window.html"
                                << "There is a problem executing Calculator.";
    QTest::newRow("tidewell restore")
        << "tidewell.html"
        << "Restoring will overwrite your entire database with your backup Database.  Continue?";
    QTest::newRow("update address")
        << "check-for-update.html"
        << fenmoor::settings::defaultValue(fenmoor::settings::kUpdateUrl);
    QTest::newRow("product page") << "about.html" << QString::fromLatin1(AboutDialog::kProductPage);
    // The program's own words for its newer messages, so that the pages follow when they change.
    const fenmoor::DateFormat format;
    const auto day = [](int y, int m, int d) { return fenmoor::Date::fromYmd(y, m, d); };
    QTest::newRow("changes dropped") << "entries.html" << fenmoor::droppedChangesMessage(1);
    BudgetRow year;
    year.begin = day(2027, 1, 1);
    year.end = day(2027, 12, 31);
    // The star needs a refusal to be there, so the date must stay outside the budget year: 3
    // January 2028 lies three days past its end.
    QTest::newRow("occurrence outside")
        << "occurrences.html" << *fenmoor::occurrenceDateRefusal(year, day(2028, 1, 3), format);
    QTest::newRow("finish outcome")
        << "update-wizard.html"
        << fenmoor::updateOutcomeText({day(2024, 3, 20), fenmoor::Money::fromDouble(1300), {}},
                                      format);
    fenmoor::BalanceSummary dips;
    // chart.html has to quote the line built from these figures, so page and test must change
    // together. They fit each other: a falling balance passes 200 on 8 March before it passes zero
    // on 10 March, and the count below 200, 56, is larger than the 50 below zero.
    dips.lowest = fenmoor::Money::fromDouble(-1370);
    dips.lowestDate = day(2027, 3, 28);
    dips.belowZero = {day(2027, 3, 10), 50};
    dips.keepAtLeast = fenmoor::Money::fromDouble(200);
    dips.belowKeep = {day(2027, 3, 8), 56};
    QTest::newRow("summary below zero") << "chart.html" << fenmoor::summaryLine(dips, format);
    fenmoor::BalanceSummary stays;
    stays.lowest = fenmoor::Money::fromDouble(160);
    stays.lowestDate = day(2027, 12, 4);
    QTest::newRow("summary never below") << "chart.html" << fenmoor::summaryLine(stays, format);
    QTest::newRow("tidewell running")
        << "tidewell.html"
        << "It appears that Fenmoor is also running.\n\nMake sure Fenmoor is closed before using "
           "the command buttons.";
}

void AboutAndHelpTest::pagesQuoteMessagesExactly() {
    QFETCH(QString, page);
    QFETCH(QString, message);
    // As shown, not as written in the page: blanks and line breaks must survive the rendering.
    HelpWindow window(nullptr);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showPage(page);
    // HTML folds two blanks into one, so a page must use a non-breaking blank to keep both in
    // "Budgets.  Click"; toPlainText gives it back as an ordinary one. Message and page both pass
    // through normalBreaks, so the kind of line break does not matter but the number does.
    const QString shown = normalBreaks(window.browser()->toPlainText());
    QVERIFY2(shown.contains(normalBreaks(message)), qPrintable(message));
}

void AboutAndHelpTest::copiedPagesMatchTheirSources() {
    const QDir source(QStringLiteral(FENMOOR_HELP_SOURCE_DIR));
    const QDir copy(HelpWindow::helpFolder());
    // Takes files of any type, so the stylesheet is compared as well. Both lists are sorted by
    // name, and a missing or left-over file in the copy fails the check before contents are read.
    const QStringList files = source.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    QCOMPARE(copy.entryList(QDir::Files, QDir::Name), files);
    for (const QString& file : files)
        QVERIFY2(readText(source.filePath(file)) == readText(copy.filePath(file)),
                 qPrintable(file));
}

void AboutAndHelpTest::helpNamesEveryCommandAndChoiceOfTheWindows() {
    // A command, tab or choice the help never names is one the user cannot look up: so were the
    // occurrence commands, the calendar intervals and the weekend rule when they came.
    QStringList captions;
    {
        BudgetFixture data;
        data.budget(ymd(2026, 1, 1), ymd(2026, 12, 31), 500);
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.dir.path() + QLatin1Char('/'), data.clock);
        showChoosing(window);
        // Every tab shown once, so that a tab built on first showing has made its menus.
        auto* tabs = child<QTabWidget>(&window, QStringLiteral("PageControl1"));
        for (int tab = 0; tab < tabs->count(); ++tab)
            tabs->setCurrentIndex(tab);
        captions << captionsOf(window);
        exitWindow(window, prompts);
    }
    BudgetRow budget;
    budget.begin = fenmoor::Date::fromYmd(2026, 1, 1);
    budget.end = fenmoor::Date::fromYmd(2026, 12, 31);
    fenmoor::ItemDialog income(fenmoor::ItemKind::Income, {}, budget, fenmoor::DateFormat());
    captions << captionsOf(income);
    fenmoor::BudgetPropertiesDialog saveAs({}, fenmoor::DateFormat());
    // Called before the captions are read, because the check below expects the continue box among
    // them.
    saveAs.offerToContinueItems(false);
    captions << captionsOf(saveAs);
    // The windows really were read: the occurrence commands, the intervals, the continue box.
    for (const QString& expected :
         {QStringLiteral("Skip This Occurrence"), fenmoor::interval::kLastBusinessDay,
          QStringLiteral("Continue the items into the new period")})
        QVERIFY2(captions.contains(expected), qPrintable(expected));

    // An empty caption list would pass the loop below, which is why three known captions were
    // checked first. The search is case-sensitive and also finds a caption inside longer text; the
    // missing ones are collected and named in one message.
    const QString help = shownHelp();
    QStringList unnamed;
    for (const QString& caption : captions) {
        if (!help.contains(caption))
            unnamed << caption;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

FENMOOR_GUI_TEST_MAIN(AboutAndHelpTest)
#include "AboutAndHelpTest.moc"
