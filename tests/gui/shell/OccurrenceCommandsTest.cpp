/*
 * Drives the main window over a small prepared budget and checks that single occurrences of a
 * repeating bill can be changed, skipped and restored, and that the totals follow. PowerBill
 * writes the data, lets go of its own session and store, then opens the window on the same folder.
 * The tests act through the ledger, the window's actions or the engine functions, and read the
 * outcome back as display text. A modal dialog holds up the call that opens it, so its handler has
 * to be registered with whenModal before that call.
 */
#include "GuiTestMain.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "common/Settings.h"
#include "engine/OccurrenceCommands.h"
#include "engine/Schedule.h"
#include "shell/MainWindow.h"
#include "support/BudgetFixture.h"
#include "ui/DateBox.h"
#include "ui/MoneyBox.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// A wrong name or type ends the whole run through qFatal, so callers use the result without a null
// check. The search covers every level below parent, and the returned object still belongs to the
// window or dialog that holds it.
template <typename T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("No %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// A data folder with one budget "Home", 2024, beginning balance 1,000.00, and a power bill of
// 90.00 on the 15th of January to April; the main window opens on it.
struct PowerBill {
    BudgetFixture data;
    QString power;
    // Declared after data, so it is destroyed first, while the folder and the clock it was given
    // still exist.
    std::unique_ptr<MainWindow> window;

    PowerBill() {
        data.clock.setDate(2024, 3, 5);
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000, QStringLiteral("Home"));
        power = data.item(ItemKind::Expense, QStringLiteral("Power"), ymd(2024, 1, 15),
                          ymd(2024, 4, 15), interval::kMonthly, 90);
        // The fixture gives up its session and then its store because the window opens the same
        // folder for itself. From here on the data is reached through the window's document, not
        // through data.session.
        data.session.reset();
        data.store.reset();
        // Registered before showAndChooseBudget, which would otherwise wait on the file list with
        // nobody to close it.
        whenModal(QStringLiteral("TfrmFiles"),
                  [](QWidget* list) { clickChild(list, QStringLiteral("btnClose")); });
        window = std::make_unique<MainWindow>(data.dir.path() + QLatin1Char('/'), data.clock);
        window->showAndChooseBudget();
        child<QTabWidget>(window.get(), QStringLiteral("PageControl1"))->setCurrentIndex(2);
    }

    QTableView* ledger() { return child<QTableView>(window.get(), QStringLiteral("BudgetGrid")); }
    QAction* action(const char* name) { return child<QAction>(window.get(), QLatin1String(name)); }
    QString label(const char* name) {
        return child<QLabel>(window.get(), QLatin1String(name))->text();
    }
    // Stands the ledger on the entry of this date.
    void standOn(const QString& date) {
        // Matches the displayed text of column 0, so the date must be written as the ledger shows
        // it, such as 03/15/2024. The first matching row wins. An entry moved to another day is
        // found under its new date.
        QAbstractItemModel* model = ledger()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == date) {
                ledger()->setCurrentIndex(model->index(row, 0));
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no entry on ") + date));
    }
    // The ledger as "date|name|amount|italic|tooltip" lines.
    QStringList rows() {
        QAbstractItemModel* model = ledger()->model();
        QStringList lines;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex first = model->index(row, 0);
            // The font is read from the date column and the tooltip from the amount column. An
            // unchanged entry has neither, so its line ends in two bars:
            // "01/15/2024|Power|($90.00)||".
            const QVariant font = first.data(Qt::FontRole);
            lines << QStringList{first.data().toString(), model->index(row, 1).data().toString(),
                                 model->index(row, 2).data().toString(),
                                 font.isValid() && font.value<QFont>().italic() ? "italic" : "",
                                 model->index(row, 2).data(Qt::ToolTipRole).toString()}
                         .join(QLatin1Char('|'));
        }
        return lines;
    }
};

