// The main window's Export command, driven through its menu action with scripted dialogs.

#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "common/Folders.h"
#include "common/Settings.h"
#include "reports/TallowbyExport.h"
#include "shell/MainWindow.h"
#include "store/LedgerTable.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>

using namespace fenmoor;
using namespace fenmoor::test;

namespace {

using Kind = ui::Prompt::Kind;

const QString kTallowbyFilter = QStringLiteral("Tallowby Files (*.tlw)");
const QString kHtmlFilter = QStringLiteral("HTML Files (*.htm)");
const QString kNoBudget = QStringLiteral("You must create a Budget first!");
// A \a follows each column, the last one included, and \r\n ends the line, so a row always carries
// eight \a, empty columns or not.
const QByteArray kHeader = "Date\aPay Type\aPayee\aMemo\aDeposit\aWithdraw\aBalance\aCleared\a\r\n";

// A budget with an income, an expense and an entry of 0, opened in the window.
struct OpenBudget {
    // Members are destroyed in reverse order: the window goes first, then the two holders of the
    // files it works on. Keep the window declared last.
    BudgetFixture data;
    QTemporaryDir out;
    std::unique_ptr<MainWindow> window;

    OpenBudget() {
        data.budget(ymd(2024, 3, 1), ymd(2024, 12, 31), 250, QStringLiteral("Home"));
        data.item(ItemKind::Income, QStringLiteral("Salary"), ymd(2024, 3, 5), ymd(2024, 3, 5),
                  QStringLiteral("Once"), 1500);
        data.item(ItemKind::Expense, QStringLiteral("Groceries"), ymd(2024, 3, 9), ymd(2024, 3, 9),
                  QStringLiteral("Once"), 45.10);
        // An expense of 0 is here for its column: the exported row shows $0.00 under Deposit,
        // while the 45.10 of Groceries stands under Withdraw.
        data.item(ItemKind::Expense, QStringLiteral("Nothing"), ymd(2024, 3, 12), ymd(2024, 3, 12),
                  QStringLiteral("Once"), 0);
        // The fixture is closed before the window is built on the same folder, so items have to be
        // added above this line.
        data.close();
        window = std::make_unique<MainWindow>(data.folder(), data.clock);
        showChoosing(*window);
    }

    QTableView* ledgerGrid() {
        return child<QTableView>(window.get(), QStringLiteral("BudgetGrid"));
    }
    // Gives a path only and creates nothing. The folder and what was exported into it are removed
    // together with this struct.
    QString file(const QString& name) const { return out.filePath(name); }
};

// A missing key also reads as an empty string, so tests that need to know whether a folder was
// stored ask contains() instead.
QString storedFolder() {
    return openSettings()->value(QStringLiteral("Settings/Export")).toString();
}

// The form in which the command stores a folder: native separators and one more at the end, so
// /tmp/x becomes /tmp/x/. The argument must come without a trailing separator or it would be
// doubled.
QString withDelimiter(const QString& folder) {
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

} // namespace

class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, but not between the rounds
    // of a loop inside a test.
    void init() { openSettings()->clear(); }

    void withoutABudgetNothingIsAskedOrWritten_data() {
        QTest::addColumn<bool>("storeOpens");
        QTest::newRow("a store without budgets") << true;
        QTest::newRow("a store that failed to open") << false;
    }

