#include "tidewell/Repair.h"

#include "common/MoveFile.h"
#include "tidewell/DataTables.h"
#include "tidewell/Failure.h"
#include "tidewell/Operations.h"
#include "tidewell/TfrmMain.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace fenmoor::tidewell {
namespace {

// An error reported by SQLite: its result code and its own text.
struct SqlError {
    int code;
    QString message;
};

[[noreturn]] void fail(sqlite3* db, int code) {
    throw SqlError{code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

class Database {
public:
    Database(const QString& path, int flags) {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const SqlError error{rc,
                                 QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : "out of memory")};
            close();
            throw error;
        }
        sqlite3_extended_result_codes(db_, 1);
    }
    ~Database() { close(); }
    Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
    Database& operator=(Database&& other) noexcept {
        if (this != &other) {
            close();
            db_ = std::exchange(other.db_, nullptr);
        }
        return *this;
    }

    sqlite3* handle() const { return db_; }
    void exec(const QString& sql) {
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(db_, rc);
    }
    // Runs a statement whose failure does not matter (leaving a transaction that may not exist).
    void tryExec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    void close() {
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(sqlite3* db, const QString& sql) : db_(db) {
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr);
        if (rc != SQLITE_OK)
            fail(db, rc);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return stmt_; }
    // Advances to the next row; false when done.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        fail(db_, rc);
    }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    QString text(int column) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                 sqlite3_column_bytes(stmt_, column));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

QStringList columnsOf(sqlite3* db, const QString& table) {
    Statement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
    QStringList columns;
    while (info.step())
        columns << info.text(1);
    return columns;
}

bool hasRowid(sqlite3* db, const QString& table) {
    sqlite3_stmt* probe = nullptr;
    const QByteArray sql = QStringLiteral("SELECT rowid FROM %1").arg(quoted(table)).toUtf8();
    const bool ok = sqlite3_prepare_v2(db, sql.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return ok;
}

// A table's definition: its CREATE TABLE and CREATE INDEX statements, checked by SQLite itself
// in a database of its own in memory.
class Definition {
public:
    struct Index {
        QString name;
        QString sql;
    };

    // Loads SQL text; only CREATE TABLE and CREATE INDEX statements are accepted.
    explicit Definition(const QString& text)
        : memory_(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        static const QRegularExpression allowed(
            QStringLiteral(R"(^CREATE\s+(UNIQUE\s+)?(TABLE|INDEX)\s)"),
            QRegularExpression::CaseInsensitiveOption);
        const QByteArray sql = text.toUtf8();
        const char* next = sql.constData();
        while (*next) {
            sqlite3_stmt* raw = nullptr;
            const char* tail = nullptr;
            const int rc = sqlite3_prepare_v2(memory_.handle(), next, -1, &raw, &tail);
            if (rc != SQLITE_OK)
                fail(memory_.handle(), rc);
            next = tail;
            if (!raw)
                continue; // blanks or comments only
            const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw,
                                                                                  sqlite3_finalize);
            if (!allowed.match(withoutLeadingComments(QString::fromUtf8(sqlite3_sql(raw))))
                     .hasMatch())
                throw SqlError{SQLITE_ERROR,
                               QStringLiteral("the definition holds a statement other than "
                                              "CREATE TABLE or CREATE INDEX.")};
            const int stepped = sqlite3_step(raw);
            if (stepped != SQLITE_DONE)
                fail(memory_.handle(), stepped);
        }
        Statement tables(memory_.handle(),
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                        "ORDER BY rowid"));
        while (tables.step())
            tables_ << tables.text(0);
        if (tables_.isEmpty())
            throw SqlError{SQLITE_ERROR, QStringLiteral("the definition holds no table.")};
        Statement indexes(memory_.handle(),
                          QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = "
                                         "'index' AND sql IS NOT NULL ORDER BY rowid"));
        while (indexes.step())
            indexes_.push_back({indexes.text(0), indexes.text(1)});
    }

    const QStringList& tables() const { return tables_; }
    const std::vector<Index>& indexes() const { return indexes_; }
    QString tableSql(const QString& table) const {
        Statement sql(memory_.handle(),
                      QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND "
                                     "name = ?1"));
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(sql.handle(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        return sql.step() ? sql.text(0) : QString();
    }
    QStringList columns(const QString& table) const { return columnsOf(memory_.handle(), table); }

private:
    static QString withoutLeadingComments(QString sql) {
        static const QRegularExpression lead(QStringLiteral(R"(^(\s+|--[^\n]*\n?|/\*.*?\*/)+)"),
                                             QRegularExpression::DotMatchesEverythingOption);
        return sql.remove(lead);
    }

    mutable Database memory_;
    QStringList tables_;
    std::vector<Index> indexes_;
};

