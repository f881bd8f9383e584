#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QAbstractItemModel;

namespace fenmoor::report {

// A grid as one HTML table: a header row with the column titles, then one row per model row with
// the values as the grid displays them (display texts and alignment), in alternating colours,
// table border 1. `columns` are the model columns in the order the grid shows them. UTF-8.
QByteArray gridHtmlBytes(const QAbstractItemModel& model, const QList<int>& columns,
                         const QString& title);

// Writes the file, replacing any file of that name. A file that cannot be created or written is
// an Error with the file system's text.
void writeGridHtml(const QAbstractItemModel& model, const QList<int>& columns, const QString& title,
                   const QString& path);

} // namespace fenmoor::report
