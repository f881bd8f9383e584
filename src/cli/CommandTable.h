#pragma once

#include <QStringList>
#include <vector>

namespace fenmoor::cli {

class Arguments;
class CliContext;

// Each command returns the program's exit code; refusals and store errors are thrown as Error,
// bad usage as UsageError.
using RunCommand = int (*)(CliContext&, const Arguments&);

// What a value or an argument can be, for help texts and the shell's completion.
enum class Values {
    Any,    // anything
    Words,  // one of the words its name lists ("pdf|xml|...")
    File,   // a file's path
    Folder, // a folder's path
    FileOrFolder,
    Interval, // an interval's name
    Budget    // a budget's key or name
};

// One option of a command: "--name VALUE", or "--name" alone when it takes no value.
struct Option {
    enum Use : unsigned {
        Optional = 0,
        Required = 1,   // the command refuses to run without it
        Repeatable = 2, // may be given more than once; otherwise once at most
        Discouraged = 4 // works, but the usage line leaves it out (help lists it)
    };
    const char* name;
    const char* value; // its value's name in the usage line; null for an option without a value
    const char* help;
    unsigned use = Optional;
    Values values = Values::Any;
    // Printed on stderr, one line, whenever the option is given.
    const char* warning = nullptr;
    // An option of the same command that gives the same thing another way: giving both is bad
    // usage.
    const char* notWith = nullptr;
};
using Options = std::vector<Option>;
Options operator+(Options first, const Options& second);

// A word the command takes after its name, in order ("KEY", "FILE").
struct Argument {
    const char* name;
    Values values = Values::Any;
};

struct Command {
    QStringList words; // the words that name it: {"budget", "add"}
    std::vector<Argument> arguments;
    Options options;
    const char* summary;     // one line, for the list of commands
    const char* description; // what `COMMAND --help` says before the options; may be null
    // The command's code in the program; null for a command of the reports module.
    RunCommand run;
    // A command that paints (a report's pages, the ledger grid's HTML) needs Qt's GUI libraries,
    // which cost every other command their start-up time. Its code lives in the reports module,
    // loaded only for it, as the C function of this name with RunCommand's signature.
    const char* runInReportsModule = nullptr;

    QString name() const { return words.join(QLatin1Char(' ')); }
};

// Every command of fenmoor-cli, in the order help lists them. A new command is one entry here
// and its run function.
const std::vector<Command>& commands();

// The options every command takes (--data, --help, --version).
const Options& commonOptions();

// The command named by the first words of `words`; null when none is.
const Command* commandNamed(const QStringList& words);

} // namespace fenmoor::cli
