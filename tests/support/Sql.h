#pragma once

#include "sqlite/Sqlite.h"

namespace fenmoor::test {

// The first column of the first row of a query, as a number.
inline qint64 scalar(sqlite::Database& db, const char* sql) {
    sqlite::Statement query(db.handle(), sql);
    return query.step() ? query.integer(0) : -1;
}

} // namespace fenmoor::test
