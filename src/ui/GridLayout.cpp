#include "ui/GridLayout.h"

#include "common/Settings.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <optional>

namespace fenmoor::ui {
namespace {

const QString kSeparator = QStringLiteral(";;");
const QString kCount = QStringLiteral("Count");
// Beyond these a stored value is taken as damaged rather than as the user's choice.
constexpr int kMaxStoredColumns = 1000;
constexpr int kMaxWidthChars = 1000;

QString columnKey(int number) {
    return QStringLiteral("Column%1").arg(number);
}

// The width of one character: a digit's, since dates and amounts are what most columns hold and
// digits are wider than the font's average character in most faces.
int charWidth(const QTableView& grid) {
    const QFontMetrics metrics = grid.fontMetrics();
    return std::max({1, metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0'))});
}

// Room for the cell's margins beside the characters themselves.
int padding(const QTableView& grid) {
    return charWidth(grid);
}

int charsOf(const QTableView& grid, int pixels) {
    const double chars = double(pixels - padding(grid)) / charWidth(grid);
    return std::max(1, int(std::lround(chars)));
}

struct StoredColumn {
    int column;                    // designed (and model) column
    std::optional<int> widthChars; // null when the stored width cannot be read
};

std::optional<StoredColumn> parseEntry(const QString& entry, const QList<GridColumn>& designed) {
    const QStringList parts = entry.split(kSeparator);
    const QString field = parts.value(0).trimmed();
    const auto known = std::find_if(designed.begin(), designed.end(),
                                    [&](const GridColumn& c) { return c.field == field; });
    if (field.isEmpty() || known == designed.end())
        return std::nullopt;
    StoredColumn stored{int(known - designed.begin()), std::nullopt};
    bool ok = false;
    const int width = parts.value(1).trimmed().toInt(&ok);
    if (ok && width >= 1 && width <= kMaxWidthChars)
        stored.widthChars = width;
    return stored;
}

QList<StoredColumn> readStored(QSettings& settings, const QList<GridColumn>& designed) {
    bool countOk = false;
    const int count = settingText(settings, kCount, QString()).trimmed().toInt(&countOk);
    const bool countUsable = countOk && count >= 0 && count <= kMaxStoredColumns;

    QList<StoredColumn> stored;
    QList<bool> seen(designed.size(), false);
    for (int number = 1; number <= kMaxStoredColumns; ++number) {
        const QString key = columnKey(number);
        if (countUsable ? number > count : !settings.contains(key))
            break;
        const std::optional<StoredColumn> column =
            parseEntry(settingText(settings, key, QString()), designed);
        if (!column || seen[column->column])
            continue;
        seen[column->column] = true;
        stored.append(*column);
    }
    return stored;
}

} // namespace

int gridColumnWidth(const QTableView& grid, int chars) {
    return chars * charWidth(grid) + padding(grid);
}

void restoreGridLayout(QTableView& grid, const QString& section,
                       const QList<GridColumn>& designed) {
    QHeaderView* header = grid.horizontalHeader();
    const int columns = std::min<int>(designed.size(), header->count());
    if (columns <= 0)
        return;

    // Designed widths; a title wider than its column would be cut, so the column takes the
    // title's width then.
    QList<int> widths(columns);
    for (int i = 0; i < columns; ++i)
        widths[i] =
            std::max(gridColumnWidth(grid, designed[i].widthChars), header->sectionSizeHint(i));

    QList<StoredColumn> stored;
    {
        std::unique_ptr<QSettings> settings = openSettings();
        settings->beginGroup(section);
        stored = readStored(*settings, designed);
    }

    QList<int> order;
    for (const StoredColumn& column : stored) {
        if (column.column >= columns)
            continue;
        order.append(column.column);
        if (column.widthChars)
            widths[column.column] = gridColumnWidth(grid, *column.widthChars);
    }
    for (int i = 0; i < columns; ++i)
        if (!order.contains(i))
            order.append(i);

    for (int visual = 0; visual < order.size(); ++visual) {
        const int column = order[visual];
        header->moveSection(header->visualIndex(column), visual);
        header->showSection(column);
        header->resizeSection(column, widths[column]);
    }
}

QList<int> storedColumnOrder(const QString& section, const QList<GridColumn>& designed) {
    std::unique_ptr<QSettings> settings = openSettings();
    settings->beginGroup(section);
    QList<int> order;
    for (const StoredColumn& column : readStored(*settings, designed))
        order.append(column.column);
    for (int i = 0; i < designed.size(); ++i)
        if (!order.contains(i))
            order.append(i);
    return order;
}

void saveGridLayout(const QTableView& grid, const QString& section,
                    const QList<GridColumn>& designed) {
    const QHeaderView* header = grid.horizontalHeader();
    std::unique_ptr<QSettings> settings = openSettings();
    settings->beginGroup(section);
    settings->remove(QString());
    int number = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (column < 0 || column >= designed.size() || header->isSectionHidden(column))
            continue;
        const GridColumn& design = designed[column];
        const QString entry =
            QStringList{design.field, QString::number(charsOf(grid, header->sectionSize(column))),
                        design.title}
                .join(kSeparator);
        settings->setValue(columnKey(++number), entry);
    }
    settings->setValue(kCount, QString::number(number));
}

} // namespace fenmoor::ui