void shot(QWidget* widget, const QString& name) {
    // Pictures are saved just when FENMOOR_SHOT_DIR is set; an ordinary run writes nothing. The
    // name is given without its extension.
    const QString folder = qEnvironmentVariable("FENMOOR_SHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

// Qt Test calls init before each test, and each test builds its own PowerBill, so no budget or
// setting carries over from one to the next.
class OccurrenceCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { openSettings()->clear(); }

    void oneEntryIsChangedOnTheBudgetTab() {
        // Declared before the window and so destroyed after it. The expected error must be
        // announced before the dialog can raise it, and the check at the end of the test compares
        // what was announced with what came.
        ScriptedPrompts prompts;
        prompts.expectError(QStringLiteral("The new date must lie within the budget's period, "
                                           "from 01/01/2024 to 12/31/2024."));
        PowerBill w;
        // The beginning balance is no item's occurrence.
        w.standOn(QStringLiteral("01/01/2024"));
        QVERIFY(!w.action("ChangeOccurrence")->isEnabled());
        QVERIFY(!w.action("SkipOccurrence")->isEnabled());
        w.standOn(QStringLiteral("03/15/2024"));
        QVERIFY(w.action("ChangeOccurrence")->isEnabled());
        // Nothing has been changed on this entry yet, so there is nothing to restore.
        QVERIFY(!w.action("RestoreOccurrence")->isEnabled());

        // This month's bill is 140.00 and is paid on the 18th; a day outside the budget is
        // refused and the dialog stays open.
        whenModal(QStringLiteral("TfrmOccurrence"), [](QWidget* dialog) {
            QCOMPARE(child<QLabel>(dialog, QStringLiteral("lblItem"))->text(),
                     QStringLiteral("Power"));
            QCOMPARE(child<QLabel>(dialog, QStringLiteral("lblPlanned"))->text(),
                     QStringLiteral("$90.00 on 03/15/2024"));
            auto* date = child<ui::DateBox>(dialog, QStringLiteral("edtDate"));
            QCOMPARE(date->text(), QStringLiteral("03/15/2024"));
            // One day past the budget's first allowed range is not needed; 01/02/2025 simply lies
            // after 12/31/2024 and brings up the error announced above. The dialog must survive it
            // so that the date can be corrected.
            date->lineEdit()->setText(QStringLiteral("01/02/2025"));
            clickChild(dialog, QStringLiteral("btnOk"));
            QVERIFY(dialog->isVisible());
            date->lineEdit()->setText(QStringLiteral("03/18/2024"));
            child<ui::MoneyBox>(dialog, QStringLiteral("edtAmount"))
                ->lineEdit()
                ->setText(QStringLiteral("140"));
            shot(dialog, QStringLiteral("occurrence-dialog"));
            clickChild(dialog, QStringLiteral("btnOk"));
        });
        // Enter on the entry changes its occurrence, as a double-click does.
        QTest::keyClick(w.ledger(), Qt::Key_Return);
        // The entry shows its new day and amount, while the tooltip keeps the planned ones. March
        // 18 still falls between February 15 and April 15, so the order of the rows is the same.
        QCOMPARE(w.rows(), (QStringList{"01/01/2024|Beginning Balance|$1,000.00||",
                                        "01/15/2024|Power|($90.00)||",
                                        "02/15/2024|Power|($90.00)||",
                                        "03/18/2024|Power|($140.00)|italic|Planned: ($90.00) on "
                                        "03/15/2024",
                                        "04/15/2024|Power|($90.00)||"}));
        // Three bills of 90.00 and one of 140.00 make 410.00, which leaves 590.00 of the 1,000.00.
        QCOMPARE(w.label("lblBudgetTotal"), QStringLiteral("Ending Balance: $590.00"));
        QCOMPARE(w.label("lblExpenseTotal"),
                 QStringLiteral("Beginning Balance: $1,000.00     Total Expense: $410.00"));
        shot(w.window.get(), QStringLiteral("changed-occurrence"));

        // A changed entry can be put back; an unchanged one skipped.
        w.standOn(QStringLiteral("03/18/2024"));
        QVERIFY(w.action("RestoreOccurrence")->isEnabled());
        w.action("RestoreOccurrence")->trigger();
        // Row 0 is the beginning balance, so March is row 3. The restored entry is back on its
        // planned day and has lost its italic font and tooltip.
        QCOMPARE(w.rows()[3], QStringLiteral("03/15/2024|Power|($90.00)||"));
        // The actions work on the current row, so the ledger is placed on the right entry before
        // each one.
        w.standOn(QStringLiteral("02/15/2024"));
        w.action("SkipOccurrence")->trigger();
        QCOMPARE(w.rows().size(), 4);
        // With March restored and February skipped, three bills of 90.00 remain: 1,000.00 less
        // 270.00.
        QCOMPARE(w.label("lblBudgetTotal"), QStringLiteral("Ending Balance: $730.00"));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void anItemsChangedOccurrencesAreListedAndPutBack() {
        PowerBill w;
        // The window's own session, since the fixture's was released in the constructor.
        Session& session = *w.window->document().session();
        const DateFormat format(DateFormat::kMonthDayYear);
        skipOccurrence(session, w.power, ymd(2024, 2, 15), format);
        // The occurrence is named by its planned date. No new date is given, so it stays on April
        // 15, and 9550 cents show up in the list as $95.50.
        changeOccurrence(session, w.power, ymd(2024, 4, 15), {std::nullopt, Money::fromCents(9550)},
                         format);
        child<QTabWidget>(w.window.get(), QStringLiteral("PageControl1"))->setCurrentIndex(1);
        whenModal(QStringLiteral("TfrmOccurrences"), [&](QWidget* dialog) {
            auto* list = child<QTableWidget>(dialog, QStringLiteral("grdOccurrences"));
            // Reads the table afresh on each call, because restoring takes rows away. A skipped
            // occurrence has no new date or amount, which leaves two empty cells:
            // "02/15/2024|||Skipped".
            const auto rowsOf = [list] {
                QStringList rows;
                for (int row = 0; row < list->rowCount(); ++row) {
                    QStringList cells;
                    for (int column = 0; column < list->columnCount(); ++column)
                        cells << list->item(row, column)->text();
                    rows << cells.join(QLatin1Char('|'));
                }
                return rows;
            };
            QCOMPARE(rowsOf(), (QStringList{"02/15/2024|||Skipped",
                                            "04/15/2024|04/15/2024|$95.50|Changed"}));
            shot(dialog, QStringLiteral("changed-occurrences"));
            list->selectRow(0);
            clickChild(dialog, QStringLiteral("btnRestore"));
            QCOMPARE(rowsOf(), QStringList{"04/15/2024|04/15/2024|$95.50|Changed"});
            // No row is selected again before this click: once February is gone, the April row
            // must have become the selected one by itself.
            clickChild(dialog, QStringLiteral("btnRestore"));
            QCOMPARE(list->rowCount(), 0);
            QVERIFY(!child<QPushButton>(dialog, QStringLiteral("btnRestore"))->isEnabled());
            clickChild(dialog, QStringLiteral("btnClose"));
        });
        w.action("ExpenseChanges")->trigger();
        // The beginning balance and four bills are back, and 1,000.00 less 360.00 gives 640.00.
        QCOMPARE(w.rows().size(), 5);
        QCOMPARE(w.label("lblBudgetTotal"), QStringLiteral("Ending Balance: $640.00"));
    }

    void anEditThatDropsChangesSaysHowMany() {
        ScriptedPrompts prompts;
        prompts.expect(ScriptedPrompts::Kind::Information,
                       QStringLiteral("2 changed occurrences were dropped: their planned dates "
                                      "are no longer on the item's schedule."));
        PowerBill w;
        Session& session = *w.window->document().session();
        const DateFormat format(DateFormat::kMonthDayYear);
        // Three changes are stored on purpose, so that the edit below keeps one and drops two.
        skipOccurrence(session, w.power, ymd(2024, 2, 15), format);
        skipOccurrence(session, w.power, ymd(2024, 3, 15), format);
        skipOccurrence(session, w.power, ymd(2024, 4, 15), format);
        child<QTabWidget>(w.window.get(), QStringLiteral("PageControl1"))->setCurrentIndex(1);
        whenModal(QStringLiteral("TfrmExpense"), [](QWidget* dialog) {
            auto* weekend = child<QComboBox>(dialog, QStringLiteral("cboWeekend"));
            QCOMPARE(weekend->currentText(), QStringLiteral("Keep the day"));
            // Index 2 is the rule checked below as MondayAfter. February 15, 2024 is a Thursday,
            // so the new rule does not move it.
            weekend->setCurrentIndex(2);
            // Ending the item on February 29 takes March 15 and April 15 off the schedule, which
            // gives the 2 in the announced message.
            child<ui::DateBox>(dialog, QStringLiteral("edtEnd"))
                ->lineEdit()
                ->setText(QStringLiteral("02/29/2024"));
            clickChild(dialog, QStringLiteral("btnOk"));
        });
        child<QAction>(w.window.get(), QStringLiteral("EditExpenseItem2"))->trigger();
        // The skipped February 15 is still a planned date, so its change survives the edit.
        QCOMPARE(itemChanges(session, w.power).size(), size_t(1));
        QCOMPARE(findItem(session, w.power)->weekend, WeekendRule::MondayAfter);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
};

FENMOOR_GUI_TEST_MAIN(OccurrenceCommandsTest)
#include "OccurrenceCommandsTest.moc"
