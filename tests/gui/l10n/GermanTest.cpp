// Fenmoor and Tidewell in German: which locales bring the translation in, and the windows, a
// dialog and the messages as a German user sees them, with the stored values still English.

#include "GuiTestMain.h"
#include "MainWindowDriver.h"
#include "ScriptedPrompts.h"
#include "Widgets.h"
#include "budgets/BudgetPropertiesDialog.h"
#include "common/DataFolderLock.h"
#include "common/Settings.h"
#include "items/ItemDialog.h"
#include "l10n/Translations.h"
#include "shell/MainWindow.h"
#include "store/BudgetTable.h"
#include "store/Store.h"
#include "support/BudgetFixture.h"
#include "tidewell/TidewellWindow.h"
#include "wizard/UpdateBudgetWizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

using namespace fenmoor;
using namespace fenmoor::test;
using Kind = ui::Prompt::Kind;

namespace {

// Takes every translator out of the application again.
void removeTranslations() {
    // Finds translators by their parent, so it reaches those that belong to the application
    // object. findChildren() returns a list of its own, so deleting a child doesn't disturb the
    // loop.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The '&' is kept in the titles, so comparing them checks the Alt letters too.
QStringList menuTitles(const MainWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// The buttons and labels below `parent` whose text does not fit the room they were given.
QStringList cutTexts(const QWidget& parent) {
    QStringList cut;
    for (const QWidget* widget : parent.findChildren<QWidget*>()) {
        // isVisible() needs a window that has been shown; before show() this would find nothing to
        // report. A hidden wizard page is passed over as well, so the check has to be repeated
        // after a page turn.
        if (!widget->isVisible() ||
            !(qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLabel*>(widget)))
            continue;
        // Only the width is measured. A finding reads like "btnSave (80 < 95)", so a failed
        // comparison with an empty list prints which widget is short and by how much.
        if (widget->width() < widget->minimumSizeHint().width())
            cut << QStringLiteral("%1 (%2 < %3)")
                       .arg(widget->objectName())
                       .arg(widget->width())
                       .arg(widget->minimumSizeHint().width());
    }
    return cut;
}

// The texts in `texts` whose Alt letter another text already took.
QStringList clashes(const QStringList& texts) {
    // Key code to the first text that claimed it. A later claimant is reported but not stored, so
    // a third text on the same letter is again paired with the first.
    QHash<int, QString> taken;
    QStringList clashing;
    for (const QString& text : texts) {
        // "&Datei" gives Alt+D. A text without a marked letter gives an empty sequence and can't
        // clash.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        const int code = key[0].toCombined();
        // For "&Datei" followed by "&Daten" the entry reads "&Datei / &Daten".
        if (taken.contains(code))
            clashing << taken[code] + QStringLiteral(" / ") + text;
        else
            taken.insert(code, text);
    }
    return clashing;
}

// What the Alt letters of a window reach: its buttons, the labels of its boxes, its tabs and
// the titles of its menu bar; and, each on its own, the items of each of its menus.
QStringList acceleratorClashes(const QWidget& window) {
    QStringList texts;
    // isVisibleTo() asks whether the widget would show if the window did. Buttons on a page that
    // is turned away are left out, since their letters can't be pressed at the same time.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window))
            texts << button->text();
    // A label's letter works only through a buddy, so a label without one is skipped.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(&window))
            texts << label->text();
    // Tabs are taken whether current or not, because their letters work from whichever tab is
    // open.
    for (const QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        for (const QAction* menu : bar->actions())
            texts << menu->text();
    // Checked as one list, because these letters are live in the window at the same time.
    QStringList clashing = clashes(texts);
    // The letters of a menu's items count only while that menu is open, so two menus may use the
    // same one.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        clashing << clashes(items);
    }
    return clashing;
}

} // namespace

// init() and cleanup() run around each test and each row of a data table, so a row begins with
// empty settings and no translation. The tests install the language first and build their windows
// after it.
class GermanTest : public QObject {
    Q_OBJECT

private slots:
    void init() { openSettings()->clear(); }
    // Translators act on the whole application, and cleanup() runs after a failed test too. Left
    // in place, German would reach the next row, and one that expects "F&ile" would fail.
    void cleanup() { removeTranslations(); }

    void theLocaleChoosesTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        // What installTranslations() returns: the name of the translation it brought in, or an
        // empty string for none.
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("noButton");
        QTest::newRow("en_US") << "en_US"
                               << ""
                               << "F&ile"
                               << "&No";
        QTest::newRow("C") << "C"
                           << ""
                           << "F&ile"
                           << "&No";
        // Qt has French texts of its own, Fenmoor has none: a dialog never mixes two languages.
        QTest::newRow("fr_FR") << "fr_FR"
                               << ""
                               << "F&ile"
                               << "&No";
        QTest::newRow("de_DE") << "de_DE"
                               << "de_DE"
                               << "&Datei"
                               << "&Nein";
        // Austria and Switzerland are served by the same de_DE translation, and that is the name
        // reported.
        QTest::newRow("de_AT") << "de_AT"
                               << "de_DE"
                               << "&Datei"
                               << "&Nein";
        QTest::newRow("de_CH") << "de_CH"
                               << "de_DE"
                               << "&Datei"
                               << "&Nein";
    }
    void theLocaleChoosesTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, installed);
        QFETCH(QString, fileMenu);
        QFETCH(QString, noButton);
        QCOMPARE(installTranslations(*qApp, QLocale(locale)), installed);
        // A text without a translation comes back as its English source, so the rows that install
        // nothing expect "F&ile" itself.
        QCOMPARE(QCoreApplication::translate("fenmoor::MainWindow", "F&ile"), fileMenu);
        // Qt's own standard buttons follow.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Fenmoor"), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        // The box is never shown. Its buttons take their captions when they are made, so it has to
        // be built after the translation is installed.
        QCOMPARE(box.button(QMessageBox::No)->text(), noButton);
    }

    void theMainWindowSpeaksGerman() {
        QVERIFY(!installTranslations(*qApp, QLocale(QStringLiteral("de_DE"))).isEmpty());
        BudgetFixture data;
        // The figures checked below follow from these rows. Starting at 100, the rent of 150 on
        // January 10 leaves -50, the pay of 50 on January 15 brings it to 0, and the second pay on
        // February 15 to 50.
        const QString budget =
            data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 100, QStringLiteral("Home"));
        data.item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 1, 15), ymd(2024, 2, 15),
                  QStringLiteral("Monthly"), 50);
        // The rent takes the balance below zero for five days.
        data.item(ItemKind::Expense, QStringLiteral("Rent"), ymd(2024, 1, 10), ymd(2024, 1, 10),
                  QStringLiteral("Once"), 150);
        // The fixture lets go of its store before the window is given the same folder, and takes
        // it up again only after the window has closed.
        data.close();
        ScriptedPrompts prompts;
        MainWindow window(data.folder(), data.clock);
        showChoosing(window, QStringLiteral("Home"));

        QCOMPARE(menuTitles(window), (QStringList{"&Datei", "&Ansicht", "&Hilfe"}));
        QCOMPARE(child<QAction>(&window, "miSave")->text(),
                 QStringLiteral("Budget speichern &unter …"));
        QCOMPARE(child<QAction>(&window, "miExit")->statusTip(), QStringLiteral("Fenmoor beenden"));
        QCOMPARE(child<QToolButton>(&window, "btnIncome")->text(), QStringLiteral("Einnahme"));
        // Two payments of 50 make the 100. Only the words change: the dollar amounts and the
        // month-first dates stay as they are under a German locale.
        QCOMPARE(labelText(&window, "lblIncomeTotal"),
                 QStringLiteral(" Anfangssaldo: $100.00     Summe Einnahmen: $100.00"));
        QCOMPARE(labelText(&window, "lblBudgetTotal"), QStringLiteral("Endsaldo: $50.00"));
        // The negative low is written in parentheses. January 10 to 14 are the five days below
        // zero.
        QCOMPARE(labelText(&window, "lblBudgetSummary"),
                 QStringLiteral("Niedrigster Saldo ($50.00) am 01/10/2024 \u00b7 an 5 Tagen unter "
                                "null, ab 01/10/2024"));
        QCOMPARE(labelText(&window, "NoticePanel"),
                 QStringLiteral("Warnung: Der Saldo fällt am 01/10/2024 unter null."));

        // The grids: German titles and interval names, the beginning balance named in German.
        auto* incomes = child<QTableView>(&window, "IncomeGrid");
        QCOMPARE(incomes->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("Intervall"));
        QCOMPARE(cell(incomes, 0, 3), QStringLiteral("Monatlich"));
        auto* ledger = child<QTableView>(&window, "BudgetGrid");
        QCOMPARE(cell(ledger, 0, 1), QStringLiteral("Anfangssaldo"));
        // The first row is the program's own text and is translated; the name of an item is the
        // user's and is not. Rent comes ahead of Pay, which was added first, because its date is
        // earlier.
        QCOMPARE(cell(ledger, 1, 1), QStringLiteral("Rent"));

        QCOMPARE(acceleratorClashes(window), QStringList());

        // The Update wizard's pages, each as it shows.
        {
            // Scoped, so that the wizard, which works on the window's document, is gone before the
            // window is closed.
            UpdateBudgetWizard wizard(window.document(), {}, {});
            wizard.show();
            QCOMPARE(acceleratorClashes(wizard), QStringList());
            QCOMPARE(cutTexts(wizard), QStringList());
            // The checks see just the page that is up, hence the second round after this click.
            child<QPushButton>(&wizard, QStringLiteral("btnNext_Welcome"))->click();
            QCOMPARE(acceleratorClashes(wizard), QStringList());
            QCOMPARE(cutTexts(wizard), QStringList());
        }

        // Scripted before close(), which raises the question; the true is the answer given to it,
        // and the window then agrees to close.
        prompts.expectConfirm(QStringLiteral("Möchten Sie Fenmoor wirklich beenden?"), true);
        QVERIFY(window.close());
        FENMOOR_VERIFY_PROMPTS(prompts);

        // What the store holds stays as written, whatever the user reads.
        data.reopen();
        // The same entry that the grid showed as "Anfangssaldo".
        QCOMPARE(LedgerTable(data.store->db()).all(budget).front().name,
                 QStringLiteral("Beginning Balance"));
    }

    void theItemDialogSpeaksGermanAndKeepsTheStoredNames() {
        QVERIFY(!installTranslations(*qApp, QLocale(QStringLiteral("de_DE"))).isEmpty());
        BudgetFixture data;
        const QString id = data.budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 250);
        // Dereferenced without a check, since the budget was added just above.
        const BudgetRow home = *BudgetTable(data.store->db()).find(id);
        ScriptedPrompts prompts;
        ItemDialog dialog(ItemKind::Income,
                          {QStringLiteral("Pay"), Date::fromYmd(2024, 1, 1),
                           Date::fromYmd(2024, 12, 31), QStringLiteral("Monthly"),
                           Money::fromCents(1000)},
                          home, DateFormat());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Einnahme"));
        // Object names are not translated, so the same lookups work in either language.
        auto* name = child<QLineEdit>(dialog, QStringLiteral("edtIncomeName"));
        QCOMPARE(buddyLabel(&dialog, name)->text(), QStringLiteral("&Name der Einnahme"));
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnCancel"))->text(),
                 QStringLiteral("&Abbrechen"));
        QCOMPARE(cutTexts(dialog), QStringList());
        QCOMPARE(acceleratorClashes(dialog), QStringList());

        // The list shows German names; the item keeps the stored English one.
        auto* interval = child<QComboBox>(dialog, QStringLiteral("cboInterval"));
        QCOMPARE(interval->currentText(), QStringLiteral("Monatlich"));
        QCOMPARE(dialog.fields().interval, QStringLiteral("Monthly"));
        // findText() searches the names as shown, so the German one has to be given here, while
        // fields() answers with the English one that is stored.
        interval->setCurrentIndex(interval->findText(QStringLiteral("Vierteljährlich")));
        QCOMPARE(dialog.fields().interval, QStringLiteral("Quarterly"));

        // A refusal in German.
        name->clear();
        // Only the name has been emptied. The other entries are valid, so this is the one message
        // to expect.
        prompts.expectError(QStringLiteral("Der Name der Einnahme darf nicht leer sein."));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnOk")), Qt::LeftButton);
        FENMOOR_VERIFY_PROMPTS(prompts);
        QVERIFY(dialog.isVisible());
    }

    void theBudgetDialogsTakeDistinctAltLetters() {
        QVERIFY(!installTranslations(*qApp, QLocale(QStringLiteral("de_DE"))).isEmpty());
        ScriptedPrompts prompts;
        BudgetPropertiesDialog properties(
            {QStringLiteral("Home"), ymd(2024, 1, 1), ymd(2024, 12, 31), Money::fromCents(100)},
            DateFormat());
        // Called before show(), so that both checks below look at the dialog with the offer in
        // place.
        properties.offerToContinueItems(true);
        properties.show();
        QCOMPARE(acceleratorClashes(properties), QStringList());
        QCOMPARE(cutTexts(properties), QStringList());
        // An expense, because the income dialog has its letters checked in the test above. The
        // budget is left empty: OK is never pressed, so its limits don't come into play.
        ItemDialog expense(ItemKind::Expense,
                           {QStringLiteral("Rent"), ymd(2024, 1, 1), ymd(2024, 12, 31),
                            QStringLiteral("Monthly"), Money::fromCents(100)},
                           {}, DateFormat());
        expense.show();
        QCOMPARE(acceleratorClashes(expense), QStringList());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void tidewellSpeaksGermanAndItsButtonsHoldTheirCaptions() {
        QVERIFY(!installTranslations(*qApp, QLocale(QStringLiteral("de_DE"))).isEmpty());
        // Both folders are declared ahead of the lock and the window that use them, so they are
        // deleted last.
        QTemporaryDir program;
        QTemporaryDir data;
        Store::create(data.path());
        ScriptedPrompts prompts;
        // Has to be scripted before the window exists, because the notice comes without a button
        // being pressed.
        prompts.expect(Kind::Plain,
                       QStringLiteral("Fenmoor scheint ebenfalls zu laufen.\n\nBeenden Sie "
                                      "Fenmoor, bevor Sie die Befehlsschaltflächen verwenden."));
        // Plays the part of a running Fenmoor by holding the data folder. It must be held before
        // the window is built, or there would be nothing to warn about.
        DataFolderLock fenmoorsHold(data.path());
        QVERIFY(fenmoorsHold.holdForProgram(0));
        // QTemporaryDir::path() ends without a slash, so one is added to each folder.
        tidewell::TidewellWindow window(program.path() + QLatin1Char('/'),
                                        data.path() + QLatin1Char('/'));
        window.show();
        QCOMPARE(child<QPushButton>(&window, QStringLiteral("btnRestore"))->text(),
                 QStringLiteral("Daten &wiederherstellen"));
        QCOMPARE(child<QPushButton>(&window, QStringLiteral("btnExit"))->text(),
                 QStringLiteral("&Beenden"));
        QCOMPARE(cutTexts(window), QStringList());
        QCOMPARE(acceleratorClashes(window), QStringList());

        // Answered with false, so the test sees the question in German and declines to go on.
        prompts.expectConfirm(QStringLiteral("Beim Wiederherstellen wird Ihr gesamter "
                                             "Datenbestand durch die Sicherung überschrieben.  "
                                             "Fortfahren?"),
                              false);
        child<QPushButton>(&window, QStringLiteral("btnRestore"))->click();
        // Accounts for both messages, the notice at the start and this question.
        FENMOOR_VERIFY_PROMPTS(prompts);
    }
};

FENMOOR_GUI_TEST_MAIN(GermanTest)
#include "GermanTest.moc"
