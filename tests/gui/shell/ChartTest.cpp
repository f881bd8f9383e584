#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "chart/BalanceChart.h"
#include "common/Settings.h"
#include "engine/Schedule.h"
#include "shell/BalanceChartView.h"
#include "shell/MainWindow.h"
#include "support/BudgetFixture.h"

#include <QAction>
#include <QCategoryAxis>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

Q_DECLARE_METATYPE(fenmoor::Date)

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// A household's December: pay comes late, rent and a yearly insurance come first. The ledger:
// 12/01 beginning balance 800, 12/05 rent -820 (-20), 12/18 insurance -3000 (-3,020), 12/28
// pay 4000 (980). And a budget that never dips.
struct Household : BudgetFixture {
    QString tight;
    QString comfortable;

    Household() {
        tight = budget(ymd(2026, 12, 1), ymd(2026, 12, 31), 800, QStringLiteral("Tight"));
        item(ItemKind::Expense, "Rent", ymd(2026, 12, 5), ymd(2026, 12, 5), interval::kOnce, 820);
        item(ItemKind::Expense, "Insurance", ymd(2026, 12, 18), ymd(2026, 12, 18), interval::kOnce,
             3000);
        item(ItemKind::Income, "Pay", ymd(2026, 12, 28), ymd(2026, 12, 28), interval::kOnce, 4000);
        comfortable =
            budget(ymd(2026, 12, 1), ymd(2026, 12, 31), 1000, QStringLiteral("Comfortable"));
        item(ItemKind::Expense, "Groceries", ymd(2026, 12, 3), ymd(2026, 12, 31), interval::kWeekly,
             120);
        session.reset();
        store.reset();
    }
};

const QString kTightSummary = QStringLiteral(
    "Lowest balance ($3,020.00) on 12/18/2026 \u00b7 below zero on 23 days from 12/05/2026");

// Whether a picture shows the red of the area below zero: a patch of it, not the edges of the
// lowest point's mark.
bool hasBelowZeroRed(const QImage& picture) {
    int reds = 0;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor pixel = picture.pixelColor(x, y);
            reds += pixel.red() > 200 && pixel.green() < 190 && pixel.blue() < 190;
        }
    }
    return reds > 100;
}

// A window on the household's folder, standing on a budget chosen in the list at start-up.
struct OpenWindow {
    Household data;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;

