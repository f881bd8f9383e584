/*
 * Describes the program's commands as data: the words that name each one, its arguments, options
 * and help texts, and the code that carries it out. Options that several commands share are
 * constants at the top; a table entry takes them as they are, or as copies altered by required()
 * and describedAs(), and operator+ appends the password options. commandNamed() searches the table
 * by its leading words and hands out a pointer into it. Nothing here reads option values or runs a
 * command. An entry holds either a function pointer or, for the commands that paint, the name of a
 * function in the reports module, with the pointer null.
 */
#include "cli/CommandTable.h"

#include "cli/Commands.h"

namespace fenmoor::cli {
namespace {

// Options several commands share, described once.
const Option kBudget{"budget", "BUDGET", "the budget: its key, or its exact name", Option::Required,
                     Values::Budget};
// One text for three options: --password here, and --old and --new of `budget password`. Options
// keep only a pointer to it, which works because the array lasts as long as the program. The
// pieces join into a single line, so the blank that ends a piece is needed and a line break would
// split the warning.
const char kPasswordWarning[] =
    "a password on the command line can be read by every user of this machine and stays in "
    "the shell's history; --password-file or FENMOOR_PASSWORD keep it off the command line";
// Two ways to give one password. The link between them is written on one side only: password-file
// names password in notWith, which is enough, since password-file is present whenever both are
// given. The nullptr before it fills the warning field, because the initializers go by position.
// `budget password` doesn't use this pair: it deals with two passwords and has its own entries,
// old-file with old and new-file with new, built on the same pattern.
const Options kPassword{
    {"password-file", "FILE",
     "a protected budget's password is the first line of this file; without it, the password "
     "comes from FENMOOR_PASSWORD, or is asked for (without showing it) when standard input is "
     "a terminal",
     Option::Optional, Values::File, nullptr, "password"},
    {"password", "PW", "the password itself (works, with a warning: see --password-file)",
     Option::Discouraged, Values::Any, kPasswordWarning},
};
// The null value name makes this a switch that takes no value. The text covers only what is common
// to all JSON output; each command that offers --json lists its own field names in its
// description, so a changed field has to be changed there too.
const Option kJson{"json", nullptr,
                   "prints one JSON document instead: an array with one object per line, its "
                   "fields named; dates as \"YYYY-MM-DD\", amounts as numbers"};
// Has the same option name as kBudget but isn't required, for `item edit` and `item delete`, where
// the ITEM argument can identify the item alone. A command takes one of the two constants, not
// both, or its list would hold "budget" twice.
const Option kItemBudget{
    "budget", "BUDGET",
    "the item's budget (its key or exact name); with it, ITEM may be the item's exact name",
    Option::Optional, Values::Budget};
// The fields left out here and in the next constants take the defaults of Option: Optional,
// Values::Any, no warning and no notWith. A command that can't do without the option wraps it in
// required().
const Option kName{"name", "NAME", "the name"};
// The text suits a command that creates something. Commands that edit or copy replace it through
// describedAs(), which drops the whole text, including the date format; the value name DATE stays.
const Option kBegin{"begin", "DATE", "the first day (YYYY-MM-DD)"};
const Option kEnd{"end", "DATE", "the last day (YYYY-MM-DD)"};
// Required by `budget add` and optional in `budget edit`, `update` and `save-as`. In `update` its
// replaced text tells the default, the budget's own balance.
const Option kBalance{"balance", "AMOUNT", "the beginning balance"};
// Used by `budget add` alone. `budget edit` writes its own entry of the same name because its
// value is shown as AMOUNT|none, and describedAs() can change the help text but not the value
// name.
const Option kKeepAtLeast{"keep-at-least", "AMOUNT",
                          "the balance to keep at least: the summary counts the days below it"};
// With Values::Words the value name is more than a label: it is the list of accepted words, split
// by "|". So a rule added or renamed has to appear in this string, and describedAs() leaves it
// intact for `item edit`.
const Option kWeekend{"weekend", "keep|before|after",
                      "what an occurrence on a Saturday or Sunday does: keeps the day (the "
                      "default), moves to the Friday before or to the Monday after",
                      Option::Optional, Values::Words};
// Identifies an occurrence by its place in the schedule, not by where it ended up: one planned for
// Saturday the 6th and moved to Friday the 5th is still named by the 6th. It is required in
// itself, so the occurrence commands use it without required(). The --date of `update` is a
// separate entry with another meaning, the new first day.
const Option kPlanned{"date", "PLANNED",
                      "the occurrence's planned date (YYYY-MM-DD): the one its schedule gives, "
                      "before any move off a weekend",
                      Option::Required};

// Takes the option by value, so the shared constant stays as it was and the same kName can be
// required in `item add` and optional in `item edit`.
Option required(Option option) {
    // Sets one bit and keeps the others: Optional (0) becomes 1, and Repeatable (2) would become
    // 3. As Optional is 0, it can't be tested as a bit; an option is optional when the Required
    // bit is absent.
    option.use |= Option::Required;
    return option;
}

// Replaces the help text in a copy and keeps the name, value name, use, values, warning and
// notWith. It can be combined with required() in either order, as `save-as` does for --name, since
// the two change different fields.
Option describedAs(Option option, const char* help) {
    // Stores the pointer, not the text, so the argument must outlive the table; the calls here
    // pass string literals, which do.
    option.help = help;
    return option;
}

} // namespace

// Joins two lists in order, without looking for duplicate names. `item delete` gets one option
// plus the two of kPassword: budget, password-file, password. A bare braced list can't be an
// operand of +, which is why the entries spell out Options{...} before it.
Options operator+(Options first, const Options& second) {
    // `first` is the function's own copy, so neither the caller's list nor kPassword changes, and
    // adding a list to itself would not invalidate the iterators being read.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// These options are not merged into the lists of the table's entries, so code that looks up an
// option of a command has to consult both lists. The names data, help and version are therefore
// taken: an entry that used one of them would be ambiguous.
const Options& commonOptions() {
    static const Options options{
        {"data", "DIR",
         "the data folder (default: data/ beside the program when it is there or the program's "
         "folder is writable, otherwise ~/.local/share/fenmoor/data/)",
         Option::Optional, Values::Folder},
        {"help", nullptr, "shows this help"},
        {"version", nullptr, "shows the program's version"},
    };
    return options;
}

// Each entry follows the field order of Command: words, arguments, options, summary, description,
// run, runInReportsModule. Where the description is null, as for `budget delete`, the summary is
// the only text about the command as a whole. `chart`, `export` and `report` have a null run and a
// function name after it, so a caller must check run before calling it. That name is a plain
// string the compiler can't check against the module.
const std::vector<Command>& commands() {
    // Built on the first call and then kept. The entries copy kPassword, a vector filled during
    // this file's static initialization, so commands() must not be called from another file's
    // static initializer: it could run earlier and copy an empty list for good.
    static const std::vector<Command> table{
        {{"init"},
         {},
         {},
         "creates an empty store in the data folder",
         "Creates the four empty tables in the data folder. A folder that already holds a store "
         "is only checked, and a missing definition file is made again.",
         runInit},
        {{"budget", "add"},
         {},
         {required(kName), required(kBegin), required(kEnd), required(kBalance), kKeepAtLeast},
         "adds a budget and prints its key",
         "Adds a budget with the checks of the budget properties dialog and prints its key.",
         runBudgetAdd},
        {{"budget", "list"},
         {},
         {kJson},
         "lists the budgets",
         "Prints one line per budget: key, name, first day, last day, beginning balance, "
         "whether a password protects it (yes or no) and the balance to keep at least (- for "
         "none). JSON names them key, name, begin, end, balance, protected (true or false) and "
         "keep (null for none).",
         runBudgetList},
        {{"budget", "edit"},
         {{"BUDGET", Values::Budget}},
         Options{describedAs(kName, "the new name"),
                 describedAs(kBegin, "the new first day"),
                 describedAs(kEnd, "the new last day"),
                 describedAs(kBalance, "the new beginning balance"),
                 {"keep-at-least", "AMOUNT|none",
                  "the new balance to keep at least; none: no such amount"}} +
             kPassword,
         "changes a budget's name, days, beginning balance or balance to keep at least",
         "Changes what is given and keeps the rest, with the checks of the budget properties "
         "dialog.",
         runBudgetEdit},
        {{"budget", "delete"},
         {{"BUDGET", Values::Budget}},
         kPassword,
         "deletes a budget with its items and its ledger",
         nullptr,
         runBudgetDelete},
        {{"budget", "password"},
         {{"BUDGET", Values::Budget}},
         {{"old-file", "FILE",
           "the password the budget has now is the first line of this file; without it, it "
           "comes from FENMOOR_PASSWORD, or is asked for when standard input is a terminal",
           Option::Optional, Values::File, nullptr, "old"},
          {"new-file", "FILE",
           "the new password is the first line of this file; without it, it is asked for twice "
           "when standard input is a terminal, and is otherwise empty",
           Option::Optional, Values::File, nullptr, "new"},
          {"old", "PW", "the old password itself (works, with a warning)", Option::Discouraged,
           Values::Any, kPasswordWarning},
          {"new", "PW", "the new password itself (works, with a warning)", Option::Discouraged,
           Values::Any, kPasswordWarning}},
         "sets, changes or removes a budget's password",
         "Sets, changes or removes the password that every command on the budget then asks for. "
         "The new password has at most 8 characters; blanks around it are dropped, and an empty "
         "one removes the protection. The password guards the commands; it does not encrypt the "
         "data folder's files.",
         runBudgetPassword},
        {{"item", "add"},
         {{"income|expense", Values::Words}},
         Options{kBudget,
                 required(kName),
                 required(kBegin),
                 required(kEnd),
                 {"interval", "NAME", "how often it falls due", Option::Required, Values::Interval},
                 {"amount", "AMOUNT", "the amount of each occurrence", Option::Required},
                 kWeekend} +
             kPassword,
         "adds an income or an expense to a budget and prints its key",
         "Adds an item with the checks of the item dialog, posts it into the ledger and prints "
         "its key.",
         runItemAdd},
        {{"item", "edit"},
         {{"ITEM"}},
         Options{kItemBudget,
                 describedAs(kName, "the new name"),
                 describedAs(kBegin, "the new first day"),
                 describedAs(kEnd, "the new last day"),
                 {"interval", "NAME", "the new interval", Option::Optional, Values::Interval},
                 {"amount", "AMOUNT", "the new amount of each occurrence"},
                 describedAs(kWeekend, "the new weekend rule (keep, before or after)")} +
             kPassword,
         "changes an income or an expense",
         "Changes what is given and keeps the rest, with the checks of the item dialog, and "
         "posts the item anew. Its changed occurrences whose planned dates are still on its "
         "schedule are kept; how many others were dropped is said on stderr.",
         runItemEdit},
        {{"item", "delete"},
         {{"ITEM"}},
         Options{kItemBudget} + kPassword,
         "deletes an income or an expense and its ledger entries",
         nullptr,
         runItemDelete},
        {{"item", "list"},
         {},
         Options{kBudget, kJson} + kPassword,
         "lists a budget's incomes and expenses",
         "Prints one line per item, incomes first: kind, key, name, first day, last day, "
         "interval, amount, the total of its entries and its weekend rule (keep, before or "
         "after). JSON names them kind, key, name, begin, end, interval, amount, total and "
         "weekend.",
         runItemList},
        {{"occurrence", "change"},
         {{"ITEMKEY"}},
         Options{kPlanned,
                 {"amount", "AMOUNT", "the occurrence's own amount"},
                 {"to", "DATE", "the occurrence's own date, within the budget's period"}} +
             kPassword,
         "changes one occurrence of an item",
         "Gives one occurrence of an item its own amount, date or both, in place of any "
         "earlier change or skip of it; the rest of the item stays as planned.",
         runOccurrenceChange},
        {{"occurrence", "skip"},
         {{"ITEMKEY"}},
         Options{kPlanned} + kPassword,
         "skips one occurrence of an item",
         "The occurrence posts nothing until it is restored.",
         runOccurrenceSkip},
        {{"occurrence", "restore"},
         {{"ITEMKEY"}},
         Options{kPlanned} + kPassword,
         "puts one occurrence of an item back to the plan",
         nullptr,
         runOccurrenceRestore},
        {{"occurrence", "list"},
         {},
         Options{kBudget, kJson} + kPassword,
         "lists a budget's changed and skipped occurrences",
         "Prints one line per changed occurrence, item by item in key order: item key, planned "
         "date, new date or -, new amount or -, and skipped or changed. JSON names them item, "
         "planned, date, amount and status.",
         runOccurrenceList},
        {{"ledger"},
         {},
         Options{kBudget, kJson} + kPassword,
         "prints a budget's ledger",
         "Prints one line per ledger entry: date, name, amount and running balance; then a last "
         "line with the ending balance. JSON names them date, name, amount and balance (null "
         "where none was worked out), and leaves out the ending balance, which is the last "
         "entry's balance.",
         runLedger},
        {{"summary"},
         {},
         Options{kBudget, kJson} + kPassword,
         "prints where a budget's balance is lowest and how long it stays below zero",
         "Prints four lines: \"lowest DATE AMOUNT\", the smallest running balance and the first "
         "entry that reaches it; \"below-zero DATE DAYS\", the first entry below zero (- for "
         "none) and the number of days that end below zero, from the first entry to the later "
         "of the last entry and the budget's last day; \"below-keep DATE DAYS\", the same "
         "against the balance to keep at least (- and 0 without one); \"ending AMOUNT\", the "
         "last entry's running balance. Fields are separated by tabs. JSON names each object's "
         "line (lowest, below-zero, below-keep or ending) and its fields date, amount and days; "
         "a date of - is null.",
         runSummary},
        {{"chart"},
         {{"FILE.png|FILE.pdf", Values::File}},
         Options{kBudget,
                 {"size", "WIDTHxHEIGHT",
                  "the picture's or the page's size in pixels (default: "
                  "800x600)"}} +
             kPassword,
         "draws a budget's balance chart into a PNG picture or a PDF page",
         "Draws the balance chart the window's Chart tab shows: the running balance per day, "
         "the zero line with the area below it, and the balance to keep at least.",
         nullptr,
         "fenmoorCliChart"},
        {{"update"},
         {},
         Options{kBudget,
                 {"date", "DATE", "the new first day", Option::Required},
                 describedAs(kBalance, "the new beginning balance (default: the budget's)"),
                 {"list", nullptr, "only lists the occurrences the update would post"},
                 kJson,
                 {"skip", "KIND:ITEM:DATE",
                  "leaves out one listed occurrence: income or expense, the item's key or exact "
                  "name, and the date",
                  Option::Repeatable}} +
             kPassword,
         "rolls a budget forward to a new first day",
         "Starts the budget on --date, as the Update Budget wizard's Finish does: the "
         "occurrences of its items up to that day count into the beginning balance (the "
         "budget's own, or --balance), except those --skip leaves out, and each item moves past "
         "its last one. --list prints those occurrences (kind, item key, date, name, amount; "
         "in JSON kind, item, date, name and amount) and changes nothing.",
         runUpdate},
        {{"save-as"},
         {},
         Options{kBudget,
                 describedAs(required(kName), "the copy's name"),
                 describedAs(kBegin, "the copy's first day"),
                 describedAs(kEnd, "the copy's last day"),
                 describedAs(kBalance, "the copy's beginning balance"),
                 {"continue", nullptr,
                  "continues the items into the copy's period instead of keeping their dates"}} +
             kPassword,
         "copies a budget with its items and prints the copy's key",
         "Copies a budget and its items under a new name, as Save Budget As does; what is not "
         "given takes the properties dialog's presets for a copy. With --continue each item "
         "begins at its first occurrence in the new period, items with none left there are not "
         "copied, and how many items were continued and left out is said on stderr.",
         runSaveAs},
        {{"backup"},
         {},
         {{"to", "FOLDER|FILE",
           "the archive, or the folder that receives one named by the date (default: the "
           "folder of the last backup)",
           Option::Optional, Values::FileOrFolder}},
         "writes the data folder's tables into a ZIP archive and prints its path",
         nullptr,
         runBackup},
        {{"restore"},
         {{"ARCHIVE", Values::File}},
         {},
         "replaces the data folder's tables with those of a backup archive",
         "Restores every table of the archive, or nothing when any of them cannot be read, and "
         "prints the names of the files restored.",
         runRestore},
        {{"export"},
         {{"FILE", Values::File}},
         Options{kBudget,
                 {"format", "tlw|html", "a Tallowby import file or the ledger grid as HTML",
                  Option::Required, Values::Words}} +
             kPassword,
         "exports a budget's ledger to a file",
         nullptr,
         nullptr,
         "fenmoorCliExport"},
        {{"report"},
         {{"FILE", Values::File}},
         Options{kBudget,
                 {"format", "pdf|xml|xls|htm|wmf|csv|txt|rtf", "the report's file format",
                  Option::Required, Values::Words}} +
             kPassword,
         "writes a budget's report to a file",
         nullptr,
         nullptr,
         "fenmoorCliReport"},
        {{"completion"},
         {},
         {},
         "prints the bash completion script",
         "Prints the script with which bash completes fenmoor-cli's commands, options and their "
         "values: formats, interval names, budgets' keys and names, files. Installing puts it "
         "where bash-completion finds it; \"source <(fenmoor-cli completion)\" tries it in the "
         "shell at hand.",
         runCompletion},
    };
    // The table is const and never grows, so pointers to its entries, such as the one
    // commandNamed() returns, stay valid while the program runs.
    return table;
}

// Expects the command's words at the front; with an option such as --json first, nothing matches.
// Further words are ignored and left to the caller: {"budget", "edit", "K1"} finds `budget edit`,
// and K1 remains as its argument. The comparison is exact, with no abbreviations and with case
// counting.
const Command* commandNamed(const QStringList& words) {
    // Iterates by reference, so the address returned is that of the table's entry and not of a
    // copy that ends with the loop. The first match wins, so no entry's words may begin a later
    // entry's: after {"ledger"}, an entry {"ledger", "export"} would never be found.
    for (const Command& command : commands()) {
        // mid() returns fewer words when there aren't enough, so a short input is no error:
        // {"budget"} alone is compared with {"budget", "add"} and differs in length.
        if (words.mid(0, command.words.size()) == command.words)
            return &command;
    }
    // Also reached for an empty list, as every entry has at least one word, and for an incomplete
    // name such as "budget" alone.
    return nullptr;
}

} // namespace fenmoor::cli
