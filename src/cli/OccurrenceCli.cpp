/*
 * Changes, skips, restores and lists single planned occurrences of an item. The three commands
 * that alter one follow the same path: find the item by its key, open the budget it belongs to,
 * parse the dates, and hand the session, the item's id and the planned date to the engine. Bad
 * dates and amounts throw before the engine is called, so they leave the stored data as it was.
 */
#include "cli/Commands.h"
#include "cli/Entries.h"
#include "cli/Listing.h"
#include "engine/OccurrenceCommands.h"

namespace fenmoor::cli {
namespace {

// A date option of an occurrence command, refused as the date boxes refuse it.
Date dateOption(const Arguments& args, const QString& name) {
    // dateEntry does not throw for a malformed date but returns an entry without one. The test
    // below turns that into an error, so callers always get a real date.
    const DateEntry entry = dateEntry(args.required(name));
    if (!entry.date)
        throw Error(entry.error + QStringLiteral(", try again!"));
    return *entry.date;
}

// The item an occurrence command is about, with its budget open; the engine's commands then
// check that --date is one of its planned occurrences.
ItemRow occurrenceItem(CliContext& cli, const Arguments& args) {
    // The item has to be found first, as its fileId names the budget to open.
    const ItemRow item = cli.findItem(args.argument(0), std::nullopt);
    cli.openBudget(item.fileId, args);
    return item;
}

} // namespace

int runOccurrenceChange(CliContext& cli, const Arguments& args) {
    const std::optional<QString> amount = args.option(QStringLiteral("amount"));
    const bool moved = args.option(QStringLiteral("to")).has_value();
    // Refused before the item is looked up, so an empty change opens no budget.
    if (!amount && !moved)
        throw UsageError(QStringLiteral("say what changes: --amount, --to or both"));
    const ItemRow item = occurrenceItem(cli, args);
    const Date planned = dateOption(args, QStringLiteral("date"));
    // Only the parts given are filled in. With --to alone the amount stays unset, and with
    // --amount alone the date does.
    OccurrenceEdit edit;
    if (moved)
        edit.date = dateOption(args, QStringLiteral("to"));
    if (amount)
        edit.amount = amountOf(*amount);
    changeOccurrence(cli.session(), item.id, planned, edit, cli.dateFormat());
    return 0;
}

int runOccurrenceSkip(CliContext& cli, const Arguments& args) {
    const ItemRow item = occurrenceItem(cli, args);
    // The date is parsed while the arguments are evaluated, so a malformed one stops the command
    // before skipOccurrence runs.
    skipOccurrence(cli.session(), item.id, dateOption(args, QStringLiteral("date")),
                   cli.dateFormat());
    return 0;
}

int runOccurrenceRestore(CliContext& cli, const Arguments& args) {
    const ItemRow item = occurrenceItem(cli, args);
    restoreOccurrence(cli.session(), item.id, dateOption(args, QStringLiteral("date")),
                      cli.dateFormat());
    return 0;
}

int runOccurrenceList(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);
    // What a change keeps as planned is "-" in both forms.
    const QString none = QStringLiteral("-");
    Listing listing(args);
    for (const OccurrenceChange& change : budgetChanges(cli.session(), budget.id)) {
        // The dash goes through Field::text, not through the optional forms of date and amount,
        // which would print null in JSON. A change that only moves an occurrence thus lists its
        // amount as "-".
        listing.row(
            {Field::text("item", change.itemId), Field::date("planned", change.planned),
             change.date ? Field::date("date", *change.date) : Field::text("date", none),
             change.amount ? Field::amount("amount", *change.amount) : Field::text("amount", none),
             Field::text("status",
                         change.skipped ? QStringLiteral("skipped") : QStringLiteral("changed"))});
    }
    listing.finish();
    return 0;
}

} // namespace fenmoor::cli
