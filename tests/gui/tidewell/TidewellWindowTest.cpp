/*
 * Runs the real TidewellWindow on temporary folders. A typical test builds the Tidewell fixture,
 * scripts the prompts, clicks a button, and then compares the prompts, the files in the data
 * folder, the progress bar and the remembered backup folder with what it expects. The script must
 * be complete before the click, because the operation runs and asks its questions inside it. The
 * remembered folder lives in settings that the whole run shares, so it is cleared between tests.
 */
#include "tidewell/TidewellWindow.h"

#include "GuiTestMain.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "archive/BackupArchive.h"
#include "common/DataFolderLock.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "store/Store.h"
#include "support/ArchiveEntries.h"
#include "support/Files.h"
#include "support/Sql.h"
#include "support/VersionOneStore.h"
#include "tidewell/DataFolder.h"
#include "tidewell/DataTables.h"
#include "tidewell/Operations.h"
#include "ui/Prompts.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <map>
#include <memory>
#include <optional>

using namespace fenmoor::test;
using fenmoor::tidewell::TidewellWindow;
using fenmoor::ui::ReplaceAnswer;
using Kind = fenmoor::ui::Prompt::Kind;

namespace {

// Takes out the mnemonic marks, so "&Exit" compares equal to "Exit". text() returns a copy, and
// the button keeps its own.
QString shownText(const QAbstractButton* button) {
    return button->text().remove(QLatin1Char('&'));
}

// The fixed day behind the archive names below: month, day and year give "03052024".
const QDate kFifthOfMarch(2024, 3, 5);

// A program folder, a data folder holding a store the main program made, and a window on them.
struct Tidewell {
    // The folders are declared before the window because members are destroyed in reverse order:
    // the window goes first, while its folders still exist.
    QTemporaryDir program;
    QTemporaryDir data;
    std::unique_ptr<TidewellWindow> window;

    // Without a store the data folder starts empty, for tests that need missing data or put files
    // of their own there.
    explicit Tidewell(bool withStore = true) {
        if (withStore)
            fenmoor::Store::create(data.path());
        open();
    }
    // Can be called again for a fresh window on the same folders. The new window is built before
    // the assignment destroys the old one, so pointers to the old window or its children must not
    // be used afterwards.
    void open() {
        window = std::make_unique<TidewellWindow>(program.path() + QLatin1Char('/'), dataFolder());
        window->setToday([] { return kFifthOfMarch; });
    }
    // Ends in a slash, as the messages that quote the folder are expected to show it.
    QString dataFolder() const { return data.path() + QLatin1Char('/'); }
    template <typename T = QPushButton> T* child(const char* name) const {
        return fenmoor::test::child<T>(window.get(), QLatin1String(name));
    }
    void click(const char* name) const { child(name)->click(); }
};

QString remembered() {
    const std::unique_ptr<QSettings> settings = fenmoor::openSettings();
    const QString key = fenmoor::settings::path(fenmoor::settings::kTidewellBackupFolder);
    return settings->contains(key) ? settings->value(key).toString() : QStringLiteral("<none>");
}

} // namespace

// A slot ending in `_data` fills the rows that Qt Test then runs the slot of the same name over,
// one call for each row. A row's columns must be fetched by the same names and types that were
// added.
class TidewellWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row, so a folder
    // remembered by one row cannot decide where the next one's dialog starts.
    void init() {
        fenmoor::openSettings()->remove(
            fenmoor::settings::path(fenmoor::settings::kTidewellBackupFolder));
    }

    void layoutIsFixed_data();
    void layoutIsFixed();
    void enterPressesExitUnlessAnotherButtonHasTheFocus();
    void escapeDoesNotClose();
    void fenmoorOnTheDataFolderIsWarnedAboutOnceBeforeTheWindowShows();
    void fenmoorOnAnotherFolderIsNoReasonToWarn();
    void theDataFolderIsShownWholeAndSelectable_data();
    void theDataFolderIsShownWholeAndSelectable();
    void aboutNamesTheVersion();

    void backupWritesTheNextFreeName();
    void backupStartsInTheRememberedFolderAndCopyStartsWhereBackupWas();
    void backupCancelledWritesAndRemembersNothing();
    void backupOrRepairWithoutDataSaysSoAndEndsTheProgram_data();
    void backupOrRepairWithoutDataSaysSoAndEndsTheProgram();

    void restoreAsksForEachExistingFile_data();
    void restoreAsksForEachExistingFile();
    void restoreStopsWhenNotConfirmedOrNoArchiveChosen_data();
    void restoreStopsWhenNotConfirmedOrNoArchiveChosen();
    void restoreOfADamagedArchiveChangesNothing();
    void theReplaceQuestionOffersFourAnswers_data();
    void theReplaceQuestionOffersFourAnswers();
    void dialogsShowTheNormalPointerUnderTheHourglass_data();
    void dialogsShowTheNormalPointerUnderTheHourglass();

    void repairMovesTheBarTableByTable();

    void copyBringsInEveryTableFile();
    void copyWithAMissingFileReplacesNothing();
    void copyTakesAnOlderStoreThatTheNextOpenBringsUpToDate();
    void copyStopsUnlessOk();

    void screenshots();
};

