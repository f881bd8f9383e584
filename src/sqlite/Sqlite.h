#pragma once

#include "common/Error.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <unordered_map>
#include <vector>

// The one wrapper over SQLite's C API, for the store, the archive's restore checks and Tidewell's
// repair. Connections report extended result codes; errors become SqliteError with SQLite's own
// code and text; connections and statements close themselves.
namespace fenmoor::sqlite {

// An error reported by SQLite, with its own message.
class SqliteError : public Error {
public:
    SqliteError(int code, const QString& message) : Error(message), code_(code) {}
    // The extended result code (SQLITE_IOERR_SHORT_READ, SQLITE_CONSTRAINT_PRIMARYKEY, ...).
    int code() const { return code_; }
    // The primary result code the extended one belongs to (SQLITE_IOERR, SQLITE_CONSTRAINT, ...).
    int primaryCode() const { return code_ & 0xff; }
    // True when the file is damaged or is no database at all.
    bool isDamage() const;

private:
    int code_;
};

// Throws the error `code` with the connection's text for it, or SQLite's text for the code when
// the connection has none (or another error of its own).
[[noreturn]] void fail(sqlite3* db, int code);

// One prepared statement. Values are always bound as parameters (1-based), never spliced into
// the SQL text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return stmt_; }

    Statement& bind(int index, QStringView value);
    Statement& bind(int index, const QString& value) { return bind(index, QStringView(value)); }
    Statement& bind(int index, const char* value);
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }
    Statement& bind(int index, double value);
    // A column value of another statement, as it is (any type).
    Statement& bind(int index, const sqlite3_value* value);
    Statement& bindNull(int index);
    // A value that may be missing: NULL when it is.
    template <typename Value> Statement& bind(int index, const std::optional<Value>& value) {
        return value ? bind(index, *value) : bindNull(index);
    }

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
    // The column's value as it is, valid until the next step or reset.
    const sqlite3_value* value(int column) const { return sqlite3_column_value(stmt_, column); }
    // The statement's SQL text.
    QString sql() const { return QString::fromUtf8(sqlite3_sql(stmt_)); }

private:
    friend void forEachStatement(sqlite3*, const QString&, const std::function<void(Statement&)>&);
    Statement(sqlite3* db, sqlite3_stmt* prepared) : db_(db), stmt_(prepared) {}

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Prepares the statements of `script` one after another and hands each to `each`, which may run
// it; blanks and comments between them are passed over.
void forEachStatement(sqlite3* db, const QString& script,
                      const std::function<void(Statement&)>& each);

// One connection. Statements prepared through cached() are kept for the life of the connection.
class Database {
public:
    // Opens an existing database file for reading and writing; never creates one. The connection
    // takes URI file names, also in ATTACH.
    static Database openExisting(const QString& path);
    // Opens a database file, creating an empty one when it does not exist.
    static Database openOrCreate(const QString& path);
    // Opens an existing database file for reading only.
    static Database openReadOnly(const QString& path);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    sqlite3* handle() const { return db_; }
    // Runs SQL text that binds nothing (schema statements, pragmas, transaction control).
    void exec(const char* sql);
    void exec(const QString& sql) { exec(sql.toUtf8().constData()); }
    // Runs SQL text whose failure the caller can live with (leaving a transaction that may not
    // exist); returns SQLite's extended result code instead of throwing.
    int tryExec(const char* sql) noexcept;
    // A statement prepared once and reset before each use, keyed by the address of its SQL
    // text, which must be a string literal. Not for nested use of the same statement.
    Statement& cached(const char* sql);
    bool inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
    qint64 lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
    // Closes the connection now; the object is left without one.
    void close();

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

// `identifier` as an SQL identifier in double quotes.
QString quoted(const QString& identifier);

// The names of the fields of `table` in the database `schema` ("main" or an attached one), in
// their order; empty when there is no such table.
QStringList columnsOf(sqlite3* db, const QString& table, const QString& schema = {});

// True when `table` has row keys that can be read.
bool hasRowid(sqlite3* db, const QString& table);

// The SQL of every table and index the database `schema` holds (only those of `onlyTable` when
// given), tables first, each followed by ";\n".
QString schemaText(sqlite3* db, const QString& onlyTable = {}, const QString& schema = {});

// The number kept in the header of the database `schema` for the program's own use
// (PRAGMA user_version).
int userVersion(Database& db, const QString& schema = QStringLiteral("main"));
void setUserVersion(Database& db, int version, const QString& schema = QStringLiteral("main"));

} // namespace fenmoor::sqlite
