#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace fenmoor::ui {
class HelpWindow;
}

namespace fenmoor::test {

// Ends the test program, naming what was looked for: a step that needs a missing widget cannot
// go on, and every later step would fail on it.
[[noreturn]] void noChild(const QObject* parent, const char* className, const QString& name);

// The child of `parent` of class T with this objectName.
template <typename T> T* child(const QObject* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        noChild(parent, T::staticMetaObject.className(), name);
    return found;
}

template <typename T> T* child(const QObject& parent, const QString& name) {
    return child<T>(&parent, name);
}

// The text a view shows in a cell, and in every row of one column.
QString cell(const QAbstractItemView* view, int row, int column);
QStringList column(const QAbstractItemView* view, int column);

// The text of the label with this objectName.
QString labelText(const QObject* parent, const QString& name);
// Whether a label below `parent` shows exactly `text`.
bool hasLabel(const QWidget* parent, const QString& text);
// The label whose buddy is `box`; null when there is none.
QLabel* buddyLabel(const QWidget* parent, const QWidget* box);

// Triggers the action with this objectName, as its menu item or key would.
void trigger(const QObject* parent, const QString& actionName);

// Replaces the text of a box as a user does: everything selected, deleted, the new text typed.
void retype(QLineEdit* box, const QString& text);

// Types `text` into a cell of a view with the view's own editor, as the user does, and presses
// Enter. False when no editor opened.
[[nodiscard]] bool editCell(QAbstractItemView* view, int row, int column, const QString& text);

// Clicks a column title of a grid.
void clickTitle(QTableView* grid, int section);

// Double-clicks a row of a view, on its cell in `column`.
void doubleClickRow(QAbstractItemView* view, int row, int column = 0);

// Shows a window and makes it the active one, so that it takes the keys; false when it did not
// become active.
[[nodiscard]] bool showActive(QWidget& window);

// The help window on screen; null when there is none, or more than one (the help reuses its one
// window).
ui::HelpWindow* shownHelpWindow();
// The file name of the page the help window shows.
QString helpPage(const ui::HelpWindow& window);
// Presses F1 on `focused` and returns the page the help window opened at, closing it again; empty
// when no help window opened.
QString helpPageAfterF1(QWidget& focused);

} // namespace fenmoor::test