std::optional<Definition> definitionFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw SqlError{SQLITE_CANTOPEN,
                       QStringLiteral("cannot read its definition file \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString())};
    try {
        return Definition(QString::fromUtf8(file.readAll()));
    } catch (const SqlError& e) {
        throw SqlError{e.code, QStringLiteral("its definition file \"%1\" cannot be used: %2")
                                   .arg(QDir::toNativeSeparators(path), e.message)};
    }
}

// The schema a database file holds, as SQL text; empty when it cannot be read.
QString schemaText(sqlite3* db, const QString& onlyTable = {}) {
    try {
        Statement schema(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL "
                                            "AND (?1 IS NULL OR tbl_name = ?1) "
                                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                            "ORDER BY type <> 'table', rowid"));
        if (!onlyTable.isNull()) {
            const QByteArray name = onlyTable.toUtf8();
            sqlite3_bind_text(schema.handle(), 1, name.constData(), int(name.size()),
                              SQLITE_TRANSIENT);
        }
        QString text;
        while (schema.step())
            text += schema.text(0) + QStringLiteral(";\n");
        return text;
    } catch (const SqlError&) {
        return {};
    }
}

// True when SQLite finds the file damaged, or it lacks a table (or a field) of its definition.
bool isDamaged(sqlite3* db, const std::optional<Definition>& definition) {
    try {
        Statement check(db, QStringLiteral("PRAGMA integrity_check"));
        while (check.step()) {
            if (check.text(0) != QLatin1String("ok"))
                return true;
        }
        if (definition) {
            for (const QString& table : definition->tables()) {
                const QStringList present = columnsOf(db, table);
                for (const QString& column : definition->columns(table)) {
                    if (!present.contains(column, Qt::CaseInsensitive))
                        return true;
                }
            }
        }
        return false;
    } catch (const SqlError& e) {
        if (isDamage(e.code))
            return true;
        throw;
    }
}

// A file SQLite finds sound: every index rebuilt, the indexes of the definition that are missing
// added, then the file rewritten without its free pages.
void rebuildIndexes(Database& db, const std::optional<Definition>& definition) {
    QStringList present;
    {
        Statement indexes(db.handle(),
                          QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                         "ORDER BY rowid"));
        while (indexes.step())
            present << indexes.text(0);
    }
    for (const QString& index : present)
        db.exec(QStringLiteral("REINDEX %1").arg(quoted(index)));
    if (definition) {
        for (const Definition::Index& index : definition->indexes()) {
            if (!present.contains(index.name, Qt::CaseInsensitive))
                db.exec(index.sql);
        }
    }
    db.exec(QStringLiteral("COMMIT"));
    db.exec(QStringLiteral("VACUUM"));
}

