#include "GuiTestMain.h"
#include "common/Settings.h"
#include "shell/Calculator.h"
#include "shell/UpdateCheck.h"
#include "shell/UpdateCheckWizard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

using fenmoor::FetchDone;
using fenmoor::FetchResult;
using fenmoor::UpdateCheckWizard;

namespace {

// The wizard refuses addresses that are not https, so this one has to be https for a fetch to
// happen at all. The tests that use it hand the wizard a fake fetcher, and no request leaves the
// machine.
const QUrl kAddress(QStringLiteral("https://updates.test/download/kv64.inf"));

// Notes stand on a single line of the file. A caller who wants a line break passes a backslash
// followed by n, written "\\n" in the source, which the parser turns into a break; a real newline
// would begin a new line of the file.
QByteArray infoFile(const QByteArray& version, const QByteArray& notes = "Faster reports") {
    return "[Fenmoor]\nVersion=" + version +
           "\nPage=https://updates.test/download/\nNotes=" + notes + "\n";
}

// Answers every fetch with `result`, from the event loop as the network would, and counts them.
struct FakeServer {
    FetchResult result;
    int fetches = 0;
    QList<QUrl> asked;

    fenmoor::Fetcher fetcher() {
        // The callback keeps a pointer to this object, so the FakeServer must stay in place for as
        // long as a wizard may fetch.
        return [this](const QUrl& url, FetchDone done) {
            ++fetches;
            asked << url;
            // The result is copied at the moment of the fetch, so it has to be set before the
            // wizard asks; a later change affects just the next fetch. Answering through the event
            // loop leaves the wizard in its checking state first, as a real request would.
            QTimer::singleShot(0, [done, r = result] { done(r); });
        };
    }
};

// The wizard on its result page, once the answer is in.
struct WizardRun {
    FakeServer server;
    QList<QUrl> opened;
    // What the opener reports back to the wizard. It is read at each click, so a test can change
    // it between two clicks.
    bool browserStarts = true;
    // Last member, therefore destroyed first, while the server and the list that its callbacks
    // point to still exist. For the same reason a WizardRun must not be moved or copied once start
    // has run.
    std::unique_ptr<UpdateCheckWizard> wizard;

    // Set server.result before calling this. The first page must show the address before anything
    // is fetched; Next then brings up the result page, which starts the check.
    void start(const QUrl& address, const QString& running) {
        wizard = std::make_unique<UpdateCheckWizard>(address, running, server.fetcher(),
                                                     [this](const QUrl& page) {
                                                         opened << page;
                                                         return browserStarts;
                                                     });
        wizard->show();
        QCOMPARE(wizard->currentId(), int(UpdateCheckWizard::CheckPage));
        QCOMPARE(label("lblAddress")->text(), address.toDisplayString());
        wizard->next();
        QCOMPARE(wizard->currentId(), int(UpdateCheckWizard::ResultPage));
        // Keeps the event loop running until the answer has been handled. An address refused
        // without a fetch passes here too, since the wizard is then not checking.
        QTRY_VERIFY(!wizard->isChecking());
    }
    QLabel* label(const char* name) const {
        return wizard->findChild<QLabel*>(QString::fromLatin1(name));
    }
    QPushButton* downloadButton() const {
        return wizard->findChild<QPushButton*>(QStringLiteral("btnDownload"));
    }
    bool canFinish() const { return wizard->button(QWizard::FinishButton)->isEnabled(); }
};

} // namespace

// A slot ending in _data supplies the rows for the test of the same name, which then runs once per
// row. The init slot runs before every one of those runs, so a setting written in one row or test
// is gone in the next.
class UpdateAndCalculatorTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void parseUpdateInfo_data();
    void parseUpdateInfo();
    void compareVersions_data();
    void compareVersions();

    void wizardShowsTheAnswer_data();
    void wizardShowsTheAnswer();
    void downloadButtonOpensThePageOnly();
    void plainHttpAddressIsNeverFetched();
    void finishWaitsForTheAnswerAndBackDropsIt();
    void addressComesFromTheSettings();

    void networkFetcherReportsFailures_data();
    void networkFetcherReportsFailures();

    void calculatorStartsTheFirstThatRuns_data();
    void calculatorStartsTheFirstThatRuns();
    void calculatorSettingReplacesTheList();
    void calculatorFailureSaysWhatToDo();
};

