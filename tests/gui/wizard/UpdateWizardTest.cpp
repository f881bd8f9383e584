/*
 * Walks UpdateBudgetWizard through its welcome, income and expense pages and checks that finishing
 * rolls the budget forward to the chosen date. Next on the welcome page lists what occurred up to
 * that date; the rows can then be deleted or edited, and Finish turns them into a new beginning
 * balance and new begin dates for the items. Most cases open the wizard directly on a document
 * from openDocument and read the outcome through the fixture's session. The last two go through
 * MainWindow, where the wizard is modal, so its handler is registered before the action is
 * triggered.
 */
#include "AutomaticBackups.h"
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "OpenDocument.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "archive/BackupArchive.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "engine/OccurrenceCommands.h"
#include "engine/Schedule.h"
#include "shell/MainWindow.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"
#include "ui/DateBox.h"
#include "ui/MoneyBox.h"
#include "wizard/UpdateBudgetWizard.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWizard>
#include <QTableView>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

// The budget every case starts from: 2024, a balance of 1,000.00, a monthly pay of 100.00 from
// 15 January, a one-time gift and a monthly rent of 40.00; "today" is 20 March 2024.
struct WizardData : BudgetFixture {
    // Ids of the stored items, kept so that a case can look each one up again after Finish.
    QString pay, gift, rent;
    WizardData() {
        clock.setDate(2024, 3, 20);
        budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000, QStringLiteral("Home"));
        pay = item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 1, 15), ymd(2024, 12, 31),
                   interval::kMonthly, 100);
        gift = item(ItemKind::Income, QStringLiteral("Gift"), ymd(2024, 2, 1), ymd(2024, 2, 1),
                    interval::kOnce, 25);
        rent = item(ItemKind::Expense, QStringLiteral("Rent"), ymd(2024, 1, 1), ymd(2024, 12, 31),
                    interval::kMonthly, 40);
    }
    // Joins the bytes of the table files in the order of tableFileNames, so two snapshots of the
    // store can be compared with a single ==.
    QByteArray files() {
        QByteArray all;
        for (const QString& name : tableFileNames())
            all += test::fileBytes(path(name));
        return all;
    }
};

// QWizard has no current page until it is shown, so call this after show().
QString currentPage(QWizard* wizard) {
    return wizard->currentPage()->objectName();
}

// The rows of a list as "date|name|amount".
QStringList rowsOf(QWidget* wizard, const QString& grid) {
    // Reads the model rather than the view, so a list can be checked while another page is
    // showing, as when a refused date keeps the wizard on the welcome page.
    QAbstractItemModel* model = child<QTableView>(wizard, grid)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void click(QWidget* wizard, const QString& button) {
    // QPushButton::click acts before it returns, so the page can be checked on the next line. It
    // does nothing on a disabled button.
    child<QPushButton>(wizard, button)->click();
}

} // namespace

class UpdateWizardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { openSettings()->clear(); }

    void welcomePageOffersTodayAndTheBalance() {
        WizardData data;
        const auto document = openDocument(data);
        UpdateBudgetWizard wizard(*document, {}, {});
        wizard.show();
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Update Budget"));
        QCOMPARE(currentPage(&wizard), QStringLiteral("tabWelcome"));
        QVERIFY(hasLabel(&wizard, QStringLiteral("Welcome")));
        QVERIFY(hasLabel(&wizard,
                         QStringLiteral("This wizard automates the process of updating your "
                                        "budget.  First, select the date you would like for the "
                                        "budget to be updated to.  Then, change the Balance if "
                                        "necessary.")));
        // This text and the next belong to the list pages; they are looked up while the welcome
        // page is still current.
        QVERIFY(hasLabel(&wizard, QStringLiteral("This page shows the income that has occurred "
                                                 "since the Date specified on the first page.")));
        QVERIFY(hasLabel(&wizard, QStringLiteral("This page shows the expenses that have occurred "
                                                 "since the Date specified on the first page.")));
        QCOMPARE(child<ui::DateBox>(&wizard, QStringLiteral("edtDate"))->text(),
                 QStringLiteral("03/20/2024"));
        QCOMPARE(child<ui::MoneyBox>(&wizard, QStringLiteral("edtBalance"))->text(),
                 QStringLiteral("1000.00"));
        QVERIFY(child<QPushButton>(&wizard, QStringLiteral("btnNext_Welcome"))->isDefault());
        // Alt and a label's letter reach its box.
        QApplication::setActiveWindow(&wizard);
        // Without an active window there is no focus widget, and the key clicks below would have
        // nothing to go to.
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
        // Balance is visited first, so that Alt+D afterwards has to move the focus back to the
        // date.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(),
                 child<ui::MoneyBox>(&wizard, QStringLiteral("edtBalance"))->lineEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(),
                 child<ui::DateBox>(&wizard, QStringLiteral("edtDate"))->lineEdit());
        saveShot(wizard, QStringLiteral("1-welcome"));
        // On a list page the same letter is Back's.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // A button reached by its shortcut plays an animated click, so the page changes a moment
        // after the key event returns; hence the retrying comparison here and below.
        QTRY_COMPARE(currentPage(&wizard), QStringLiteral("tabIncome"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(currentPage(&wizard), QStringLiteral("tabWelcome"));
    }

    void theDateIsCheckedOnNext_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        // Rows expected in the income list after Next; 0 for a refused date, because the list is
        // not filled.
        QTest::addColumn<int>("incomeRows");
        // Twelve pays from 15 January to 15 December and the gift make 13, so the end date itself
        // is still allowed.
        QTest::newRow("the budget's end") << "12/31/2024"
                                          << "" << 13;
        QTest::newRow("after the end") << "01/01/2025"
                                       << "Date must be less than the File Date of 12/31/2024" << 0;
        // A date before the begin is accepted; nothing has occurred by then, so the list is empty.
        QTest::newRow("before the budget's begin") << "12/01/2023"
                                                   << "" << 0;
        // Read as 20 March 2024: three pays and the gift.
        QTest::newRow("a two-digit year") << "3/20/24"
                                          << "" << 4;
        // The message quotes the text as typed.
        QTest::newRow("not a date") << "02/30/2024"
                                    << "'02/30/2024' is not a valid date, try again!" << 0;
    }

    void theDateIsCheckedOnNext() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, incomeRows);
        WizardData data;
        ScriptedPrompts prompts;
        // An accepted date registers no prompt, so the check at the end also covers that Next
        // stayed silent.
        if (!message.isEmpty())
            prompts.expect(ScriptedPrompts::Kind::Plain, message);
        const auto document = openDocument(data);
        UpdateBudgetWizard wizard(*document, {}, {});
        wizard.show();
        // Goes through the line edit, as typing would, so that texts that are no date can reach
        // the check made on Next.
        child<ui::DateBox>(&wizard, QStringLiteral("edtDate"))->lineEdit()->setText(typed);
        click(&wizard, QStringLiteral("btnNext_Welcome"));
        QCOMPARE(currentPage(&wizard),
                 message.isEmpty() ? QStringLiteral("tabIncome") : QStringLiteral("tabWelcome"));
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")).size(), incomeRows);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void rowsAreDeletedAfterAQuestionAndChangedInPlace() {
        WizardData data;
        ScriptedPrompts prompts;
        // The prompts are listed in the order they are raised: No and Yes to the two deletes, then
        // one message for each wrong text.
        prompts.expectConfirm(QStringLiteral("Delete record?"), false)
            .expectConfirm(QStringLiteral("Delete record?"), true)
            .expect(ScriptedPrompts::Kind::Plain,
                    QStringLiteral("'03/32/2024' is not a valid date, try again!"))
            .expect(ScriptedPrompts::Kind::Plain,
                    QStringLiteral("'lots' is not a valid amount, try again!"));
        const auto document = openDocument(data);
        UpdateBudgetWizard wizard(*document, {}, {});
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        click(&wizard, QStringLiteral("btnNext_Welcome"));
        // The rows are grouped by item, not sorted by date: the gift of 1 February follows the pay
        // of 15 March. Row numbers used below rely on this.
        const QStringList listed{"01/15/2024|Pay|$100.00", "02/15/2024|Pay|$100.00",
                                 "03/15/2024|Pay|$100.00", "02/01/2024|Gift|$25.00"};
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")), listed);
        saveShot(wizard, QStringLiteral("2-income"));

        // The gift did not come: No keeps it, Yes deletes it.
        auto* income = child<QTableView>(&wizard, QStringLiteral("grdIncome"));
        income->selectRow(3);
        QTest::keyClick(income, Qt::Key_Delete);
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")), listed);
        // The row is still selected after the No, so a second Delete asks about the gift again.
        QTest::keyClick(income, Qt::Key_Delete);
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")), listed.mid(0, 3));

        // The March pay came a day late and was larger; a wrong text changes nothing.
        QVERIFY(editCell(income, 2, 0, QStringLiteral("03/32/2024")));
        // Column 0 is the date and column 2 the amount; both edits are refused and row 2 stays as
        // it was.
        QVERIFY(editCell(income, 2, 2, QStringLiteral("lots")));
        // Two questions and two messages. The messages may arrive after editCell returns, so this
        // waits for all four before the cells are edited again.
        QTRY_COMPARE(prompts.asked().size(), 4);
        QVERIFY(editCell(income, 2, 0, QStringLiteral("03/16/2024")));
        QVERIFY(editCell(income, 2, 2, QStringLiteral("120.5")));
        // With the gift gone the March pay is the last row, and the typed 120.5 is shown as an
        // amount with two decimals.
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")).last(),
                 QStringLiteral("03/16/2024|Pay|$120.50"));

        click(&wizard, QStringLiteral("btnNext_Income"));
        QCOMPARE(currentPage(&wizard), QStringLiteral("tabExpense"));
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdExpense")),
                 (QStringList{"01/01/2024|Rent|$40.00", "02/01/2024|Rent|$40.00",
                              "03/01/2024|Rent|$40.00"}));
        QVERIFY(child<QPushButton>(&wizard, QStringLiteral("btnFinish_Expense"))->isDefault());
        saveShot(wizard, QStringLiteral("3-expenses"));

        // Back keeps the income list as changed; Next from the first page lists it afresh.
        click(&wizard, QStringLiteral("btnBack_Expense"));
        QCOMPARE(currentPage(&wizard), QStringLiteral("tabIncome"));
        // Three rows, not four: the deletion outlives the trip to the expense page and back.
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")).size(), 3);
        click(&wizard, QStringLiteral("btnBack_Income"));
        QCOMPARE(currentPage(&wizard), QStringLiteral("tabWelcome"));
        click(&wizard, QStringLiteral("btnNext_Welcome"));
        // The deleted gift and the original March pay are back, so the edits lived in the wizard's
        // lists and had not reached the budget.
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")), listed);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void finishUsesTheRowsAsTheyStand() {
        WizardData data;
        ScriptedPrompts prompts;
        prompts.expectConfirm(QStringLiteral("Delete record?"), true);
        const auto document = openDocument(data);
        UpdateBudgetWizard wizard(*document, {}, {});
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        // 50,000 cents, so the sums below start from 500.00 and not from the stored 1,000.00.
        child<ui::MoneyBox>(&wizard, QStringLiteral("edtBalance"))
            ->setAmount(Money::fromCents(50000));
        click(&wizard, QStringLiteral("btnNext_Welcome"));
        QVERIFY(editCell(child<QTableView>(&wizard, QStringLiteral("grdIncome")), 2, 2,
                         QStringLiteral("120.5")));
        click(&wizard, QStringLiteral("btnNext_Income"));
        // The last page says what Finish will do, and follows the rows as they change.
        auto* summary = child<QLabel>(&wizard, QStringLiteral("lblFinishSummary"));
        // 500.00 + 100.00 + 100.00 + 120.50 + 25.00 - 3 x 40.00 = 725.50. The gift's one
        // occurrence is in the list, so nothing of it remains for the new period.
        QCOMPARE(summary->text(),
                 QStringLiteral("Finish will begin the budget on 03/20/2024 with a beginning "
                                "balance of $725.50.\nThese items have no occurrence left and "
                                "will be removed: Gift (income)."));
        auto* grid = child<QTableView>(&wizard, QStringLiteral("grdExpense"));
        // Row 2 is the rent of 1 March. Taking it out gives back its 40.00, from 725.50 to 765.50.
        grid->selectRow(2);
        QTest::keyClick(grid, Qt::Key_Delete);
        QVERIFY(summary->text().contains(QStringLiteral("balance of $765.50.")));
        QVERIFY(saveShot(wizard, QStringLiteral("update-finish-summary")));
        click(&wizard, QStringLiteral("btnFinish_Expense"));

        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(wizard.finishError(), QString());
        // Read back from the session, not from the wizard, so these checks cover what was stored.
        const BudgetRow budget = *data.session->currentBudget();
        QCOMPARE(budget.begin, ymd(2024, 3, 20));
        // 500.00 + 100.00 + 100.00 + 120.50 + 25.00 - 40.00 - 40.00
        QCOMPARE(budget.balance, 765.5);
        // The last pay listed is that of 15 March, so the item now starts with the next one.
        QCOMPARE(data.stored(ItemKind::Income, data.pay).begin, ymd(2024, 4, 15));
        QVERIFY(!ItemTable(data.store->db(), ItemKind::Income).find(data.gift));
        // The March rent was not paid: it stays in the budget.
        QCOMPARE(data.stored(ItemKind::Expense, data.rent).begin, ymd(2024, 3, 1));
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void listsTheLedgerAsChanged() {
        WizardData data;
        const DateFormat format(DateFormat::kMonthDayYear);
        // February's pay moves by a day and grows to 150.00, and March's is skipped. Both are
        // stored in the budget before the wizard opens, so its list must already show them.
        changeOccurrence(*data.session, data.pay, ymd(2024, 2, 15),
                         {ymd(2024, 2, 16), Money::fromCents(15000)}, format);
        skipOccurrence(*data.session, data.pay, ymd(2024, 3, 15), format);
        const auto document = openDocument(data);
        UpdateBudgetWizard wizard(*document, {}, {});
        wizard.show();
        click(&wizard, QStringLiteral("btnNext_Welcome"));
        // The skipped pay of 15 March is missing, while February's appears with its changed date
        // and amount.
        QCOMPARE(rowsOf(&wizard, QStringLiteral("grdIncome")),
                 (QStringList{"01/15/2024|Pay|$100.00", "02/16/2024|Pay|$150.00",
                              "02/01/2024|Gift|$25.00"}));
        click(&wizard, QStringLiteral("btnNext_Income"));
        click(&wizard, QStringLiteral("btnFinish_Expense"));
        // Pay resumes after February's occurrence, the last listed, and still skips March's.
        QCOMPARE(data.stored(ItemKind::Income, data.pay).begin, ymd(2024, 3, 15));
        // The skip of 15 March is the change that remains; February's went with the occurrence it
        // belonged to.
        QCOMPARE(itemChanges(*data.session, data.pay).size(), size_t(1));
        // Row 0 is the beginning balance. No pay of 15 March comes before the rent, which shows
        // that the skip still works after the update.
        QCOMPARE(data.ledger()[1].date, ymd(2024, 4, 1));   // Rent
        QCOMPARE(data.ledger()[2].date, ymd(2024, 4, 15));  // Pay
        // Incomes of 100, 150 and 25 against three rents of 40 take 1,000.00 to 1,155.00.
        QCOMPARE(data.session->currentBudget()->balance, 1000.0 + 100 + 150 + 25 - 120);
    }

    void cancelOnAnyPageChangesNothing_data() {
        // The buttons pressed from the welcome page on, ending with the Cancel of the page under
        // test.
        QTest::addColumn<QStringList>("path");
        QTest::newRow("welcome") << QStringList{"btnCancel_Welcome"};
        QTest::newRow("income") << QStringList{"btnNext_Welcome", "btnCancel_Income"};
        QTest::newRow("expenses") << QStringList{"btnNext_Welcome", "btnNext_Income",
                                                 "btnCancel_Expense"};
    }

    void cancelOnAnyPageChangesNothing() {
        QFETCH(QStringList, path);
        WizardData data;
        // Taken before the wizard exists, for the byte comparison at the end.
        const QByteArray before = data.files();
        ScriptedPrompts prompts;
        prompts.expectConfirm(QStringLiteral("Delete record?"), true);
        const auto document = openDocument(data);
        UpdateBudgetWizard wizard(*document, {}, {});
        wizard.show();
        click(&wizard, QStringLiteral("btnNext_Welcome"));
        auto* grid = child<QTableView>(&wizard, QStringLiteral("grdIncome"));
        // A row is deleted first, so that there is a change for Cancel to throw away; Back then
        // returns to the welcome page, where every path starts.
        grid->selectRow(0);
        QTest::keyClick(grid, Qt::Key_Delete);
        click(&wizard, QStringLiteral("btnBack_Income"));
        for (const QString& button : path)
            click(&wizard, button);
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QVERIFY(!wizard.isVisible());
        QCOMPARE(data.files(), before);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void theMainWindowShowsTheRolledForwardBudget() {
        WizardData data;
        // The fixture's store is closed before the window opens the same folder.
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window);
        whenModal(QStringLiteral("TfrmUpdate"), [](QWidget* wizard) {
            clickChild(wizard, QStringLiteral("btnNext_Welcome"));
            clickChild(wizard, QStringLiteral("btnNext_Income"));
            clickChild(wizard, QStringLiteral("btnFinish_Expense"));
        });
        child<QAction>(&window, QStringLiteral("Update"))->trigger();

        // 1,000.00 + 325.00 - 120.00; the pay now runs from 15 April, the rent from 1 April.
        QCOMPARE(labelText(&window, QStringLiteral("lblIncomeTotal")),
                 QStringLiteral(" Beginning Balance: $1,205.00     Total Income: $900.00"));
        // Nine rents from April to December: 9 x 40.00 = 360.00.
        QCOMPARE(labelText(&window, QStringLiteral("lblExpenseTotal")),
                 QStringLiteral("Beginning Balance: $1,205.00     Total Expense: $360.00"));
        // 1,205.00 + 900.00 - 360.00 = 1,745.00, the same ending balance the budget had before:
        // 1,000.00 + 1,225.00 - 480.00.
        QCOMPARE(labelText(&window, QStringLiteral("lblBudgetTotal")),
                 QStringLiteral("Ending Balance: $1,745.00"));
        // Pay alone is left; the gift had no occurrence after the update date.
        QCOMPARE(child<QTableView>(&window, QStringLiteral("IncomeGrid"))->model()->rowCount(), 1);
        QAbstractItemModel* ledger =
            child<QTableView>(&window, QStringLiteral("BudgetGrid"))->model();
        QCOMPARE(ledger->index(0, 0).data().toString(), QStringLiteral("03/20/2024"));
        // The balance, nine pays and nine rents.
        QCOMPARE(ledger->rowCount(), 1 + 9 + 9);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // Finish rewrites the budget: the data as it was is backed up first, without asking. When
    // that cannot be written the user is asked, and No leaves the wizard open and the store
    // as it was.
    void finishBacksTheDataUpFirst_data() {
        QTest::addColumn<bool>("writable");
        // The answer to the question about a failed backup. The "written" row is never asked and
        // uses true, because Finish goes through there as well.
        QTest::addColumn<bool>("goOn");
        QTest::newRow("written") << true << true;
        QTest::newRow("failed, go on") << false << true;
        QTest::newRow("failed, stay") << false << false;
    }

    void finishBacksTheDataUpFirst() {
        QFETCH(bool, writable);
        QFETCH(bool, goOn);
        const QString backups = automaticBackupFolder();
        // The argument asks for the backups to be blocked, hence the negation.
        QVERIFY(resetAutomaticBackups(!writable));
        WizardData data;
        QByteArray before; // the store's files as Finish finds them
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window);
        if (!writable)
            prompts.expectConfirm(blockedBackupQuestion(), goOn);
        bool stayedOpen = false;
        whenModal(QStringLiteral("TfrmUpdate"), [&](QWidget* wizard) {
            clickChild(wizard, QStringLiteral("btnNext_Welcome"));
            clickChild(wizard, QStringLiteral("btnNext_Income"));
            // Taken right before Finish and not at the start, so that anything opening the window
            // may write is not counted as a change made by Finish.
            before = data.files();
            clickChild(wizard, QStringLiteral("btnFinish_Expense"));
            stayedOpen = wizard->isVisible();
            // After a No the wizard is still running; it has to be cancelled, or the trigger below
            // would not return.
            if (stayedOpen)
                clickChild(wizard, QStringLiteral("btnCancel_Expense"));
        });
        child<QAction>(&window, QStringLiteral("Update"))->trigger();
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(stayedOpen, !goOn);

        // The window's store is closed before the files are read and compared.
        window.document().closeStore();
        // The files differ exactly when Finish went through, with or without a backup.
        QCOMPARE(data.files() == before, !goOn);
        if (writable) {
            const QStringList written = automaticBackups();
            // One archive, and its name carries 20 March 2024, the fixture clock's date and not
            // the real one.
            QCOMPARE(written, QStringList{QStringLiteral("fenmoor3backup03202024_1.zip")});
            // The archive holds the store as it was before Finish.
            QTemporaryDir restored;
            archive::restoreArchive(QDir(backups).filePath(written[0]), restored.path());
            QByteArray all;
            // Joined in the same order as WizardData::files, or the comparison with the snapshot
            // would fail on equal data.
            for (const QString& name : tableFileNames())
                all += test::fileBytes(QDir(restored.path()).filePath(name));
            QCOMPARE(all, before);
        }
        // QFile::remove deletes files, not folders, so a backup folder that was really written
        // stays in place.
        QFile::remove(backups.chopped(1));
        // Nothing is asked at exit: the backups were this test's subject.
        settings::setText(settings::kKeepBackups, QStringLiteral("0"));
        exitWindow(window, prompts);
        // Checked a second time because leaving the window could raise prompts of its own.
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
};

FENMOOR_GUI_TEST_MAIN(UpdateWizardTest)
#include "UpdateWizardTest.moc"
