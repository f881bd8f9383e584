#pragma once

#include <QString>

namespace fenmoor::cli {

// The bash completion script of fenmoor-cli, made from its table of commands: command names,
// options, the words an option or argument takes (formats, interval names, budgets' keys and
// names), files and folders. The build writes it where bash-completion looks for it.
QString bashCompletion();

} // namespace fenmoor::cli
