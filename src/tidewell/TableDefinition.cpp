/*
 * Turns a definition file's SQL text into a Definition by running its statements in a private
 * in-memory database, then reading the table and index lists back from sqlite_master. SQLite
 * itself thus judges the syntax and the names. definitionFile() is the way in from disk, and
 * problems with the file or its text come out as DefinitionErrors that name both files. The
 * in-memory database lives as long as the Definition, since tableSql() and columns() query it
 * later.
 */
#include "tidewell/TableDefinition.h"

#include "tidewell/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace fenmoor::tidewell::detail {

using sqlite::SqliteError;
using sqlite::Statement;

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

Definition::Definition(const QString& text, const QString& tablePath, const QString& definitionPath)
    : memory_(sqlite::Database::openOrCreate(QStringLiteral(":memory:"))) {
    // Anchored at the start, so leading comments must be stripped first. CREATE UNIQUE INDEX
    // passes; CREATE TEMP TABLE, CREATE VIEW and INSERT do not.
    static const QRegularExpression allowed(
        QStringLiteral(R"(^CREATE\s+(UNIQUE\s+)?(TABLE|INDEX)\s)"),
        QRegularExpression::CaseInsensitiveOption);
    try {
        sqlite::forEachStatement(memory_.handle(), text, [&](Statement& statement) {
            if (!allowed.match(withoutLeadingComments(statement.sql())).hasMatch())
                throw DefinitionError(
                    QCoreApplication::translate(
                        "Tidewell", "Cannot repair the table file \"%1\": its definition file "
                                    "\"%2\" holds a statement other than CREATE TABLE or "
                                    "CREATE INDEX.")
                        .arg(shown(tablePath), shown(definitionPath)));
            // Run in turn, so an index must come after its table, and a name used twice fails
            // here.
            statement.run();
        });
    } catch (const SqliteError& e) {
        // The three-argument arg() fills all places in one pass, so a path that itself contains %3
        // is left as it is.
        throw DefinitionError(
            QCoreApplication::translate("Tidewell", "Cannot repair the table file \"%1\": its "
                                                    "definition file \"%2\" is not sound SQL: %3")
                .arg(shown(tablePath), shown(definitionPath), e.message()));
    }
    Statement tables(memory_.handle(),
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                    "ORDER BY rowid"));
    while (tables.step())
        tables_ << tables.text(0);
    // Reached by an empty text or one of comments alone; an index without its table has already
    // failed above.
    if (tables_.isEmpty())
        throw DefinitionError(
            QCoreApplication::translate("Tidewell", "Cannot repair the table file \"%1\": its "
                                                    "definition file \"%2\" holds no table.")
                .arg(shown(tablePath), shown(definitionPath)));
    // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY constraints have a NULL sql.
    // They are left out because the CREATE TABLE statement brings them back.
    Statement indexes(memory_.handle(),
                      QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = "
                                     "'index' AND sql IS NOT NULL ORDER BY rowid"));
    while (indexes.step())
        indexes_.push_back({indexes.text(0), indexes.text(1)});
}

// Gives a null string for an unknown table. The comparison is case-sensitive, unlike SQLite's own
// lookup of table names, so pass a name as tables() gives it.
QString Definition::tableSql(const QString& table) const {
    Statement sql(memory_.handle(), QStringLiteral("SELECT sql FROM sqlite_master WHERE type = "
                                                   "'table' AND name = ?1"));
    return sql.bind(1, table).step() ? sql.text(0) : QString();
}

QString Definition::withoutLeadingComments(QString sql) {
    static const QRegularExpression lead(QStringLiteral(R"(^(\s+|--[^\n]*\n?|/\*.*?\*/)+)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return sql.remove(lead);
}

std::optional<Definition> definitionFile(const QString& tablePath, const QString& definitionPath) {
    QFile file(definitionPath);
    // Only a missing file gives no definition; one that exists but cannot be opened throws, so the
    // caller can tell the two apart.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw DefinitionError(
            QCoreApplication::translate("Tidewell", "Cannot repair the table file \"%1\": its "
                                                    "definition file \"%2\" cannot be read: %3")
                .arg(shown(tablePath), shown(definitionPath), file.errorString()));
    return Definition(QString::fromUtf8(file.readAll()), tablePath, definitionPath);
}

QString readableSchemaText(sqlite3* db, const QString& onlyTable) {
    try {
        return sqlite::schemaText(db, onlyTable);
    } catch (const SqliteError&) {
        // Only SQLite's errors become an empty text; other exceptions pass through to the caller.
        return {};
    }
}

} // namespace fenmoor::tidewell::detail
