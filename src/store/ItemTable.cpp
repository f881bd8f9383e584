/*
 * Reads and writes the items of one kind, each kind having its own table with matching columns.
 * sqlFor picks the kind's statements, which take the same parameters in the same positions, so one
 * method body serves both kinds. Whole items are read through readRow, which depends on the column
 * order of the SELECT texts. Fixed statements come from the database's cache; list puts its text
 * together on each call, because the sort order is part of it.
 */
#include "store/ItemTable.h"

namespace fenmoor {
namespace {

// The two kinds' statements, written out in full so that each is a fixed text.
struct ItemSql {
    // Left open after the table name, with a trailing blank, so that list can add WHERE and ORDER
    // BY; the other texts are complete statements.
    const char* select; // the columns, in ItemRow order, followed by FROM
    const char* find;
    const char* insert;
    const char* update;
    const char* setTotal;
    const char* remove;
    const char* removeForBudget;
    const char* totals;
};

// The texts fill ItemSql by position, so a new member needs its text at the same place in both
// constants. The key is ?1 in UPDATE as in INSERT, which lets insert and update bind the same list
// of values.
constexpr ItemSql kIncomeSql{
    "SELECT IncomeID, FileID, IncomeName, IncomeBegin, IncomeEnd, IncomeInterval, IncomeAmount, "
    "IncomeTotal, IncomeWeekend FROM Income ",
    "SELECT IncomeID, FileID, IncomeName, IncomeBegin, IncomeEnd, IncomeInterval, IncomeAmount, "
    "IncomeTotal, IncomeWeekend FROM Income WHERE IncomeID = ?1",
    "INSERT INTO Income (IncomeID, FileID, IncomeName, IncomeBegin, IncomeEnd, IncomeInterval, "
    "IncomeAmount, IncomeTotal, IncomeWeekend) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
    "UPDATE Income SET FileID = ?2, IncomeName = ?3, IncomeBegin = ?4, IncomeEnd = ?5, "
    "IncomeInterval = ?6, IncomeAmount = ?7, IncomeTotal = ?8, IncomeWeekend = ?9 "
    "WHERE IncomeID = ?1",
    "UPDATE Income SET IncomeTotal = ?2 WHERE IncomeID = ?1",
    "DELETE FROM Income WHERE IncomeID = ?1",
    "DELETE FROM Income WHERE FileID = ?1",
    "SELECT IncomeTotal FROM Income WHERE FileID = ?1 ORDER BY rowid",
};

constexpr ItemSql kExpenseSql{
    "SELECT ExpenseID, FileID, ExpenseName, ExpenseBegin, ExpenseEnd, ExpenseInterval, "
    "ExpenseAmount, ExpenseTotal, ExpenseWeekend FROM Expense ",
    "SELECT ExpenseID, FileID, ExpenseName, ExpenseBegin, ExpenseEnd, ExpenseInterval, "
    "ExpenseAmount, ExpenseTotal, ExpenseWeekend FROM Expense WHERE ExpenseID = ?1",
    "INSERT INTO Expense (ExpenseID, FileID, ExpenseName, ExpenseBegin, ExpenseEnd, "
    "ExpenseInterval, ExpenseAmount, ExpenseTotal, ExpenseWeekend) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
    "UPDATE Expense SET FileID = ?2, ExpenseName = ?3, ExpenseBegin = ?4, ExpenseEnd = ?5, "
    "ExpenseInterval = ?6, ExpenseAmount = ?7, ExpenseTotal = ?8, ExpenseWeekend = ?9 "
    "WHERE ExpenseID = ?1",
    "UPDATE Expense SET ExpenseTotal = ?2 WHERE ExpenseID = ?1",
    "DELETE FROM Expense WHERE ExpenseID = ?1",
    "DELETE FROM Expense WHERE FileID = ?1",
    "SELECT ExpenseTotal FROM Expense WHERE FileID = ?1 ORDER BY rowid",
};

const ItemSql& sqlFor(ItemKind kind) {
    return kind == ItemKind::Income ? kIncomeSql : kExpenseSql;
}

// A stored rule the program does not know (or none, in a row of an older store) keeps the day.
WeekendRule weekendRuleOf(qint64 stored) {
    // insert and update store the enumerator's number, so renumbering WeekendRule would change
    // what existing rows mean.
    switch (stored) {
    case static_cast<qint64>(WeekendRule::FridayBefore):
        return WeekendRule::FridayBefore;
    case static_cast<qint64>(WeekendRule::MondayAfter):
        return WeekendRule::MondayAfter;
    default:
        return WeekendRule::Keep;
    }
}

// The numbers are positions in the SELECT lists of ItemSql: moving a column there without moving
// it here would fill the wrong field.
ItemRow readRow(ItemKind kind, const sqlite::Statement& q) {
    ItemRow row;
    row.kind = kind;
    row.id = q.text(0);
    row.fileId = q.text(1);
    row.name = q.text(2);
    row.begin = Date::fromDays(static_cast<int>(q.integer(3)));
    row.end = Date::fromDays(static_cast<int>(q.integer(4)));
    row.interval = q.text(5);
    row.amount = q.real(6);
    row.total = q.real(7);
    row.weekend = weekendRuleOf(q.integer(8));
    return row;
}

} // namespace

std::vector<ItemRow> ItemTable::list(QStringView fileId, const ItemSort& sort) {
    // For income in the default order the text ends "FROM Income WHERE Income.FileID = ?1 ORDER BY
    // Income.IncomeBegin ASC, Income.IncomeAmount DESC, Income.rowid". The budget's key is bound,
    // not written into the text.
    const QString where = kindTitle(kind_) + QStringLiteral(".FileID = ?1 ");
    const QByteArray sql = (QString::fromLatin1(sqlFor(kind_).select) + QStringLiteral("WHERE ") +
                            where + sort.sql(kind_))
                               .toUtf8();
    return sqlite::Statement(db_.handle(), sql.constData())
        .bind(1, fileId)
        .allRows([this](const sqlite::Statement& q) { return readRow(kind_, q); });
}

std::optional<ItemRow> ItemTable::find(QStringView id) {
    return db_.cached(sqlFor(kind_).find).bind(1, id).firstRow([this](const sqlite::Statement& q) {
        return readRow(kind_, q);
    });
}

void ItemTable::insert(const ItemRow& row) {
    db_.cached(sqlFor(kind_).insert)
        .bindAll(row.id, row.fileId, row.name, row.begin.days(), row.end.days(), row.interval,
                 row.amount, row.total, static_cast<int>(row.weekend))
        .run();
}

// FileID is among the fields written, so a changed fileId moves the item to another budget. A key
// that is not in the table changes nothing and adds no row.
void ItemTable::update(const ItemRow& row) {
    db_.cached(sqlFor(kind_).update)
        .bindAll(row.id, row.fileId, row.name, row.begin.days(), row.end.days(), row.interval,
                 row.amount, row.total, static_cast<int>(row.weekend))
        .run();
}

// Writes the total alone, so the other fields stay as stored and the caller needs no full row.
void ItemTable::setTotal(QStringView id, double total) {
    db_.cached(sqlFor(kind_).setTotal).bind(1, id).bind(2, total).run();
}

void ItemTable::remove(QStringView id) {
    db_.cached(sqlFor(kind_).remove).bind(1, id).run();
}

// Covers this object's kind only; the budget's items of the other kind need a call on their own
// ItemTable.
void ItemTable::removeForBudget(QStringView fileId) {
    db_.cached(sqlFor(kind_).removeForBudget).bind(1, fileId).run();
}

std::vector<double> ItemTable::totals(QStringView fileId) {
    // This query selects the total alone, hence position 0 here and not 7 as in readRow.
    return db_.cached(sqlFor(kind_).totals).bind(1, fileId).allRows([](const sqlite::Statement& q) {
        return q.real(0);
    });
}

} // namespace fenmoor
