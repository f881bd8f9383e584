/*
 * Repairs the data folder's tables one file at a time, after repairData has taken the folder's
 * lock. Each file is opened in exclusive mode and checked within one transaction, and the verdict
 * picks one of two ways: a sound file is reindexed and compacted in place, a damaged one goes to
 * rebuild, which needs a definition to work from. Errors of SQLite become RepairError in
 * repairTable, and repairTables turns each failure into a message so that the remaining tables get
 * their turn.
 */
#include "tidewell/Repair.h"

#include "common/DataFolderLock.h"
#include "sqlite/Sqlite.h"
#include "tables/StoreTables.h"
#include "tables/TableChecks.h"
#include "tidewell/DataTables.h"
#include "tidewell/Errors.h"
#include "tidewell/Operations.h"
#include "tidewell/Salvage.h"
#include "tidewell/TableDefinition.h"
#include "tidewell/Texts.h"
#include "tidewell/TidewellWindow.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace fenmoor::tidewell {
namespace {

using detail::Definition;
using detail::definitionFile;
using detail::readableSchemaText;
using detail::rebuild;
using detail::writeMissingDefinition;
using sqlite::Database;
using sqlite::quoted;
using sqlite::SqliteError;
using sqlite::Statement;

// True when SQLite finds the file damaged, or it lacks a table (or a field) of its definition.
bool isDamaged(sqlite3* db, const std::optional<Definition>& definition) {
    try {
        if (integrityFault(db))
            return true;
        if (definition) {
            for (const QString& table : definition->tables()) {
                if (missingField(db, table, definition->columns(table)))
                    return true;
            }
        }
        return false;
    } catch (const SqliteError& e) {
        // Damage met during the check is itself the answer. Other errors go on to the caller, so
        // that a file is not rebuilt merely because it could not be checked.
        if (e.isDamage())
            return true;
        throw;
    }
}

// A file SQLite finds sound: every index rebuilt, the indexes of the definition that are missing
// added, then the file rewritten without its free pages.
void rebuildIndexes(Database& db, const std::optional<Definition>& definition) {
    // The names are collected first and the statement ends with its block, because VACUUM fails
    // while another statement is still reading.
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
            // SQLite ignores case in names, so an index spelled in another case counts as present.
            if (!present.contains(index.name, Qt::CaseInsensitive))
                db.exec(index.sql);
        }
    }
    // Ends the transaction that repairTable began; VACUUM cannot run inside one.
    db.exec(QStringLiteral("COMMIT"));
    db.exec(QStringLiteral("VACUUM"));
}

} // namespace

void repairTable(const QString& dataFolder, const QString& dataFile) {
    const QDir dir(dataFolder);
    const QString path = dir.filePath(dataFile);
    const QString definitionPath =
        dir.filePath(QFileInfo(dataFile).completeBaseName() + kDefinitionFileSuffix);
    try {
        // Stays empty when there is no definition file to use. A sound file can do without it;
        // only the rebuild cannot.
        std::optional<Definition> definition = definitionFile(path, definitionPath);
        {
            Database db = Database::openExisting(path);
            // Exclusive use: nobody else reads or writes the file until it is closed.
            db.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
            bool damaged = false;
            // The header and schema may already be unreadable here. Damage then leads to the
            // rebuild, while a failure such as a lock held by another program ends the repair of
            // this table.
            try {
                db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            } catch (const SqliteError& e) {
                if (!e.isDamage())
                    throw;
                damaged = true;
            }
            // A file that could not even begin the transaction is not examined further.
            damaged = damaged || isDamaged(db.handle(), definition);
            if (!damaged) {
                rebuildIndexes(db, definition);
            } else {
                if (!definition) {
                    // The damaged file's own schema is the last resort. If it makes no usable
                    // definition, its error is dropped and the missing definition file is reported
                    // below instead.
                    const QString own = readableSchemaText(db.handle());
                    try {
                        if (!own.isEmpty())
                            definition.emplace(own, path, definitionPath);
                    } catch (const DefinitionError&) {
                    }
                }
                if (!definition)
                    throw RepairError(QCoreApplication::translate(
                                          "Tidewell", "Cannot repair the table file \"%1\": it is "
                                                      "damaged, and its definition file \"%2\" is "
                                                      "missing.")
                                          .arg(QDir::toNativeSeparators(path),
                                               QDir::toNativeSeparators(definitionPath)));
                rebuild(db, path, *definition);
            }
        }
        // Runs after the block above has closed the database, since the exclusive lock would keep
        // this second connection out.
        writeMissingDefinition(path, definitionPath);
    } catch (const SqliteError& e) {
        throw RepairError(
            QCoreApplication::translate("Tidewell", "Cannot repair the table file \"%1\": %2")
                .arg(QDir::toNativeSeparators(path), e.message()));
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
        } catch (const Error& e) {
            failed(e.message());
            continue;
        }
        sum += step;
        // The unrounded sum is kept so that rounding errors do not add up: three tables give 33,
        // 67 and 100. The cap keeps the bar within its range.
        position = position < 100 ? std::min(100, int(std::lround(sum))) : 100;
        progress(position);
    }
}

void repairData(TidewellWindow& window) {
    std::optional<ui::WaitCursor> hourglass(std::in_place);
    if (!window.dataFilesPresent())
        return;
    DataFolderLock lock(window.dataFolder());
    if (!holdForWriting(window, lock))
        return;
    repairTables(
        window.dataFolder(), dataTables(window.dataFolder()),
        [&window](int position) { window.setProgress(position); },
        [&window](const QString& message) { ui::prompts::plain(&window, message); });
    // Tables that failed did not advance the bar, so it is filled here.
    window.setProgress(100);
    // The normal cursor returns before the closing message waits for the user.
    hourglass.reset();
    ui::prompts::information(&window, tidewellText(kFinishedRepairing));
    window.setProgress(0);
}

} // namespace fenmoor::tidewell
