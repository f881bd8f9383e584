/*
 * Turns SQLite's result codes into thrown SqlErrors and ties handles to C++ objects. A Statement
 * borrows the connection it was prepared on, is stepped row by row and must be reset before it
 * runs again. The schema helpers work on a bare handle: columnsOf throws on failure, while
 * hasRowid takes failure as its answer.
 */
#include "tidewell/SqliteFile.h"

#include <QFile>
#include <utility>

namespace fenmoor::tidewell::detail {

[[noreturn]] void fail(sqlite3* db, int code) {
    throw SqlError{code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

bool isDamage(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

QString quoted(const QString& identifier) {
    QString text = identifier;
    // Doubling keeps an inner quote from ending the identifier: a"b becomes "a""b".
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

Database::Database(const QString& path, int flags) {
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the error text. The text is
        // copied before close() frees it, and close() is called here because a throwing
        // constructor gets no destructor call.
        const SqlError error{rc, QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : "out of memory")};
        close();
        throw error;
    }
    sqlite3_extended_result_codes(db_, 1);
}

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

void Database::exec(const QString& sql) {
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(db_, rc);
}

void Database::tryExec(const char* sql) {
    sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

void Database::close() {
    // With statements still unfinalized, sqlite3_close_v2 puts off freeing the connection until
    // the last one is finalized.
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK)
        fail(db, rc);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(db_, rc);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the bound values; clearing makes every parameter NULL again.
    sqlite3_clear_bindings(stmt_);
}

QString Statement::text(int column) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                             sqlite3_column_bytes(stmt_, column));
}

QStringList columnsOf(sqlite3* db, const QString& table) {
    // Column 1 of table_info is the name. Generated columns are not listed, and an unknown table
    // gives an empty list.
    Statement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
    QStringList columns;
    while (info.step())
        columns << info.text(1);
    return columns;
}

bool hasRowid(sqlite3* db, const QString& table) {
    // The query is only compiled, never run: on a WITHOUT ROWID table the name rowid does not
    // resolve, so preparing fails.
    sqlite3_stmt* probe = nullptr;
    const QByteArray sql = QStringLiteral("SELECT rowid FROM %1").arg(quoted(table)).toUtf8();
    const bool ok = sqlite3_prepare_v2(db, sql.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return ok;
}

} // namespace fenmoor::tidewell::detail
