/*
 * Drives the main window's backup and restore commands with scripted dialogs and checks what is
 * left behind: the archives, the bytes of the data folder, the remembered folder and the budget on
 * screen. A test first builds its data through the engine and closes it, then opens a window on
 * that folder, queues the prompts it expects, triggers the menu item and verifies that the prompts
 * came as queued. The settings are shared between tests and are cleared before they run. The tests
 * from restoreKeepsTheDataItReplaces on look at the archives written unasked, before a restore and
 * at exit, and reset the folder that holds them first.
 */
#include "AutomaticBackups.h"
#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "archive/BackupArchive.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "shell/MainWindow.h"
#include "store/BudgetTable.h"
#include "support/ArchiveEntries.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTableView>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

const QString kBackupQuestion = QStringLiteral("Close Budget and proceed with data backup?");

// A data folder with budgets made through the engine, closed again before a window opens it.
struct DataFolder : BudgetFixture {
    // The fixed date makes archive names predictable: 5 March 2024 appears in them as 03052024,
    // month first.
    DataFolder() { clock.setDate(2024, 3, 5); }
    // Home (balance 100, income Pay 30) and Car (balance 7, expense Fuel 12).
    void homeAndCar() {
        // The order of the calls matters. item() is not told a budget, so Pay lands in Home and
        // Fuel in Car because they follow their own budget() call.
        budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 2, 1), ymd(2024, 2, 1),
             QStringLiteral("Once"), 30);
        budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 7, QStringLiteral("Car"));
        item(ItemKind::Expense, QStringLiteral("Fuel"), ymd(2024, 2, 1), ymd(2024, 2, 1),
             QStringLiteral("Once"), 12);
        close();
    }
    // The paths come in the order of tableFileNames(), and bytes() keeps that order, so entry i of
    // both lists belongs to the same table.
    QStringList tableFiles() const {
        QStringList files;
        for (const QString& name : tableFileNames())
            files << dir.filePath(name);
        return files;
    }
    // The bytes of the eight table files.
    QList<QByteArray> bytes() const {
        QList<QByteArray> all;
        for (const QString& file : tableFiles())
            all << fileBytes(file);
        return all;
    }
};

// A restore to try: an archive of Home and Car (or of an empty store), named as Tidewell names
// its archives, and the data folder the window works on, with one budget, Other.
struct RestoreScene {
    // The order of the members is needed: archivePath is initialised from archives, so archives
    // must be declared before it.
    DataFolder saved;
    QTemporaryDir archives;
    QString archivePath = archives.filePath(QStringLiteral("data03052024_1.zip"));
    DataFolder data;

    // With emptyArchive the saved store is closed without a budget being made, so its table files
    // go into the archive holding no budgets.
    explicit RestoreScene(bool emptyArchive = false) {
        if (emptyArchive)
            saved.close();
        else
            saved.homeAndCar();
        // Both branches above have closed the saved store by now, so the archive is packed from
        // files that no engine is still writing.
        archive::writeArchive(archivePath, saved.tableFiles());
        data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1, QStringLiteral("Other"));
        data.close();
    }
};

// The prompts of a backup that writes `target`: the question, the Save dialog, the message.
void expectBackupTo(ScriptedPrompts& prompts, const QString& target) {
    // This just queues the expectations, so it has to be called before the menu item is triggered.
    // The closing message shows the path with the platform's separators, hence the conversion.
    prompts.expectConfirm(kBackupQuestion, true)
        .expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Backup Data"), pathAnswer(target))
        .expect(ScriptedPrompts::Kind::Plain,
                QStringLiteral("Finished backing up ") + QDir::toNativeSeparators(target));
}

// Falls back to a null string, so after init() has cleared the settings the result compares equal
// to QString().
QString rememberedFolder() {
    return settingText(*openSettings(), QStringLiteral("Settings/Backup"), QString());
}

// Stores the text exactly as given. Tests pass a path without a trailing slash, while a finished
// backup stores one with it, so the two forms show whether the window rewrote the setting.
void setRememberedFolder(const QString& folder) {
    openSettings()->setValue(QStringLiteral("Settings/Backup"), folder);
}

