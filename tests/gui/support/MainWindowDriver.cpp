/*
 * Arms handlers for dialogs that are not open yet, then calls into the main window. That order is
 * needed because opening a modal dialog blocks its caller until the dialog is closed, and the
 * handlers run meanwhile in the dialog's own event loop.
 */
#include "MainWindowDriver.h"

#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "shell/MainWindow.h"

#include <QLineEdit>
#include <QTableView>

namespace fenmoor::test {

void chooseInList(const QString& description, const QString& password) {
    whenModal(QStringLiteral("TfrmFiles"), [description, password](QWidget* list) {
        auto* grid = child<QTableView>(list, QStringLiteral("FileGrid"));
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (!description.isEmpty() && cell(grid, row, 0) == description)
                grid->selectRow(row);
        }
        if (!password.isEmpty()) {
            // The prompt's handler has to be armed before Close is clicked: a modal prompt opened
            // by that click holds it until the prompt is answered.
            whenModal(QStringLiteral("TfrmPassword"), [password](QWidget* prompt) {
                child<QLineEdit>(prompt, QStringLiteral("edtPassword"))->setText(password);
                clickChild(prompt, QStringLiteral("OkBtn"));
            });
        }
        clickChild(list, QStringLiteral("btnClose"));
    });
}

void closeList(QStringList* listed) {
    whenModal(QStringLiteral("TfrmFiles"), [listed](QWidget* list) {
        if (listed)
            *listed << column(child<QTableView>(list, QStringLiteral("FileGrid")), 0);
        list->close();
    });
}

void showChoosing(MainWindow& window, const QString& description) {
    chooseInList(description);
    window.showAndChooseBudget();
}

void exitWindow(MainWindow& window, ScriptedPrompts& prompts) {
    // Scripted first, so that the answer is ready when close() asks.
    prompts.expectConfirm(kExitQuestion, true);
    window.close();
}

} // namespace fenmoor::test
