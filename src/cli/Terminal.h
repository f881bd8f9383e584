#pragma once

#include <QString>
#include <optional>

namespace fenmoor::cli {

// The terminal, for questions a person answers: the one place of fenmoor-cli that calls the
// operating system's own terminal functions.

// Whether standard input is a terminal, so that a person can be asked.
bool standardInputIsTerminal();

// Writes `prompt` to standard error and reads one line from standard input while the terminal
// does not show what is typed; the line break after it is shown. Null at the end of the input.
// An interrupt while it waits leaves the terminal as it was.
std::optional<QString> readHiddenLine(const QString& prompt);

} // namespace fenmoor::cli
