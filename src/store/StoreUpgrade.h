#pragma once

#include "sqlite/Sqlite.h"
#include "store/StoreLayout.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace fenmoor {

// Brings a store up to date when it is opened, and is what a step of its growth may do. Every
// change is made in the one transaction that spans the store's files.
class StoreUpgrade {
public:
    // Brings the store open on `db` (its files attached as the layout names them; the file of a
    // table that is missing is not attached) from version `from` up to `layout`: every step after
    // `from` in order, the check that every table and field of the layout is there, the layout's
    // version recorded and the definition files rewritten to match the tables. All or nothing:
    // on failure every file is as it was (files made for new tables are removed again) and the
    // Error is thrown.
    static void bringUpToDate(sqlite::Database& db, const QString& folder,
                              const StoreLayout& layout, int from);

    sqlite::Database& db() { return db_; }
    // Adds the layout's field `column` to the table `table`; the rows already there read NULL
    // in it. Nothing happens when the table has the field already.
    void addColumn(QStringView table, QStringView column);
    // Creates the layout's table `table`, with its indexes, in a new file of its own that joins
    // the store. Nothing happens when the table's file is part of the store already.
    void addTable(QStringView table);
    // Adds the layout's index `index` to the table `table`. Nothing happens when the table has an
    // index of that name already.
    void addIndex(QStringView table, QStringView index);

private:
    StoreUpgrade(sqlite::Database& db, const QString& folder, const StoreLayout& layout)
        : db_(db), folder_(folder), layout_(layout) {}
    const StoreTable& table(QStringView name) const;
    // The schema of a table whose file is part of the store; an Error when the file is missing.
    QString attachedSchema(const StoreTable& table) const;
    void undo() noexcept;

    sqlite::Database& db_;
    QDir folder_;
    const StoreLayout& layout_;
    // The schema and path of every file made for a new table.
    std::vector<std::pair<QString, QString>> createdFiles_;
    // Definition files as they were before they were rewritten (null: there was none).
    std::vector<std::pair<QString, std::optional<QByteArray>>> definitionsBefore_;
};

} // namespace fenmoor
