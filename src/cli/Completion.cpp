/*
 * Turns the command table into a bash script that completes command lines. The variable parts are
 * written first: arrays of command names and intervals, and two shell functions that answer which
 * options and which argument kinds a command has. The fixed functions follow and look things up in
 * those parts at completion time. Both halves share one text format, "--name:kind" words separated
 * by spaces, so a change to the format has to be made in the C++ helpers and in the bash functions
 * together.
 */
#include "cli/Completion.h"

#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "engine/Schedule.h"

#include <QStringList>
#include <cstdio>

namespace fenmoor::cli {
namespace {

// What the script completes a value with: a word of its own for each kind of value.
QString kindOf(Values values, const char* name) {
    switch (values) {
    case Values::Any:
        return QStringLiteral("any");
    case Values::Words:
        // The name carries the choices themselves: a value named a|b becomes "words:a|b", which
        // the script strips of its prefix and splits at each bar. The name must hold no spaces,
        // since the specs around it are split at spaces.
        return QStringLiteral("words:") + QLatin1String(name);
    case Values::File:
        return QStringLiteral("file");
    case Values::Folder:
        return QStringLiteral("folder");
    // The script completes this kind with compgen -f, which lists folders as well as files, so it
    // needs no word of its own.
    case Values::FileOrFolder:
        return QStringLiteral("file");
    case Values::Interval:
        return QStringLiteral("interval");
    case Values::Budget:
        return QStringLiteral("budget");
    }
    // Reached only by a value outside the cases above. The script has no branch for "any", so
    // nothing is offered for it.
    return QStringLiteral("any");
}

// Wraps text in single quotes for the shell. Nothing can be escaped inside such quotes, so each
// quote in the text closes the string, adds an escaped quote and opens the string again: it's
// becomes 'it'\''s'.
QString quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// "--name:kind" for each option a user would type ("--name:" for one without a value); options
// that work but are discouraged are not offered.
QString optionSpecs(const Options& options) {
    QStringList specs;
    for (const Option& option : options) {
        if (option.use & Option::Discouraged)
            continue;
        // The colon stays even for a flag. The script takes whatever follows the first colon as
        // the kind, and without a colon it would get the whole spec back, treat the flag as an
        // option with a value and swallow the next word.
        specs << QStringLiteral("--") + QLatin1String(option.name) + QLatin1Char(':') +
                     (option.value ? kindOf(option.values, option.value) : QString());
    }
    return specs.join(QLatin1Char(' '));
}

// Every option any command has, for the words before the command's name is known.
Options anyCommandsOptions() {
    // The common options come first and the first entry of a name is kept, so where two commands
    // give one option different kinds, the earlier kind stands here. That matters only until the
    // command is recognised, when its own list replaces this one.
    Options all = commonOptions();
    for (const Command& command : commands()) {
        for (const Option& option : command.options) {
            bool known = false;
            // Names are C strings from different tables, so their text is compared, not their
            // pointers.
            for (const Option& listed : all)
                known = known || qstrcmp(listed.name, option.name) == 0;
            if (!known)
                all.push_back(option);
        }
    }
    return all;
}

// The part of the script that does not depend on the table.
constexpr char kFunctions[] = R"bash(
# The option of a spec list ("--name:kind ...") named $1: its kind, empty for a flag; fails when
# the list has no such option.
_fenmoor_cli_kind() {
    local spec
    for spec in $2; do
        if [[ ${spec%%:*} == "$1" ]]; then
            printf '%s' "${spec#*:}"
            return 0
        fi
    done
    return 1
}

# Adds to COMPREPLY the candidates ($2 ...) that begin with $1, quoted for the shell.
_fenmoor_cli_offer() {
    local typed=$1 candidate
    shift
    for candidate in "$@"; do
        [[ $candidate == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$candidate")")
    done
}

# Completes the word $1 as a value of kind $2 ($3: the data folder given, if any).
_fenmoor_cli_value() {
    local cur=$1 kind=$2 typed
    typed=${cur//\\/}
    case $kind in
    file)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        ;;
    folder)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        ;;
    interval)
        _fenmoor_cli_offer "$typed" "${_fenmoor_cli_intervals[@]}"
        ;;
    words:*)
        local IFS='|'
        _fenmoor_cli_offer "$typed" ${kind#words:}
        ;;
    budget)
        # The keys and names of the budgets of the data folder the line names.
        local -a budgets=()
        local key name rest
        while IFS=$'\t' read -r key name rest; do
            budgets+=("$key" "$name")
        done < <("${COMP_WORDS[0]}" ${3:+--data "$3"} budget list 2>/dev/null)
        _fenmoor_cli_offer "$typed" "${budgets[@]}"
        ;;
    esac
}

