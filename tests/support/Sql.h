#pragma once

#include "sqlite/Sqlite.h"

#include <QFile>

namespace fenmoor::test {

// The first column of the first row of a query, as a number.
inline qint64 scalar(sqlite::Database& db, const char* sql) {
    sqlite::Statement query(db.handle(), sql);
    return query.step() ? query.integer(0) : -1;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

} // namespace fenmoor::test