void UpdateAndCalculatorTest::init() {
    auto settings = fenmoor::openSettings();
    // Removes the whole group, with the UpdateURL and Calculator values that tests below write.
    // The sync puts the removal into the file, where settings objects opened later will find it.
    settings->remove(QStringLiteral("Settings"));
    settings->sync();
}

void UpdateAndCalculatorTest::parseUpdateInfo_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("version"); // empty: the file is refused
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("errorPart");

    const QString page = QStringLiteral("https://fenmoor.example.org/download/");
    // The file holds a backslash and an n between the two notes, and the parsed notes hold a real
    // line break.
    QTest::newRow("plain") << QByteArray("[Fenmoor]\nVersion=1.2.0.0\n"
                                         "Page=https://fenmoor.example.org/download/\n"
                                         "Notes=Faster posting\\nNew export\n")
                           << "1.2.0.0" << page << "Faster posting\nNew export" << QString();
    QTest::newRow("CR LF, BOM, comments, blanks, other sections, any case")
        << QByteArray("\xef\xbb\xbf; update information\r\n[Other]\r\nVersion=9.9.9.9\r\n\r\n"
                      "[fenmoor]\r\n# newest\r\n  version = 2.0.1.3 \r\nPAGE=https://"
                      "fenmoor.example.org/download/\r\nColour=blue\r\n")
        << "2.0.1.3" << page << QString() << QString();
    // In the file the path reads C:\\new, with two backslashes. They become one, and the n after
    // them is not taken for a line break. An escape the parser does not know, here \t, stays as
    // written. The row also shows that a single number is a complete version.
    QTest::newRow("backslashes kept") << QByteArray("[Fenmoor]\nVersion=1\nPage=https://a.test/\n"
                                                    "Notes=C:\\\\new \\t tab\n")
                                      << "1"
                                      << "https://a.test/"
                                      << "C:\\new \\t tab" << QString();

    // Leaves the version empty, which tells the test to expect a refusal. The last argument has to
    // appear somewhere in the error text, so the rest of the wording can change without touching
    // the row.
    const auto refused = [](const char* name, const QByteArray& text, const char* why) {
        QTest::newRow(name) << text << QString() << QString() << QString()
                            << QString::fromLatin1(why);
    };
    // Blanks and line ends alone count as an empty file, not as one lacking its section.
    refused("empty", "  \n\n", "empty");
    refused("a web page", "<html><body>Sign in to the hotel network</body></html>", "[Fenmoor]");
    refused("only another program's section", "[Tidewell]\nVersion=1.0\nPage=https://a.test/\n",
            "[Fenmoor]");
    refused("no version", "[Fenmoor]\nPage=https://a.test/\n", "no version");
    refused("letters in the version", "[Fenmoor]\nVersion=1.2.x\nPage=https://a.test/\n",
            "\"1.2.x\"");
    refused("empty part", "[Fenmoor]\nVersion=1..2\nPage=https://a.test/\n", "\"1..2\"");
    // Four numbers are the most a version may have.
    refused("five numbers", "[Fenmoor]\nVersion=1.2.3.4.5\nPage=https://a.test/\n", "1.2.3.4.5");
    refused("negative", "[Fenmoor]\nVersion=-1.0\nPage=https://a.test/\n", "-1.0");
    refused("no page", "[Fenmoor]\nVersion=1.0\n", "no download page");
    // The version is good in this row and the next two, so the page alone causes the refusal: it
    // must be a full https address, neither another scheme nor a relative path.
    refused("http page", "[Fenmoor]\nVersion=1.0\nPage=http://a.test/\n", "not an https");
    refused("script page", "[Fenmoor]\nVersion=1.0\nPage=javascript:alert(1)\n", "not an https");
    refused("relative page", "[Fenmoor]\nVersion=1.0\nPage=/download/\n", "not an https");
    refused("line without a value", "[Fenmoor]\nVersion=1.0\nPage=https://a.test/\nNotes\n",
            "line 4");
    // A repeated key is refused; neither the first nor the last value wins.
    refused("version twice", "[Fenmoor]\nVersion=1.0\nVersion=2.0\nPage=https://a.test/\n",
            "twice");
}

