#include "tidewell/Salvage.h"

#include "common/MoveFile.h"
#include "tables/DefinitionFile.h"
#include "tidewell/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>
#include <optional>

namespace fenmoor::tidewell::detail {
namespace {

using sqlite::columnsOf;
using sqlite::Database;
using sqlite::hasRowid;
using sqlite::quoted;
using sqlite::SqliteError;
using sqlite::Statement;

// Copies every row of `table` that can still be read from `damaged` into `fresh`. Rows are read
// in key order; where a damaged part of the file stops the reading, the reading goes on at the
// first key after it that can be reached again.
void copyReadableRows(sqlite3* damaged, Database& fresh, const QString& table,
                      const QStringList& freshColumns) {
    QStringList damagedColumns;
    try {
        damagedColumns = columnsOf(damaged, table);
    } catch (const SqliteError&) {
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
        try {
            Statement probe(damaged, sql);
            probe.bind(1, start).step();
            return true;
        } catch (const SqliteError&) {
            return false;
        }
    };
    // Where reading can go on after a damaged part met at key `start`: the first reachable key
    // from there, or null when none is. Keys are tried at growing distances, then the first
    // reachable one is narrowed down, since everything before it lies in the damaged part.
    const auto nextReachable = [&](qint64 start) -> std::optional<qint64> {
        if (reachable(start))
            return start;
        // Distances between keys are counted without sign: from the lowest key to the highest
        // is more than a signed key holds.
        const auto distance = [](qint64 from, qint64 to) { return quint64(to) - quint64(from); };
        const auto beyond = [](qint64 from, quint64 by) { return qint64(quint64(from) + by); };
        qint64 failed = start;
        std::optional<qint64> found;
        const quint64 room = distance(failed, kHighest);
        for (quint64 gap = 1; gap <= room; gap *= 2) {
            if (reachable(beyond(failed, gap))) {
                found = beyond(failed, gap);
                break;
            }
            if (gap > room / 2)
                break;
        }
        if (!found)
            return std::nullopt;
        while (distance(failed, *found) > 1) {
            const qint64 middle = beyond(failed, distance(failed, *found) / 2);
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
        } catch (const SqliteError&) {
            return;
        }
        if (keys)
            read->bind(1, start);
        for (;;) {
            bool row = false;
            try {
                row = read->step();
            } catch (const SqliteError& e) {
                if (!e.isDamage())
                    throw;
                if (!keys)
                    return; // without keys there is no way past the damage
                break;
            }
            if (!row)
                return;
            for (int i = 0; i < int(to.size()); ++i)
                insert.bind(i + 1, read->value(i));
            insert.run();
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

// Removes the file at `path`, a file beside the table file at `tablePath` that is in the way.
void removeIfPresent(const QString& path, const QString& tablePath) {
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw RepairError(
            QCoreApplication::translate("Tidewell",
                                        "Cannot repair the table file \"%1\": \"%2\" cannot be "
                                        "removed.")
                .arg(QDir::toNativeSeparators(tablePath), QDir::toNativeSeparators(path)));
}

} // namespace

void rebuild(Database& damaged, const QString& path, const Definition& definition) {
    damaged.tryExec("ROLLBACK");
    const QString building = path + QStringLiteral(".rebuild");
    removeIfPresent(building, path);
    removeIfPresent(building + QStringLiteral("-journal"), path);
    int version = 0;
    try {
        version = sqlite::userVersion(damaged);
    } catch (const SqliteError&) {
    }
    try {
        Database fresh = Database::openOrCreate(building);
        fresh.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        fresh.exec(QStringLiteral("BEGIN"));
        sqlite::setUserVersion(fresh, version);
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
            removeIfPresent(path + QLatin1String(suffix), path);
        if (const std::error_code failed = moveReplacing(building, path))
            throw RepairError(
                QCoreApplication::translate("Tidewell",
                                            "Cannot repair the table file \"%1\": the rebuilt "
                                            "file cannot take its place: %2")
                    .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failed.message())));
    } catch (...) {
        QFile::remove(building);
        QFile::remove(building + QStringLiteral("-journal"));
        throw;
    }
}

void writeMissingDefinition(const QString& dataPath, const QString& definitionPath) {
    if (QFileInfo::exists(definitionPath))
        return;
    Database db = Database::openReadOnly(dataPath);
    Statement first(db.handle(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                "'table' ORDER BY rowid LIMIT 1"));
    if (first.step())
        writeDefinitionFile(definitionPath,
                            definitionFileTextOf(db.handle(), first.text(0)).toUtf8());
}

} // namespace fenmoor::tidewell::detail
