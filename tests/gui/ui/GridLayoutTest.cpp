/*
 * Checks that a table's column order and widths survive being saved to and restored from a
 * settings group, and that damaged stored text still gives a usable grid. Tests put text into the
 * group or let saveGridLayout write it, restore it onto a fresh Grid, then compare the visible
 * field order and the pixel widths with the design. The settings group is the one state shared
 * between tests, so it is emptied before each of them. Widths are stored as character counts, so
 * expected pixels are computed with gridColumnWidth on the same view.
 */
#include "ui/GridLayout.h"

#include "GuiTestMain.h"
#include "common/Settings.h"
#include "ui/GridView.h"

#include <QHeaderView>
#include <QMap>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace fenmoor;
using namespace fenmoor::ui;

namespace {

const QString kSection = QStringLiteral("Test Grid");

// Each entry holds field, header title and width in characters. An entry's position is also its
// logical column in the model, so index 2 in the tests means End and index 3 means Amount.
const QList<GridColumn> kDesigned = {
    {QStringLiteral("Name"), QStringLiteral("N"), 30},
    {QStringLiteral("Begin"), QStringLiteral("B"), 10},
    {QStringLiteral("End"), QStringLiteral("E"), 12},
    {QStringLiteral("Amount"), QStringLiteral("A"), 8},
};

// A grid over a model with one column a designed column.
struct Grid {
    // Declared before the view so that it is destroyed after it, since the view only points to the
    // model.
    QStandardItemModel model{3, int(kDesigned.size())};
    QTableView view;

    Grid() {
        for (int i = 0; i < kDesigned.size(); ++i)
            model.setHeaderData(i, Qt::Horizontal, kDesigned[i].title);
        view.setModel(&model);
        setUpReadOnlyGrid(view);
    }
    // Field names from left to right as the user sees them, hidden columns left out.
    QStringList shownFields() const {
        QStringList fields;
        const QHeaderView* header = view.horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            // The header counts positions as shown, while kDesigned is indexed by logical column.
            // After Amount is moved first, visual 0 maps to logical 3.
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column))
                fields << kDesigned[column].field;
        }
        return fields;
    }
    // Width in pixels, looked up by field so that moved columns don't matter. An unknown field
    // gives -1, which no real column width equals, so a misspelt name fails the comparison.
    int width(const QString& field) const {
        for (int i = 0; i < kDesigned.size(); ++i)
            if (kDesigned[i].field == field)
                return view.columnWidth(i);
        return -1;
    }
};

// Replaces the whole group, so entries from an earlier write can't mix with the new ones. The
// settings object is destroyed on return, which writes out pending changes.
void writeSection(const QMap<QString, QString>& values) {
    std::unique_ptr<QSettings> settings = openSettings();
    settings->beginGroup(kSection);
    // An empty key removes everything in the current group.
    settings->remove(QString());
    for (auto it = values.begin(); it != values.end(); ++it)
        settings->setValue(it.key(), it.value());
}

// Reads the group back as plain text, so the tests can check the exact stored format, whatever
// type a value was saved with.
QMap<QString, QString> readSection() {
    std::unique_ptr<QSettings> settings = openSettings();
    settings->beginGroup(kSection);
    QMap<QString, QString> values;
    for (const QString& key : settings->childKeys())
        values[key] = settings->value(key).toString();
    return values;
}

} // namespace

class GridLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so every one starts without
    // a stored layout.
    void init() { writeSection({}); }

    void withoutStoredLayoutTheDesignHolds() {
        Grid grid;
        restoreGridLayout(grid.view, kSection, kDesigned);
        QCOMPARE(grid.shownFields(), (QStringList{"Name", "Begin", "End", "Amount"}));
        for (const GridColumn& column : kDesigned)
            QCOMPARE(grid.width(column.field), gridColumnWidth(grid.view, column.widthChars));
        // More characters make a wider column, in the grid's own font.
        QVERIFY(gridColumnWidth(grid.view, 12) > gridColumnWidth(grid.view, 10));
    }

    void aTitleWiderThanItsColumnIsNotCut() {
        Grid grid;
        // Set before the restore because the title has to be there when widths are worked out. Its
        // 23 characters don't fit the 8 designed for Amount.
        grid.model.setHeaderData(3, Qt::Horizontal, QStringLiteral("Beginning Balance Total"));
        restoreGridLayout(grid.view, kSection, kDesigned);
        QVERIFY(grid.width("Amount") > gridColumnWidth(grid.view, 8));
        QVERIFY(grid.width("Amount") >= grid.view.horizontalHeader()->sectionSizeHint(3));
    }

    void savedLayoutComesBack() {
        Grid grid;
        restoreGridLayout(grid.view, kSection, kDesigned);
        QHeaderView* header = grid.view.horizontalHeader();
        // moveSection takes visual positions, hence the conversion from logical column 3. The
        // setColumnWidth call after it takes a logical column.
        header->moveSection(header->visualIndex(3), 0); // Amount first
        grid.view.setColumnWidth(2, gridColumnWidth(grid.view, 20));
        saveGridLayout(grid.view, kSection, kDesigned);

        const QMap<QString, QString> stored = readSection();
        QCOMPARE(stored.value("Count"), QStringLiteral("4"));
        // An entry is field, width in characters and title, joined by double semicolons and
        // numbered from 1 in visual order. End is last after the move, so its new width of 20
        // appears in Column4.
        QCOMPARE(stored.value("Column1"), QStringLiteral("Amount;;8;;A"));
        QCOMPARE(stored.value("Column4"), QStringLiteral("End;;20;;E"));

        Grid again;
        restoreGridLayout(again.view, kSection, kDesigned);
        QCOMPARE(again.shownFields(), (QStringList{"Amount", "Name", "Begin", "End"}));
        QCOMPARE(again.width("End"), gridColumnWidth(again.view, 20));
        QCOMPARE(again.width("Amount"), gridColumnWidth(again.view, 8));
        // Stored titles are not shown.
        writeSection({{"Count", "1"}, {"Column1", "Name;;30;;Something else"}});
        Grid third;
        restoreGridLayout(third.view, kSection, kDesigned);
        QCOMPARE(third.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
    }

    void restoreOnAGridAlreadyRearranged() {
        writeSection({{"Count", "4"},
                      {"Column1", "Begin;;10;;B"},
                      {"Column2", "Name;;30;;N"},
                      {"Column3", "End;;12;;E"},
                      {"Column4", "Amount;;8;;A"}});
        Grid grid;
        QHeaderView* header = grid.view.horizontalHeader();
        // The order becomes Begin, End, Amount, Name, and then logical column 2, End, is hidden.
        // The restore has to undo both: it can't assume visual and logical positions still match,
        // and End must be shown again.
        header->moveSection(0, 3);
        header->hideSection(2);
        restoreGridLayout(grid.view, kSection, kDesigned);
        QCOMPARE(grid.shownFields(), (QStringList{"Begin", "Name", "End", "Amount"}));
    }

    void hiddenColumnsAreNotSaved() {
        Grid grid;
        restoreGridLayout(grid.view, kSection, kDesigned);
        grid.view.hideColumn(1);
        saveGridLayout(grid.view, kSection, kDesigned);
        const QMap<QString, QString> stored = readSection();
        QCOMPARE(stored.value("Count"), QStringLiteral("3"));
        // With Begin hidden, End moves up from third to second, so the numbering has no gaps.
        QCOMPARE(stored.value("Column2"), QStringLiteral("End;;12;;E"));
        QVERIFY(!stored.contains("Column4"));
    }

    // Damaged or partial layouts: what can be read is used, the rest comes from the design.
    void damagedLayout_data() {
        QTest::addColumn<QStringList>("entries"); // "key=value"
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("widths"); // "field=chars"

        QTest::newRow("missing field added at the end")
            << QStringList{"Count=3", "Column1=End;;5;;E", "Column2=Name;;7;;N",
                           "Column3=Amount;;9;;A"}
            << QStringList{"End", "Name", "Amount", "Begin"}
            << QStringList{"End=5", "Name=7", "Amount=9", "Begin=10"};
        // Colour takes up no position, and the fields not stored, Begin and End, follow in design
        // order.
        QTest::newRow("unknown field ignored")
            << QStringList{"Count=3", "Column1=Amount;;9;;A", "Column2=Colour;;4;;C",
                           "Column3=Name;;7;;N"}
            << QStringList{"Amount", "Name", "Begin", "End"}
            << QStringList{"Amount=9", "Name=7", "Begin=10", "End=12"};
        // A word, a negative number, a missing part and zero all count as unreadable widths.
        QTest::newRow("unreadable widths keep their place with the designed width")
            << QStringList{"Count=4", "Column1=End;;wide;;E", "Column2=Begin;;-3;;B",
                           "Column3=Name", "Column4=Amount;;0;;A"}
            << QStringList{"End", "Begin", "Name", "Amount"}
            << QStringList{"End=12", "Begin=10", "Name=30", "Amount=8"};
        QTest::newRow("field given twice: the first counts")
            << QStringList{"Count=3", "Column1=Begin;;6;;B", "Column2=End;;4;;E",
                           "Column3=Begin;;40;;B"}
            << QStringList{"Begin", "End", "Name", "Amount"} << QStringList{"Begin=6", "End=4"};
        QTest::newRow("count not a number: the entries there are still read")
            << QStringList{"Count=many", "Column1=Amount;;9;;A", "Column2=Begin;;6;;B"}
            << QStringList{"Amount", "Begin", "Name", "End"} << QStringList{"Amount=9", "Begin=6"};
        // A readable count is a limit: Column2 is not read, so Begin keeps its designed 10 instead
        // of 6.
        QTest::newRow("count smaller than the entries")
            << QStringList{"Count=1", "Column1=Amount;;9;;A", "Column2=Begin;;6;;B"}
            << QStringList{"Amount", "Name", "Begin", "End"} << QStringList{"Amount=9", "Begin=10"};
        // Column2 and Column3 don't exist. Reading goes on past the gap to Column4.
        QTest::newRow("count larger than the entries")
            << QStringList{"Count=9", "Column1=Amount;;9;;A", "Column4=Begin;;6;;B"}
            << QStringList{"Amount", "Begin", "Name", "End"} << QStringList{"Amount=9", "Begin=6"};
        // An entry without a title is still valid, as End with width 5 shows.
        QTest::newRow("empty and garbage entries")
            << QStringList{"Count=3", "Column1=", "Column2=;;;;;;", "Column3=End;;5"}
            << QStringList{"End", "Name", "Begin", "Amount"} << QStringList{"End=5", "Name=30"};
        QTest::newRow("blanks around the parts")
            << QStringList{"Count= 2 ", "Column1= End ;; 4 ;;E"}
            << QStringList{"End", "Name", "Begin", "Amount"} << QStringList{"End=4"};
    }

    void damagedLayout() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, order);
        QFETCH(QStringList, widths);

        QMap<QString, QString> values;
        for (const QString& entry : entries)
            values[entry.section('=', 0, 0)] = entry.section('=', 1);
        writeSection(values);

        Grid grid;
        restoreGridLayout(grid.view, kSection, kDesigned);
        QCOMPARE(grid.shownFields(), order);
        // Rows may list only some fields; widths of the others are not checked.
        for (const QString& width : widths) {
            const QString field = width.section('=', 0, 0);
            QCOMPARE(grid.width(field), gridColumnWidth(grid.view, width.section('=', 1).toInt()));
        }
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
FENMOOR_GUI_TEST_MAIN(GridLayoutTest)
#include "GridLayoutTest.moc"