// Names are returned in the order of the archive's entries, so comparing them with
// tableFileNames() checks the order as well as the set.
QStringList entryNames(const QString& archivePath) {
    QStringList names;
    for (const test::ArchiveEntry& entry : test::archiveEntries(archivePath))
        names << entry.name;
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without the ending. Q_OBJECT in a .cpp file is why the moc output is
// included at the very end.
class BackupRestoreTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so neither a
    // remembered folder nor a changed number of kept backups carries over.
    void init() { openSettings()->clear(); }

    // Refuses the question once, then goes through a whole backup in the same window, so the
    // second run also shows that a refusal leaves the command usable.
    void backupWritesTheSuggestedArchiveAndReopensTheBudget() {
        DataFolder data;
        data.homeAndCar();
        QTemporaryDir backups;
        // Two empty files take numbers 1 and 2 of the day, so the suggested name must end in _3.
        // Their content plays no part, just their names.
        for (const char* taken : {"fenmoor3backup03052024_1.zip", "fenmoor3backup03052024_2.zip"})
            QFile(backups.filePath(QLatin1String(taken))).open(QIODevice::WriteOnly);
        setRememberedFolder(backups.path());
        const QString suggested = backups.filePath(QStringLiteral("fenmoor3backup03052024_3.zip"));

        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Car"));
        child<QTabWidget>(&window, "PageControl1")->setCurrentIndex(1);

        // No to the question: nothing is closed.
        prompts.expectConfirm(kBackupQuestion, false);
        // The pointer is taken before the trigger. Finding the same Session afterwards shows that
        // the store was not closed and opened anew.
        Session* before = window.document().session();
        trigger(&window, "miBackup");
        QCOMPARE(window.document().session(), before);

        expectBackupTo(prompts, suggested);
        trigger(&window, "miBackup");
        FENMOOR_VERIFY_PROMPTS(prompts);
        // The record covers both triggers: 0 is the refused question, 1 the accepted one, 2 the
        // Save dialog and 3 the closing message.
        const ui::Prompt& save = prompts.asked().at(2);
        QCOMPARE(save.startPath, suggested);
        QCOMPARE(save.filters, QStringLiteral("Zip Files (*.zip)"));

        QCOMPARE(entryNames(suggested), tableFileNames());
        // The setting went in without a slash, so the slash shows that the backup stored the
        // folder again.
        QCOMPARE(rememberedFolder(), backups.path() + QLatin1Char('/'));
        // The store is open again on the budget that was open, its grids filled.
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Car"));
        QCOMPARE(window.document().session()->currentBudget()->description, QStringLiteral("Car"));
        auto* expenses = child<QTableView>(&window, "ExpenseGrid");
        QCOMPARE(expenses->model()->rowCount(), 1);
        QCOMPARE(cell(expenses, 0, 0), QStringLiteral("Fuel"));
        QCOMPARE(child<QTableView>(&window, "BudgetGrid")->model()->rowCount(), 2);

        exitWindow(window, prompts);
    }

    // The user agrees to close the budget but then cancels the Save dialog, so the reopening has
    // to happen on this path too and not just after a written archive.
    void cancelledBackupWritesNothingButReopensTheBudget() {
        DataFolder data;
        data.homeAndCar();
        QTemporaryDir backups;
        setRememberedFolder(backups.path());
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Car"));

        // An answer of std::nullopt stands for a cancelled dialog. No message is queued after it,
        // since a cancel ends the command silently.
        prompts.expectConfirm(kBackupQuestion, true)
            .expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Backup Data"),
                    pathAnswer(std::nullopt));
        trigger(&window, "miBackup");
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(QDir(backups.path()).isEmpty());
        // Still without a trailing slash, so the cancel did not touch the setting.
        QCOMPARE(rememberedFolder(), backups.path());
        QCOMPARE(window.document().session()->currentBudget()->description, QStringLiteral("Car"));
        QCOMPARE(child<QTableView>(&window, "ExpenseGrid")->model()->rowCount(), 1);

        exitWindow(window, prompts);
    }

    // Accepts a name that differs from the suggestion, with a space in it and in a subfolder, and
    // expects the folder of that file to be remembered, not the folder the dialog started in.
    void anotherTypedNameIsWrittenAndItsFolderRemembered() {
        DataFolder data;
        data.homeAndCar();
        QTemporaryDir elsewhere;
        const QString typed = elsewhere.filePath(QStringLiteral("sub/my backup.zip"));
        // The subfolder must exist before the backup runs, because this test is about the name and
        // not about creating folders.
        QDir().mkpath(elsewhere.filePath(QStringLiteral("sub")));
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));

        expectBackupTo(prompts, typed);
        trigger(&window, "miBackup");
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(entryNames(typed), tableFileNames());
        QCOMPARE(rememberedFolder(), elsewhere.filePath(QStringLiteral("sub/")));
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Home"));

        exitWindow(window, prompts);
    }

    // Removes one table file so that the backup fails halfway through the command, then checks
    // three things: the error names the file, the older archive at the target survives, and the
    // window is back on its budget.
    void aFailedBackupIsReportedAfterTheStoreIsOpenAgain() {
        DataFolder data;
        data.homeAndCar();
        QTemporaryDir backups;
        const QString target = backups.filePath(QStringLiteral("keep.zip"));
        // An archive already at the target shows whether a failed backup destroys what it was
        // meant to replace.
        QVERIFY(writeFile(target, "an older backup"));
        // The ledger's definition file is gone: the backup cannot be complete.
        QFile::remove(data.dir.filePath(QStringLiteral("budget.idx")));
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        // Opening the store writes the definition file again; take it away once more.
        QFile::remove(data.dir.filePath(QStringLiteral("budget.idx")));

        prompts.expectConfirm(kBackupQuestion, true)
            .expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Backup Data"),
                    pathAnswer(target))
            .expect(ScriptedPrompts::Kind::Error);
        trigger(&window, "miBackup");
        FENMOOR_VERIFY_PROMPTS(prompts);
        // The error is the last prompt asked. Its text must name the missing file, and QVERIFY2
        // prints the whole text if it does not.
        QVERIFY2(prompts.asked().last().text.contains(QStringLiteral("budget.idx")),
                 qPrintable(prompts.asked().last().text));
        QCOMPARE(fileBytes(target), QByteArray("an older backup"));
        // Hidden files are listed too, so a half-written archive left beside the target would be
        // noticed.
        QCOMPARE(QDir(backups.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"keep.zip"});
        // The folder is remembered although the backup failed, because the user did choose it. A
        // cancelled dialog, in contrast, stores nothing.
        QCOMPARE(rememberedFolder(), backups.path() + QLatin1Char('/'));
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Home"));
        QCOMPARE(child<QTableView>(&window, "IncomeGrid")->model()->rowCount(), 1);

        exitWindow(window, prompts);
    }

    void dialogsStartInTheRememberedFolderWhileItExists_data() {
        QTest::addColumn<QString>("remembered"); // "temp": a folder that exists
        QTest::addColumn<bool>("deleted");
        QTest::newRow("nothing remembered") << QString() << false;
        QTest::newRow("existing folder") << QStringLiteral("temp") << false;
        QTest::newRow("deleted folder") << QStringLiteral("temp") << true;
        // A value of spaces alone is expected to count as nothing remembered.
        QTest::newRow("blank value") << QStringLiteral("   ") << false;
    }

    // Cancels both dialogs and looks just at where they would have started. Both commands run in
    // one window, which also shows that the first cancel leaves the second command working.
    void dialogsStartInTheRememberedFolderWhileItExists() {
        QFETCH(QString, remembered);
        QFETCH(bool, deleted);
        DataFolder data;
        data.homeAndCar();
        QTemporaryDir folder;
        // The rows cannot know the path of a temporary folder, so "temp" is replaced here by the
        // real one, while other values are stored as they stand.
        const QString value = remembered == QStringLiteral("temp") ? folder.path() : remembered;
        setRememberedFolder(value);
        // The folder goes away after its path is stored and before the window opens, so the
        // setting points at a folder that no longer exists.
        if (deleted)
            folder.remove();
        // Just the "existing folder" row starts in the remembered folder. For null, blank or
        // deleted the expected start is what dialogStartFolder() gives when nothing is remembered.
        const QString start = remembered == QStringLiteral("temp") && !deleted
                                  ? folder.path() + QLatin1Char('/')
                                  : dialogStartFolder(QString());

        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        prompts.expectConfirm(kBackupQuestion, true)
            .expect(ScriptedPrompts::Kind::SaveFile, QStringLiteral("Backup Data"),
                    pathAnswer(std::nullopt))
            .expect(ScriptedPrompts::Kind::OpenFile, QStringLiteral("Restore Data"),
                    pathAnswer(std::nullopt));
        trigger(&window, "miBackup");
        trigger(&window, "miRestore");
        FENMOOR_VERIFY_PROMPTS(prompts);
        // Prompt 0 is the question, 1 the Save dialog and 2 the Open dialog. A restore asks no
        // question before its dialog.
        QCOMPARE(prompts.asked().at(1).startPath,
                 start + QStringLiteral("fenmoor3backup03052024_1.zip"));
        // A restore starts among the automatic backups when there are any.
        const bool automatic = QFileInfo(automaticBackupFolder()).isDir();
        QCOMPARE(prompts.asked().at(2).startPath, automatic ? automaticBackupFolder() : start);
        QCOMPARE(prompts.asked().at(2).filters, QStringLiteral("Zip files (*.zip);;All files (*)"));
        QCOMPARE(rememberedFolder(), value); // cancelled dialogs store nothing
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Home"));

        exitWindow(window, prompts);
    }

    // A store without budgets still has its table files, so the archive must be as complete as any
    // other, and the window reopens the store with no budget selected.
    void aBackupWithoutBudgetsHoldsAllEightFiles() {
        DataFolder data;
        data.close();
        QTemporaryDir backups;
        const QString target = backups.filePath(QStringLiteral("empty.zip"));
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        expectBackupTo(prompts, target);
        trigger(&window, "miBackup");
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(entryNames(target), tableFileNames());
        QVERIFY(window.document().session()->currentBudgetId().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor"));
    }

    void restoreLetsTheUserChooseFromTheRestoredBudgets_data() {
        QTest::addColumn<QString>("choice"); // empty: the list is closed without a choice
        QTest::addColumn<bool>("emptyArchive");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("incomeLine");
        QTest::addColumn<QString>("expenseLine");
        QTest::addColumn<QString>("ledgerLine");
        // Car starts at 7 and has one expense of 12, so the ledger ends at 7 - 12 = -5, which is
        // shown in brackets as ($5.00).
        QTest::newRow("Car chosen")
            << QStringLiteral("Car") << false << QStringLiteral("Fenmoor - Car")
            << QStringLiteral(" Beginning Balance: $7.00     Total Income: $0.00")
            << QStringLiteral("Beginning Balance: $7.00     Total Expense: $12.00")
            << QStringLiteral("Ending Balance: ($5.00)");
        // Closed without a choice: the first budget's totals, no rebuild.
        QTest::newRow("list closed")
            << QString() << false << QStringLiteral("Fenmoor")
            << QStringLiteral(" Beginning Balance: $100.00     Total Income: $30.00")
            << QStringLiteral("Beginning Balance: $100.00     Total Expense: $0.00")
            << QStringLiteral("Ending Balance: $1.00");
        // With no budgets the income and expense totals fall to zero. The ledger line still reads
        // $1.00, the figure of Other from before the restore, as it does when the list is closed
        // without a choice.
        QTest::newRow("no budgets restored")
            << QString() << true << QStringLiteral("Fenmoor")
            << QStringLiteral(" Beginning Balance: $0.00     Total Income: $0.00")
            << QStringLiteral("Beginning Balance: $0.00     Total Expense: $0.00")
            << QStringLiteral("Ending Balance: $1.00");
    }

    // Restores over a window that shows Other, answers the list of restored budgets as the row
    // says, and compares the captions and totals while the list is open and after it.
    void restoreLetsTheUserChooseFromTheRestoredBudgets() {
        QFETCH(QString, choice);
        QFETCH(bool, emptyArchive);
        QFETCH(QString, caption);
        QFETCH(QString, incomeLine);
        QFETCH(QString, expenseLine);
        QFETCH(QString, ledgerLine);

        // The archive: Home and Car, or a store without budgets.
        RestoreScene scene(emptyArchive);
        DataFolder& data = scene.data;
        const QString& archivePath = scene.archivePath;
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Other"));
        // Moves off the first page on purpose, so that finding page 0 at the end shows that the
        // restore switched back.
        child<QTabWidget>(&window, "PageControl1")->setCurrentIndex(2);
        // Other has a balance of 1 and no items. This fixes the starting figure that two of the
        // rows expect to see unchanged.
        QCOMPARE(labelText(&window, "lblBudgetTotal"), QStringLiteral("Ending Balance: $1.00"));

        prompts
            .expect(ScriptedPrompts::Kind::OpenFile, QStringLiteral("Restore Data"),
                    pathAnswer(archivePath))
            .expect(ScriptedPrompts::Kind::Plain, QStringLiteral("Finished restoring to ") +
                                                      QDir::toNativeSeparators(data.folder()));
        QStringList listed;
        QString captionDuringList;
        QString incomeDuringList;
        // The list of budgets is a window of its own and not a scripted prompt, so its handler is
        // set up separately, before the trigger. The results are read right after trigger()
        // returns, so the handler must have run by then.
        if (choice.isEmpty()) {
            closeList(&listed);
        } else {
            whenModal(QStringLiteral("TfrmFiles"), [&](QWidget* dialog) {
                captionDuringList = window.windowTitle();
                incomeDuringList = labelText(&window, "lblIncomeTotal");
                auto* grid = dialog->findChild<QTableView*>(QStringLiteral("FileGrid"));
                // The loop goes on after the match, because listed must hold all rows and not just
                // those up to the choice.
                for (int row = 0; row < grid->model()->rowCount(); ++row) {
                    listed << cell(grid, row, 0);
                    if (cell(grid, row, 0) == choice)
                        grid->selectRow(row);
                }
                clickChild(dialog, QStringLiteral("btnClose"));
            });
        }
        trigger(&window, "miRestore");
        FENMOOR_VERIFY_PROMPTS(prompts);

        // Sorting makes the comparison independent of the order in which the list shows the
        // budgets.
        listed.sort();
        QCOMPARE(listed, emptyArchive ? QStringList() : QStringList({"Car", "Home"}));
        if (!choice.isEmpty()) {
            // While the list is open the window shows no budget and zero totals.
            QCOMPARE(captionDuringList, QStringLiteral("Fenmoor"));
            QCOMPARE(incomeDuringList,
                     QStringLiteral(" Beginning Balance: $0.00     Total Income: $0.00"));
        }
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(labelText(&window, "lblIncomeTotal"), incomeLine);
        QCOMPARE(labelText(&window, "lblExpenseTotal"), expenseLine);
        QCOMPARE(labelText(&window, "lblBudgetTotal"), ledgerLine);
        QCOMPARE(child<QTabWidget>(&window, "PageControl1")->currentIndex(), 0);
        QVERIFY(child<QTableView>(&window, "IncomeGrid")->isVisible());
        // A finished restore remembers the folder of the archive that was picked, in the same
        // setting a backup uses.
        QCOMPARE(rememberedFolder(), scene.archives.path() + QLatin1Char('/'));
        // Two budgets and not three: the restored tables replace Other instead of being added to
        // it.
        QCOMPARE(BudgetTable(window.document().session()->db()).all().size(),
                 emptyArchive ? 0u : 2u);

        exitWindow(window, prompts);
    }

    void aDamagedArchiveIsReportedAndTheDataStaysAsItWas_data() {
        QTest::addColumn<QByteArray>("archiveBytes");
        QTest::addColumn<QString>("messagePart");
        QTest::newRow("not a zip") << QByteArray("just some text") << QStringLiteral("Not a zip");
        // The length is given because the text contains zero bytes. Without it QByteArray would
        // stop at the first one and keep 5 bytes instead of 8.
        QTest::newRow("truncated") << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8)
                                   << QStringLiteral("Cannot open the archive");
    }

    // Feeds the restore a file it cannot unpack and requires an error with the cause, unchanged
    // table files and the same budget on screen.
    void aDamagedArchiveIsReportedAndTheDataStaysAsItWas() {
        QFETCH(QByteArray, archiveBytes);
        QFETCH(QString, messagePart);
        DataFolder data;
        data.homeAndCar();
        QTemporaryDir backups;
        const QString archivePath = backups.filePath(QStringLiteral("bad.zip"));
        QVERIFY(writeFile(archivePath, archiveBytes));

        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Car"));
        // Taken once the window has opened the store, because opening can itself write table
        // files. Bytes read earlier could differ without any restore.
        const QList<QByteArray> before = data.bytes();
        prompts
            .expect(ScriptedPrompts::Kind::OpenFile, QStringLiteral("Restore Data"),
                    pathAnswer(archivePath))
            .expect(ScriptedPrompts::Kind::Error);
        trigger(&window, "miRestore");
        FENMOOR_VERIFY_PROMPTS(prompts);
        const QString message = prompts.asked().last().text;
        QVERIFY2(message.contains(messagePart), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Nothing was restored")), qPrintable(message));
        QCOMPARE(data.bytes(), before);
        // init() cleared the setting and a failed restore must leave it so, unlike a failed
        // backup, which does store its folder.
        QCOMPARE(rememberedFolder(), QString());
        // The window is back on the budget it showed.
        QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor - Car"));
        QCOMPARE(child<QTableView>(&window, "ExpenseGrid")->model()->rowCount(), 1);

        exitWindow(window, prompts);
    }

    // --- The backups Fenmoor writes without asking.

    // A restore keeps the data it replaces first; when that copy cannot be written the user
    // says whether to go on, and No replaces nothing.
    void restoreKeepsTheDataItReplaces_data() {
        // There is no row for a written copy with goOn false, since the question is asked just
        // when the copy fails.
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("written") << true << true;
        QTest::newRow("failed, go on") << false << true;
        QTest::newRow("failed, stop") << false << false;
    }

    void restoreKeepsTheDataItReplaces() {
        QFETCH(bool, writable);
        QFETCH(bool, goOn);
        const QString backups = automaticBackupFolder();
        // Passing true blocks the backups: a plain file then stands where the folder should be, so
        // no archive can be written there.
        QVERIFY(resetAutomaticBackups(!writable));

        RestoreScene scene;
        DataFolder& data = scene.data;
        const QString& archivePath = scene.archivePath;
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Other"));
        // The state just before the restore, after the window has opened the store. It is what the
        // automatic copy must contain.
        const QList<QByteArray> before = data.bytes();
        prompts.expect(ScriptedPrompts::Kind::OpenFile, QStringLiteral("Restore Data"),
                       pathAnswer(archivePath));
        // The question comes after the archive is picked and before anything is replaced, so
        // answering No can still leave the data alone.
        if (!writable)
            prompts.expectConfirm(blockedBackupQuestion(), goOn);
        if (goOn) {
            prompts.expect(ScriptedPrompts::Kind::Plain,
                           QStringLiteral("Finished restoring to ") +
                               QDir::toNativeSeparators(data.folder()));
            closeList();
        }
        trigger(&window, "miRestore");
        FENMOOR_VERIFY_PROMPTS(prompts);

        // Going on must make the data folder equal to the saved store byte for byte. Stopping must
        // leave it different, since it still holds Other.
        QCOMPARE(data.bytes() == scene.saved.bytes(), goOn);
        if (writable) {
            const QStringList written = automaticBackups();
            // The folder was reset and the clock is fixed, so the copy gets number 1 of the day.
            QCOMPARE(written, QStringList{QStringLiteral("fenmoor3backup03052024_1.zip")});
            QTemporaryDir copy;
            // The copy is unpacked into a folder of its own and compared table by table, which
            // proves that it holds the replaced data and not the restored data.
            archive::restoreArchive(QDir(backups).filePath(written[0]), copy.path());
            for (qsizetype i = 0; i < before.size(); ++i) {
                QFile file(QDir(copy.path()).filePath(tableFileNames()[i]));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), before[i]);
            }
        } else {
            // The blocking file must still be there. chopped(1) drops the trailing slash, giving
            // the path of the file itself.
            QVERIFY(QFileInfo(backups.chopped(1)).isFile());
        }
        // Unblocks the folder before the window closes, so that a backup at exit does not fail and
        // ask an unexpected question. Where the path is a real folder, QFile::remove leaves it
        // alone.
        QFile::remove(backups.chopped(1));
        exitWindow(window, prompts);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // At exit, a run that changed the store leaves a backup of it as it is now; a run that only
    // looked leaves none, and so does a setting of 0. A backup that fails at exit asks, and No
    // keeps the window open.
    void exitBacksUpWhatTheRunChanged_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("left"); // archives in the folder after, three older ones before
        // Three older archives and the new one make 4. The null keep leaves the setting unset, so
        // this row runs with the default number.
        QTest::newRow("changed") << true << QString() << true << true << 4;
        QTest::newRow("only looked") << false << QString() << true << false << 3;
        QTest::newRow("turned off") << true << "0" << true << false << 3;
        // Three older and one new make 4, cut down to 2. As today's archive is also expected, the
        // two left are that one and one of the older three.
        QTest::newRow("rotated to the newest two") << true << "2" << true << true << 2;
        // No older archives are made in this row, because a file stands in the folder's place, so
        // the count is 0.
        QTest::newRow("failed: stays open") << true << QString() << false << false << 0;
    }

    // Closes the window directly instead of through exitWindow(), because in the blocked row the
    // first attempt has to leave it open.
    void exitBacksUpWhatTheRunChanged() {
        QFETCH(bool, changed);
        QFETCH(QString, keep);
        QFETCH(bool, writable);
        QFETCH(bool, written);
        QFETCH(int, left);
        const QString backups = automaticBackupFolder();
        QVERIFY(resetAutomaticBackups(!writable));
        if (writable) {
            // Three of an earlier day, already there.
            QDir().mkpath(backups);
            // Empty files with another day's date are enough, as they are just counted and
            // rotated. The date keeps them apart from the archive written by this run.
            for (int n = 1; n <= 3; ++n)
                QFile(backups + QStringLiteral("fenmoor3backup01012024_%1.zip").arg(n))
                    .open(QIODevice::WriteOnly);
        }
        // Tests for null and not for empty: a null keep leaves the setting alone, while "0" is
        // really stored.
        if (!keep.isNull())
            settings::setText(settings::kKeepBackups, keep);

        DataFolder data;
        data.homeAndCar();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));
        // The budgets made by homeAndCar() were written before the window opened and do not count
        // as a change of this run. Adding an item through the window's document does.
        if (changed)
            window.document().addItem(ItemKind::Income,
                                      {QStringLiteral("Bonus"), ymd(2024, 6, 1), ymd(2024, 6, 1),
                                       QStringLiteral("Once"), Money::fromCents(5000)});
        prompts.expectConfirm(kExitQuestion, true);
        const QString failure = blockedBackupQuestion();
        // The answer No to the failure question cancels the close, so the window must still be
        // visible afterwards.
        if (!writable)
            prompts.expectConfirm(failure, false);
        window.close();
        FENMOOR_VERIFY_PROMPTS(prompts);
        QCOMPARE(window.isVisible(), !writable);

        // The pattern matches the fixed clock's date, so the three older archives, dated 01012024,
        // are left out.
        const QStringList today =
            QDir(backups).entryList({QStringLiteral("fenmoor3backup03052024_*.zip")}, QDir::Files);
        QCOMPARE(today.size(), written ? 1 : 0);
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), qsizetype(left));
        // Closing again asks both questions anew, which shows that the earlier No was not
        // remembered. The blocking file is removed at the end so that later tests find the path
        // free.
        if (!writable) {
            // Yes leaves without the backup.
            prompts.expectConfirm(kExitQuestion, true).expectConfirm(failure, true);
            window.close();
            FENMOOR_VERIFY_PROMPTS(prompts);
            QVERIFY(!window.isVisible());
            QFile::remove(backups.chopped(1));
        }
    }
};

FENMOOR_GUI_TEST_MAIN(BackupRestoreTest)
#include "BackupRestoreTest.moc"
