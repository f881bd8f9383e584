/*
 * Ties SQLite statements and connections to object lifetimes and turns result codes into
 * exceptions. Most calls that should return SQLITE_OK go through check(), which throws by way of
 * fail(); step(), openWith() and exec() build their own error because the message must be copied
 * before a reset, close or free. A Database owns its cached statements, and other statements made
 * on its handle must be gone before it closes.
 */
#include "sqlite/Sqlite.h"

#include <utility>

namespace fenmoor::sqlite {
namespace {

QString messageOf(sqlite3* db, int code) {
    // The codes compared are extended ones: SQLITE_CONSTRAINT (19) asked for while the connection
    // holds SQLITE_CONSTRAINT_PRIMARYKEY (1555) gets the general text for 19.
    if (db && sqlite3_extended_errcode(db) == code)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(code));
}

// Not for sqlite3_step(), whose SQLITE_ROW and SQLITE_DONE are successes but would throw here.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK)
        fail(db, rc);
}

} // namespace

bool SqliteError::isDamage() const {
    // Comparing primary codes also catches the extended kinds: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    return primaryCode() == SQLITE_CORRUPT || primaryCode() == SQLITE_NOTADB;
}

void fail(sqlite3* db, int code) {
    throw SqliteError(code, messageOf(db, code));
}

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    // Compiles the first statement of the text only, since no tail is asked for. On failure SQLite
    // leaves stmt_ null, so the throw leaks nothing although the destructor does not run.
    check(db, sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr));
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    check(db, sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, QStringView value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before `utf8` goes away. A null string is bound
    // as empty text, not as NULL; bindNull() is for that.
    check(db_, sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()),
                                 SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int index, const char* value) {
    check(db_, sqlite3_bind_text(stmt_, index, value, -1, SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int index, qint64 value) {
    check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(db_, sqlite3_bind_double(stmt_, index, value));
    return *this;
}

Statement& Statement::bind(int index, const sqlite3_value* value) {
    check(db_, sqlite3_bind_value(stmt_, index, value));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(db_, sqlite3_bind_null(stmt_, index));
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The text is taken before the reset so that no later call can replace it. The reset ends the
    // failed run and its locks but keeps the bindings.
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
    // The result only repeats an error step() has already thrown. SQLite keeps bindings across a
    // reset, so without the second call a parameter left unbound next time would reuse its old
    // value.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QString Statement::text(int column) const {
    // The text must be fetched before its length: this call may convert the value to UTF-8, and
    // sqlite3_column_bytes() then counts the converted bytes.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data)
        return QString();
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

std::string_view Statement::utf8(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data)
        return {};
    return {data, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))};
}

std::optional<double> Statement::optionalReal(int column) const {
    // real() reads NULL as 0.0, so the test must come first to keep a missing value apart from
    // zero.
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

void forEachStatement(sqlite3* db, const QString& script,
                      const std::function<void(Statement&)>& each) {
    const QByteArray text = script.toUtf8();
    const char* next = text.constData();
    const char* const end = next + text.size();
    while (next < end) {
        sqlite3_stmt* prepared = nullptr;
        // Moves `next` past the statement just compiled. Each one is compiled only after `each`
        // has handled the one before, so a script can create a table and then use it.
        check(db, sqlite3_prepare_v2(db, next, int(end - next), &prepared, &next));
        if (!prepared)
            continue; // blanks or comments only
        Statement statement(db, prepared);
        each(statement);
    }
}

Database Database::openWith(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite usually hands out a connection even when opening fails; it holds the message and
        // still has to be closed.
        sqlite3_close(db);
        throw SqliteError(rc, message);
    }
    sqlite3_extended_result_codes(db, 1);
    Database database(db);
    // SQL kept in a file (a view, a trigger, a default value) runs no function that has effects
    // outside its own value: a table file from an archive or another folder is not trusted.
    database.exec("PRAGMA trusted_schema=OFF");
    return database;
}

Database Database::openExisting(const QString& path) {
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI);
}

Database Database::openOrCreate(const QString& path) {
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database Database::openReadOnly(const QString& path) {
    return openWith(path, SQLITE_OPEN_READONLY);
}

// The moved-from object keeps a null handle, which its destructor can close without effect. Cached
// statements stay valid because they refer to the SQLite connection, not to this object.
Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), cache_(std::move(other.cache_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        cache_ = std::move(other.cache_);
    }
    return *this;
}

