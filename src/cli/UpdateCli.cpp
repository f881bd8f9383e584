#include "cli/Commands.h"
#include "cli/Entries.h"
#include "engine/Checks.h"
#include "engine/SaveBudgetAs.h"
#include "engine/UpdateBudget.h"

#include <algorithm>

namespace fenmoor::cli {
namespace {

// Takes the row named by one "--skip KIND:ITEMKEY:DATE" out of the plan, as the user deletes it
// in the wizard's list.
void skipRow(UpdatePlan& plan, const QString& skip) {
    const QStringList parts = skip.split(QLatin1Char(':'));
    if (parts.size() != 3 || parts[1].isEmpty() || !kindFromWord(parts[0]) ||
        !Date::fromIso(parts[2]))
        throw UsageError(QStringLiteral("--skip takes KIND:ITEMKEY:DATE, not \"%1\"").arg(skip));
    const ItemKind kind = kindFromWord(parts[0]).value_or(ItemKind::Income);
    const Date date = Date::fromIso(parts[2]).value_or(Date());
    std::vector<UpdateRow>& rows = kind == ItemKind::Income ? plan.incomes : plan.expenses;
    const auto row = std::ranges::find_if(rows, [&](const UpdateRow& listed) {
        return listed.itemId == parts[1] && listed.date == date;
    });
    if (row == rows.end())
        throw Error(QStringLiteral("No %1 row of the item %2 on %3 is listed.")
                        .arg(kindWord(kind), parts[1], date.toIso()));
    rows.erase(row);
}

} // namespace

int runUpdate(CliContext& cli, const Arguments& args) {
    const QString dateText = args.required(QStringLiteral("date"));
    const QStringList skips = args.values(QStringLiteral("skip"));
    const bool listOnly = args.flag(QStringLiteral("list"));
    if (listOnly && !skips.isEmpty())
        throw UsageError(QStringLiteral("--list shows every row; --skip goes without it"));
    const BudgetRow budget = cli.openBudget(args.required(QStringLiteral("budget")),
                                            args.option(QStringLiteral("password")));

    const DateEntry date = dateEntry(dateText);
    if (!date.date)
        throw Error(date.error + QStringLiteral(", try again!"));
    if (const std::optional<QString> refusal =
            updateDateRefusal(budget, *date.date, cli.dateFormat()))
        throw Error(*refusal);
    const std::optional<QString> balanceText = args.option(QStringLiteral("balance"));
    const Money balance = balanceText ? amountOf(*balanceText) : Money::fromDouble(budget.balance);

    Session& session = cli.session();
    UpdatePlan plan{*date.date, balance, listUpdateRows(session, ItemKind::Income, *date.date),
                    listUpdateRows(session, ItemKind::Expense, *date.date)};
    if (listOnly) {
        for (ItemKind kind : {ItemKind::Income, ItemKind::Expense}) {
            for (const UpdateRow& row : plan.rows(kind))
                CliContext::printLine({kindWord(kind), row.itemId, plainDate(row.date), row.name,
                                       plainAmount(row.amount.toDouble())});
        }
        return 0;
    }
    for (const QString& skip : skips)
        skipRow(plan, skip);
    finishUpdate(session, plan);
    return 0;
}

int runSaveAs(CliContext& cli, const Arguments& args) {
    const QString name = args.required(QStringLiteral("name"));
    cli.openBudget(args.required(QStringLiteral("budget")),
                   args.option(QStringLiteral("password")));

    // What is not given keeps the properties dialog's presets for a copy.
    const BudgetFields presets = saveAsPresets(cli.session().clock());
    const QString balance =
        args.option(QStringLiteral("balance")).value_or(presets.balance.toString());
    const BudgetEntries entries{
        name, dateEntry(args.option(QStringLiteral("begin")).value_or(plainDate(presets.begin))),
        dateEntry(args.option(QStringLiteral("end")).value_or(plainDate(presets.end))), balance};
    refuse(checkBudgetEntries(entries));
    checkNameLength(name);
    const BudgetFields fields{name, *entries.begin.date, *entries.end.date, amountOf(balance)};
    CliContext::printLine({saveBudgetAs(cli.session(), fields)});
    return 0;
}

} // namespace fenmoor::cli
