#include "cli/Commands.h"
#include "cli/Entries.h"
#include "engine/Checks.h"
#include "engine/ItemCommands.h"
#include "store/ItemTable.h"

namespace fenmoor::cli {
namespace {

struct ItemOptions {
    QString name, begin, end, interval, amount;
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
    refuse(checkItemEntries(entries, budget, cli.dateFormat()));
    checkNameLength(options.name);
    return {options.name, *entries.begin.date, *entries.end.date, options.interval,
            amountOf(options.amount)};
}

// The stored item of a key, of either kind.
ItemRow storedItem(CliContext& cli, const QString& itemId) {
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        if (std::optional<ItemRow> item = ItemTable(cli.session().db(), kind).find(itemId))
            return *item;
    }
    throw Error(QStringLiteral("No item has the key %1.").arg(itemId));
}

} // namespace

int runItemAdd(CliContext& cli, const Arguments& args) {
    const std::optional<ItemKind> kind = kindFromWord(args.argument(0));
    if (!kind)
        throw UsageError(QStringLiteral("the kind is income or expense"));
    const ItemOptions options{
        args.required(QStringLiteral("name")), args.required(QStringLiteral("begin")),
        args.required(QStringLiteral("end")), args.required(QStringLiteral("interval")),
        args.required(QStringLiteral("amount"))};
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")),
                                            args.option(QStringLiteral("password")));
    const ItemFields fields = checkedFields(cli, *kind, budget, options);
    CliContext::printLine({addItem(cli.session(), *kind, fields)});
    return 0;
}

int runItemEdit(CliContext& cli, const Arguments& args) {
    const ItemRow item = storedItem(cli, args.argument(0));
    const BudgetRow budget = cli.openBudget(item.fileId, args.option(QStringLiteral("password")));
    const ItemOptions options{
        args.option(QStringLiteral("name")).value_or(item.name),
        args.option(QStringLiteral("begin")).value_or(plainDate(item.begin)),
        args.option(QStringLiteral("end")).value_or(plainDate(item.end)),
        args.option(QStringLiteral("interval")).value_or(item.interval),
        args.option(QStringLiteral("amount")).value_or(Money::fromDouble(item.amount).toString())};
    editItem(cli.session(), item.kind, item.id, checkedFields(cli, item.kind, budget, options));
    return 0;
}

int runItemDelete(CliContext& cli, const Arguments& args) {
    const ItemRow item = storedItem(cli, args.argument(0));
    cli.openBudget(item.fileId, args.option(QStringLiteral("password")));
    deleteItem(cli.session(), item.kind, item.id);
    return 0;
}

int runItemList(CliContext& cli, const Arguments& args) {
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")),
                                            args.option(QStringLiteral("password")));
    for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
        for (const ItemRow& item : ItemTable(cli.session().db(), kind).list(budget.id)) {
            CliContext::printLine({kindWord(kind), item.id, item.name, plainDate(item.begin),
                                   plainDate(item.end), item.interval, plainAmount(item.amount),
                                   plainAmount(item.total)});
        }
    }
    return 0;
}

} // namespace fenmoor::cli