// Places are in the designed coordinates, before scaling. The bar has no caption; its row leaves
// the text empty, and the test does not look at it.
void TidewellWindowTest::layoutIsFixed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::newRow("backup") << "btnBackup" << QRect(8, 16, 74, 25) << "Backup Data";
    QTest::newRow("restore") << "btnRestore" << QRect(90, 16, 74, 25) << "Restore Data";
    QTest::newRow("repair") << "btnRepair" << QRect(174, 16, 74, 25) << "Repair Data";
    QTest::newRow("copy") << "btnCopy" << QRect(256, 16, 74, 25) << "Copy Data";
    QTest::newRow("progress") << "ProgressBar1" << QRect(8, 56, 401, 25) << QString();
    QTest::newRow("exit") << "btnExit" << QRect(8, 96, 74, 25) << "Exit";
    QTest::newRow("about") << "btnAbout" << QRect(90, 96, 74, 25) << "About";
}

void TidewellWindowTest::layoutIsFixed() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    Tidewell tidewell;
    TidewellWindow& window = *tidewell.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), QStringLiteral("TfrmMain"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Fenmoor Tidewell"));
    // The designed places, grown alike where Fenmoor's font needs more room than the designed
    // small one; never smaller.
    QCOMPARE(window.size(), window.scaled(QRect(0, 0, 419, 140)).size());
    QVERIFY(window.width() >= 419 && window.height() >= 140);
    QCOMPARE(window.font(), QApplication::font());
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));

    // Plain findChild() instead of the fixture's child(), so a missing widget fails its own row
    // and does not end the whole program.
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), window.scaled(place));
    QVERIFY(widget->isVisible());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(shownText(button), caption);
        // Checked for every button row, so it also proves that no button but Exit is the default
        // one.
        QCOMPARE(button->isDefault(), name == QLatin1String("btnExit"));
        // The caption fits its button with room on both sides.
        QVERIFY(button->fontMetrics().horizontalAdvance(caption) + 6 <= button->width());
    } else {
        auto* bar = qobject_cast<QProgressBar*>(widget);
        QVERIFY(bar);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 0);
    }
}

void TidewellWindowTest::enterPressesExitUnlessAnotherButtonHasTheFocus() {
    Tidewell tidewell;
    TidewellWindow& window = *tidewell.window;
    {
        // The inner block ends this responder before the next one is installed. Its destructor
        // clears the responder, so ending it later would leave the second script without effect.
        ScriptedPrompts prompts;
        prompts.expect(Kind::Information, TidewellWindow::aboutText());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        tidewell.child("btnAbout")->setFocus();
        // Sent to the window, not to the button, so that the dialog itself has to decide which
        // button Enter presses. The window staying visible shows that it was not Exit.
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(window.isVisible());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
    // With an empty script any prompt is a problem, so leaving by Enter has to happen without a
    // question.
    ScriptedPrompts none;
    QSignalSpy finished(&window, &QDialog::finished);
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    // Keeps the event loop running until the window is hidden, so the closing may follow after the
    // key click has returned.
    QTRY_VERIFY(!window.isVisible());
    FENMOOR_VERIFY_PROMPTS(none);

    // Shown again, Exit has the focus and Enter presses it at once.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(tidewell.child("btnExit")->hasFocus());
    // This time the key goes to the focused widget, and it is Key_Enter, the keypad's key, where
    // Key_Return above is the main one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTRY_VERIFY(!window.isVisible());
}

// A QDialog closes on Escape by default, so this holds only as long as the window handles the key
// itself.
void TidewellWindowTest::escapeDoesNotClose() {
    Tidewell tidewell;
    tidewell.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(tidewell.window.get()));
    QTest::keyClick(tidewell.window.get(), Qt::Key_Escape);
    QVERIFY(tidewell.window->isVisible());
}