Database::~Database() {
    close();
}

// May be called again, as closing a null handle does nothing. References from cached() end here.
void Database::close() {
    cache_.clear(); // statements must be finalized before the connection closes
    sqlite3_close(db_);
    db_ = nullptr;
}

void Database::exec(const char* sql) {
    char* error = nullptr;
    // Stops at the first statement that fails; earlier ones in the same text keep their effect
    // unless a transaction is rolled back.
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : messageOf(db_, rc);
        sqlite3_free(error);
        throw SqliteError(rc, message);
    }
}

int Database::tryExec(const char* sql) noexcept {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

Statement& Database::cached(const char* sql) {
    // If preparing throws, the slot stays empty and the next call tries again.
    auto& slot = cache_[sql];
    if (!slot)
        slot = std::make_unique<Statement>(db_, sql);
    else
        slot->reset();
    return *slot;
}

Transaction::Transaction(Database& db) : db_(db), nested_(db.inTransaction()) {
    // IMMEDIATE takes the write lock now, so a competing writer is met here and not halfway
    // through. One savepoint name serves any depth, since SQLite picks the innermost of that name.
    db_.exec(nested_ ? "SAVEPOINT command" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (done_)
        return;
    // Nothing more can be done from a destructor when the rollback fails: SQLite has then
    // already abandoned the transaction.
    if (nested_)
        db_.tryExec("ROLLBACK TO command; RELEASE command");
    else if (db_.inTransaction())
        db_.tryExec("ROLLBACK");
}

void Transaction::commit() {
    db_.exec(nested_ ? "RELEASE command" : "COMMIT");
    // Set only after success, so a failed COMMIT is still rolled back by the destructor. A
    // released savepoint lasts only if the outer transaction commits.
    done_ = true;
}

// Doubles inner quotes: a"b becomes "a""b". Needed because names cannot be bound as parameters.
QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QStringList columnsOf(sqlite3* db, const QString& table, const QString& schema) {
    const QString prefix = schema.isEmpty() ? QString() : quoted(schema) + QLatin1Char('.');
    // Both values go into one arg() call, so a "%1" inside a name is not replaced in turn. Column
    // 1 of each result row is the field's name.
    Statement info(db, QStringLiteral("PRAGMA %1table_info(%2)").arg(prefix, quoted(table)));
    QStringList columns;
    while (info.step())
        columns << info.text(1);
    return columns;
}

bool hasRowid(sqlite3* db, const QString& table) {
    sqlite3_stmt* probe = nullptr;
    const QByteArray sql = QStringLiteral("SELECT rowid FROM %1").arg(quoted(table)).toUtf8();
    // Compiling is enough: for a WITHOUT ROWID table, or a missing one, it fails and nothing is
    // run.
    const bool ok = sqlite3_prepare_v2(db, sql.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return ok;
}

QString schemaText(sqlite3* db, const QString& onlyTable, const QString& schema) {
    const QString master = schema.isEmpty() ? QStringLiteral("sqlite_master")
                                            : quoted(schema) + QStringLiteral(".sqlite_master");
    // Left unbound, ?1 is NULL and lets every table through. The underscore is escaped because
    // LIKE takes it as any character. The sort key is 0 for tables and 1 for the rest.
    Statement query(db, QStringLiteral("SELECT sql FROM %1 WHERE sql IS NOT NULL "
                                       "AND (?1 IS NULL OR tbl_name = ?1) "
                                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                       "ORDER BY type <> 'table', rowid")
                            .arg(master));
    if (!onlyTable.isNull())
        query.bind(1, onlyTable);
    QString text;
    while (query.step())
        text += query.text(0) + QStringLiteral(";\n");
    return text;
}

int userVersion(Database& db, const QString& schema) {
    Statement pragma(db.handle(), QStringLiteral("PRAGMA %1.user_version").arg(quoted(schema)));
    return pragma.step() ? int(pragma.integer(0)) : 0;
}

void setUserVersion(Database& db, int version, const QString& schema) {
    db.exec(QStringLiteral("PRAGMA %1.user_version = %2").arg(quoted(schema)).arg(version));
}

} // namespace fenmoor::sqlite