_fenmoor_cli() {
    COMPREPLY=()
    local cur=${COMP_WORDS[COMP_CWORD]}
    local -a words=()
    local i word kind expect= data= command= candidate
    local specs
    specs=$(_fenmoor_cli_options '')
    # The words before the one completed: the command's name and arguments, and options with
    # their values.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $expect ]]; then
            [[ $expect == --data ]] && data=$word
            expect=
        elif [[ $word == -* ]]; then
            kind=$(_fenmoor_cli_kind "$word" "$specs") && [[ -n $kind ]] && expect=$word
        else
            words+=("$word")
        fi
    done
    # The longest command name the words begin with.
    for candidate in "${_fenmoor_cli_commands[@]}"; do
        if [[ "${words[*]} " == "$candidate "* && ${#candidate} -gt ${#command} ]]; then
            command=$candidate
        fi
    done
    [[ -n $command ]] && specs=$(_fenmoor_cli_options "$command")

    if [[ -n $expect ]]; then
        kind=$(_fenmoor_cli_kind "$expect" "$specs")
        _fenmoor_cli_value "$cur" "$kind" "$data"
    elif [[ $cur == -* ]]; then
        # Before the command's name, the options every command takes.
        [[ -z $command ]] && specs=$_fenmoor_cli_common_options
        local -a names=()
        for word in $specs; do
            names+=("${word%%:*}")
        done
        _fenmoor_cli_offer "$cur" "${names[@]}"
    elif [[ -z $command ]]; then
        # The next word of the command names that begin with the words so far.
        local typed="${words[*]}"
        [[ -n $typed ]] && typed+=" "
        local -a next=()
        for candidate in "${_fenmoor_cli_commands[@]}"; do
            if [[ $candidate == "$typed"* ]]; then
                word=${candidate#"$typed"}
                word=${word%% *}
                [[ " ${next[*]} " == *" $word "* ]] || next+=("$word")
            fi
        done
        _fenmoor_cli_offer "$cur" "${next[@]}"
    else
        local -a arguments named
        read -r -a arguments <<<"$(_fenmoor_cli_arguments "$command")"
        read -r -a named <<<"$command"
        local index=$((${#words[@]} - ${#named[@]}))
        if ((index < ${#arguments[@]})); then
            _fenmoor_cli_value "$cur" "${arguments[index]}" "$data"
        elif [[ -z $cur ]]; then
            # Nothing but options is left to give.
            for word in $specs; do
                COMPREPLY+=("${word%%:*}")
            done
        fi
    fi
}

complete -F _fenmoor_cli fenmoor-cli
)bash";

} // namespace

// The generated names, such as _fenmoor_cli_options, are the ones the fixed bash functions use, so
// renaming one here means renaming it there too.
QString bashCompletion() {
    QString script = QStringLiteral(
        "# bash completion for fenmoor-cli, made by \"fenmoor-cli completion\" from its table of "
        "commands.\n\n");

    // Each name is quoted on its own, so that a name of several words, like the "budget list" the
    // script itself calls, stays one array element. The script picks the longest name that the
    // typed words begin with.
    QStringList names;
    for (const Command& command : commands())
        names << quoted(command.name());
    script += QStringLiteral("_fenmoor_cli_commands=(%1)\n").arg(names.join(QLatin1Char(' ')));

    QStringList intervals;
    // One list serves both kinds of item, because the script does not track income or expense when
    // it completes an interval.
    for (const QString& interval : intervalsFor(ItemKind::Income))
        intervals << quoted(interval);
    script +=
        QStringLiteral("_fenmoor_cli_intervals=(%1)\n\n").arg(intervals.join(QLatin1Char(' ')));

    // Offered when an option is typed before any command is recognised. It is narrower than the
    // fallback list below, which only serves to recognise options there and to tell which of them
    // take a value.
    script += QStringLiteral("_fenmoor_cli_common_options=%1\n\n")
                  .arg(quoted(optionSpecs(commonOptions())));

    script += QStringLiteral("# The options of a command (\"\": of any), as \"--name:kind\".\n"
                             "_fenmoor_cli_options() {\n    case $1 in\n");
    for (const Command& command : commands()) {
        // The command's own options go before the common ones, and the script stops at the first
        // match, so a command's own kind wins if a name is in both. Passing both texts to one arg
        // call keeps a "%2" inside the first from being replaced by the second.
        script += QStringLiteral("    %1) echo %2 ;;\n")
                      .arg(quoted(command.name()),
                           quoted(optionSpecs(command.options + commonOptions())));
    }
    // The script first asks with an empty name, which lands here. It needs the options of all
    // commands at that point, to skip an option's value instead of counting it as a word of the
    // command's name. As bash takes the first branch that matches, this one must stay last.
    script += QStringLiteral("    *) echo %1 ;;\n    esac\n}\n\n")
                  .arg(quoted(optionSpecs(anyCommandsOptions())));

    script += QStringLiteral("# The kinds of a command's arguments, in order.\n"
                             "_fenmoor_cli_arguments() {\n    case $1 in\n");
    for (const Command& command : commands()) {
        // Such a command gets no branch, so the function prints nothing, the script reads an empty
        // list and goes straight to offering options.
        if (command.arguments.empty())
            continue;
        // The position in this list is the argument's index, which the script finds by subtracting
        // the words of the command's name from the words typed. With a two-word name and one
        // argument already given, 3 - 2 = 1 selects the second kind.
        QStringList kinds;
        for (const Argument& argument : command.arguments)
            kinds << kindOf(argument.values, argument.name);
        script += QStringLiteral("    %1) echo %2 ;;\n")
                      .arg(quoted(command.name()), quoted(kinds.join(QLatin1Char(' '))));
    }
    script += QStringLiteral("    esac\n}\n");
    // The fixed part ends with the complete call that registers the main function. It is read as
    // Latin-1, so it must stay plain ASCII to come out unchanged in the UTF-8 output.
    return script + QLatin1String(kFunctions);
}

// Uses neither the context nor the arguments: the output depends only on the tables the script is
// built from.
int runCompletion(CliContext& /*cli*/, const Arguments& /*args*/) {
    const QByteArray script = bashCompletion().toUtf8();
    std::fwrite(script.constData(), 1, size_t(script.size()), stdout);
    return 0;
}

} // namespace fenmoor::cli