void TidewellWindowTest::fenmoorOnTheDataFolderIsWarnedAboutOnceBeforeTheWindowShows() {
    Tidewell tidewell;
    // The test takes the lock in Fenmoor's place, in its own process. The fixture's first window
    // was built before that and so has nothing to warn about; the window under test is the one
    // open() builds next.
    fenmoor::DataFolderLock fenmoorsHold(tidewell.dataFolder());
    QVERIFY(fenmoorsHold.holdForProgram(0));
    {
        ScriptedPrompts prompts;
        prompts.expect(Kind::Plain, fenmoor::tidewell::kMainProgramRunning);
        tidewell.open();
        // open() does not show the window, so the warning scripted above must have come while the
        // window was being set up.
        QVERIFY(!tidewell.window->isVisible());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
    QCOMPARE(fenmoor::tidewell::kMainProgramRunning,
             QStringLiteral("It appears that Fenmoor is also running.\n\nMake sure Fenmoor is "
                            "closed before using the command buttons."));
    // The buttons work all the same.
    ScriptedPrompts prompts;
    // Only the About box is scripted, so a second warning on showing the window or clicking a
    // button would be reported as unexpected.
    prompts.expect(Kind::Information, TidewellWindow::aboutText());
    tidewell.window->show();
    tidewell.click("btnAbout");
    FENMOOR_VERIFY_PROMPTS(prompts);

    // Fenmoor closed: no warning.
    fenmoorsHold.release();
    ScriptedPrompts quiet;
    tidewell.open();
    FENMOOR_VERIFY_PROMPTS(quiet);
}

// A program file named like Fenmoor that runs a program of its own.
class ProcessNamedFenmoor {
public:
    // Copies the system's `sleep` under the name "fenmoor" and runs it for 30 seconds. When there
    // is no `sleep`, or the copy fails, nothing is started, and the caller learns of it from
    // running().
    ProcessNamedFenmoor() : path_(dir_.filePath(QStringLiteral("fenmoor"))) {
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        if (sleep.isEmpty() || !QFile::copy(sleep, path_))
            return;
        process_.start(path_, {QStringLiteral("30")});
        process_.waitForStarted();
    }
    // The child has to be gone before the members are destroyed: its program file lies in dir_,
    // which is removed along with them.
    ~ProcessNamedFenmoor() {
        process_.kill();
        process_.waitForFinished();
    }
    bool running() const { return process_.state() == QProcess::Running; }

private:
    QTemporaryDir dir_;
    QString path_;
    QProcess process_;
};

void TidewellWindowTest::fenmoorOnAnotherFolderIsNoReasonToWarn() {
    // Fenmoor works on another folder, and a process of that name runs: neither is this folder.
    QTemporaryDir other;
    fenmoor::Store::create(other.path());
    fenmoor::DataFolderLock elsewhere(other.path());
    QVERIFY(elsewhere.holdForProgram(0));
    const ProcessNamedFenmoor namedLikeIt;
    // Without this check the test would also pass when the process had never started, and would
    // prove nothing.
    QVERIFY(namedLikeIt.running());

    // Must stand before the fixture, whose constructor already opens the window and would ask any
    // question then.
    ScriptedPrompts quiet;
    Tidewell tidewell;
    FENMOOR_VERIFY_PROMPTS(quiet);

    // Nor does a folder that Fenmoor has had open before (its lock file is left behind).
    elsewhere.release();
    ScriptedPrompts stillQuiet;
    // Built on the very folder whose lock was just released, where the fixture above had a folder
    // of its own.
    const TidewellWindow window(QDir::tempPath(), other.path() + QLatin1Char('/'));
    FENMOOR_VERIFY_PROMPTS(stillQuiet);
}

void TidewellWindowTest::theDataFolderIsShownWholeAndSelectable_data() {
    QTest::addColumn<QString>("below");
    QTest::newRow("short") << QString();
    QTest::newRow("long enough to wrap")
        << QStringLiteral("Haushaltsplanung/Familie Mustermann/Jahresbudgets/fenmoor-daten");
}

void TidewellWindowTest::theDataFolderIsShownWholeAndSelectable() {
    QFETCH(QString, below);
    QTemporaryDir program;
    QTemporaryDir root;
    // An empty `below` gives the root folder itself, so the first row shows a short path and the
    // second one a path four levels deeper.
    const QString folder = QDir(root.path()).filePath(below) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    TidewellWindow window(program.path() + QLatin1Char('/'), folder);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* label = child<QLabel>(&window, QStringLiteral("lblDataFolder"));
    QCOMPARE(label->text(), QStringLiteral("Data folder: ") + QDir::toNativeSeparators(folder));
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(!(label->focusPolicy() & Qt::TabFocus)); // not in the Tab order of the buttons
    // Within the window, clear of the buttons and the bar, and tall enough for all of its text.
    QVERIFY(window.rect().contains(label->geometry()));
    for (const char* name : {"btnExit", "btnAbout", "ProgressBar1", "btnCopy"})
        QVERIFY2(
            !label->geometry().intersects(child<QWidget>(&window, QLatin1String(name))->geometry()),
            name);
    // heightForWidth() gives the height the wrapped text needs at the label's present width; a
    // smaller label would cut off its last lines.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void TidewellWindowTest::aboutNamesTheVersion() {
    QVERIFY(TidewellWindow::aboutText().startsWith(
        QStringLiteral("Tidewell for Fenmoor\rVersion 3.00\r\r")));
    QVERIFY(TidewellWindow::aboutText().endsWith(QStringLiteral("\r\r")));
    // The start checked above has three returns and the end two. Six in all leave one between
    // them, so two lines of text stand in the middle.
    QCOMPARE(TidewellWindow::aboutText().count(QLatin1Char('\r')), 6);
}

void TidewellWindowTest::backupWritesTheNextFreeName() {
    Tidewell tidewell;
    // A file of a table's name further down is not taken; a ".blb" file is.
    QDir(tidewell.data.path()).mkpath(QStringLiteral("older/deeper"));
    QVERIFY(writeFile(tidewell.data.filePath(QStringLiteral("older/file.dat")), "an older copy"));
    QVERIFY(writeFile(tidewell.data.filePath(QStringLiteral("older/deeper/notes.blb")), "blob"));
    QVERIFY(writeFile(tidewell.data.filePath(QStringLiteral("readme.txt")), "not a table"));
    QTemporaryDir target;
    // Takes number 1 for the fixed day, so the backup has to move on to data03052024_2.zip.
    QVERIFY(writeFile(target.filePath(QStringLiteral("data03052024_1.zip")), "taken"));

    auto* bar = tidewell.child<QProgressBar>("ProgressBar1");
    // Connected before the click, since the bar moves and returns to 0 while the click is still
    // running.
    QSignalSpy moved(bar, &QProgressBar::valueChanged);
    const QString archive = target.filePath(QStringLiteral("data03052024_2.zip"));
    ScriptedPrompts prompts;
    prompts.expect(Kind::Folder, fenmoor::tidewell::kFolderDialogTitle, pathAnswer(target.path()))
        .expect(Kind::Plain, QStringLiteral("Finished backing up ") + archive);
    tidewell.click("btnBackup");
    FENMOOR_VERIFY_PROMPTS(prompts);
    // Nothing remembered: the user's documents, never the program folder.
    QCOMPARE(prompts.asked().first().startPath, fenmoor::dialogStartFolder(QString()));

    // Ten files for the store's five tables, a .dat and an .idx for each, and notes.blb from the
    // folder two levels down.
    const QStringList entries{"budget.dat", "budget.idx",     "expense.dat",   "expense.idx",
                              "file.dat",   "file.idx",       "income.dat",    "income.idx",
                              "notes.blb",  "occurrence.dat", "occurrence.idx"};
    QStringList stored;
    for (const auto& entry : fenmoor::test::archiveEntries(archive)) {
        stored << entry.name;
        // No folders in the archive: older/deeper/notes.blb is stored as plain notes.blb.
        QVERIFY(entry.folder.isEmpty());
    }
    // Sorted because the test is about which entries are there, not about their order in the
    // archive.
    stored.sort();
    QCOMPARE(stored, entries);
    // The archive that was there before must keep its content.
    QCOMPARE(fileBytes(target.filePath(QStringLiteral("data03052024_1.zip"))), QByteArray("taken"));
    // The table file of the data folder itself went in, not the older copy; a restore places the
    // store's files and leaves the large-object file out.
    QTemporaryDir restored;
    QStringList placed = fenmoor::archive::restoreArchive(archive, restored.path());
    placed.sort();
    QStringList tables = fenmoor::tableFileNames();
    tables.sort();
    QCOMPARE(placed, tables);
    QCOMPARE(fileBytes(restored.filePath(QStringLiteral("file.dat"))),
             fileBytes(tidewell.data.filePath(QStringLiteral("file.dat"))));

    QCOMPARE(remembered(), QDir::toNativeSeparators(target.path()));
    QCOMPARE(bar->value(), 0);
    // A final 0 alone would also be true of a bar that never moved.
    QVERIFY(!moved.isEmpty());
}

void TidewellWindowTest::backupStartsInTheRememberedFolderAndCopyStartsWhereBackupWas() {
    Tidewell tidewell;
    QTemporaryDir first;
    QTemporaryDir second;
    // Written after the window was built, so the start folder checked below shows that the setting
    // is read when Backup is clicked, not when the window opens.
    fenmoor::settings::setText(fenmoor::settings::kTidewellBackupFolder, first.path());
    ScriptedPrompts prompts;
    // Four prompts for two clicks: Backup asks for a folder and reports its end, then Copy asks
    // its question and for a folder, where the script cancels. These are the entries 0 to 3 of
    // asked().
    prompts.expect(Kind::Folder, std::nullopt, pathAnswer(second.path()))
        .expect(Kind::Plain)
        .expectOkCancel(fenmoor::tidewell::kCopyQuestion, true)
        .expect(Kind::Folder, std::nullopt, pathAnswer(std::nullopt));
    tidewell.click("btnBackup");
    tidewell.click("btnCopy");
    FENMOOR_VERIFY_PROMPTS(prompts);
    QCOMPARE(prompts.asked()[0].startPath, first.path() + QLatin1Char('/'));
    // Copy starts where the backup has just been written, not in the folder remembered before it.
    QCOMPARE(prompts.asked()[3].startPath, second.path());
    // Still the backup's folder: a cancelled Copy changes nothing here.
    QCOMPARE(remembered(), second.path());

    // A remembered folder that is gone: the user's documents.
    fenmoor::settings::setText(fenmoor::settings::kTidewellBackupFolder,
                               first.filePath(QStringLiteral("gone")));
    ScriptedPrompts again;
    again.expect(Kind::Folder, std::nullopt, pathAnswer(std::nullopt));
    tidewell.click("btnBackup");
    FENMOOR_VERIFY_PROMPTS(again);
    QCOMPARE(again.asked()[0].startPath, fenmoor::dialogStartFolder(QString()));
}

void TidewellWindowTest::backupCancelledWritesAndRemembersNothing() {
    Tidewell tidewell;
    ScriptedPrompts prompts;
    // The script ends with the cancelled dialog, so a message about a finished backup would count
    // as a problem.
    prompts.expect(Kind::Folder, std::nullopt, pathAnswer(std::nullopt));
    tidewell.click("btnBackup");
    FENMOOR_VERIFY_PROMPTS(prompts);
    QCOMPARE(remembered(), QStringLiteral("<none>"));
    QCOMPARE(tidewell.child<QProgressBar>("ProgressBar1")->value(), 0);
}

void TidewellWindowTest::backupOrRepairWithoutDataSaysSoAndEndsTheProgram_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("backup") << "btnBackup";
    QTest::newRow("repair") << "btnRepair";
}

