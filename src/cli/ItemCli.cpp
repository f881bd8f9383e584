/*
 * Adds, edits, deletes and lists a budget's income and expense items. Adding and editing both
 * gather a full set of entries as text and send it through the same checks before anything is
 * stored, so an edit is held to the same rules as a new item. Commands that name an existing item
 * find it and open its budget in one step, because the engine's calls work on the session's open
 * budget.
 */
#include "cli/Commands.h"
#include "cli/Entries.h"
#include "cli/Listing.h"
#include "engine/Checks.h"
#include "engine/ItemCommands.h"
#include "store/ItemTable.h"

namespace fenmoor::cli {
namespace {

// The entries as text, whether typed or rendered from a stored item. Only the weekend rule is
// already parsed, so its word is refused before the other checks run.
struct ItemOptions {
    QString name, begin, end, interval, amount;
    WeekendRule weekend;
};

// Checks the item dialog's entries against the open budget and turns them into stored values.
ItemFields checkedFields(CliContext& cli, ItemKind kind, const BudgetRow& budget,
                         const ItemOptions& options) {
    const ItemEntries entries{kind,
                              options.name,
                              dateEntry(options.begin),
                              dateEntry(options.end),
                              options.interval,
                              options.amount};
    // This must come before the return below, which reads both dates without testing that they are
    // there. An entry with an invalid date has to be refused here.
    refuse(checkItemEntries(entries, budget, cli.dateFormat()));
    checkNameLength(options.name);
    return {options.name,     *entries.begin.date,      *entries.end.date,
            options.interval, amountOf(options.amount), options.weekend};
}

// The item a command names, by its key, or with --budget by its key or exact name within that
// budget; with its budget, made current.
std::pair<ItemRow, BudgetRow> openItem(CliContext& cli, const Arguments& args) {
    // The two paths run in opposite order. With --budget, the budget is opened first and the
    // search is limited to it; without it, the item is searched for without a budget and its
    // fileId then tells which one to open.
    if (const std::optional<QString> budgetText = args.option(QStringLiteral("budget"))) {
        const BudgetRow budget = cli.openBudget(*budgetText, args);
        return {cli.findItem(args.argument(0), budget), budget};
    }
    const ItemRow item = cli.findItem(args.argument(0), std::nullopt);
    return {item, cli.openBudget(item.fileId, args)};
}

} // namespace

int runItemAdd(CliContext& cli, const Arguments& args) {
    // Checked before the budget is opened, so a wrong kind costs no password prompt and changes
    // nothing.
    const std::optional<ItemKind> kind = kindFromWord(args.argument(0));
    if (!kind)
        throw UsageError(QStringLiteral("the kind is income or expense"));
    const ItemOptions options{
        args.required(QStringLiteral("name")),
        args.required(QStringLiteral("begin")),
        args.required(QStringLiteral("end")),
        args.required(QStringLiteral("interval")),
        args.required(QStringLiteral("amount")),
        weekendRuleOf(args.option(QStringLiteral("weekend")).value_or(QStringLiteral("keep")))};
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);
    const ItemFields fields = checkedFields(cli, *kind, budget, options);
    CliContext::printLine({addItem(cli.session(), *kind, fields)});
    return 0;
}

int runItemEdit(CliContext& cli, const Arguments& args) {
    const auto [item, budget] = openItem(cli, args);
    const std::optional<QString> weekend = args.option(QStringLiteral("weekend"));
    // Options that are not given are filled from the stored item, written as text in the form the
    // checks read. The amount goes from a double through Money to decimal text, which amountOf
    // parses again, so an edit of the name alone still sends every field through the checks.
    const ItemOptions options{
        args.option(QStringLiteral("name")).value_or(item.name),
        args.option(QStringLiteral("begin")).value_or(plainDate(item.begin)),
        args.option(QStringLiteral("end")).value_or(plainDate(item.end)),
        args.option(QStringLiteral("interval")).value_or(item.interval),
        args.option(QStringLiteral("amount")).value_or(Money::fromDouble(item.amount).toString()),
        weekend ? weekendRuleOf(*weekend) : item.weekend};
    const int dropped =
        editItem(cli.session(), item.kind, item.id, checkedFields(cli, item.kind, budget, options));
    // The edit stands; what it dropped is only reported.
    if (dropped > 0)
        CliContext::printNote(droppedChangesMessage(dropped));
    return 0;
}

int runItemDelete(CliContext& cli, const Arguments& args) {
    // The budget is dropped from the pair, but opening it still matters, since deleteItem works on
    // the session.
    const ItemRow item = openItem(cli, args).first;
    deleteItem(cli.session(), item.kind, item.id);
    return 0;
}

int runItemList(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);
    Listing listing(args);
    // Income rows come before expense rows, each kind from its own ItemTable. One listing spans
    // both loops, so --json gives a single array in which "kind" tells them apart.
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (const ItemRow& item : ItemTable(cli.session().db(), kind).list(budget.id)) {
            listing.row({Field::text("kind", kindWord(kind)), Field::text("key", item.id),
                         Field::text("name", item.name), Field::date("begin", item.begin),
                         Field::date("end", item.end), Field::text("interval", item.interval),
                         Field::amount("amount", item.amount), Field::amount("total", item.total),
                         Field::text("weekend", weekendWord(item.weekend))});
        }
    }
    listing.finish();
    return 0;
}

} // namespace fenmoor::cli