void UpdateAndCalculatorTest::parseUpdateInfo() {
    QFETCH(QByteArray, text);
    QFETCH(QString, version);
    QFETCH(QString, page);
    QFETCH(QString, notes);
    QFETCH(QString, errorPart);

    const fenmoor::UpdateInfo info = fenmoor::parseUpdateInfo(text);
    if (version.isEmpty()) {
        QVERIFY(!info.ok());
        // The complete error is printed on failure, because the row names just a part of it.
        QVERIFY2(info.error.contains(errorPart), qPrintable(info.error));
        return;
    }
    QVERIFY2(info.ok(), qPrintable(info.error));
    QCOMPARE(info.version, version);
    QCOMPARE(info.page, QUrl(page));
    QCOMPARE(info.notes, notes);
}

void UpdateAndCalculatorTest::compareVersions_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // sign; 99: not comparable

    QTest::newRow("same") << "1.2.0.0"
                          << "1.2.0.0" << 0;
    // As text "1.10" would sort before "1.9"; as numbers 10 is greater than 9, so the result is
    // positive.
    QTest::newRow("numbers, not text") << "1.10.0.0"
                                       << "1.9.0.0" << 1;
    QTest::newRow("missing numbers are 0") << "1.2"
                                           << "1.2.0.0" << 0;
    QTest::newRow("last number decides") << "1.2.0.1"
                                         << "1.2.0.2" << -1;
    QTest::newRow("first number outweighs the rest") << "2.0.0.0"
                                                     << "1.99.99.99" << 1;
    QTest::newRow("older") << "0.1.0.0"
                           << "1.0" << -1;
    // Each part is read as a number, so 02 and 2 are the same.
    QTest::newRow("leading zeros") << "1.02"
                                   << "1.2" << 0;
    QTest::newRow("not a version") << "1.2-beta"
                                   << "1.2" << 99;
    QTest::newRow("empty") << ""
                           << "1.2" << 99;
}

void UpdateAndCalculatorTest::compareVersions() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);

    const std::optional<int> result = fenmoor::compareVersions(a, b);
    // A text that is no version gives an empty result, which callers must tell apart from 0,
    // meaning equal.
    if (order == 99) {
        QVERIFY(!result);
        return;
    }
    QVERIFY(result);
    // Reduces the result to -1, 0 or 1, because the sign is what counts and not the size: a result
    // of 5 becomes 1 - 0 = 1.
    QCOMPARE((*result > 0) - (*result < 0), order);
    const std::optional<int> reverse = fenmoor::compareVersions(b, a);
    QCOMPARE((*reverse > 0) - (*reverse < 0), -order);
}

void UpdateAndCalculatorTest::wizardShowsTheAnswer_data() {
    QTest::addColumn<QString>("running");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("status");   // the whole text, or a part of it for failures
    QTest::addColumn<QString>("versions"); // empty: not shown
    QTest::addColumn<bool>("offersDownload");

    const QString newer = QStringLiteral("A newer version of Fenmoor is available.");
    const QString newest = QStringLiteral("You have the newest version.");
    QTest::newRow("newer") << "1.0.0.0" << infoFile("1.0.0.10") << QString() << newer
                           << "Your version: 1.0.0.0\nNewest version: 1.0.0.10" << true;
    QTest::newRow("same") << "1.2.0.0" << infoFile("1.2") << QString() << newest
                          << "Your version: 1.2.0.0\nNewest version: 1.2" << false;
    QTest::newRow("running is newer (a test build)")
        << "3.0.0.0" << infoFile("2.9.0.0") << QString() << newest
        << "Your version: 3.0.0.0\nNewest version: 2.9.0.0" << false;
    // An empty running version cannot be compared, and the wizard then offers the download even
    // for a version as low as 0.0.0.1. The label keeps its line with nothing after the colon.
    QTest::newRow("running version unknown") << "" << infoFile("0.0.0.1") << QString() << newer
                                             << "Your version: \nNewest version: 0.0.0.1" << true;
    // An error from the fetcher reaches the status label as it is, and the empty body is not
    // parsed into a second message.
    QTest::newRow("no network") << "1.0.0.0" << QByteArray() << "Fenmoor could not reach it"
                                << "Fenmoor could not reach it" << QString() << false;
    QTest::newRow("not an information file")
        << "1.0.0.0" << QByteArray("<html>Moved</html>") << QString()
        << "is not in the expected form: it has no [Fenmoor] section." << QString() << false;
    QTest::newRow("download page over http")
        << "1.0.0.0" << QByteArray("[Fenmoor]\nVersion=9.0\nPage=http://evil.test/\n") << QString()
        << "not an https address" << QString() << false;
}

