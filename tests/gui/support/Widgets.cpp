/*
 * Finds widgets by object name and works them with Qt Test's key and mouse events, so that a test
 * takes the same way through Qt as a user. Lookups through child() end the program when the widget
 * is missing, while the other searches return null, false or an empty text for the test to judge.
 */
#include "Widgets.h"

#include "ui/HelpWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

namespace fenmoor::test {

void noChild(const QObject* parent, const char* className, const QString& name) {
    // A parent without an object name is reported by its class name, so the message still says
    // where the search was made.
    qFatal("No %s named %s in %s", className, qPrintable(name),
           qPrintable(parent->objectName().isEmpty()
                          ? QString::fromLatin1(parent->metaObject()->className())
                          : parent->objectName()));
}

QString cell(const QAbstractItemView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

QStringList column(const QAbstractItemView* view, int column) {
    QStringList values;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        values << cell(view, row, column);
    return values;
}

QString labelText(const QObject* parent, const QString& name) {
    return child<QLabel>(parent, name)->text();
}

bool hasLabel(const QWidget* parent, const QString& text) {
    for (const QLabel* label : parent->findChildren<QLabel*>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

QLabel* buddyLabel(const QWidget* parent, const QWidget* box) {
    for (QLabel* label : parent->findChildren<QLabel*>()) {
        if (label->buddy() == box)
            return label;
    }
    return nullptr;
}

void trigger(const QObject* parent, const QString& actionName) {
    child<QAction>(parent, actionName)->trigger();
}

// Typing makes the box emit textEdited, which setText() would not. An empty `text` leaves the box
// cleared.
void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

bool editCell(QAbstractItemView* view, int row, int column, const QString& text) {
    const QModelIndex index = view->model()->index(row, column);
    view->setCurrentIndex(index);
    view->edit(index);
    // The editor of an earlier change may linger, hidden, until the event loop deletes it.
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : view->viewport()->findChildren<QLineEdit*>()) {
        if (open->isVisible())
            editor = open;
    }
    if (!editor)
        return false;
    // The editor opens on the cell's old text; selecting it makes the first key replace it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text from the editor once the key press is through.
    QCoreApplication::processEvents();
    return true;
}

// The header's viewport takes the mouse, and sectionViewportPosition() allows for scrolling. A
// section starting at 120 in a header 24 high is clicked at (124, 12).
void clickTitle(QTableView* grid, int section) {
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
}

// visualRect() is in viewport coordinates, so the clicks go to the viewport too.
void doubleClickRow(QAbstractItemView* view, int row, int column) {
    // A double-click comes after the press and release of its first click, as the window system
    // sends it.
    const QPoint at = view->visualRect(view->model()->index(row, column)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

ui::HelpWindow* shownHelpWindow() {
    ui::HelpWindow* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Qt also lists hidden top-level widgets, so a help window closed earlier must not count.
        if (auto* window = qobject_cast<ui::HelpWindow*>(widget); window && window->isVisible()) {
            if (found)
                return nullptr;
            found = window;
        }
    }
    return found;
}

QString helpPage(const ui::HelpWindow& window) {
    return QFileInfo(window.browser()->source().toLocalFile()).fileName();
}

QString helpPageAfterF1(QWidget& focused) {
    QTest::keyClick(&focused, Qt::Key_F1);
    ui::HelpWindow* help = shownHelpWindow();
    if (!help)
        return {};
    const QString page = helpPage(*help);
    // Closed so that a later call does not take this window for one its own F1 opened.
    help->close();
    return page;
}

} // namespace fenmoor::test
