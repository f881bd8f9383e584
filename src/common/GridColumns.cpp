/*
 * Translates between a grid's column layout and numbered text values in one settings section.
 * Reading turns each stored field name back into an index into the designed columns and drops what
 * does not match; writing clears the section and numbers its entries anew. The plain column order
 * is built on the reader, so the same rules for damaged values hold there. Each call opens the
 * settings itself and keeps nothing between calls.
 */
#include "common/GridColumns.h"

#include "common/Settings.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace fenmoor {
namespace {

const QString kSeparator = QStringLiteral(";;");
const QString kCount = QStringLiteral("Count");
// Beyond these a stored value is taken as damaged rather than as the user's choice.
constexpr int kMaxStoredColumns = 1000;
constexpr int kMaxWidthChars = 1000;

QString columnKey(int number) {
    return QStringLiteral("Column%1").arg(number);
}

// Looks the column up by its exact field name, so a layout still fits after the designed columns
// are reordered. value() gives an empty string for a missing part: "Amount" alone, like
// "Amount;;0", keeps its column with a null width, while "Amount;;12;;Sum" gives 12.
std::optional<StoredGridColumn> parseEntry(const QString& entry,
                                           const QList<GridColumn>& designed) {
    const QStringList parts = entry.split(kSeparator);
    const QString field = parts.value(0).trimmed();
    const auto known = std::find_if(designed.begin(), designed.end(),
                                    [&](const GridColumn& c) { return c.field == field; });
    if (field.isEmpty() || known == designed.end())
        return std::nullopt;
    StoredGridColumn stored{int(known - designed.begin()), std::nullopt};
    bool ok = false;
    const int width = parts.value(1).trimmed().toInt(&ok);
    if (ok && width >= 1 && width <= kMaxWidthChars)
        stored.widthChars = width;
    return stored;
}

} // namespace

QList<StoredGridColumn> readGridLayout(const QString& section, const QList<GridColumn>& designed) {
    std::unique_ptr<QSettings> settings = openSettings();
    settings->beginGroup(section);
    bool countOk = false;
    const int count = settingText(*settings, kCount, QString()).trimmed().toInt(&countOk);
    const bool countUsable = countOk && count >= 0 && count <= kMaxStoredColumns;

    QList<StoredGridColumn> stored;
    QList<bool> seen(designed.size(), false);
    for (int number = 1; number <= kMaxStoredColumns; ++number) {
        const QString key = columnKey(number);
        // Without a usable Count the first missing number ends the layout; with one, a gap is
        // passed over, since its empty text parses to no column.
        if (countUsable ? number > count : !settings->contains(key))
            break;
        const std::optional<StoredGridColumn> column =
            parseEntry(settingText(*settings, key, QString()), designed);
        if (!column || seen[column->column])
            continue;
        seen[column->column] = true;
        stored.append(*column);
    }
    return stored;
}

void writeGridLayout(const QString& section, const QList<GridColumn>& designed,
                     const QList<StoredGridColumn>& shown) {
    std::unique_ptr<QSettings> settings = openSettings();
    settings->beginGroup(section);
    // An empty key removes the whole group, so a layout shrinking from five columns to three
    // leaves no Column4 behind.
    settings->remove(QString());
    int number = 0;
    for (const StoredGridColumn& column : shown) {
        if (column.column < 0 || column.column >= designed.size())
            continue;
        const GridColumn& design = designed[column.column];
        const QString entry =
            QStringList{design.field,
                        QString::number(column.widthChars.value_or(design.widthChars)),
                        design.title}
                .join(kSeparator);
        // The number grows only for entries written, so a skipped column leaves no gap and Count
        // equals the highest number.
        settings->setValue(columnKey(++number), entry);
    }
    settings->setValue(kCount, QString::number(number));
}

QList<int> storedColumnOrder(const QString& section, const QList<GridColumn>& designed) {
    QList<int> order;
    for (const StoredGridColumn& column : readGridLayout(section, designed))
        order.append(column.column);
    // With three designed columns and 2, 0 stored, the result is 2, 0, 1.
    for (int i = 0; i < designed.size(); ++i)
        if (!order.contains(i))
            order.append(i);
    return order;
}

} // namespace fenmoor