    explicit OpenWindow(const QString& budget = QStringLiteral("Tight")) {
        openSettings()->clear();
        chooseInList(budget);
        window = std::make_unique<MainWindow>(data.dir.path() + QLatin1Char('/'), data.clock);
        window->showAndChooseBudget();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    template <typename T> T* find(const char* name) { return child<T>(window.get(), name); }
    QTabWidget* pages() { return find<QTabWidget>("PageControl1"); }
    BalanceChartView* view() { return find<BalanceChartView>("BalanceChart"); }
    // Moves the mouse over the chart to a point of its viewport.
    void hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, view()->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &move);
    }
    BalanceChart* chart() { return view()->balanceChart(); }
    QCategoryAxis* dateAxis() {
        return qobject_cast<QCategoryAxis*>(chart()->axes(Qt::Horizontal).front());
    }
    QLabel* notice() { return find<QLabel>("NoticePanel"); }
    QTableView* ledger() { return find<QTableView>("BudgetGrid"); }

    // Whether the line is thinned to the plot's width (the date axis starts a little before the
    // first day: a five-hundredth of the plot less).
    bool lineThinnedToPlot() {
        const double width = chart()->plotArea().width();
        return std::abs(chart()->lineColumns() - width) < 3 + width / 400;
    }
    // Shows the Chart tab, laid out and painted.
    void showChart() {
        pages()->setCurrentIndex(3);
        QTRY_VERIFY(view()->isVisible());
        QTRY_VERIFY(chart()->plotArea().width() > 100);
        QTRY_VERIFY(lineThinnedToPlot());
        // The date axis is labelled for the size shown.
        QTRY_VERIFY(dateAxis()->count() >= 4);
    }
    // Where a day's middle is on the chart's viewport.
    QPoint pointOf(Date day) {
        return view()->mapFromScene(chart()->mapToScene(chart()->positionOf(day)));
    }
    int selectedLedgerRow() {
        const QModelIndexList rows = ledger()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    }
};

} // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void aFourthTabAfterTheLedgerSaysItInWords() {
        OpenWindow open;
        QCOMPARE(open.pages()->count(), 4);
        QCOMPARE(open.pages()->tabText(3), QStringLiteral("&Chart"));
        QCOMPARE(open.pages()->widget(3)->objectName(), QStringLiteral("TabSheet4"));
        QCOMPARE(open.find<QLabel>("lblChartSummary")->text(), kTightSummary);
        QCOMPARE(open.find<QLabel>("lblBudgetSummary")->text(), kTightSummary);
        // Under the ledger, below its ending balance.
        QCOMPARE(open.find<QLabel>("lblBudgetSummary")->parentWidget()->objectName(),
                 QStringLiteral("TabSheet3"));

        open.showChart();
        const BalanceChart* chart = open.chart();
        QCOMPARE(chart->summary()->lowest, Money::fromCents(-302000));
        // However it was thinned, the line reaches the lowest balance and ends on the ending one.
        Money lowest;
        for (const BalancePoint& point : chart->linePoints())
            lowest = std::min(lowest, point.balance);
        QCOMPARE(lowest, Money::fromCents(-302000));
        QCOMPARE(chart->linePoints().back().balance, Money::fromCents(98000));
        QVERIFY(chart->linePoints().size() <= size_t(2 * chart->lineColumns() + 1));
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    void followsEveryChangeOfTheDocument() {
        OpenWindow open;
        open.showChart();
        BudgetDocument& document = open.window->document();
        QLabel* summary = open.find<QLabel>("lblChartSummary");
        const auto chartLow = [&] { return open.chart()->summary()->lowest; };

        // An item added: a gift before the insurance keeps the balance above zero.
        document.addItem(ItemKind::Income,
                         {QStringLiteral("Gift"), ymd(2026, 12, 4), ymd(2026, 12, 4),
                          interval::kOnce, Money::fromCents(400000)});
        QCOMPARE(summary->text(),
                 QStringLiteral("Never below zero \u00b7 lowest $800.00 on 12/01/2026"));
        QCOMPARE(chartLow(), Money::fromCents(80000));
        QCOMPARE(open.chart()->linePoints().back().balance, Money::fromCents(498000));

        // The date format.
        open.window->findChild<QAction*>(QStringLiteral("mi_ddmmyyyy"))->trigger();
        QCOMPARE(summary->text(),
                 QStringLiteral("Never below zero \u00b7 lowest $800.00 on 01/12/2026"));
        // The date axis writes the first day as the ledger's first row does.
        QCOMPARE(open.dateAxis()->categoriesLabels().front(), QStringLiteral("01/12/2026"));
        QCOMPARE(open.ledger()->model()->index(0, 0).data().toString(),
                 QStringLiteral("01/12/2026"));
        open.window->findChild<QAction*>(QStringLiteral("mi_mmddyyyy"))->trigger();
        QCOMPARE(open.dateAxis()->categoriesLabels().front(), QStringLiteral("12/01/2026"));

        // Save As, with an amount to keep.
        BudgetFields copy{QStringLiteral("Copy"), ymd(2026, 12, 1), ymd(2026, 12, 31),
                          Money::fromCents(10000), Money::fromCents(50000)};
        document.saveBudgetAs(copy);
        QCOMPARE(summary->text(),
                 QStringLiteral("Never below zero \u00b7 lowest $100.00 on 12/01/2026 \u00b7 "
                                "below $500.00 on 13 days from 12/01/2026"));
        QCOMPARE(open.chart()->summary()->keepAtLeast, Money::fromCents(50000));

        // Another budget opened; then none, as while a restore replaces the files.
        document.openBudget(open.data.comfortable, QStringLiteral("Comfortable"));
        QVERIFY(summary->text().startsWith(QStringLiteral("Never below zero")));
        document.closeStore();
        QCOMPARE(summary->text(), QString());
        QVERIFY(!open.chart()->summary());
        QVERIFY(open.chart()->linePoints().empty());
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    void openingABudgetThatFallsTooLowLeavesANotice() {
        OpenWindow open;
        QVERIFY(open.notice()->isVisible());
        QCOMPARE(open.notice()->text(),
                 QStringLiteral("Warning: the balance falls below zero on 12/05/2026."));
        // It is no message box, and stays until the next command.
        QTest::qWait(50);
        QVERIFY(open.notice()->isVisible());
        open.window->findChild<QAction*>(QStringLiteral("mi_ddmmmyy"))->trigger();
        QVERIFY(!open.notice()->isVisible());
        QCOMPARE(open.notice()->text(), QString());

        // Opening the budget that never dips says nothing.
        chooseInList(QStringLiteral("Comfortable"));
        open.window->findChild<QAction*>(QStringLiteral("miOpen"))->trigger();
        QCOMPARE(open.window->windowTitle(), QStringLiteral("Fenmoor - Comfortable"));
        QVERIFY(!open.notice()->isVisible());
        // Opened again, the tight one names its first day below zero in the format chosen.
        chooseInList(QStringLiteral("Tight"));
        open.window->findChild<QAction*>(QStringLiteral("miOpen"))->trigger();
        QCOMPARE(open.notice()->text(),
                 QStringLiteral("Warning: the balance falls below zero on 05/Dec/26."));
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    void aClickShowsTheDayInTheLedger_data() {
        QTest::addColumn<Date>("day");
        QTest::addColumn<int>("row");
        // Ledger rows: 0 beginning balance (12/01), 1 rent (12/05), 2 insurance (12/18), 3 pay.
        QTest::newRow("the day of the rent") << ymd(2026, 12, 5) << 1;
        QTest::newRow("the insurance's") << ymd(2026, 12, 18) << 2;
        QTest::newRow("a day without entries: the one before it") << ymd(2026, 12, 20) << 2;
        QTest::newRow("the first day") << ymd(2026, 12, 1) << 0;
        QTest::newRow("after the last entry") << ymd(2026, 12, 31) << 3;
    }

    void aClickShowsTheDayInTheLedger() {
        QFETCH(Date, day);
        QFETCH(int, row);
        OpenWindow open;
        open.showChart();
        QTest::mouseClick(open.view()->viewport(), Qt::LeftButton, {}, open.pointOf(day));
        QCOMPARE(open.pages()->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
        QCOMPARE(open.selectedLedgerRow(), row);
        QCOMPARE(QApplication::focusWidget(), open.ledger());
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    void hoveringADayShowsItsBalanceAndEntries() {
        OpenWindow open;
        open.showChart();
        open.hover(open.pointOf(ymd(2026, 12, 18)));
        QTRY_COMPARE(open.view()->tipText(),
                     QStringLiteral("12/18/2026\nBalance at the end of the day: ($3,020.00)\n"
                                    "Insurance: ($3,000.00)"));
        open.hover(open.pointOf(ymd(2026, 12, 19)));
        QTRY_COMPARE(open.view()->tipText(),
                     QStringLiteral("12/19/2026\nBalance at the end of the day: ($3,020.00)\n"
                                    "No entries"));
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    void theKeyboardMovesADayCursor() {
        OpenWindow open;
        open.showChart();
        BalanceChartView* view = open.view();
        view->setFocus();
        const auto press = [&](Qt::Key key) { QTest::keyClick(view, key); };
        const auto cursor = [&] { return open.chart()->cursorDay(); };

        press(Qt::Key_Home);
        QCOMPARE(cursor(), ymd(2026, 12, 1));
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Right);
        QCOMPARE(cursor(), ymd(2026, 12, 5));
        QVERIFY(view->tipText().contains(QStringLiteral("Rent: ($820.00)")));
        press(Qt::Key_Left);
        QCOMPARE(cursor(), ymd(2026, 12, 4));
        // A month on, past the end: the last day.
        press(Qt::Key_PageDown);
        QCOMPARE(cursor(), ymd(2026, 12, 31));
        press(Qt::Key_PageUp);
        QCOMPARE(cursor(), ymd(2026, 12, 1));
        press(Qt::Key_End);
        QCOMPARE(cursor(), ymd(2026, 12, 31));
        press(Qt::Key_Home);
        press(Qt::Key_Left); // stays on the first day
        QCOMPARE(cursor(), ymd(2026, 12, 1));
        for (int i = 0; i < 17; ++i)
            press(Qt::Key_Right);
        press(Qt::Key_Return);
        QCOMPARE(open.pages()->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
        QCOMPARE(open.selectedLedgerRow(), 2);
        FENMOOR_VERIFY_PROMPTS(open.prompts);
    }

    // The red below zero is there for the budget that dips and for no other, at the window's
    // first size and maximised, in the currencies of two locales (pictures of each when they are
    // wanted).
    void fillsTheAreaBelowZeroRedAtEverySize() {
        useLookForShots(ui::Look::Fenmoor);
        const QLocale testLocale;
        for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany)}) {
            QLocale::setDefault(locale);
            for (const QString& budget : {QStringLiteral("Tight"), QStringLiteral("Comfortable")}) {
                OpenWindow open(budget);
                open.showChart();
                for (const bool maximised : {false, true}) {
                    if (maximised) {
                        // The whole screen, also where no window manager maximises.
                        open.window->showMaximized();
                        open.window->setGeometry(open.window->screen()->availableGeometry());
                    } else
                        open.window->resize(800, 600);
                    QTRY_VERIFY(open.lineThinnedToPlot());
                    QTest::qWait(50);
                    const QImage picture = open.view()->grab().toImage();
                    QCOMPARE(hasBelowZeroRed(picture), budget == QLatin1String("Tight"));
                    QVERIFY(saveShot(*open.window, QStringLiteral("chart-%1-%2-%3")
                                                       .arg(budget.toLower(),
                                                            maximised ? QStringLiteral("maximised")
                                                                      : QStringLiteral("800x600"),
                                                            locale.name())));
                }
                FENMOOR_VERIFY_PROMPTS(open.prompts);
            }
        }
        QLocale::setDefault(testLocale);
    }

    void savesTheChartAsAPictureOrAPdf() {
        OpenWindow open;
        open.showChart();
        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("tight"));
        const QString pdf = out.filePath(QStringLiteral("tight.pdf"));
        open.prompts.expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Save Chart As"),
                            {false, png, QStringLiteral("PNG Pictures (*.png)"), {}});
        open.prompts.expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Save Chart As"),
                            {false, pdf, QStringLiteral("PNG Pictures (*.png)"), {}});
        QAction* save = open.window->findChild<QAction*>(QStringLiteral("miSaveChart"));
        QVERIFY(
            open.view()->findChild<QMenu*>(QStringLiteral("ChartPopup"))->actions().contains(save));
        save->trigger();
        save->trigger();
        FENMOOR_VERIFY_PROMPTS(open.prompts);

        // A name without an extension gets the chosen type's.
        const QImage picture(png + QStringLiteral(".png"));

        QCOMPARE(picture.size(), open.chart()->size().toSize());
        QVERIFY(hasBelowZeroRed(picture));

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("12/01/2026")), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("Below zero")), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("($3,000.00)")), qPrintable(words));
    }
};

FENMOOR_GUI_TEST_MAIN(ChartTest)
#include "ChartTest.moc"