// Copies every row of `table` that can still be read from `damaged` into `fresh`. Rows are read
// in key order; where a damaged part of the file stops the reading, the reading goes on at the
// first key after it that can be reached again.
void copyReadableRows(sqlite3* damaged, Database& fresh, const QString& table,
                      const QStringList& freshColumns) {
    QStringList damagedColumns;
    try {
        damagedColumns = columnsOf(damaged, table);
    } catch (const SqlError&) {
        return; // its schema cannot be read: no row can be
    }
    QStringList from, to;
    for (const QString& column : freshColumns) {
        const qsizetype at = damagedColumns.indexOf(QRegularExpression(
            QLatin1Char('^') + QRegularExpression::escape(column) + QLatin1Char('$'),
            QRegularExpression::CaseInsensitiveOption));
        if (at >= 0) {
            from << quoted(damagedColumns[at]);
            to << quoted(column);
        }
    }
    if (from.isEmpty())
        return;

    const bool keys = hasRowid(damaged, table) && hasRowid(fresh.handle(), table);
    const QString sql =
        (keys ? QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid >= ?1 ORDER BY rowid")
              : QStringLiteral("SELECT %1 FROM %2"))
            .arg(from.join(QStringLiteral(", ")), quoted(table));
    if (keys)
        to.prepend(QStringLiteral("rowid"));
    QStringList places;
    for (int i = 1; i <= int(to.size()); ++i)
        places << QLatin1Char('?') + QString::number(i);
    Statement insert(fresh.handle(), QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                                         .arg(quoted(table), to.join(QStringLiteral(", ")),
                                              places.join(QStringLiteral(", "))));

    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
    // True when reading from key `start` gets its first row, or the end, without an error.
    const auto reachable = [&](qint64 start) {
        sqlite3_stmt* probe = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(damaged, text.constData(), -1, &probe, nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_int64(probe, 1, start);
        const int rc = sqlite3_step(probe);
        sqlite3_finalize(probe);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    };
    // Where reading can go on after a damaged part met at key `start`: the first reachable key
    // from there, or null when none is. Keys are tried at growing distances, then the first
    // reachable one is narrowed down, since everything before it lies in the damaged part.
    const auto nextReachable = [&](qint64 start) -> std::optional<qint64> {
        if (reachable(start))
            return start;
        qint64 failed = start;
        std::optional<qint64> found;
        for (qint64 gap = 1; gap > 0 && failed <= kHighest - gap; gap *= 2) {
            if (reachable(failed + gap)) {
                found = failed + gap;
                break;
            }
        }
        if (!found)
            return std::nullopt;
        while (*found - failed > 1) {
            const qint64 middle = failed + (*found - failed) / 2;
            if (reachable(middle))
                found = middle;
            else
                failed = middle;
        }
        return found;
    };

    // Each round reads at least one row or ends: it starts where the first row can be read.
    qint64 start = kLowest;
    for (;;) {
        std::optional<Statement> read;
        try {
            read.emplace(damaged, sql);
        } catch (const SqlError&) {
            return;
        }
        if (keys)
            sqlite3_bind_int64(read->handle(), 1, start);
        for (;;) {
            bool row = false;
            try {
                row = read->step();
            } catch (const SqlError& e) {
                if (!isDamage(e.code))
                    throw;
                if (!keys)
                    return; // without keys there is no way past the damage
                break;
            }
            if (!row)
                return;
            for (int i = 0; i < int(to.size()); ++i)
                sqlite3_bind_value(insert.handle(), i + 1, sqlite3_column_value(read->handle(), i));
            insert.step();
            insert.reset();
            if (keys) {
                const qint64 key = read->integer(0);
                if (key == kHighest)
                    return;
                start = key + 1;
            }
        }
        read.reset();
        const std::optional<qint64> next = nextReachable(start);
        if (!next)
            return;
        start = *next;
    }
}

void removeIfPresent(const QString& path) {
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw SqlError{SQLITE_CANTOPEN,
                       QStringLiteral("cannot remove \"%1\".").arg(QDir::toNativeSeparators(path))};
}

// Builds a fresh file from the definition with every row of the damaged file that can be read,
// then puts it in the damaged file's place.
void rebuild(Database& damaged, const QString& path, const Definition& definition) {
    damaged.tryExec("ROLLBACK");
    const QString building = path + QStringLiteral(".rebuild");
    removeIfPresent(building);
    removeIfPresent(building + QStringLiteral("-journal"));
    try {
        Database fresh(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        fresh.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        fresh.exec(QStringLiteral("BEGIN"));
        for (const QString& table : definition.tables())
            fresh.exec(definition.tableSql(table));
        for (const QString& table : definition.tables())
            copyReadableRows(damaged.handle(), fresh, table, definition.columns(table));
        // Built after the rows are in, in one pass each.
        for (const Definition::Index& index : definition.indexes())
            fresh.exec(index.sql);
        fresh.exec(QStringLiteral("COMMIT"));
        fresh.close();
        damaged.close();
        // Journals of the damaged file would be played back into the new one.
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            removeIfPresent(path + QLatin1String(suffix));
        if (const std::error_code failed = moveReplacing(building, path))
            throw SqlError{SQLITE_CANTOPEN, QStringLiteral("cannot replace it: %1")
                                                .arg(QString::fromLocal8Bit(failed.message()))};
    } catch (...) {
        QFile::remove(building);
        QFile::remove(building + QStringLiteral("-journal"));
        throw;
    }
}

// Writes a missing definition file from the table file's own schema, as the main program does.
void writeMissingDefinition(const QString& dataPath, const QString& definitionPath) {
    if (QFileInfo::exists(definitionPath))
        return;
    Database db(dataPath, SQLITE_OPEN_READONLY);
    QString table;
    {
        Statement first(db.handle(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                    "'table' ORDER BY rowid LIMIT 1"));
        if (!first.step())
            return;
        table = first.text(0);
    }
    const QString text =
        QStringLiteral("-- Definition of the table %1: its fields and indexes.\n").arg(table) +
        schemaText(db.handle(), table);
    QSaveFile out(definitionPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        throw SqlError{SQLITE_CANTOPEN,
                       QStringLiteral("cannot write its definition file \"%1\": %2")
                           .arg(QDir::toNativeSeparators(definitionPath), out.errorString())};
}

} // namespace

void repairTable(const QString& dataFolder, const QString& dataFile) {
    const QDir dir(dataFolder);
    const QString path = dir.filePath(dataFile);
    const QString definitionPath =
        dir.filePath(QFileInfo(dataFile).completeBaseName() + QStringLiteral(".idx"));
    try {
        std::optional<Definition> definition = definitionFile(definitionPath);
        {
            Database db(path, SQLITE_OPEN_READWRITE);
            // Exclusive use: nobody else reads or writes the file until it is closed.
            db.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
            bool damaged = false;
            try {
                db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            } catch (const SqlError& e) {
                if (!isDamage(e.code))
                    throw;
                damaged = true;
            }
            damaged = damaged || isDamaged(db.handle(), definition);
            if (!damaged) {
                rebuildIndexes(db, definition);
            } else {
                if (!definition) {
                    const QString own = schemaText(db.handle());
                    try {
                        if (!own.isEmpty())
                            definition.emplace(own);
                    } catch (const SqlError&) {
                    }
                }
                if (!definition)
                    throw SqlError{SQLITE_CORRUPT,
                                   QStringLiteral("it is damaged, and its definition file \"%1\" "
                                                  "is missing.")
                                       .arg(QDir::toNativeSeparators(definitionPath))};
                rebuild(db, path, *definition);
            }
        }
        writeMissingDefinition(path, definitionPath);
    } catch (const SqlError& e) {
        throw Failure(QStringLiteral("Cannot repair the table file \"%1\": %2")
                          .arg(QDir::toNativeSeparators(path), e.message));
    }
}

void repairTables(const QString& dataFolder, const QStringList& dataFiles,
                  const std::function<void(int)>& progress,
                  const std::function<void(const QString&)>& failed) {
    if (dataFiles.isEmpty())
        return;
    const double step = 100.0 / double(dataFiles.size());
    double sum = 0;
    int position = 0;
    for (const QString& dataFile : dataFiles) {
        try {
            repairTable(dataFolder, dataFile);
        } catch (const Failure& e) {
            failed(e.message());
            continue;
        }
        sum += step;
        position = position < 100 ? std::min(100, int(std::lround(sum))) : 100;
        progress(position);
    }
}

void repairData(TfrmMain& window) {
    std::optional<ui::WaitCursor> hourglass(std::in_place);
    if (!window.dataFilesPresent())
        return;
    repairTables(
        window.dataFolder(), dataTables(window.dataFolder()),
        [&window](int position) { window.setProgress(position); },
        [&window](const QString& message) { ui::prompts::plain(&window, message); });
    window.setProgress(100);
    hourglass.reset();
    ui::prompts::information(&window, kFinishedRepairing);
    window.setProgress(0);
}

} // namespace fenmoor::tidewell
