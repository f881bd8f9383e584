#pragma once

#include <QString>
#include <QStringList>
#include <sqlite3.h>

// A small wrapper over SQLite for Repair: errors become exceptions carrying SQLite's own code and
// text, and connections and statements close themselves.
namespace fenmoor::tidewell::detail {

// An error reported by SQLite: its result code and its own text.
struct SqlError {
    int code;
    QString message;
};

// Throws the error `code` with the connection's text (or SQLite's text for the code without one).
[[noreturn]] void fail(sqlite3* db, int code);

// True when `code` says the file is damaged or is no database at all.
bool isDamage(int code);

// `identifier` as an SQL identifier in double quotes.
QString quoted(const QString& identifier);

class Database {
public:
    // Opens the file with SQLite's open `flags`, with extended result codes.
    Database(const QString& path, int flags);
    ~Database() { close(); }
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    sqlite3* handle() const { return db_; }
    void exec(const QString& sql);
    // Runs a statement whose failure does not matter (leaving a transaction that may not exist).
    void tryExec(const char* sql);
    void close();

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return stmt_; }
    // Advances to the next row; false when done.
    bool step();
    void reset();
    QString text(int column) const;
    qint64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The names of the fields of `table`, in their order.
QStringList columnsOf(sqlite3* db, const QString& table);

// True when `table` has row keys that can be read.
bool hasRowid(sqlite3* db, const QString& table);

} // namespace fenmoor::tidewell::detail
