/*
 * Wraps the SQLite C library so that failures arrive as SqliteError and handles are released by
 * destructors. A Database owns the connection and a cache of prepared statements; a caller takes a
 * Statement from cached(), binds its parameters, then steps through the rows or calls run(). A
 * cached Statement is shared and reset when handed out again, so its earlier rows must be finished
 * with by then. A Transaction undoes its work on leaving scope unless commit() succeeded.
 */
#include "store/Sqlite.h"

namespace fenmoor::sqlite {
namespace {

QString messageOf(sqlite3* db, int code) {
    // The connection remembers only its latest error; when that is a different one its text would
    // mislead, so the general text for the code is used.
    if (db && sqlite3_errcode(db) == code)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(code));
}

} // namespace

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, messageOf(db, rc));
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, QStringView value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone on return. A null view is
    // stored as empty text, not NULL; bindNull() is for that.
    const int rc = sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()),
                                     SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, messageOf(db_, rc));
    return *this;
}

Statement& Statement::bind(int index, const char* value) {
    const int rc = sqlite3_bind_text(stmt_, index, value, -1, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, messageOf(db_, rc));
    return *this;
}

Statement& Statement::bind(int index, qint64 value) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, messageOf(db_, rc));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    const int rc = sqlite3_bind_double(stmt_, index, value);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, messageOf(db_, rc));
    return *this;
}

Statement& Statement::bindNull(int index) {
    const int rc = sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, messageOf(db_, rc));
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Read before the reset, as later library calls may replace the connection's error text.
    const QString message = messageOf(db_, rc);
    sqlite3_reset(stmt_);
    throw SqliteError(rc, message);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset() keeps the bound values; clearing them makes a parameter left unbound next
    // time NULL instead of a leftover.
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QString Statement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data)
        return QString();
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

// The view points into SQLite's own memory and ends with the next step, reset or converting read
// of the column; copy the text to keep it longer.
std::string_view Statement::utf8(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data)
        return {};
    return {data, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))};
}

std::optional<double> Statement::optionalReal(int column) const {
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

Database Database::openWith(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a connection, which holds the message and must be
        // closed.
        const QString message = messageOf(db, rc);
        sqlite3_close(db);
        throw SqliteError(rc, message);
    }
    sqlite3_extended_result_codes(db, 1);
    return Database(db);
}

Database Database::openExisting(const QString& path) {
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI);
}

Database Database::openOrCreate(const QString& path) {
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), cache_(std::move(other.cache_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // sqlite3_close() refuses while statements are not finalized, so the old ones go first.
        cache_.clear();
        sqlite3_close(db_);
        db_ = std::exchange(other.db_, nullptr);
        cache_ = std::move(other.cache_);
    }
    return *this;
}

Database::~Database() {
    cache_.clear(); // statements must be finalized before the connection closes
    sqlite3_close(db_);
}

void Database::exec(const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : messageOf(db_, rc);
        sqlite3_free(error);
        throw SqliteError(rc, message);
    }
}

Statement& Database::cached(const char* sql) {
    auto& slot = cache_[sql];
    if (!slot)
        slot = std::make_unique<Statement>(db_, sql);
    else
        slot->reset();
    return *slot;
}

void Database::fail(int code) const {
    throw SqliteError(code, messageOf(db_, code));
}

Transaction::Transaction(Database& db) : db_(db), nested_(db.inTransaction()) {
    // BEGIN IMMEDIATE takes the write lock now, so a busy store fails here and not midway. Nested
    // savepoints share one name and SQLite picks the innermost, so transactions must end in
    // reverse order.
    db_.exec(nested_ ? "SAVEPOINT command" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        // ROLLBACK TO undoes the work but keeps the savepoint, so RELEASE then removes it. The
        // outermost case checks first because SQLite rolls back by itself on some errors.
        if (nested_)
            db_.exec("ROLLBACK TO command; RELEASE command");
        else if (db_.inTransaction())
            db_.exec("ROLLBACK");
    } catch (const SqliteError&) {
        // Nothing more can be done from a destructor; SQLite has already abandoned the
        // transaction when its rollback fails.
    }
}

void Transaction::commit() {
    db_.exec(nested_ ? "RELEASE command" : "COMMIT");
    // Reached only on success, so a COMMIT that throws is still rolled back by the destructor. A
    // nested commit lasts only if the outer transaction commits too.
    done_ = true;
}

} // namespace fenmoor::sqlite