void UpdateAndCalculatorTest::wizardShowsTheAnswer() {
    QFETCH(QString, running);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QFETCH(QString, status);
    QFETCH(QString, versions);
    QFETCH(bool, offersDownload);

    WizardRun run;
    // Must come before start, because the fake server copies its result when it is asked.
    run.server.result = {body, error};
    run.start(kAddress, running);

    // Comparing the whole list proves both the address and that there was exactly one request.
    QCOMPARE(run.server.asked, QList<QUrl>{kAddress});
    QCOMPARE(run.wizard->windowTitle(), QStringLiteral("Check for Update"));
    QCOMPARE(run.wizard->objectName(), QStringLiteral("WebUpdateWizard1"));
    const QString shown = run.label("lblStatus")->text();
    // Rows without versions are the failures, where the status need only contain the expected
    // part; for the others the full text must match.
    if (versions.isEmpty())
        QVERIFY2(shown.contains(status), qPrintable(shown));
    else
        QCOMPARE(shown, status);
    // Visibility can be tested here because start has shown the wizard and left it on the result
    // page; children of a hidden window would report themselves as not visible.
    QCOMPARE(run.label("lblVersions")->isVisible(), !versions.isEmpty());
    if (!versions.isEmpty())
        QCOMPARE(run.label("lblVersions")->text(), versions);
    QCOMPARE(run.downloadButton()->isVisible(), offersDownload);
    QVERIFY(!run.wizard->findChild<QProgressBar*>(QStringLiteral("barBusy"))->isVisible());
    QVERIFY(run.canFinish());
    // An available update opens nothing by itself; that takes a click on the button.
    QVERIFY(run.opened.isEmpty());
}

void UpdateAndCalculatorTest::downloadButtonOpensThePageOnly() {
    WizardRun run;
    run.server.result = {infoFile("5.0.0.0", "Budgets load faster\\nNew report"), {}};
    run.start(kAddress, QStringLiteral("1.0.0.0"));

    auto* notes = run.wizard->findChild<QPlainTextEdit*>(QStringLiteral("edtNotes"));
    QVERIFY(notes->isVisible());
    QCOMPARE(notes->toPlainText(), QStringLiteral("Budgets load faster\nNew report"));

    QTest::mouseClick(run.downloadButton(), Qt::LeftButton);
    // The page comes from the Page line of the information file, not from the address the file was
    // fetched from.
    QCOMPARE(run.opened, QList<QUrl>{QUrl(QStringLiteral("https://updates.test/download/"))});
    QVERIFY(!run.label("lblDownloadNote")->isVisible());
    // Still the one request that fetched the information file: the click itself downloads nothing
    // through the fetcher.
    QCOMPARE(run.server.fetches, 1);

    // A browser that does not start leaves the address to copy by hand.
    run.browserStarts = false;
    QTest::mouseClick(run.downloadButton(), Qt::LeftButton);
    QVERIFY(run.label("lblDownloadNote")->isVisible());
    QVERIFY(run.label("lblDownloadNote")
                ->text()
                .endsWith(QStringLiteral("https://updates.test/download/")));
}

void UpdateAndCalculatorTest::plainHttpAddressIsNeverFetched() {
    WizardRun run;
    // A newer version lies ready on purpose. If the address were fetched after all, the download
    // button would show and the count below would not be 0.
    run.server.result = {infoFile("9.0.0.0"), {}};
    run.start(QUrl(QStringLiteral("http://updates.test/download/kv64.inf")),
              QStringLiteral("1.0.0.0"));

    QCOMPARE(run.server.fetches, 0);
    QVERIFY2(run.label("lblStatus")->text().contains(QStringLiteral("not an https address")),
             qPrintable(run.label("lblStatus")->text()));
    QVERIFY(!run.downloadButton()->isVisible());
    QVERIFY(run.canFinish());
}