void TidewellWindowTest::backupOrRepairWithoutDataSaysSoAndEndsTheProgram() {
    QFETCH(QString, button);
    Tidewell tidewell(false);
    // Definition files alone are no tables.
    QVERIFY(writeFile(tidewell.data.filePath(QStringLiteral("file.idx")), "-- definition"));
    // Shown first, because a window that was never shown would pass the check at the end without
    // having been closed.
    tidewell.window->show();
    QSignalSpy ending(tidewell.window.get(), &TidewellWindow::programEnding);
    ScriptedPrompts prompts;
    prompts.expectError(fenmoor::tidewell::missingDataMessage(tidewell.dataFolder()));
    // The temporary byte array lives until the end of the whole statement, so the pointer stays
    // valid throughout the click.
    tidewell.click(button.toLatin1().constData());
    FENMOOR_VERIFY_PROMPTS(prompts);
    // Exactly one signal: the program's end must not be announced twice.
    QCOMPARE(ending.size(), 1);
    QVERIFY(!tidewell.window->isVisible());
}

void TidewellWindowTest::restoreAsksForEachExistingFile_data() {
    QTest::addColumn<QList<int>>("answers");   // ReplaceAnswer values, in the order asked
    QTest::addColumn<QList<bool>>("replaced"); // for each table file, in archive order
    using A = ReplaceAnswer;
    // The answers travel through the test table as plain ints, and the test turns them back into
    // ReplaceAnswer.
    const auto answers = [](std::initializer_list<A> list) {
        QList<int> values;
        for (A answer : list)
            values << int(answer);
        return values;
    };
    // The files after the first few answers all go as the last answer says.
    const auto rest = [](QList<bool> first, bool last) {
        while (first.size() < fenmoor::tableFileNames().size())
            first << last;
        return first;
    };
    QTest::newRow("yes to all at once") << answers({A::YesToAll}) << rest({}, true);
    QTest::newRow("no to all at once") << answers({A::NoToAll}) << rest({}, false);
    QTest::newRow("one by one, then no to all")
        << answers({A::Yes, A::No, A::Yes, A::NoToAll}) << rest({true, false, true}, false);
    QTest::newRow("one by one, then yes to all")
        << answers({A::No, A::No, A::YesToAll}) << rest({false, false}, true);
    QList<int> noToEach;
    // Plain No settles a single file, so this row needs one answer for every table file, where No
    // to all needs one in total.
    for (qsizetype i = 0; i < fenmoor::tableFileNames().size(); ++i)
        noToEach << int(A::No);
    QTest::newRow("no to every file") << noToEach << rest({}, false);
}

