#pragma once

#include "common/Error.h"
#include "ui/Prompts.h"

#include <QWidget>
#include <utility>

namespace fenmoor::ui {

// Runs one command of a window and shows the error it ends with, if any, in an error box over
// `parent`. True when the command went through.
template <typename Command> bool showingError(QWidget* parent, Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const Error& error) {
        prompts::error(parent, error.message());
        return false;
    }
}

} // namespace fenmoor::ui