void UpdateAndCalculatorTest::finishWaitsForTheAnswerAndBackDropsIt() {
    // Holds the unanswered callbacks so that the test decides when and in which order they are
    // called. Declared before the wizard, whose fetcher refers to it. The wizard gets no browser
    // opener, as no download is clicked here.
    QList<FetchDone> pending;
    UpdateCheckWizard wizard(kAddress, QStringLiteral("1.0.0.0"),
                             [&pending](const QUrl&, FetchDone done) { pending << done; }, {});
    wizard.show();
    wizard.next();
    QCOMPARE(pending.size(), 1);
    QVERIFY(wizard.isChecking());
    QVERIFY(!wizard.button(QWizard::FinishButton)->isEnabled());
    QVERIFY(wizard.findChild<QProgressBar*>(QStringLiteral("barBusy"))->isVisible());

    // Back and Next again: the first answer, arriving late, must not stand for the second.
    wizard.back();
    wizard.next();
    QCOMPARE(pending.size(), 2);
    // The late answer would offer 7.0.0.0. It belongs to the check that Back gave up, so the
    // wizard must go on waiting with Finish disabled.
    pending[0]({infoFile("7.0.0.0"), {}});
    QVERIFY(wizard.isChecking());
    QVERIFY(!wizard.button(QWizard::FinishButton)->isEnabled());

    // The two answers differ in kind, so the status text shows which one was used: this error and
    // not the newer version. A failed check also frees Finish.
    pending[1]({{}, QStringLiteral("The update server did not answer within 15 seconds.")});
    QVERIFY(!wizard.isChecking());
    QVERIFY(wizard.button(QWizard::FinishButton)->isEnabled());
    QCOMPARE(wizard.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("The update server did not answer within 15 seconds."));
}

void UpdateAndCalculatorTest::addressComesFromTheSettings() {
    // Without a value in the settings, which init has removed, the built-in address applies.
    QCOMPARE(fenmoor::updateUrl(),
             QUrl(QStringLiteral("https://fenmoor.example.org/download/kv64.inf")));
    auto settings = fenmoor::openSettings();
    // The blanks at both ends must be gone from the address that is read back.
    settings->setValue(QStringLiteral("Settings/UpdateURL"),
                       QStringLiteral(" https://mirror.test/f/kv64.inf "));
    settings->sync();
    QCOMPARE(fenmoor::updateUrl(), QUrl(QStringLiteral("https://mirror.test/f/kv64.inf")));
}

void UpdateAndCalculatorTest::networkFetcherReportsFailures_data() {
    QTest::addColumn<QString>("address"); // %1: a local server that never answers; %2: none
    QTest::addColumn<QString>("errorPart");

    // Uses the port of the server that is listening, so the error can come just from the scheme
    // and not from a failed connection.
    QTest::newRow("plain http refused") << "http://127.0.0.1:%1/kv64.inf"
                                        << "not an https address";
    QTest::newRow("nobody listening") << "https://127.0.0.1:%2/kv64.inf"
                                      << "could not reach the update server";
    QTest::newRow("server silent") << "https://127.0.0.1:%1/kv64.inf"
                                   << "did not answer within";
}

void UpdateAndCalculatorTest::networkFetcherReportsFailures() {
    QFETCH(QString, address);
    QFETCH(QString, errorPart);

    // Local servers only: one that accepts and never says a word, and a port just closed.
    QTcpServer silent;
    // Listens on a port picked by the system. Nothing is ever sent back, so the https handshake
    // cannot finish and the fetcher has to run into its own time limit.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    quint16 closedPort = 0;
    {
        // Takes a free port and gives it up at the end of the block, when the server is destroyed.
        // A connection to it is then refused, which stands for a machine where nobody listens.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        closedPort = gone.serverPort();
    }
    const QUrl url(address.replace(QStringLiteral("%1"), QString::number(silent.serverPort()))
                       .replace(QStringLiteral("%2"), QString::number(closedPort)));

    std::optional<FetchResult> result;
    // The fetcher is a temporary and is gone at the end of this statement, while the answer comes
    // later, so a request must not depend on the fetcher object staying alive. Its limit of 400 ms
    // is far below the 5000 ms allowed for the wait, which leaves room on a slow machine.
    fenmoor::networkFetcher(std::chrono::milliseconds(400))(
        url, [&result](const FetchResult& r) { result = r; });
    QVERIFY(!result); // always answered later, never from inside the call
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 5000);
    // A failure carries an empty body along with its error text.
    QVERIFY(result->body.isEmpty());
    QVERIFY2(result->error.contains(errorPart), qPrintable(result->error));
}

