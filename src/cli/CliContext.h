#pragma once

#include "engine/Clock.h"
#include "engine/Session.h"
#include "store/DateFormat.h"
#include "store/Rows.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>

namespace fenmoor::cli {

class Arguments;

// What every command of fenmoor-cli works with: the data folder, its store (opened on first
// use), the current budget and the date format of the settings.
class CliContext {
public:
    explicit CliContext(QString dataFolder);
    ~CliContext();

    const QString& dataFolder() const { return dataFolder_; }
    // The open store's session. A folder without a store is an Error.
    Session& session();
    // The program's short date format, as the settings keep it; dates in messages use it. Read
    // on first use: most commands never need the settings.
    const DateFormat& dateFormat();

    // A budget by its key or, when no budget has that key, its exact name (case-sensitive). A
    // name several budgets have is refused with their keys.
    BudgetRow findBudget(const QString& keyOrName);
    // The same budget made current. A protected budget needs its password (from the places
    // budgetPassword() reads): a missing or wrong one is refused with the password prompt's
    // message.
    BudgetRow openBudget(const QString& keyOrName, const Arguments& args);
    // An item of one of `kinds` by its key; within `budget`, when one is given, by its key or
    // else its exact name among the budget's items. A name several items have is refused with
    // their keys.
    ItemRow findItem(const QString& keyOrName, const std::optional<BudgetRow>& budget,
                     std::initializer_list<ItemKind> kinds = {ItemKind::Income, ItemKind::Expense});

    // An error of SQLite as the user is shown it: damage names the damaged table file.
    Error explained(const sqlite::SqliteError& error);

    // One line of output: the fields joined by tabs.
    static void printLine(const QStringList& fields);
    // A line on stderr about a command that went through (exit 0) but has more to say.
    static void printNote(const QString& text);

private:
    QString dataFolder_;
    std::optional<DateFormat> dateFormat_;
    SystemClock clock_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Session> session_;
};

// A date in the plain form of the command line.
QString plainDate(Date date);

} // namespace fenmoor::cli
