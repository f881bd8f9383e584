/*
 * Reads and writes budgets through statements cached on the connection. The two SELECTs name the
 * same columns in the same order, which readRow() takes by position; insert() and update() bind
 * the key as ?1 and the other fields after it. Dates are stored as day numbers.
 */
#include "store/BudgetTable.h"

namespace fenmoor {
namespace {

// Must change together with both SELECTs. A NULL balance reads as 0, while a NULL keepAtLeast
// stays without a value.
BudgetRow readRow(const sqlite::Statement& q) {
    BudgetRow row;
    row.id = q.text(0);
    row.description = q.text(1);
    row.begin = Date::fromDays(static_cast<int>(q.integer(2)));
    row.end = Date::fromDays(static_cast<int>(q.integer(3)));
    row.password = q.text(4);
    row.balance = q.real(5);
    row.keepAtLeast = q.optionalReal(6);
    return row;
}

} // namespace

std::vector<BudgetRow> BudgetTable::all() {
    return db_
        .cached("SELECT FileID, FileDescription, FileBegin, FileEnd, FilePW, FileBalance, "
                "FileKeepAtLeast FROM File ORDER BY rowid")
        .allRows(readRow);
}

std::optional<BudgetRow> BudgetTable::find(QStringView id) {
    return db_
        .cached("SELECT FileID, FileDescription, FileBegin, FileEnd, FilePW, FileBalance, "
                "FileKeepAtLeast FROM File WHERE FileID = ?1")
        .bind(1, id)
        .firstRow(readRow);
}

void BudgetTable::insert(const BudgetRow& row) {
    db_.cached("INSERT INTO File (FileID, FileDescription, FileBegin, FileEnd, FilePW, "
               "FileBalance, FileKeepAtLeast) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .bindAll(row.id, row.description, row.begin.days(), row.end.days(), row.password,
                 row.balance, row.keepAtLeast)
        .run();
}

// The key only selects the row and is never changed; an unknown key updates nothing and raises no
// error.
void BudgetTable::update(const BudgetRow& row) {
    db_.cached("UPDATE File SET FileDescription = ?2, FileBegin = ?3, FileEnd = ?4, FilePW = ?5, "
               "FileBalance = ?6, FileKeepAtLeast = ?7 WHERE FileID = ?1")
        .bindAll(row.id, row.description, row.begin.days(), row.end.days(), row.password,
                 row.balance, row.keepAtLeast)
        .run();
}

void BudgetTable::remove(QStringView id) {
    db_.cached("DELETE FROM File WHERE FileID = ?1").bind(1, id).run();
}

} // namespace fenmoor
