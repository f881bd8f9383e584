#include "store/StoreUpgrade.h"

#include "store/TableFile.h"
#include "tables/DefinitionFile.h"

#include <QCoreApplication>
#include <QFile>

namespace fenmoor {
namespace {

using detail::TableCheck;

// A definition file's bytes; null when there is none.
std::optional<QByteArray> definitionBytes(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            QCoreApplication::translate("Store", "Cannot read the table definition file \"%1\": %2")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    return file.readAll();
}

} // namespace

void StoreUpgrade::bringUpToDate(sqlite::Database& db, const QString& folder,
                                 const StoreLayout& layout, int from) {
    StoreUpgrade upgrade(db, folder, layout);
    try {
        sqlite::Transaction transaction(db);
        try {
            for (const StoreStep& step : layout.steps) {
                if (step.version > from && step.apply)
                    step.apply(upgrade);
            }
        } catch (const sqlite::SqliteError& e) {
            throw Error(
                QCoreApplication::translate("Store",
                                            "The store in \"%1\" cannot be brought up to date: %2")
                    .arg(QDir::toNativeSeparators(upgrade.folder_.absolutePath()), e.message()));
        }
        for (const StoreTable& table : layout.tables) {
            const QString schema = layout.schemaOf(table);
            const QString path = upgrade.folder_.filePath(table.dataFileName());
            if (!detail::isAttached(db, schema))
                throw detail::missingTableFile(path);
            detail::checkTableFile(db, table, schema, path, TableCheck::EveryField);
        }
        sqlite::setUserVersion(db, layout.version());
        // Rewritten before the commit: should the program stop in between, the store is still of
        // its old version, and the next open does all of this again.
        for (const StoreTable& table : layout.tables) {
            const QString path = upgrade.folder_.filePath(table.definitionFileName());
            const QByteArray text =
                definitionFileTextOf(db.handle(), table.name, layout.schemaOf(table)).toUtf8();
            std::optional<QByteArray> before = definitionBytes(path);
            if (before == text)
                continue;
            upgrade.definitionsBefore_.emplace_back(path, std::move(before));
            writeDefinitionFile(path, text);
        }
        transaction.commit();
    } catch (...) {
        upgrade.undo();
        throw;
    }
}

const StoreTable& StoreUpgrade::table(QStringView name) const {
    const StoreTable* found = layout_.table(name);
    if (!found)
        throw Error(QCoreApplication::translate("Store", "The store has no table %1.").arg(name));
    return *found;
}

QString StoreUpgrade::attachedSchema(const StoreTable& table) const {
    const QString schema = layout_.schemaOf(table);
    // The file of a table the store had before is missing: said so, rather than as the SQL
    // error of a step that reaches into it.
    if (!detail::isAttached(db_, schema))
        throw detail::missingTableFile(folder_.filePath(table.dataFileName()));
    return schema;
}

void StoreUpgrade::addColumn(QStringView tableName, QStringView columnName) {
    const StoreTable& table = this->table(tableName);
    const TableColumn* column = table.column(columnName);
    if (!column)
        throw Error(QCoreApplication::translate("Store", "The table %1 has no field %2.")
                        .arg(table.name, columnName));
    const QString schema = attachedSchema(table);
    if (sqlite::columnsOf(db_.handle(), table.name, schema)
            .contains(column->name, Qt::CaseInsensitive))
        return;
    db_.exec(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4")
                 .arg(schema, table.name, column->name, column->declaration));
}

void StoreUpgrade::addTable(QStringView tableName) {
    const StoreTable& table = this->table(tableName);
    const QString schema = layout_.schemaOf(table);
    const QString path = folder_.filePath(table.dataFileName());
    if (!detail::isAttached(db_, schema)) {
        // An empty file is an empty database; the store's connection never creates files itself.
        QFile file(path);
        if (!file.open(QIODevice::NewOnly))
            throw detail::tableFileError(path, file.errorString());
        file.close();
        createdFiles_.emplace_back(schema, path);
        detail::attachTableFile(db_, path, schema);
    } else if (!sqlite::columnsOf(db_.handle(), table.name, schema).isEmpty()) {
        return;
    }
    // Also into a file that is there but empty: one a first try made before the program stopped.
    for (const QString& statement : table.createStatements(schema))
        db_.exec(statement);
}

void StoreUpgrade::addIndex(QStringView tableName, QStringView indexName) {
    const StoreTable& table = this->table(tableName);
    const TableIndex* index = table.index(indexName);
    if (!index)
        throw Error(QCoreApplication::translate("Store", "The table %1 has no index %2.")
                        .arg(table.name, indexName));
    detail::addIndex(db_, table, *index, attachedSchema(table));
}

void StoreUpgrade::undo() noexcept {
    for (const auto& [path, before] : definitionsBefore_) {
        try {
            if (before)
                writeDefinitionFile(path, *before);
            else
                QFile::remove(path);
        } catch (const Error&) {
            // The store itself is as it was; a definition file that could not be put back is
            // written again by the next open.
        }
    }
    for (const auto& [schema, path] : createdFiles_) {
        db_.tryExec(QStringLiteral("DETACH DATABASE %1").arg(schema).toUtf8().constData());
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
    }
}

} // namespace fenmoor
