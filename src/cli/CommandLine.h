#pragma once

#include "cli/Arguments.h"
#include "cli/CommandTable.h"

#include <QString>
#include <QStringList>

namespace fenmoor::cli {

// What a command line asks for, read against the table of commands.
struct Invocation {
    enum Kind {
        Run,     // run `command` with `arguments`
        Help,    // print `text` (exit 0)
        Version, // print the version (exit 0)
        Usage    // bad usage: `text` says what is wrong, `usage` is the one usage line (exit 2)
    };
    Kind kind = Usage;
    const Command* command = nullptr;
    Arguments arguments;
    QString dataFolder; // --data, or empty
    QString text;
    QString usage;
    QStringList warnings; // one line each, for stderr, before the command runs
};

// Reads the program's arguments (without the program's own name).
Invocation parseCommandLine(const QStringList& arguments);

// "usage: fenmoor-cli [--data DIR] budget edit KEY [--name NAME] ...", without a line break.
QString usageLine(const Command& command);

// The help of one command: its usage, what it does, and each of its options.
QString commandHelp(const Command& command);

} // namespace fenmoor::cli
