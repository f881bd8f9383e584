#include "tidewell/TableDefinition.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <memory>

namespace fenmoor::tidewell::detail {

Definition::Definition(const QString& text)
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
        if (!allowed.match(withoutLeadingComments(QString::fromUtf8(sqlite3_sql(raw)))).hasMatch())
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

QString Definition::tableSql(const QString& table) const {
    Statement sql(memory_.handle(), QStringLiteral("SELECT sql FROM sqlite_master WHERE type = "
                                                   "'table' AND name = ?1"));
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(sql.handle(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    return sql.step() ? sql.text(0) : QString();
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

QString schemaText(sqlite3* db, const QString& onlyTable) {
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

} // namespace fenmoor::tidewell::detail