void TidewellWindowTest::restoreAsksForEachExistingFile() {
    QFETCH(QList<int>, answers);
    QFETCH(QList<bool>, replaced);
    // A main-program archive of another store.
    QTemporaryDir other;
    fenmoor::Store::create(other.path());
    QTemporaryDir backups;
    const QString archive = backups.filePath(QStringLiteral("fenmoor3backup03052024_1.zip"));
    QStringList files;
    for (const QString& name : fenmoor::tableFileNames())
        files << other.filePath(name);
    fenmoor::archive::writeArchive(archive, files);

    Tidewell tidewell(false);
    // Every old file holds its own name, so a file that was kept can be told both from a restored
    // one and from another old one.
    for (const QString& name : fenmoor::tableFileNames())
        QVERIFY(writeFile(tidewell.data.filePath(name), "old " + name.toUtf8()));
    const auto before = folderFiles(tidewell.data.path());

    ScriptedPrompts prompts;
    // The confirmation comes before the file dialog, which makes the dialog entry 1 of asked().
    prompts.expectConfirm(fenmoor::tidewell::kRestoreQuestion, true)
        .expect(Kind::OpenFile, std::nullopt, pathAnswer(archive));
    const QStringList names = fenmoor::tableFileNames();
    // Scripts as many questions as there are answers, for the first files in order. No, No, Yes to
    // all asks about names[0] to names[2]; a question about names[3] would not fit the script.
    for (qsizetype i = 0; i < answers.size(); ++i)
        prompts.expectReplace(fenmoor::tidewell::replaceQuestionText(names[i]),
                              ReplaceAnswer(answers[i]));
    prompts.expect(Kind::Plain, QStringLiteral("Finished restoring to ") + tidewell.dataFolder());
    tidewell.click("btnRestore");
    FENMOOR_VERIFY_PROMPTS(prompts);
    QCOMPARE(prompts.asked()[1].filters, fenmoor::tidewell::kArchiveFilters);
    QCOMPARE(prompts.asked()[1].startPath, fenmoor::restoreStartFolder(QString()));

    const auto after = folderFiles(tidewell.data.path());
    QCOMPARE(after.size(), size_t(fenmoor::tableFileNames().size())); // no staging left behind
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A replaced file must have the bytes of the other store, and a kept one its bytes from
        // before the restore.
        const QByteArray expected =
            replaced[i] ? fileBytes(other.filePath(names[i])) : before.at(names[i]);
        QVERIFY2(after.at(names[i]) == expected, qPrintable(names[i]));
    }
    // Restore remembers the folder of the chosen archive with a slash at its end, whereas a backup
    // remembers its folder without one.
    QCOMPARE(remembered(), QDir::toNativeSeparators(backups.path() + QLatin1Char('/')));
    QCOMPARE(tidewell.child<QProgressBar>("ProgressBar1")->value(), 0);
}