    void withoutABudgetNothingIsAskedOrWritten() {
        QFETCH(bool, storeOpens);
        BudgetFixture data;
        data.close();
        // Set up before the window is built, because the second row's error already appears at
        // start-up.
        ScriptedPrompts prompts;
        if (!storeOpens) {
            // A table file gone: the window reports it at start and has no store.
            QVERIFY(QFile::remove(data.dir.filePath(QStringLiteral("budget.dat"))));
            prompts.expect(Kind::Error);
        }
        MainWindow window(data.folder(), data.clock);
        auto* exportAction = child<QAction>(&window, QStringLiteral("miExport"));
        // The action stays enabled with no budget open; the refusal comes as a message once it is
        // triggered.
        QVERIFY(exportAction->isEnabled());
        QCOMPARE(exportAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        prompts.expectError(kNoBudget);
        exportAction->trigger();
        FENMOOR_VERIFY_PROMPTS(prompts);
        // The command stopped before the save dialog, so no folder was stored.
        QVERIFY(!openSettings()->contains(QStringLiteral("Settings/Export")));
    }

    void tallowbyFileOfTheLedgerAndTheCompletionMessage() {
        OpenBudget open;
        ScriptedPrompts prompts;
        // Typed without an extension: the chosen file type's is added.
        const QString typed = open.file(QStringLiteral("household"));
        const QString written = typed + QStringLiteral(".tlw");
        prompts.expect(Kind::SaveFile, QStringLiteral("Export Budget"),
                       saveAnswer(typed, kTallowbyFilter));
        // The message names the file as written, household.tlw, and not the name typed into the
        // dialog.
        prompts.expect(Kind::Plain, QStringLiteral("Export to ") +
                                        QDir::toNativeSeparators(written) +
                                        QStringLiteral(" is complete."));
        trigger(open.window.get(), "miExport");
        FENMOOR_VERIFY_PROMPTS(prompts);

        // The dialog starts in the user's documents, with the two file types, Tallowby first.
        QCOMPARE(prompts.asked().first().startPath, dialogStartFolder(QString()));
        QCOMPARE(prompts.asked().first().filters,
                 kTallowbyFilter + QStringLiteral(";;") + kHtmlFilter);
        // Read against the header: the Groceries row has its date, Import as Pay Type, Groceries
        // as Payee, an empty Memo and Deposit, $45.10 as Withdraw, an empty Balance, then Cleared.
        // The beginning balance is exported as a deposit row of its own.
        QCOMPARE(fileBytes(written),
                 kHeader + "03/01/2024\a\aBeginning Balance\a\a$250.00\a\a\a\xfe\a\r\n"
                           "03/05/2024\a\aSalary\a\a$1,500.00\a\a\a\xfe\a\r\n"
                           "03/09/2024\aImport\aGroceries\a\a\a$45.10\a\a\xfe\a\r\n"
                           "03/12/2024\a\aNothing\a\a$0.00\a\a\a\xfe\a\r\n");
        QCOMPARE(storedFolder(), withDelimiter(open.out.path()));
        // The export walked the ledger to its end; the grid shows where it stopped.
        QCOMPARE(open.ledgerGrid()->currentIndex().row(), 3);
    }

    void theChosenDateFormatAndTheStoredFolderApplyToTheNextExport() {
        OpenBudget open;
        // The successful export below overwrites this value, which the last comparison checks.
        openSettings()->setValue(QStringLiteral("Settings/Export"),
                                 QStringLiteral("/no/longer/there/"));
        trigger(open.window.get(), "mi_ddmmyyyy");
        ScriptedPrompts prompts;
        // The name already ends in .tlw, so nothing is added and the file is read back under this
        // same path.
        const QString path = open.file(QStringLiteral("again.tlw"));
        prompts.expect(Kind::SaveFile, QStringLiteral("Export Budget"),
                       saveAnswer(path, kTallowbyFilter));
        prompts.expect(Kind::Plain);
        trigger(open.window.get(), "miExport");
        FENMOOR_VERIFY_PROMPTS(prompts);
        // A stored folder that is gone gives way to the user's documents.
        QCOMPARE(prompts.asked().first().startPath, dialogStartFolder(QString()));
        // The salary of 5 March was 03/05/2024 in the format used before. The leading \r\n ties
        // the match to the start of a row.
        QVERIFY(fileBytes(path).contains("\r\n05/03/2024\a\aSalary\a"));
        QCOMPARE(storedFolder(), withDelimiter(open.out.path()));
    }

    void htmlFileIsTheGridAsShownWithoutAMessage() {
        OpenBudget open;
        // The user has moved Name to the front and hidden Total.
        QHeaderView* header = open.ledgerGrid()->horizontalHeader();
        // moveSection() takes visual positions, hence the conversion of column 1. hideSection()
        // takes the logical index, so 3 still means Total after the move.
        header->moveSection(header->visualIndex(1), 0);
        header->hideSection(3);
        ScriptedPrompts prompts;
        const QString path = open.file(QStringLiteral("grid.htm"));
        prompts.expect(Kind::SaveFile, QStringLiteral("Export Budget"),
                       saveAnswer(path, kHtmlFilter));
        // Only the save dialog is scripted: unlike the Tallowby export, this one ends without a
        // completion message.
        trigger(open.window.get(), "miExport");
        FENMOOR_VERIFY_PROMPTS(prompts);

        const QString html = QString::fromUtf8(fileBytes(path));
        QStringList titles;
        // [^<]* keeps each match within one title cell, so the captures give the titles in file
        // order.
        const QRegularExpression th(QStringLiteral("<th>([^<]*)</th>"));
        for (auto m = th.globalMatch(html); m.hasNext();)
            titles << m.next().captured(1);
        QCOMPARE(titles, (QStringList{"Name", "Date", "Amount"}));
        // The cells follow the moved columns, and the amount keeps the grid's parentheses, where
        // the Tallowby file has a plain $45.10 under Withdraw.
        QVERIFY(html.contains(QStringLiteral("<td>Groceries</td><td>03/09/2024</td>"
                                             "<td align=\"right\">($45.10)</td>")));
        QCOMPARE(html.count(QStringLiteral("<tr bgcolor")), 5); // the titles and four entries
        QCOMPARE(storedFolder(), withDelimiter(open.out.path()));
    }

    // The dialog asked about the name as typed; the file with the added extension is asked
    // about before it is replaced.
    void anExistingFileUnderTheAddedExtensionIsReplacedOnlyOnYes() {
        // The refusal has to come first: settings are not cleared between the rounds, and a folder
        // stored by the accepted export would make the check for a missing key fail.
        for (const bool replace : {false, true}) {
            OpenBudget open;
            const QString typed = open.file(QStringLiteral("household"));
            const QString written = typed + QStringLiteral(".tlw");
            QVERIFY(writeFile(written, "older export"));
            ScriptedPrompts prompts;
            prompts.expect(Kind::SaveFile, QStringLiteral("Export Budget"),
                           saveAnswer(typed, kTallowbyFilter));
            prompts.expectConfirm(
                QDir::toNativeSeparators(written) +
                    QStringLiteral(" already exists.\rDo you want to replace it?"),
                replace);
            // After a No the command ends silently, so a completion message is expected only after
            // a Yes.
            if (replace)
                prompts.expect(Kind::Plain);
            trigger(open.window.get(), "miExport");
            FENMOOR_VERIFY_PROMPTS(prompts);
            // After a No the file still holds "older export", which does not begin with the
            // header.
            QCOMPARE(fileBytes(written).startsWith(kHeader), replace);
            QCOMPARE(openSettings()->contains(QStringLiteral("Settings/Export")), replace);
        }
    }

    void cancellingWritesNothingAndStoresNoFolder() {
        OpenBudget open;
        ScriptedPrompts prompts;
        // A default-constructed answer stands for a cancelled dialog.
        prompts.expect(Kind::SaveFile, QStringLiteral("Export Budget"), ui::PromptAnswer{});
        trigger(open.window.get(), "miExport");
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(QDir(open.out.path()).isEmpty());
        QVERIFY(!openSettings()->contains(QStringLiteral("Settings/Export")));
    }

    void aFileThatCannotBeCreatedIsAnErrorAfterTheFolderWasStored() {
        OpenBudget open;
        // This folder is never created, so creating a file inside it fails for both file types.
        const QString folder = open.file(QStringLiteral("missing"));
        const QString path = folder + QStringLiteral("/budget.tlw");
        for (const QString& filter : {kTallowbyFilter, kHtmlFilter}) {
            // The failed export stores its folder all the same. Without clearing, the second
            // round's check could pass on the value left by the first.
            openSettings()->clear();
            ScriptedPrompts prompts;
            prompts.expect(Kind::SaveFile, QStringLiteral("Export Budget"),
                           saveAnswer(path, filter));
            prompts.expectError(
                QStringLiteral("Cannot create file \"%1\". No such file or directory")
                    .arg(QDir::toNativeSeparators(path)));
            trigger(open.window.get(), "miExport");
            FENMOOR_VERIFY_PROMPTS(prompts);
            // The folder is stored although it does not exist; a later export then starts in the
            // user's documents, as with the stored folder that is gone above.
            QCOMPARE(storedFolder(), withDelimiter(folder));
        }
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a source file, not in a
// header.
FENMOOR_GUI_TEST_MAIN(ExportCommandTest)
#include "ExportCommandTest.moc"
