/*
 * Turns command-line options into two operations on a budget. runUpdate gathers the income and
 * expense rows listed for a date into an UpdatePlan in memory, then either prints them or takes
 * out the skipped ones and hands the plan to finishUpdate. runSaveAs fills the fields of a copy
 * from options and presets, checks them and has the engine make the copy. Both open the budget
 * through CliContext before they call the engine, which works on the session held there.
 */
#include "cli/Commands.h"
#include "cli/Entries.h"
#include "cli/Listing.h"
#include "engine/Checks.h"
#include "engine/SaveBudgetAs.h"
#include "engine/UpdateBudget.h"
#include "store/ItemTable.h"

#include <algorithm>

namespace fenmoor::cli {
namespace {

// The key of the item a --skip names: the key it gives, or else the key of the budget's item of
// that kind with that exact name.
QString skippedItemKey(CliContext& cli, const BudgetRow& budget, ItemKind kind,
                       const QString& item) {
    // Both kinds are searched, so a key of the other kind still counts as a key and is not tried
    // as a name; skipRow then looks for it among the rows of the kind that was given.
    for (ItemKind any : {ItemKind::Income, ItemKind::Expense}) {
        if (ItemTable(cli.session().db(), any).find(item))
            return item;
    }
    return cli.findItem(item, budget, {kind}).id;
}

// Takes the row named by one "--skip KIND:ITEM:DATE" out of the plan, as the user deletes it in
// the wizard's list. ITEM is the item's key or name; a name may hold colons.
void skipRow(CliContext& cli, const BudgetRow& budget, UpdatePlan& plan, const QString& skip) {
    // The first and the last colon are the separators, which leaves the colons between them to the
    // name: in "K:a:b:2024-03-01" they stand at 1 and 5, so the item is the 3 characters from 2,
    // "a:b".
    const qsizetype first = skip.indexOf(QLatin1Char(':'));
    const qsizetype last = skip.lastIndexOf(QLatin1Char(':'));
    const std::optional<ItemKind> kind = kindFromWord(QStringView(skip).left(first));
    const std::optional<Date> date = Date::fromIso(QStringView(skip).mid(last + 1));
    const QString item = skip.mid(first + 1, last - first - 1);
    // Without a colon both positions are -1, and with a single one they are equal, so the first
    // two tests catch a text of fewer than three parts. The pointers to kind and date are followed
    // only after this.
    if (first < 0 || first == last || item.isEmpty() || !kind || !date)
        throw UsageError(QStringLiteral("--skip takes KIND:ITEM:DATE, not \"%1\"").arg(skip));
    const QString itemKey = skippedItemKey(cli, budget, *kind, item);
    std::vector<UpdateRow>& rows = *kind == ItemKind::Income ? plan.incomes : plan.expenses;
    // An item can be listed on several dates, so key and date must both match.
    const auto row = std::ranges::find_if(rows, [&](const UpdateRow& listed) {
        return listed.itemId == itemKey && listed.date == *date;
    });
    // Giving the same --skip twice ends here too, once no matching row is left.
    if (row == rows.end())
        throw Error(QStringLiteral("No %1 row of the item %2 on %3 is listed.")
                        .arg(kindWord(*kind), item, date->toIso()));
    rows.erase(row);
}

} // namespace

int runUpdate(CliContext& cli, const Arguments& args) {
    const QString dateText = args.required(QStringLiteral("date"));
    const QStringList skips = args.values(QStringLiteral("skip"));
    const bool listOnly = args.flag(QStringLiteral("list"));
    // Options that contradict each other are refused before the budget is opened.
    if (listOnly && !skips.isEmpty())
        throw UsageError(QStringLiteral("--list shows every row; --skip goes without it"));
    if (!listOnly && args.flag(QStringLiteral("json")))
        throw UsageError(QStringLiteral("--json goes with --list"));
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")), args);

    const DateEntry date = dateEntry(dateText);
    if (!date.date)
        throw Error(date.error + QStringLiteral(", try again!"));
    if (const std::optional<QString> refusal =
            updateDateRefusal(budget, *date.date, cli.dateFormat()))
        throw Error(*refusal);
    // Without --balance the plan takes the balance stored with the budget.
    const std::optional<QString> balanceText = args.option(QStringLiteral("balance"));
    const Money balance = balanceText ? amountOf(*balanceText) : Money::fromDouble(budget.balance);

    Session& session = cli.session();
    UpdatePlan plan{*date.date, balance, listUpdateRows(session, ItemKind::Income, *date.date),
                    listUpdateRows(session, ItemKind::Expense, *date.date)};
    // Listing returns before finishUpdate is reached, so the plan is only shown.
    if (listOnly) {
        Listing listing(args);
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            for (const UpdateRow& row : plan.rows(kind))
                listing.row({Field::text("kind", kindWord(kind)), Field::text("item", row.itemId),
                             Field::date("date", row.date), Field::text("name", row.name),
                             Field::amount("amount", row.amount.toDouble())});
        }
        listing.finish();
        return 0;
    }
    // The skips change only the plan in memory; one that matches nothing throws before
    // finishUpdate has been called for any row.
    for (const QString& skip : skips)
        skipRow(cli, budget, plan, skip);
    finishUpdate(session, plan);
    return 0;
}

int runSaveAs(CliContext& cli, const Arguments& args) {
    const QString name = args.required(QStringLiteral("name"));
    cli.openBudget(args.required(QStringLiteral("budget")), args);

    // What is not given keeps the properties dialog's presets for a copy.
    const BudgetFields presets = saveAsPresets(cli.session().clock());
    // Presets are turned into text as well, so that given and preset values pass through the same
    // parsing and checks.
    const QString balance =
        args.option(QStringLiteral("balance")).value_or(presets.balance.toString());
    const BudgetEntries entries{
        name, dateEntry(args.option(QStringLiteral("begin")).value_or(plainDate(presets.begin))),
        dateEntry(args.option(QStringLiteral("end")).value_or(plainDate(presets.end))), balance};
    // This has to come before the fields are built, where both dates are dereferenced without
    // another test.
    refuse(checkBudgetEntries(entries));
    checkNameLength(name);
    const BudgetFields fields{name, *entries.begin.date, *entries.end.date, amountOf(balance)};
    if (!args.flag(QStringLiteral("continue"))) {
        CliContext::printLine({saveBudgetAs(cli.session(), fields)});
        return 0;
    }
    const ContinuedCopy copy = continueBudgetAs(cli.session(), fields);
    CliContext::printLine({copy.budgetId});
    CliContext::printNote(continuedCopyMessage(copy));
    return 0;
}

} // namespace fenmoor::cli
