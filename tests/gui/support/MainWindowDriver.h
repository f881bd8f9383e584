#pragma once

#include <QString>
#include <QStringList>

namespace fenmoor {
class MainWindow;
}

namespace fenmoor::test {

class ScriptedPrompts;

// What closing the main window asks.
inline const QString kExitQuestion = QStringLiteral("Are you sure you want to exit Fenmoor?");

// Answers the next budget list: chooses the budget of this name (none: leaves the list on the
// budget it stands on) and closes the list with Close. When `password` is given, types it into
// the password prompt that choosing a protected budget opens.
void chooseInList(const QString& description = {}, const QString& password = {});

// Closes the next budget list without a choice, noting the names it lists in `listed`.
void closeList(QStringList* listed = nullptr);

// Shows the main window as at start-up, and chooses `description` in the budget list it opens.
void showChoosing(MainWindow& window, const QString& description = {});

// Closes the main window, answering Yes to the question it asks.
void exitWindow(MainWindow& window, ScriptedPrompts& prompts);

} // namespace fenmoor::test