void TidewellWindowTest::restoreStopsWhenNotConfirmedOrNoArchiveChosen_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<std::optional<QString>>("chosen");
    QTest::newRow("not confirmed") << false << std::optional<QString>();
    QTest::newRow("cancelled") << true << std::optional<QString>();
    // The script for this row ends with the file dialog too, so choosing a missing file has to
    // stop the restore without any message.
    QTest::newRow("no such file") << true << std::optional<QString>("/nonexistent/data.zip");
}

void TidewellWindowTest::restoreStopsWhenNotConfirmedOrNoArchiveChosen() {
    QFETCH(bool, confirmed);
    QFETCH(std::optional<QString>, chosen);
    Tidewell tidewell;
    const auto before = folderFiles(tidewell.data.path());
    ScriptedPrompts prompts;
    prompts.expectConfirm(fenmoor::tidewell::kRestoreQuestion, confirmed);
    // Scripted only when the dialog can come; otherwise the unused expectation would itself be
    // reported as a problem.
    if (confirmed)
        prompts.expect(Kind::OpenFile, std::nullopt, pathAnswer(chosen));
    tidewell.click("btnRestore");
    FENMOOR_VERIFY_PROMPTS(prompts);
    // Compares the whole folder with its earlier state, so added or missing files would show as
    // well as changed ones.
    QVERIFY(folderFiles(tidewell.data.path()) == before);
    QCOMPARE(remembered(), QStringLiteral("<none>"));
}

void TidewellWindowTest::restoreOfADamagedArchiveChangesNothing() {
    Tidewell tidewell;
    QTemporaryDir backups;
    const QString archive = backups.filePath(QStringLiteral("data03052024_1.zip"));
    QVERIFY(writeFile(archive, QByteArray("PK\x03\x04 this is no archive", 25)));
    const auto before = folderFiles(tidewell.data.path());
    ScriptedPrompts prompts;
    // The error's text is left open; the test asks only that one error is shown, and nothing after
    // it.
    prompts.expectConfirm(fenmoor::tidewell::kRestoreQuestion, true)
        .expect(Kind::OpenFile, std::nullopt, pathAnswer(archive))
        .expect(Kind::Error);
    tidewell.click("btnRestore");
    FENMOOR_VERIFY_PROMPTS(prompts);
    QVERIFY(folderFiles(tidewell.data.path()) == before);
    // Hidden folders are listed too, so a staging folder left behind under a dotted name would be
    // found.
    QVERIFY(QDir(tidewell.data.path())
                .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
                .isEmpty());
    QCOMPARE(remembered(), QStringLiteral("<none>"));
}

void TidewellWindowTest::theReplaceQuestionOffersFourAnswers_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes) << int(ReplaceAnswer::Yes);
    QTest::newRow("no") << int(QMessageBox::No) << int(ReplaceAnswer::No);
    QTest::newRow("yes to all") << int(QMessageBox::YesToAll) << int(ReplaceAnswer::YesToAll);
    QTest::newRow("no to all") << int(QMessageBox::NoToAll) << int(ReplaceAnswer::NoToAll);
}

// No script is installed here, so the real message box opens. What its handler notes is kept in
// locals and checked after the box has closed, where a failed check can leave the test function.
void TidewellWindowTest::theReplaceQuestionOffersFourAnswers() {
    QFETCH(int, button);
    QFETCH(int, answer);
    QString text;
    int buttons = 0;
    // Armed before the question is asked, because replaceQuestion() does not return until the box
    // is closed. Capturing by reference works since the locals outlive that call.
    fenmoor::test::whenModal(QStringLiteral("QMessageBox"), [&](QWidget* dialog) {
        // The cast relies on the class name given to whenModal().
        auto* box = static_cast<QMessageBox*>(dialog);
        text = box->text();
        buttons = int(box->buttons().size());
        // Clicking the button ends the box's event loop, and so gives replaceQuestion() its
        // answer.
        box->button(QMessageBox::StandardButton(button))->click();
    });
    const ReplaceAnswer given = fenmoor::ui::prompts::replaceQuestion(
        nullptr, fenmoor::tidewell::replaceQuestionText(QStringLiteral("budget.dat")));
    QCOMPARE(int(given), answer);
    QCOMPARE(buttons, 4);
    QVERIFY(text.contains(QStringLiteral("\"budget.dat\"")));
}

