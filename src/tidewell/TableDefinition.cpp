#include "tidewell/TableDefinition.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace fenmoor::tidewell::detail {

using sqlite::SqliteError;
using sqlite::Statement;

Definition::Definition(const QString& text)
    : memory_(sqlite::Database::openOrCreate(QStringLiteral(":memory:"))) {
    static const QRegularExpression allowed(
        QStringLiteral(R"(^CREATE\s+(UNIQUE\s+)?(TABLE|INDEX)\s)"),
        QRegularExpression::CaseInsensitiveOption);
    sqlite::forEachStatement(memory_.handle(), text, [](Statement& statement) {
        if (!allowed.match(withoutLeadingComments(statement.sql())).hasMatch())
            throw SqliteError(SQLITE_ERROR,
                              QStringLiteral("the definition holds a statement other than "
                                             "CREATE TABLE or CREATE INDEX."));
        statement.run();
    });
    Statement tables(memory_.handle(),
                     QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                    "ORDER BY rowid"));
    while (tables.step())
        tables_ << tables.text(0);
    if (tables_.isEmpty())
        throw SqliteError(SQLITE_ERROR, QStringLiteral("the definition holds no table."));
    Statement indexes(memory_.handle(),
                      QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = "
                                     "'index' AND sql IS NOT NULL ORDER BY rowid"));
    while (indexes.step())
        indexes_.push_back({indexes.text(0), indexes.text(1)});
}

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

std::optional<Definition> definitionFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw SqliteError(SQLITE_CANTOPEN,
                          QStringLiteral("cannot read its definition file \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    try {
        return Definition(QString::fromUtf8(file.readAll()));
    } catch (const SqliteError& e) {
        throw SqliteError(e.code(), QStringLiteral("its definition file \"%1\" cannot be used: %2")
                                        .arg(QDir::toNativeSeparators(path), e.message()));
    }
}

QString readableSchemaText(sqlite3* db, const QString& onlyTable) {
    try {
        return sqlite::schemaText(db, onlyTable);
    } catch (const SqliteError&) {
        return {};
    }
}

} // namespace fenmoor::tidewell::detail
