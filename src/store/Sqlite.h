#pragma once

#include "store/Error.h"

#include <QString>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenmoor::sqlite {

// An error reported by SQLite, with its own message.
class SqliteError : public Error {
public:
    SqliteError(int code, const QString& message) : Error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// One prepared statement. Values are always bound as parameters (1-based), never spliced into
// the SQL text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, QStringView value);
    Statement& bind(int index, const QString& value) { return bind(index, QStringView(value)); }
    Statement& bind(int index, const char* value);
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }
    Statement& bind(int index, double value);
    Statement& bindNull(int index);

    template <typename... Values> Statement& bindAll(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // Advances to the next row; false when the statement is done.
    bool step();
    // The first row read by `read`, or null when there is none; the statement is reset after.
    template <typename Read> auto firstRow(Read read) -> std::optional<decltype(read(*this))> {
        std::optional<decltype(read(*this))> row;
        if (step())
            row = read(*this);
        reset();
        return row;
    }
    // Every row read by `read`; the statement is reset after, also when reading fails.
    template <typename Read> auto allRows(Read read) -> std::vector<decltype(read(*this))> {
        std::vector<decltype(read(*this))> rows;
        try {
            while (step())
                rows.push_back(read(*this));
        } catch (...) {
            reset();
            throw;
        }
        reset();
        return rows;
    }
    // Runs a statement that returns no rows (or ignores them) to its end, then resets it.
    void run();
    void reset();

    bool isNull(int column) const;
    QString text(int column) const;
    // The column's UTF-8 bytes, valid until the next step or reset.
    std::string_view utf8(int column) const;
    qint64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    double real(int column) const { return sqlite3_column_double(stmt_, column); }
    std::optional<double> optionalReal(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// One connection. Statements prepared through cached() are kept for the life of the connection.
class Database {
public:
    // Opens an existing database file for reading and writing; never creates one.
    static Database openExisting(const QString& path);
    // Opens a database file, creating an empty one when it does not exist.
    static Database openOrCreate(const QString& path);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    sqlite3* handle() const { return db_; }
    // Runs SQL text that binds nothing (schema statements, pragmas, transaction control).
    void exec(const char* sql);
    void exec(const QString& sql) { exec(sql.toUtf8().constData()); }
    // A statement prepared once and reset before each use, keyed by the address of its SQL
    // text, which must be a string literal. Not for nested use of the same statement.
    Statement& cached(const char* sql);
    bool inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
    qint64 lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
    [[noreturn]] void fail(int code) const;

private:
    explicit Database(sqlite3* db) : db_(db) {}
    static Database openWith(const QString& path, int flags);
    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, std::unique_ptr<Statement>> cache_;
};

// A write transaction; rolled back unless committed. Nested use becomes a savepoint, so a
// command's steps can each guard themselves and still commit as one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool nested_;
    bool done_ = false;
};

} // namespace fenmoor::sqlite