void UpdateAndCalculatorTest::calculatorStartsTheFirstThatRuns_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("started");

    // The command true exits at once, so a successful start leaves no program open on the desktop.
    QTest::newRow("runs") << QStringList{"true"} << true;
    QTest::newRow("with arguments") << QStringList{"true --anything 'two words'"} << true;
    QTest::newRow("missing program") << QStringList{"/nonexistent/fenmoor-calc"} << false;
    // The missing program and the empty command are both passed over, and the third entry still
    // gets its turn.
    QTest::newRow("missing, then one that runs")
        << QStringList{"fenmoor-no-such-calculator", "", "true"} << true;
    // This file exists but is no program, so being present on disk is not enough to count as
    // started.
    QTest::newRow("not executable") << QStringList{"/etc/hostname"} << false;
    QTest::newRow("nothing to try") << QStringList{} << false;
    QTest::newRow("blank command") << QStringList{"   "} << false;
}

void UpdateAndCalculatorTest::calculatorStartsTheFirstThatRuns() {
    QFETCH(QStringList, commands);
    QFETCH(bool, started);
    QCOMPARE(fenmoor::startCalculator(commands), started);
}

void UpdateAndCalculatorTest::calculatorSettingReplacesTheList() {
    // The built-in list, in the order in which the programs are tried. It applies as long as the
    // settings name no calculator.
    QCOMPARE(fenmoor::calculatorCandidates(),
             (QStringList{"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"}));
    auto settings = fenmoor::openSettings();
    // The comma is there because settings files use commas to separate lists. The value has to
    // come back as one command, not as two candidates.
    settings->setValue(QStringLiteral("Settings/Calculator"),
                       QStringLiteral("speedcrunch --portable, maybe"));
    settings->sync();
    QCOMPARE(fenmoor::calculatorCandidates(), QStringList{"speedcrunch --portable, maybe"});
    // Names a program that cannot start. The result must be false even on a machine that has one
    // of the usual calculators installed.
    settings->setValue(QStringLiteral("Settings/Calculator"), QStringLiteral("/nonexistent/calc"));
    settings->sync();
    QVERIFY(!fenmoor::startCalculator()); // the user's choice failing is not hidden by a fallback
}

// When no calculator starts, the message says what to do on this system: which programs were
// tried, or which one the settings named, and where that setting lives.
void UpdateAndCalculatorTest::calculatorFailureSaysWhatToDo() {
    auto settings = fenmoor::openSettings();
    settings->remove(QStringLiteral("Settings/Calculator"));
    settings->sync();
    // Where the settings file lies depends on the machine, so the expected message is built with
    // the actual path.
    const QString file = settings->fileName();
    // The names are the built-in candidates in their order, with "or" before the last, so a change
    // to that list changes this text as well. A carriage return separates the parts of the
    // message.
    QCOMPARE(fenmoor::calculatorFailureMessage(),
             QStringLiteral("There is a problem executing Calculator.\rNone of the calculator "
                            "programs gnome-calculator, kcalc, galculator, qalculate-gtk or xcalc "
                            "could be started.\rInstall one of them with your distribution's "
                            "software manager, or name the command of your own calculator as the "
                            "value \"Calculator\" of the section [Settings] in ") +
                 file + QLatin1Char('.'));
    // With a command in the settings the message names just that command and leaves out the
    // built-in list, since those programs were not tried.
    settings->setValue(QStringLiteral("Settings/Calculator"), QStringLiteral("/nonexistent/calc"));
    settings->sync();
    QCOMPARE(fenmoor::calculatorFailureMessage(),
             QStringLiteral("There is a problem executing Calculator.\rThe calculator named in "
                            "the settings, \"/nonexistent/calc\", did not start.\rCorrect the "
                            "value \"Calculator\" of the section [Settings] in ") +
                 file + QStringLiteral(", or remove it to try the usual calculator programs."));
    // The advice must not send the user to the Control Panel, which belongs to Windows, while the
    // programs tried here are those of a Linux desktop.
    QVERIFY(!fenmoor::calculatorFailureMessage().contains(QStringLiteral("Control Panel")));
}

FENMOOR_GUI_TEST_MAIN(UpdateAndCalculatorTest)
#include "UpdateAndCalculatorTest.moc"