// Backup asks for its folder, and Repair reports a table, while the hourglass is on: the dialog
// itself shows the normal pointer, and the hourglass is back once it is closed.
void TidewellWindowTest::dialogsShowTheNormalPointerUnderTheHourglass_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("message box") << QStringLiteral("QMessageBox");
    QTest::newRow("folder dialog") << QStringLiteral("QFileDialog");
}

void TidewellWindowTest::dialogsShowTheNormalPointerUnderTheHourglass() {
    QFETCH(QString, dialog);
    // Stays empty when no override cursor is set while the dialog is open, which the test can then
    // tell from a wrong shape.
    std::optional<Qt::CursorShape> during;
    fenmoor::test::whenModal(dialog, [&](QWidget* shown) {
        // Read while the dialog is open; after it has closed, the hourglass is back and the
        // pointer's shape can no longer be seen.
        if (const QCursor* cursor = QApplication::overrideCursor())
            during = cursor->shape();
        static_cast<QDialog*>(shown)->reject();
    });
    {
        // Lives in a block of its own, so that the last check runs after the hourglass has been
        // taken away.
        const fenmoor::ui::WaitCursor hourglass;
        if (dialog == QLatin1String("QMessageBox"))
            fenmoor::ui::prompts::plain(nullptr, QStringLiteral("A table could not be repaired."));
        else
            fenmoor::ui::prompts::existingFolder(nullptr, fenmoor::tidewell::kFolderDialogTitle,
                                                 QDir::tempPath());
        QVERIFY(during.has_value());
        QCOMPARE(*during, Qt::ArrowCursor);
        // overrideCursor() is null when nothing is set, so this comes before the line that reads
        // its shape.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
}

void TidewellWindowTest::repairMovesTheBarTableByTable() {
    Tidewell tidewell;
    auto* bar = tidewell.child<QProgressBar>("ProgressBar1");
    // The spy counts changes of value. The bar already stands at 0, so setting it to 0 at the
    // start adds no entry.
    QSignalSpy moved(bar, &QProgressBar::valueChanged);
    ScriptedPrompts prompts;
    prompts.expect(Kind::Information, fenmoor::tidewell::kFinishedRepairing);
    tidewell.click("btnRepair");
    FENMOOR_VERIFY_PROMPTS(prompts);
    QList<int> positions;
    for (const QList<QVariant>& signal : moved)
        positions << signal.first().toInt();
    // Five tables move the bar by 100 / 5 = 20 each, and the closing 0 is the bar being reset.
    QCOMPARE(positions, (QList<int>{20, 40, 60, 80, 100, 0}));
    QCOMPARE(fenmoor::tidewell::kFinishedRepairing,
             QStringLiteral("Finished Repairing Data Files."));

    // A table that cannot be repaired is reported in a plain box and the rest go on.
    QVERIFY(
        writeFile(tidewell.data.filePath(QStringLiteral("income.dat")), QByteArray(5000, '\x07')));
    QVERIFY(QFile::remove(tidewell.data.filePath(QStringLiteral("income.idx"))));
    // Drops the six positions of the first repair, so that the list below holds the second one's
    // alone.
    moved.clear();
    ScriptedPrompts failing;
    // The report on the table has to come before the closing message, which still appears although
    // one table failed.
    failing.expect(Kind::Plain).expect(Kind::Information, fenmoor::tidewell::kFinishedRepairing);
    tidewell.click("btnRepair");
    FENMOOR_VERIFY_PROMPTS(failing);
    QVERIFY(failing.asked()[0].text.contains(QStringLiteral("income.dat")));
    positions.clear();
    for (const QList<QVariant>& signal : moved)
        positions << signal.first().toInt();
    // The same six steps as before: a table that fails moves the bar just as a repaired one does.
    QCOMPARE(positions, (QList<int>{20, 40, 60, 80, 100, 0}));
}

void TidewellWindowTest::copyBringsInEveryTableFile() {
    QTemporaryDir source;
    fenmoor::Store::create(source.path());
    Tidewell tidewell(false);
    ScriptedPrompts prompts;
    prompts.expectOkCancel(fenmoor::tidewell::kCopyQuestion, true)
        .expect(Kind::Folder, fenmoor::tidewell::kFolderDialogTitle, pathAnswer(source.path()))
        .expect(Kind::Plain, QStringLiteral("Finished copying files from \n\n") + source.path() +
                                 QStringLiteral("\n\n to \n\n") + tidewell.dataFolder());
    tidewell.click("btnCopy");
    FENMOOR_VERIFY_PROMPTS(prompts);
    // With nothing remembered, Copy passes an empty start path, where Backup starts in the user's
    // documents.
    QCOMPARE(prompts.asked()[1].startPath, QString()); // the dialog's own place
    // The target was empty, so equal folders mean that the store's files came over unchanged and
    // nothing else was added.
    QVERIFY(folderFiles(tidewell.data.path()) == folderFiles(source.path()));
    QCOMPARE(fenmoor::tidewell::kCopyQuestion,
             QStringLiteral("This copies files from the directory that you select\r\rto your "
                            "existing data folder.\r\rThis can replace your existing data.  "
                            "Continue?"));
}

void TidewellWindowTest::copyWithAMissingFileReplacesNothing() {
    QTemporaryDir source;
    fenmoor::Store::create(source.path());
    // One file of the source is gone while the rest are there, so part of a store could be copied.
    QVERIFY(QFile::remove(source.filePath(QStringLiteral("budget.idx"))));
    Tidewell tidewell;
    const auto before = folderFiles(tidewell.data.path());
    ScriptedPrompts prompts;
    prompts.expectOkCancel(fenmoor::tidewell::kCopyQuestion, true)
        .expect(Kind::Folder, std::nullopt, pathAnswer(source.path()))
        .expectError(QStringLiteral("Cannot open file ") +
                     source.filePath(QStringLiteral("budget.idx")));
    tidewell.click("btnCopy");
    FENMOOR_VERIFY_PROMPTS(prompts);
    // Replacing files one after another could stop at the missing one and leave a mix of two
    // stores. An unchanged folder rules that out.
    QVERIFY(folderFiles(tidewell.data.path()) == before);
}

void TidewellWindowTest::copyTakesAnOlderStoreThatTheNextOpenBringsUpToDate() {
    // A data folder of a version before changed occurrences: no occurrence table files.
    QTemporaryDir older;
    makeVersionOneStore(older.path());
    // The fixture's own store has the two occurrence files that the older one lacks, so the copy
    // must also remove files to leave the folder equal to its source.
    Tidewell tidewell;
    ScriptedPrompts prompts;
    prompts.expectOkCancel(fenmoor::tidewell::kCopyQuestion, true)
        .expect(Kind::Folder, std::nullopt, pathAnswer(older.path()))
        .expect(Kind::Plain, QStringLiteral("Finished copying files from \n\n") + older.path() +
                                 QStringLiteral("\n\n to \n\n") + tidewell.dataFolder());
    tidewell.click("btnCopy");
    FENMOOR_VERIFY_PROMPTS(prompts);
    // The older store's eight files, and none of the newer tables' files of the store before.
    QVERIFY(folderFiles(tidewell.data.path()) == folderFiles(older.path()));

    // Opening the copied folder upgrades it: both budgets are kept, and the Occurrence table now
    // exists but has no rows, where a missing table would make the second query fail.
    const std::unique_ptr<fenmoor::Store> store = fenmoor::Store::open(tidewell.data.path());
    QCOMPARE(scalar(store->db(), "SELECT count(*) FROM Budget"), 2);
    QCOMPARE(scalar(store->db(), "SELECT count(*) FROM Occurrence"), 0);
}

void TidewellWindowTest::copyStopsUnlessOk() {
    Tidewell tidewell;
    ScriptedPrompts prompts;
    // Nothing is scripted after the refusal, so a folder dialog would be reported as unexpected.
    prompts.expectOkCancel(fenmoor::tidewell::kCopyQuestion, false);
    tidewell.click("btnCopy");
    FENMOOR_VERIFY_PROMPTS(prompts);
}

// Pictures of the window for the people who look at it; written only when asked for.
void TidewellWindowTest::screenshots() {
    // Skipping shows in the test report, so a run without pictures is not mistaken for one that
    // made them.
    if (!shotsWanted())
        QSKIP("set FENMOOR_SHOT_DIR to a folder to get pictures of the window");
    Tidewell tidewell;
    tidewell.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(tidewell.window.get()));
    QVERIFY(saveShot(*tidewell.window, QStringLiteral("tidewell-window")));
    // Only the long path matters here: the folder is made but stays empty, and the second window
    // is there to show its label wrapped.
    const QString longer = tidewell.data.filePath(
        QStringLiteral("Haushaltsplanung/Familie Mustermann/Jahresbudgets/fenmoor-daten/"));
    QVERIFY(QDir().mkpath(longer));
    TidewellWindow wrapped(tidewell.program.path(), longer);
    wrapped.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wrapped));
    QVERIFY(saveShot(wrapped, QStringLiteral("tidewell-long-data-folder")));
    // Set by hand, to show a partly filled bar without a repair running; the first picture is
    // already saved by then.
    tidewell.child<QProgressBar>("ProgressBar1")->setValue(67);
    QVERIFY(saveShot(*tidewell.window, QStringLiteral("tidewell-repairing")));
}

// Supplies main(). The .moc file included after it is needed because the Q_OBJECT class is defined
// in this source file and not in a header.
FENMOOR_GUI_TEST_MAIN(TidewellWindowTest)

#include "TidewellWindowTest.moc"
