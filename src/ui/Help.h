#pragma once

class QWidget;

namespace fenmoor::ui::help {

// The program's help: HTML pages in the "help" folder beside the program, shown in one help
// window of the program's own (created on first use, raised on every later one).

// Opens the help window at its contents page.
void showContents(QWidget* parent = nullptr);
// Opens the help window at a numbered topic of the dialogs (10: entering items and passwords,
// 50: budgets and their properties).
void showTopic(int topic, QWidget* parent = nullptr);

} // namespace fenmoor::ui::help
