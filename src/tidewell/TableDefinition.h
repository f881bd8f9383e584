#pragma once

#include "sqlite/Sqlite.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace fenmoor::tidewell::detail {

// A table's definition: its CREATE TABLE and CREATE INDEX statements, checked by SQLite itself
// in a database of its own in memory.
class Definition {
public:
    struct Index {
        QString name;
        QString sql;
    };

    // Loads SQL text, the definition in `definitionPath` of the table file at `tablePath`; only
    // CREATE TABLE and CREATE INDEX statements are accepted. Throws DefinitionError, naming both
    // files, when the text is not such a definition.
    Definition(const QString& text, const QString& tablePath, const QString& definitionPath);

    const QStringList& tables() const { return tables_; }
    const std::vector<Index>& indexes() const { return indexes_; }
    QString tableSql(const QString& table) const;
    QStringList columns(const QString& table) const {
        return sqlite::columnsOf(memory_.handle(), table);
    }

private:
    static QString withoutLeadingComments(QString sql);

    mutable sqlite::Database memory_;
    QStringList tables_;
    std::vector<Index> indexes_;
};

// The definition in the file at `definitionPath` of the table file at `tablePath`; none when there
// is no such file. Throws DefinitionError naming both when it cannot be read or used.
std::optional<Definition> definitionFile(const QString& tablePath, const QString& definitionPath);

// The schema a database file holds (only that of `onlyTable` when given), as SQL text; empty when
// it cannot be read.
QString readableSchemaText(sqlite3* db, const QString& onlyTable = {});

} // namespace fenmoor::tidewell::detail
