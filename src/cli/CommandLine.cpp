/*
 * Turns the words of a command line into an Invocation: a command to run with its checked
 * arguments, a version request, a help text or a usage error. Parsing takes two passes. The first
 * knows the options of all commands and finds the command's name and the requests for help or
 * version; the second knows only the common options and that command's own, and does the checking.
 * Parsing, usage lines and help all read the same command table, so a changed entry shows in each
 * of them. Nothing is run or printed here.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <algorithm>

namespace fenmoor::cli {
namespace {

// The last three are also option names looked up by text, so they have to agree with the names in
// the table of common options.
const QString kProgram = QStringLiteral("fenmoor-cli");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kData = QStringLiteral("data");

QString dashed(const Option& option) {
    return QStringLiteral("--") + QLatin1String(option.name);
}

QCommandLineOption qtOption(const Option& option) {
    QStringList names{QLatin1String(option.name)};
    if (names.first() == kHelp)
        names.prepend(QStringLiteral("h"));
    // An option with a value name consumes the next word or the text after "="; one without it is
    // a plain flag.
    if (option.value)
        return QCommandLineOption(names, QLatin1String(option.help), QLatin1String(option.value));
    return QCommandLineOption(names, QLatin1String(option.help));
}

// A parser that knows these options; it parses as far as it can even when it fails.
bool parseWith(QCommandLineParser& parser, const Options& options, const QStringList& arguments) {
    for (const Option& option : options)
        parser.addOption(qtOption(option));
    // parse() takes the first word for the program's name and skips it, so one is put in front.
    // Unlike process(), it returns false on an error and leaves the program running.
    return parser.parse(QStringList{kProgram} + arguments);
}

// Every option of every command, once: enough to tell the words that name a command from the
// options' values wherever they stand.
Options everyOption() {
    Options all = commonOptions();
    for (const Command& command : commands()) {
        for (const Option& option : command.options) {
            // The parser refuses a name it already has, so the first option of a name stands for
            // all. Commands that share an option name therefore have to agree on whether it takes
            // a value; otherwise the first pass could take a value for a word of the command.
            if (std::none_of(all.begin(), all.end(), [&](const Option& known) {
                    return qstrcmp(known.name, option.name) == 0;
                }))
                all.push_back(option);
        }
    }
    return all;
}

// The commands whose names begin with `words`.
std::vector<const Command*> commandsUnder(const QStringList& words) {
    std::vector<const Command*> found;
    for (const Command& command : commands()) {
        // A name shorter than `words` does not match, as mid() then gives the whole shorter list.
        // No words at all match every command.
        if (command.words.mid(0, words.size()) == words)
            found.push_back(&command);
    }
    return found;
}

// The longest start of `words` that begins some command's name ("budget" of "budget frob").
QStringList knownStart(const QStringList& words) {
    // Grows word by word and stops at the first one that leads nowhere, so the result is empty
    // when even the first word is unknown.
    QStringList start;
    for (const QString& word : words) {
        if (commandsUnder(start + QStringList{word}).empty())
            break;
        start << word;
    }
    return start;
}

QString usagePrefix() {
    return QStringLiteral("usage: %1 [--data DIR] ").arg(kProgram);
}

// The usage line of a group of commands: "budget add|list|edit|delete|password ...".
QString groupUsage(const QStringList& group) {
    if (group.isEmpty())
        return usagePrefix() +
               QStringLiteral("COMMAND ... (%1 --help lists the commands)").arg(kProgram);
    QStringList next;
    for (const Command* command : commandsUnder(group)) {
        // The word right after the group's own: for the group "budget", the command "budget add"
        // gives "add". Commands that share this word list it once.
        const QString word = command->words.value(group.size());
        if (!next.contains(word))
            next << word;
    }
    return usagePrefix() + group.join(QLatin1Char(' ')) + QLatin1Char(' ') +
           next.join(QLatin1Char('|')) + QStringLiteral(" ...");
}

QString optionUsage(const Option& option) {
    QString text = dashed(option);
    if (option.value)
        text += QLatin1Char(' ') + QLatin1String(option.value);
    // The dots go on before the brackets, so an optional, repeatable option x with the value V
    // reads "[--x V ...]".
    if (option.use & Option::Repeatable)
        text += QStringLiteral(" ...");
    if (!(option.use & Option::Required))
        text = QLatin1Char('[') + text + QLatin1Char(']');
    return text;
}

// The help's lines are at most this long, where words allow.
constexpr qsizetype kLineWidth = 79;

// `text` broken into lines of at most `width` characters between words, each line after the
// first indented by `indent` spaces.
QString wrapped(const QString& text, qsizetype width, qsizetype indent = 0) {
    QString result;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. With a width of 10 and 6 characters on the line, a
        // word of 3 still fits (6 + 1 + 3 = 10) and one of 4 starts a new line. A word longer than
        // the width stays whole on a line of its own.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            // The indent is not counted: `width` is the room for the text beside it.
            lineLength = 0;
        } else if (lineLength > 0) {
            result += QLatin1Char(' ');
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
    }
    return result + QLatin1Char('\n');
}

// Two columns: the names, and the text beside them.
QString table(const QList<QPair<QString, QString>>& rows) {
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    // Two spaces before the names and at least two after them. With a longest name of 12
    // characters the text starts after 16 and has 79 - 16 = 63 left.
    const qsizetype indent = width + 4;
    QString text;
    for (const auto& [left, right] : rows) {
        // The text keeps at least 30 characters, so names longer than 45 push the lines past the
        // usual width rather than squeeze the text to nothing.
        text += QStringLiteral("  ") + left.leftJustified(width + 2) +
                wrapped(right, std::max<qsizetype>(kLineWidth - indent, 30), indent);
    }
    return text;
}

QString optionsTable(const Options& options) {
    QList<QPair<QString, QString>> rows;
    for (const Option& option : options) {
        QString names = dashed(option);
        if (option.value)
            names += QLatin1Char(' ') + QLatin1String(option.value);
        // The parser gets the short form in qtOption(); here it is added for the reader, and it
        // counts in the column's width.
        if (names.startsWith(QStringLiteral("--help")))
            names.prepend(QStringLiteral("-h, "));
        rows.append({names, QLatin1String(option.help)});
    }
    return table(rows);
}

const QString kFootnote = QStringLiteral(
    "Dates are YYYY-MM-DD; amounts are plain decimal numbers. Output is tab-separated, one line "
    "per row, or one JSON document with --json where a command takes it. A budget is named by "
    "its key or its exact name. A protected budget's password comes from --password-file, else "
    "FENMOOR_PASSWORD, else a prompt on a terminal. Exit codes: 0 done, 1 refused (the message "
    "is on stderr), 2 bad usage.");

// The help of a group of commands, or of all of them.
QString groupHelp(const QStringList& group) {
    QString text = groupUsage(group) + QStringLiteral("\n\n");
    if (group.isEmpty())
        text += wrapped(QStringLiteral("Fenmoor's budgets from the command line: the same store, "
                                       "the same checks and the same commands as the program."),
                        kLineWidth) +
                QLatin1Char('\n');
    QList<QPair<QString, QString>> rows;
    for (const Command* command : commandsUnder(group))
        rows.append({command->name(), QLatin1String(command->summary)});
    // The sentence about a command's help and the footnote are wrapped as one text, so they flow
    // together as a single paragraph.
    text += QStringLiteral("Commands:\n") + table(rows) + QStringLiteral("\nOptions:\n") +
            optionsTable(commonOptions()) + QLatin1Char('\n') +
            wrapped(QStringLiteral("\"%1 COMMAND --help\" describes a command and its options. ")
                            .arg(kProgram) +
                        kFootnote,
                    kLineWidth);
    return text;
}

Invocation usageError(QString usage, QString detail) {
    Invocation invocation;
    invocation.kind = Invocation::Usage;
    invocation.usage = std::move(usage);
    invocation.text = std::move(detail);
    return invocation;
}

QString argumentCount(const Command& command) {
    if (command.arguments.empty())
        return QStringLiteral("%1 takes no arguments").arg(command.name());
    QStringList names;
    for (const Argument& argument : command.arguments)
        names << QLatin1String(argument.name);
    // Says how many arguments the command takes and their names, whether too few or too many were
    // given.
    return QStringLiteral("%1 takes %2: %3")
        .arg(command.name(),
             command.arguments.size() == 1
                 ? QStringLiteral("one argument")
                 : QStringLiteral("%1 arguments").arg(command.arguments.size()),
             names.join(QLatin1Char(' ')));
}

QString parserError(const QCommandLineParser& parser) {
    // Unknown options are reported ahead of the parser's own text, and only the first of them. A
    // name of one letter is shown with one dash, a longer one with two.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    const QString& name = unknown.first();
    return QStringLiteral("unknown option %1%2")
        .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
}

// The command's own options, and what its command line gives them.
Invocation parseCommand(const Command& command, const QStringList& arguments) {
    // Only these options are known now, so one that belongs to another command, accepted in the
    // first pass, is refused here as unknown.
    const Options options = commonOptions() + command.options;
    QCommandLineParser parser;
    if (!parseWith(parser, options, arguments))
        return usageError(usageLine(command), parserError(parser));

    const QStringList words = parser.positionalArguments();
    // The positional words include the command's own name: "budget edit KEY" has to give 2 + 1 =
    // 3.
    if (words.size() != command.words.size() + qsizetype(command.arguments.size()))
        return usageError(usageLine(command), argumentCount(command));

    Invocation invocation;
    invocation.kind = Invocation::Run;
    // Only a pointer is kept, so the command has to outlive the invocation.
    invocation.command = &command;
    QHash<QString, QStringList> values;
    for (const Option& option : options) {
        const QString name = QLatin1String(option.name);
        if (!parser.isSet(name)) {
            if (option.use & Option::Required)
                return usageError(usageLine(command), QStringLiteral("--%1 is missing").arg(name));
            continue;
        }
        // An option without a value has no values; it is there all the same.
        const QStringList given = option.value ? parser.values(name) : QStringList{QString()};
        if (given.size() > 1 && !(option.use & Option::Repeatable))
            return usageError(usageLine(command),
                              QStringLiteral("--%1 is given more than once").arg(name));
        // It is enough that one of the two options names the other, since isSet() looks at the
        // whole command line and not at the options handled so far.
        if (option.notWith && parser.isSet(QLatin1String(option.notWith)))
            return usageError(usageLine(command),
                              QStringLiteral("--%1 and --%2 cannot be given together")
                                  .arg(name, QLatin1String(option.notWith)));
        // One warning says it for every option that gives it.
        if (option.warning && !invocation.warnings.contains(QLatin1String(option.warning)))
            invocation.warnings << QLatin1String(option.warning);
        values.insert(name, given);
    }
    // Read before `values` is moved away in the next statement. Without --data the folder is a
    // null string.
    invocation.dataFolder = values.value(kData).value(0);
    // The command's name is cut off, so argument(0) is the first word after it.
    invocation.arguments = Arguments(words.mid(command.words.size()), std::move(values));
    return invocation;
}

} // namespace

QString usageLine(const Command& command) {
    QStringList parts{command.name()};
    for (const Argument& argument : command.arguments)
        parts << QLatin1String(argument.name);
    for (const Option& option : command.options) {
        // Discouraged options are left out of the usage line only; they are still parsed, and
        // commandHelp() lists them.
        if (!(option.use & Option::Discouraged))
            parts << optionUsage(option);
    }
    return usagePrefix() + parts.join(QLatin1Char(' '));
}

QString commandHelp(const Command& command) {
    QString text = usageLine(command) + QStringLiteral("\n\n");
    QString description =
        QLatin1String(command.description ? command.description : command.summary);
    // Needs at least one character, so a command's summary and description must not be empty. A
    // summary used in its place is turned into a sentence by the capital and the full stop.
    description[0] = description[0].toUpper();
    if (!description.endsWith(QLatin1Char('.')))
        description += QLatin1Char('.');
    text += wrapped(description, kLineWidth) + QStringLiteral("\nOptions:\n") +
            optionsTable(command.options + commonOptions()) + QLatin1Char('\n') +
            wrapped(kFootnote, kLineWidth);
    return text;
}

Invocation parseCommandLine(const QStringList& arguments) {
    // First with every option any command has, to find the command's name among the words.
    QCommandLineParser any;
    // The result is not looked at: the words are found even when an option is wrong, and
    // parseCommand() then reports the error with the command's own usage line.
    parseWith(any, everyOption(), arguments);
    const QStringList words = any.positionalArguments();
    const Command* command = commandNamed(words);

    // Version comes before help, and both before the errors below, so they are answered even when
    // the command is missing or unknown.
    if (any.isSet(kVersion)) {
        Invocation invocation;
        invocation.kind = Invocation::Version;
        return invocation;
    }
    if (any.isSet(kHelp)) {
        Invocation invocation;
        invocation.kind = Invocation::Help;
        invocation.command = command;
        // Without a full command name, the help covers the group as far as the words are known; an
        // unknown first word gives the help of all commands.
        invocation.text = command ? commandHelp(*command) : groupHelp(knownStart(words));
        return invocation;
    }
    if (!command) {
        const QStringList start = knownStart(words);
        QString detail;
        // "budget" alone is known to its end and needs one more word. In "budget frob x" only
        // "budget" is known, so the message names "budget frob", up to the first word that does
        // not fit.
        if (words.isEmpty())
            detail = QStringLiteral("a command is missing");
        else if (start.size() == words.size())
            detail = QStringLiteral("\"%1\" needs one more word").arg(start.join(QLatin1Char(' ')));
        else
            detail = QStringLiteral("unknown command \"%1\"")
                         .arg(words.mid(0, start.size() + 1).join(QLatin1Char(' ')));
        return usageError(groupUsage(start), detail);
    }
    return parseCommand(*command, arguments);
}

} // namespace fenmoor::cli
