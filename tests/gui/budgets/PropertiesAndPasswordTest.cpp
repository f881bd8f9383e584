/*
 * Checks the entry boxes and dialogs through which a budget's properties and password are typed,
 * from single keys up to what they hand back or store. The date box and the money box with its
 * calculator come first, because the properties dialog is built from them and passes their
 * refusals on. The password tests then follow one password through the prompt, the dialog that
 * changes it and the stored row, both as a hash and as the plain text that older stores hold.
 * Windows are shown and made active before keys are sent, since many checks depend on keyboard
 * focus. Expected prompts are registered before the key that sets them off.
 */
#include "GuiTestMain.h"
#include "LocaleScope.h"
#include "ModalDriver.h"
#include "OpenDocument.h"
#include "ScriptedPrompts.h"
#include "Shots.h"
#include "Widgets.h"
#include "budgets/BudgetPropertiesDialog.h"
#include "budgets/PasswordDialog.h"
#include "budgets/SetPasswordDialog.h"
#include "engine/Password.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "ui/DateBox.h"
#include "ui/HelpWindow.h"
#include "ui/MoneyBox.h"
#include "ui/MoneyCalculator.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Lets values of these types travel through the data tables, where Qt Test handles them as meta
// types. The macro has to stand at global scope, hence its place before the namespaces.
Q_DECLARE_METATYPE(fenmoor::BudgetFields)
Q_DECLARE_METATYPE(std::optional<fenmoor::Money>)

using namespace fenmoor;
using namespace fenmoor::test;
using Kind = ui::Prompt::Kind;

namespace {

const QString kNameBlank = QStringLiteral("Budget Name cannot be left blank.");
const QString kBalanceBlank = QStringLiteral("Beginning Balance cannot be blank.");

QLineEdit* edit(QWidget& parent, const QString& name) {
    return child<QLineEdit>(parent, name);
}

// What a calculator's display shows.
QString shownBy(ui::MoneyCalculator& calculator) {
    return edit(calculator, QStringLiteral("display"))->text();
}

// What the properties dialog starts from in the table tests. Name and balance differ from those
// the accepted rows type, so an entry that was ignored would show up.
const BudgetFields kHome{QStringLiteral("Home"), Date::fromYmd(2024, 1, 1),
                         Date::fromYmd(2028, 12, 31), Money::fromCents(25000)};

} // namespace

class PropertiesAndPasswordTest : public QObject {
    Q_OBJECT

private slots:
    // --- date and money boxes

    void dateBoxPicksFromTheCalendarInTheCurrentFormat() {
        ui::DateBox box;
        box.setDateFormat(DateFormat(DateFormat::kDayMonthNameYear));
        box.setDate(Date::fromYmd(2024, 3, 5));
        QCOMPARE(box.text(), QStringLiteral("05/Mar/24"));
        // The calendar is opened by keys, and keys need a window that is active and has the focus.
        QVERIFY(showActive(box));

        QTest::keyClick(box.lineEdit(), Qt::Key_Down, Qt::AltModifier);
        auto* calendar = child<QCalendarWidget>(box, QStringLiteral("calendar"));
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 5));
        saveShot(*calendar->window(), QStringLiteral("DateBoxCalendar"));
        // A week on, chosen with the keyboard.
        QTRY_VERIFY(QApplication::focusWidget() != box.lineEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Return takes over the marked day and closes the calendar. One row down is one week, so 5
        // March becomes 12 March.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(box.text(), QStringLiteral("12/Mar/24"));
        QVERIFY(box.entry().date == Date::fromYmd(2024, 3, 12));

        // A new format writes the date the box holds again.
        box.setDateFormat(DateFormat(DateFormat::kMonthDayYear));
        QCOMPARE(box.text(), QStringLiteral("03/12/2024"));

        // F4 opens the calendar too, on today when the box holds no date.
        retype(box.lineEdit(), QStringLiteral("someday"));
        QTest::keyClick(box.lineEdit(), Qt::Key_F4);
        QTRY_VERIFY(calendar->isVisible());
        // With no date to start from, the calendar falls back on the real current day, so this
        // can't be a fixed value.
        QCOMPARE(calendar->selectedDate(), QDate::currentDate());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!calendar->isVisible());
        // Escape leaves the box alone: today, marked in the calendar, must not replace the text,
        // and the entry still reports that text as its error.
        QCOMPARE(box.text(), QStringLiteral("someday"));
        QCOMPARE(box.entry().error, QStringLiteral("'someday' is not a valid date"));
    }

    // What is typed stays as typed; the box reads it in the locale's form or refuses it with its
    // own message, never dropping or guessing a character.
    void moneyBoxTyping_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("hasAmount");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("whole") << "en_US"
                               << "250" << true << qint64(25000);
        QTest::newRow("negative") << "en_US"
                                  << "-12.5" << true << qint64(-1250);
        QTest::newRow("grouped") << "en_US"
                                 << "1,234.56" << true << qint64(123456);
        // Refused, not rounded: an amount typed by hand may have two decimals at most, although
        // the calculator may round a result to the cent.
        QTest::newRow("third decimal refused") << "en_US"
                                               << "12.345" << false << qint64(0);
        // In en_US the comma separates groups of three digits, and 50 is no such group. Reading
        // the text as 1250 or as 12.50 would both be guesses, so it is refused.
        QTest::newRow("comma decimal refused in en_US") << "en_US"
                                                        << "12,50" << false << qint64(0);
        QTest::newRow("minus inside refused") << "en_US"
                                              << "1-2" << false << qint64(0);
        QTest::newRow("second point refused") << "en_US"
                                              << "1.2.3" << false << qint64(0);
        QTest::newRow("letters refused") << "en_US"
                                         << "a1 b" << false << qint64(0);
        // A minus on its own is the start of an amount but not one yet. It counts as a wrong
        // entry, unlike an empty box.
        QTest::newRow("lone minus") << "en_US"
                                    << "-" << false << qint64(0);
        // Twelve digits are one too many before the decimals; the largest value in the table of
        // shown amounts has eleven.
        QTest::newRow("twelfth digit refused") << "en_US"
                                               << "123456789012" << false << qint64(0);
        QTest::newRow("emptied") << "en_US"
                                 << "" << false << qint64(0);
        QTest::newRow("German decimal comma") << "de_DE"
                                              << "12,50" << true << qint64(1250);
        QTest::newRow("German groups") << "de_DE"
                                       << "1.234,56" << true << qint64(123456);
        // The point separates groups in German, but with two digits after it that reading is
        // impossible, so it is taken as the decimal sign: 1250 cents. The comma has no such second
        // reading in en_US.
        QTest::newRow("German with a point") << "de_DE"
                                             << "12.50" << true << qint64(1250);
        QTest::newRow("French blank groups") << "fr_FR"
                                             << "1 234,5" << true << qint64(123450);
    }

    void moneyBoxTyping() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, hasAmount);
        QFETCH(qint64, cents);
        // Set before the box is made, so that the box works in this locale from the start.
        const LocaleScope scope(locale);
        ui::MoneyBox box;
        // An earlier amount, so that a box that fell back on its old value would return 9.99 and
        // not pass as empty.
        box.setAmount(Money::fromCents(999));
        retype(box.lineEdit(), typed);
        QCOMPARE(box.text(), typed);
        const std::optional<Money> amount = box.amount();
        QCOMPARE(amount.has_value(), hasAmount);
        // Money counts in ten-thousandths, a hundred to the cent: 250 typed is 25000 cents and has
        // to come back as 2500000.
        if (amount)
            QCOMPARE(amount->tenThousandths(), cents * 100);
        // A text that is neither blank nor an amount is the box's to refuse.
        const bool refused = !hasAmount && !typed.trimmed().isEmpty();
        QCOMPARE(box.refusal().has_value(), refused);
        if (refused)
            QCOMPARE(*box.refusal(), "'" + typed + "' is not a valid amount, try again!");
    }

    void moneyBoxShowsTwoDecimals_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("tenThousandths");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "en_US" << qint64(2500000) << "250.00";
        QTest::newRow("zero") << "en_US" << qint64(0) << "0.00";
        QTest::newRow("negative cents") << "en_US" << qint64(-500) << "-0.05";
        // 1250 ten-thousandths are 0.125. Halves go away from zero on both sides, so this gives
        // 0.13 and the next row -0.13.
        QTest::newRow("half a cent up") << "en_US" << qint64(1250) << "0.13";
        QTest::newRow("half a cent down, negative") << "en_US" << qint64(-1250) << "-0.13";
        // -0.0049 rounds to nothing, and the minus has to go with it: a box never shows -0.00.
        QTest::newRow("below half a cent") << "en_US" << qint64(-49) << "0.00";
        // Eleven digits and no group separators, 12345678901.2345 cut to two decimals. The box has
        // to be able to read its own text back, and this is as many digits as it takes.
        QTest::newRow("large") << "en_US" << qint64(123456789012345) << "12345678901.23";
        QTest::newRow("German") << "de_DE" << qint64(12500000) << "1250,00";
        // German as used in Switzerland has a point for its decimals, so the sign comes from the
        // full locale and not just from the language.
        QTest::newRow("Swiss") << "de_CH" << qint64(-125000) << "-12.50";
    }

    void moneyBoxShowsTwoDecimals() {
        QFETCH(QString, locale);
        QFETCH(qint64, tenThousandths);
        QFETCH(QString, shown);
        const LocaleScope scope(locale);
        ui::MoneyBox box;
        box.setAmount(Money::fromTenThousandths(tenThousandths));
        QCOMPARE(box.text(), shown);
        QVERIFY(box.amount()); // what the box shows, it reads back
        QVERIFY(!box.refusal());
    }

    // The calculator shows the locale's decimal separator, and either point key types it.
    void calculatorInGerman() {
        const LocaleScope scope(QStringLiteral("de_DE"));
        ui::MoneyBox money;
        // Shown as -2,5 in the calculator, which drops the trailing zero that the box itself would
        // show.
        money.setAmount(Money::fromCents(-250));
        showActive(money);
        QTest::keyClick(money.lineEdit(), Qt::Key_F4);
        auto* calculator = child<ui::MoneyCalculator>(money, QStringLiteral("calculator"));
        QTRY_VERIFY(calculator->isVisible());
        QCOMPARE(shownBy(*calculator), QStringLiteral("-2,5"));
        QCOMPARE(child<QPushButton>(*calculator, QStringLiteral("keyPoint"))->text(),
                 QStringLiteral(","));
        // Types the separator once as a comma and once as a point, and both have to work: -2.5 +
        // 1.25 + 0.5 is -0.75.
        QTest::keyClicks(calculator, QStringLiteral("+1,25+0.5="));
        QCOMPARE(shownBy(*calculator), QStringLiteral("-0,75"));
        QTest::keyClick(calculator, Qt::Key_Return);
        QCOMPARE(money.text(), QStringLiteral("-0,75"));
        QCOMPARE(money.amount(), Money::fromCents(-75));
    }

    void calculator_data() {
        QTest::addColumn<qint64>("startCents");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("closes"); // on Enter
        QTest::addColumn<QString>("box"); // after Enter
        // An operator as the first key takes the box's amount as the left side: 10 + 5.
        QTest::newRow("starts from the box") << qint64(1000) << "+5="
                                             << "15" << true << "15.00";
        // A digit as the first key starts afresh and drops the 10 from the box.
        QTest::newRow("typing replaces the start") << qint64(1000) << "7*6="
                                                   << "42" << true << "42.00";
        // No operator goes before another: 2 + 3 makes 5, and 5 times 4 makes 20, where the usual
        // rules of arithmetic would give 14.
        QTest::newRow("left to right") << qint64(0) << "2+3*4="
                                       << "20" << true << "20.00";
        // Binary fractions would leave a tail after 0.3; none may reach the display.
        QTest::newRow("decimals") << qint64(0) << "0.1+0.2="
                                  << "0.3" << true << "0.30";
        // Two roundings to tell apart: the display keeps four decimals, 0.6667, while the box
        // takes the amount to the cent, 0.67.
        QTest::newRow("rounded to the cent") << qint64(0) << "2/3="
                                             << "0.6667" << true << "0.67";
        // The plus has no right side yet when the next operator comes, so the star takes its
        // place: 5 times 2.
        QTest::newRow("second operator replaces the first") << qint64(0) << "5+*2="
                                                            << "10" << true << "10.00";
        // The display still shows the last number typed, 10. Enter works out what is pending
        // before it hands the result over, so the box gets -2.00.
        QTest::newRow("pending sum finished by Enter") << qint64(0) << "8-10"
                                                       << "10" << true << "-2.00";
        // Each \b stands for one press of Backspace; two of them leave the 1 of 125.
        QTest::newRow("backspace") << qint64(0) << "125\b\b"
                                   << "1" << true << "1.00";
        // Clear drops the pending sum too: Enter then gives 0.00, neither 9 plus something nor the
        // 5.00 that the box held.
        QTest::newRow("clear") << qint64(500) << "9+1c"
                               << "0" << true << "0.00";
        // Enter on an error neither closes the calculator nor touches the box, which keeps the
        // 7.00 it started with.
        QTest::newRow("division by zero") << qint64(700) << "2/0="
                                          << "Error" << false << "7.00";
        // The calculator can show the product, with its twelve digits, but the box can't hold it.
        // Only Enter finds that out, so the display is right up to then.
        QTest::newRow("too large for the box") << qint64(700) << "999999*999999="
                                               << "999998000001" << false << "7.00";
    }

    void calculator() {
        QFETCH(qint64, startCents);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(bool, closes);
        QFETCH(QString, box);
        ui::MoneyBox money;
        money.setAmount(Money::fromCents(startCents));
        QVERIFY(showActive(money));
        QTest::keyClick(money.lineEdit(), Qt::Key_F4);
        auto* calculator = child<ui::MoneyCalculator>(money, QStringLiteral("calculator"));
        QTRY_VERIFY(calculator->isVisible());
        // Sent one at a time because Backspace has to go out as a key code, while the rest can be
        // typed as characters.
        for (QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(calculator, Qt::Key_Backspace);
            else
                QTest::keyClicks(calculator, QString(key));
        }
        QCOMPARE(shownBy(*calculator), display);
        QTest::keyClick(calculator, Qt::Key_Return);
        QCOMPARE(money.text(), box);
        QCOMPARE(calculator->isVisible(), !closes);
        // For the division the error was there before Enter; for the large product it is Enter
        // that turns the number into one. Both end in the same state.
        if (!closes)
            QCOMPARE(shownBy(*calculator), QStringLiteral("Error"));
    }

    void calculatorButtons() {
        ui::MoneyBox money;
        money.setAmount(Money::fromCents(-250));
        QVERIFY(showActive(money));
        // The mouse way in, beside F4: the button in the box opens the same calculator on the same
        // amount.
        QTest::mouseClick(child<QWidget>(money, QStringLiteral("calculatorButton")),
                          Qt::LeftButton);
        auto* calculator = child<ui::MoneyCalculator>(money, QStringLiteral("calculator"));
        QTRY_VERIFY(calculator->isVisible());
        QCOMPARE(shownBy(*calculator), QStringLiteral("-2.5"));
        saveShot(*calculator, QStringLiteral("MoneyCalculator"));
        // The sign key turns the number being typed, so 4 becomes -4, and -2.5 times -4 is 10.
        for (const char* key : {"keyMultiply", "key4", "keySign", "keyEquals"})
            clickChild(calculator, QString::fromLatin1(key));
        QCOMPARE(shownBy(*calculator), QStringLiteral("10"));
        // Does with the mouse what Enter does on the keyboard: hands the result to the box and
        // closes the calculator.
        clickChild(calculator, QStringLiteral("keyUse"));
        QVERIFY(!calculator->isVisible());
        QCOMPARE(money.text(), QStringLiteral("10.00"));
    }

    // --- budget properties

    void propertiesChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("box");      // the kind of prompt; -1: accepted without one
        QTest::addColumn<QString>("text"); // the prompt's text
        QTest::addColumn<bool>("focusOnName");
        QTest::addColumn<BudgetFields>("stored");

        // The two kinds of prompt tell two sorts of fault apart: an entry that can't be read
        // brings a plain one, a name or balance left blank an error.
        const int none = -1;
        const int plain = int(Kind::Plain);
        const int error = int(Kind::Error);
        // Takes the balance in cents, so that the rows can give whole numbers.
        const auto fields = [](const char* name, Date begin, Date end, qint64 cents) {
            return BudgetFields{QString::fromUtf8(name), begin, end, Money::fromCents(cents)};
        };
        const Date jan1 = Date::fromYmd(2024, 1, 1);
        const Date dec31 = Date::fromYmd(2028, 12, 31);

        QTest::newRow("all good") << "House"
                                  << "01/01/2024"
                                  << "31/12/2028"
                                  << "1500.25" << none << "" << false
                                  << fields("House", jan1, dec31, 150025);
        // Each date is checked only for itself. An end before the begin is accepted and returned
        // in the order typed.
        QTest::newRow("end before begin")
            << "House"
            << "31/12/2028"
            << "01/01/2024"
            << "0" << none << "" << false << fields("House", dec31, jan1, 0);
        // The blanks aren't trimmed off what is returned, although a name of nothing but blanks is
        // refused further down.
        QTest::newRow("blanks around the name kept")
            << "  House "
            << "1/1/2024"
            << "31/12/2028"
            << "-80.5" << none << "" << false << fields("  House ", jan1, dec31, -8050);
        // Two-digit years run from 1950 to 2049, so 50 and 49 are the two ends of the window, a
        // century apart.
        QTest::newRow("two-digit years at the window's edges")
            << "House"
            << "1/1/50"
            << "31/12/49"
            << "0.00" << none << "" << false
            << fields("House", Date::fromYmd(1950, 1, 1), Date::fromYmd(2049, 12, 31), 0);
        QTest::newRow("lone minus refused")
            << "House"
            << "1/1/2024"
            << "31/12/2028"
            << "-" << plain << "'-' is not a valid amount, try again!" << false << BudgetFields{};
        QTest::newRow("a decimal comma is no group in en_US")
            << "House"
            << "1/1/2024"
            << "31/12/2028"
            << "12,50" << plain << "'12,50' is not a valid amount, try again!" << false
            << BudgetFields{};
        // Two faults at once show the order of the checks. The dates come before the name, and 31
        // February is no date in any year.
        QTest::newRow("invalid begin before a blank name")
            << ""
            << "31/02/2024"
            << "31/12/2028"
            << "0" << plain << "'31/02/2024' is not a valid date, try again!" << false
            << BudgetFields{};
        // The dialog reads the day first, so this asks for month 31. It is refused; day and month
        // aren't swapped to make it fit.
        QTest::newRow("invalid end")
            << "House"
            << "01/01/2024"
            << "12/31/2028"
            << "0" << plain << "'12/31/2028' is not a valid date, try again!" << false
            << BudgetFields{};
        QTest::newRow("both invalid: the begin date's message")
            << "House"
            << "x"
            << ""
            << "0" << plain << "'x' is not a valid date, try again!" << false << BudgetFields{};
        // Between two blank entries the name is reported first, and just one prompt appears.
        QTest::newRow("blank name before a blank balance")
            << ""
            << "01/01/2024"
            << "31/12/2028"
            << "" << error << kNameBlank << true << BudgetFields{};
        QTest::newRow("blanks-only name") << "    "
                                          << "01/01/2024"
                                          << "31/12/2028"
                                          << "5" << error << kNameBlank << true << BudgetFields{};
        // The balance must not be empty. Only the amount tested in
        // propertiesKeepAtLeastMayStayEmpty can be left out.
        QTest::newRow("emptied balance") << "House"
                                         << "01/01/2024"
                                         << "31/12/2028"
                                         << "" << error << kBalanceBlank << false << BudgetFields{};
    }

    void propertiesChecks() {
        QFETCH(QString, name);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, balance);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, focusOnName);
        QFETCH(BudgetFields, stored);

        ScriptedPrompts prompts;
        // A row with -1 registers nothing, so a prompt in an accepted case is a failure.
        if (box >= 0)
            prompts.expect(Kind(box), text);
        BudgetPropertiesDialog dialog(kHome, DateFormat(DateFormat::kDayMonthYear));
        QVERIFY(showActive(dialog));
        // All four entries are typed over in every row, even where the text is the one already
        // there, so each goes through the reading of its box.
        retype(edit(dialog, QStringLiteral("edtFileDescription")), name);
        retype(child<ui::DateBox>(dialog, QStringLiteral("edtBegin"))->lineEdit(), begin);
        retype(child<ui::DateBox>(dialog, QStringLiteral("edtEnd"))->lineEdit(), end);
        QLineEdit* balanceBox =
            child<ui::MoneyBox>(dialog, QStringLiteral("edtBalance"))->lineEdit();
        retype(balanceBox, balance);
        QTest::keyClick(balanceBox, Qt::Key_Return); // OK is the default button
        FENMOOR_VERIFY_PROMPTS(prompts);

        // The dialog is down, so the fields are read from the closed dialog, as a caller would do
        // it. The refused rows go on to the checks below.
        if (box < 0) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(!dialog.isVisible());
            const BudgetFields fields = dialog.fields();
            QCOMPARE(fields.description, stored.description);
            QCOMPARE(fields.begin, stored.begin);
            QCOMPARE(fields.end, stored.end);
            QCOMPARE(fields.balance, stored.balance);
            return;
        }
        QVERIFY(dialog.isVisible());
        // Only a blank name moves the focus, to the name. After the other refusals it stays in the
        // balance box, where Return was pressed, also when the wrong entry is a date.
        QCOMPARE(QApplication::focusWidget(),
                 focusOnName ? edit(dialog, QStringLiteral("edtFileDescription")) : balanceBox);
        // Every entry stays as typed.
        QCOMPARE(edit(dialog, QStringLiteral("edtFileDescription"))->text(), name);
        QCOMPARE(child<ui::DateBox>(dialog, QStringLiteral("edtBegin"))->text(), begin);
        QCOMPARE(child<ui::DateBox>(dialog, QStringLiteral("edtEnd"))->text(), end);
        QCOMPARE(balanceBox->text(), balance);
    }

    void propertiesShowTheValuesAndCancel() {
        ScriptedPrompts prompts;
        const BudgetFields values{QStringLiteral("Savings"), Date::fromYmd(2023, 3, 5),
                                  Date::fromYmd(2029, 3, 5), Money::fromCents(-25050)};
        BudgetPropertiesDialog dialog(values, DateFormat(DateFormat::kDayMonthNameYear));
        QVERIFY(showActive(dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Budget"));
        QCOMPARE(edit(dialog, QStringLiteral("edtFileDescription"))->text(),
                 QStringLiteral("Savings"));
        QCOMPARE(child<ui::DateBox>(dialog, QStringLiteral("edtBegin"))->text(),
                 QStringLiteral("05/Mar/23"));
        QCOMPARE(child<ui::DateBox>(dialog, QStringLiteral("edtEnd"))->text(),
                 QStringLiteral("05/Mar/29"));
        QCOMPARE(child<ui::MoneyBox>(dialog, QStringLiteral("edtBalance"))->text(),
                 QStringLiteral("-250.50"));
        // The name has the focus as soon as the dialog opens, so it can be typed at once.
        QCOMPARE(QApplication::focusWidget(), edit(dialog, QStringLiteral("edtFileDescription")));
        QCOMPARE(edit(dialog, QStringLiteral("edtFileDescription"))->maxLength(), kMaxNameLength);
        QVERIFY(child<QPushButton>(dialog, QStringLiteral("btnOk"))->isDefault());
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnOk"))->text(),
                 QStringLiteral("&OK"));
        QCOMPARE(child<QPushButton>(dialog, QStringLiteral("btnCancel"))->text(),
                 QStringLiteral("&Cancel"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        saveShot(dialog, QStringLiteral("TfrmFile"));

        // F1 in an entry opens the dialog's help topic. Another window has then been in front, so
        // the dialog is made active again before Escape is sent.
        QCOMPARE(helpPageAfterF1(*edit(dialog, QStringLiteral("edtFileDescription"))),
                 ui::HelpWindow::pageOfTopic(50));

        // Escape cancels even with an entry the checks would refuse, and asks nothing.
        QVERIFY(showActive(dialog));
        retype(edit(dialog, QStringLiteral("edtFileDescription")), QString());
        QTest::keyClick(edit(dialog, QStringLiteral("edtFileDescription")), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    void propertiesKeepAtLeastMayStayEmpty_data() {
        // An optional amount, so that none and 0.00 remain different values all the way through.
        QTest::addColumn<std::optional<Money>>("shown");
        QTest::addColumn<QString>("typed"); // null: left as shown
        QTest::addColumn<QString>("text");  // what the box shows when the dialog opens
        QTest::addColumn<std::optional<Money>>("stored");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        const std::optional<Money> none;
        const std::optional<Money> fiveHundred = Money::fromCents(50000);
        // QString() and the empty string differ here: null means that the box isn't touched, empty
        // that its text is removed.
        QTest::newRow("none, left empty") << none << QString() << "" << none << "";
        QTest::newRow("an amount, kept")
            << fiveHundred << QString() << "500.00" << fiveHundred << "";
        // Emptying the box takes the amount away again: 500.00 was there and none comes back.
        QTest::newRow("an amount, emptied") << fiveHundred << ""
                                            << "500.00" << none << "";
        QTest::newRow("none, one typed") << none << "-75.5"
                                         << "" << std::optional(Money::fromCents(-7550)) << "";
        // The last two characters are letters, not zeros. Taken as none, the slip would silently
        // drop the amount, so it has to be refused like any other unreadable one.
        QTest::newRow("a typo is no amount, not none")
            << fiveHundred << "5OO"
            << "500.00" << fiveHundred << "'5OO' is not a valid amount, try again!";
    }

    void propertiesKeepAtLeastMayStayEmpty() {
        QFETCH(std::optional<Money>, shown);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(std::optional<Money>, stored);
        QFETCH(QString, refusal);
        ScriptedPrompts prompts;
        // The plain kind, as for the balance; this entry has no message for being blank.
        if (!refusal.isEmpty())
            prompts.expect(ScriptedPrompts::Kind::Plain, refusal);
        BudgetFields values = kHome;
        values.keepAtLeast = shown;
        BudgetPropertiesDialog dialog(values, DateFormat(DateFormat::kDayMonthYear));
        QVERIFY(showActive(dialog));
        QLineEdit* box = child<ui::MoneyBox>(dialog, QStringLiteral("edtKeepAtLeast"))->lineEdit();
        QCOMPARE(box->text(), text);
        // The label belongs to the money box as a whole, so it is looked up by the parent of the
        // line edit and not by the line edit itself.
        const QLabel* label = buddyLabel(&dialog, box->parentWidget());
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("&Keep at Least"));
        if (!typed.isNull())
            retype(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        FENMOOR_VERIFY_PROMPTS(prompts);
        // After a refusal the fields aren't looked at; what counts is that the dialog is still
        // open and the focus still in this box.
        if (!refusal.isEmpty()) {
            QVERIFY(dialog.isVisible());
            QCOMPARE(QApplication::focusWidget(), box);
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.fields().keepAtLeast, stored);
        // Two money boxes in one dialog could be mixed up, so the balance must have stayed at its
        // start value.
        QCOMPARE(dialog.fields().balance, kHome.balance);
    }

    // --- password prompt

    void prompt_data() {
        QTest::addColumn<QString>("stored"); // FilePW as the store holds it
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Made by the same function that makes the text for the store, so the rows test the
        // comparison without depending on how a hash looks.
        const QString hashed = storedPasswordFor(QStringLiteral("Secret"));
        QTest::newRow("right") << hashed << "Secret" << true;
        QTest::newRow("wrong") << hashed << "Secrets" << false;
        QTest::newRow("other letter case") << hashed << "secret" << false;
        // Blanks around a password are no part of it, as when it was set.
        QTest::newRow("blanks around") << hashed << " Secret " << true;
        // Blanks are dropped at the ends only; one inside makes it a different password.
        QTest::newRow("blank inside") << hashed << "Sec ret" << false;
        QTest::newRow("nothing typed") << hashed << "" << false;
        // A row can hold the password itself where no hash was ever made. It is compared just as
        // strictly, letter case included.
        QTest::newRow("older store, plain text, right") << "Secret"
                                                        << "Secret" << true;
        QTest::newRow("older store, plain text, case") << "Secret"
                                                       << "SECRET" << false;
        // Twenty characters are as many as the entry takes, so the longest such password can still
        // be typed in full.
        QTest::newRow("older store, twenty characters") << "abcdefghijklmnopqrst"
                                                        << "abcdefghijklmnopqrst" << true;
    }

    void prompt() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        ScriptedPrompts prompts;
        if (!accepted)
            prompts.expectError(kPasswordIncorrect);
        // The prompt needs just the row with its password, so neither a store nor a document is
        // opened for this test.
        BudgetRow budget;
        budget.password = stored;
        PasswordDialog dialog(budget);
        QVERIFY(showActive(dialog));
        QLineEdit* entry = edit(dialog, QStringLiteral("edtPassword"));
        QCOMPARE(QApplication::focusWidget(), entry);
        QTest::keyClicks(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
        FENMOOR_VERIFY_PROMPTS(prompts);
        // There is no second try: a wrong password closes the prompt too.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    }

    void promptPasses_data() {
        QTest::addColumn<QString>("stored");
        // Null also means that the test sets no answer and expects the prompt not to appear at
        // all.
        QTest::addColumn<QString>("typed"); // null: no prompt may appear
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("passes");
        QTest::newRow("no password") << "" << QString() << "" << true;
        QTest::newRow("blanks only") << "   " << QString() << "" << true;
        QTest::newRow("right") << "pw"
                               << "pw"
                               << "OkBtn" << true;
        QTest::newRow("wrong") << "pw"
                               << "PW"
                               << "OkBtn" << false;
        // The right password typed and then cancelled: what counts is the button and not the
        // entry. It brings no error, because nothing was compared.
        QTest::newRow("cancelled") << "pw"
                                   << "pw"
                                   << "CancelBtn" << false;
    }

    void promptPasses() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(bool, passes);
        ScriptedPrompts prompts;
        // Only a wrong password confirmed with OK leads to the message.
        if (!typed.isNull() && button == QLatin1String("OkBtn") && !passes)
            prompts.expectError(kPasswordIncorrect);
        // Tells a prompt that never came from one that was answered, as both can end in true.
        bool shown = false;
        if (!typed.isNull()) {
            // Set up in advance because passes() doesn't return before the prompt has been
            // answered.
            whenModal(QStringLiteral("TfrmPassword"), [&](QWidget* dialog) {
                shown = true;
                QTest::keyClicks(edit(*dialog, QStringLiteral("edtPassword")), typed);
                clickChild(dialog, button);
            });
        }
        BudgetFixture store;
        const QString id = store.budget(Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 12, 31), 0);
        BudgetTable table(store.store->db());
        BudgetRow budget = *table.find(id);
        // Stored directly and not through the engine, which would leave a hash and no plain text
        // to convert.
        budget.password = stored; // plain text, as older stores keep it
        table.update(budget);
        QCOMPARE(PasswordDialog::passes(*openDocument(store), budget, nullptr), passes);
        QCOMPARE(shown, !typed.isNull());
        FENMOOR_VERIFY_PROMPTS(prompts);
        // The plain text that passed is kept as its hash from then on.
        const QString after = table.find(id)->password;
        // Passing the prompt is the moment at which the plain text is known to be right and can be
        // replaced: pw becomes a hash that still matches pw. When the password was wrong,
        // cancelled or blank, the row must keep exactly what it had.
        if (passes && isProtected(stored)) {
            QVERIFY(isHashed(after));
            QVERIFY(passwordMatches(after, typed));
        } else {
            QCOMPARE(after, stored);
        }
    }

    // --- set password

    void setPassword_data() {
        QTest::addColumn<QString>("before"); // the password set first; null: none
        QTest::addColumn<bool>("plainText"); // `before` stored as plain text, as older stores do
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message"); // empty: stored
        QTest::addColumn<QString>("passes");  // what the prompt accepts afterwards; null: nothing
        QTest::addColumn<QString>("fails");   // and what it refuses

        // A null string means no password, before or after. It isn't the same as an empty one,
        // which in these rows is something typed or a check left out.
        const QString none;
        QTest::newRow("set without an old one") << none << false << ""
                                                << "abc"
                                                << "abc"
                                                << ""
                                                << "abc"
                                                << "ABC";
        QTest::newRow("change") << "old1" << false << "old1"
                                << "new1"
                                << "new1"
                                << ""
                                << "new1"
                                << "old1";
        QTest::newRow("wrong old") << "old1" << false << "old2"
                                   << "new1"
                                   << "new1" << kOldPasswordMismatch << "old1"
                                   << "new1";
        QTest::newRow("old in other letter case") << "old1" << false << "OLD1"
                                                  << "new1"
                                                  << "new1" << kOldPasswordMismatch << "old1"
                                                  << "new1";
        // New and confirm agree in being empty, which would remove the password. The missing old
        // one has to stop that, or anybody could take the protection off.
        QTest::newRow("no old given") << "old1" << false << ""
                                      << ""
                                      << "" << kOldPasswordMismatch << "old1"
                                      << "";
        QTest::newRow("new and confirm differ") << "old1" << false << "old1"
                                                << "new1"
                                                << "new2" << kNewPasswordMismatch << "old1"
                                                << "new1";
        // The two entries are compared as typed, before any trimming, so one trailing blank is
        // enough for a refusal.
        QTest::newRow("differ by a trailing blank")
            << none << false << ""
            << "new1"
            << "new1 " << kNewPasswordMismatch << none << "new1";
        // Stored without the outer blanks, and blanks around what is typed later don't count
        // either, so the same text opens it again. The blank in p w lies inside and does count.
        QTest::newRow("blanks around are trimmed") << none << false << ""
                                                   << " pw "
                                                   << " pw "
                                                   << ""
                                                   << " pw "
                                                   << "p w";
        // Two empty entries together with the right old password are the way to take a password
        // off.
        QTest::newRow("removal") << "old1" << false << "old1"
                                 << ""
                                 << ""
                                 << "" << none << "old1";
        // Blanks are trimmed to nothing, so this is a removal too and not a password made of two
        // blanks.
        QTest::newRow("blanks only removes") << "old1" << false << "old1"
                                             << "  "
                                             << "  "
                                             << "" << none << "old1";
        QTest::newRow("older store's plain text replaced") << "plain" << true << "plain"
                                                           << "next"
                                                           << "next"
                                                           << ""
                                                           << "next"
                                                           << "plain";
        // Uses the plain-text flag to get the blanks into the store as they are. They protect
        // nothing, so the entry for the old password is off and a new one can be set at once.
        QTest::newRow("blanks-only old is no password") << "   " << true << ""
                                                        << "abc"
                                                        << "abc"
                                                        << ""
                                                        << "abc"
                                                        << "";
    }

    void setPassword() {
        QFETCH(QString, before);
        QFETCH(bool, plainText);
        QFETCH(QString, old);
        QFETCH(QString, next);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QString, passes);
        QFETCH(QString, fails);

        BudgetFixture store;
        const QString id = store.budget(Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 12, 31), 0);
        BudgetTable table(store.store->db());
        if (!before.isNull()) {
            BudgetRow row = *table.find(id);
            // Brings the row into either of its two forms: the text itself or the hash of it.
            row.password = plainText ? before : storedPasswordFor(before);
            table.update(row);
        }
        // Read back after the change above, so that a refusal can be checked against the very text
        // in the store.
        const QString storedBefore = table.find(id)->password;

        ScriptedPrompts prompts;
        if (!message.isEmpty())
            prompts.expectError(message);
        const auto document = openDocument(store);
        SetPasswordDialog dialog(*document, id);
        QVERIFY(showActive(dialog));
        // One question decides three things that must agree: whether the old entry is on, whether
        // its label is on, and where the focus starts.
        const bool guarded = isProtected(storedBefore);
        QLineEdit* oldEntry = edit(dialog, QStringLiteral("CurrentPasswordEdit"));
        QCOMPARE(oldEntry->isEnabled(), guarded);
        QCOMPARE(buddyLabel(&dialog, oldEntry)->isEnabled(), guarded);
        QCOMPARE(QApplication::focusWidget(),
                 guarded ? oldEntry : edit(dialog, QStringLiteral("PasswordEdit")));
        // A disabled entry gets no text, as a user couldn't type there either.
        if (guarded)
            QTest::keyClicks(oldEntry, old);
        QTest::keyClicks(edit(dialog, QStringLiteral("PasswordEdit")), next);
        QTest::keyClicks(edit(dialog, QStringLiteral("ConfirmEdit")), confirm);
        QTest::keyClick(edit(dialog, QStringLiteral("ConfirmEdit")), Qt::Key_Return);
        FENMOOR_VERIFY_PROMPTS(prompts);
        // OK ends the dialog also after a refusal.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());

        const QString storedAfter = table.find(id)->password;
        // After a refusal not even the form may change: a hash made anew from the same password
        // would fail here.
        if (!message.isEmpty())
            QCOMPARE(storedAfter, storedBefore);
        else
            QVERIFY(storedAfter.isEmpty() || storedAfter != next.trimmed()); // never plain text
        // Holds after a refusal as well. With old1 before, the row is still protected and passes
        // names old1; with nothing before, both sides stay false.
        QCOMPARE(isProtected(storedAfter), !passes.isNull());
        if (!passes.isNull())
            QVERIFY(passwordMatches(storedAfter, passes));
        // Some rows have nothing to refuse and leave this empty. After a removal the old password
        // must no longer match.
        if (!fails.isEmpty())
            QVERIFY(!passwordMatches(storedAfter, fails));
    }

    void setPasswordCancelChangesNothing() {
        BudgetFixture store;
        const QString id = store.budget(Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 12, 31), 0);
        setBudgetPassword(*store.session, id, QStringLiteral("old1"));
        BudgetTable table(store.store->db());
        const QString storedBefore = table.find(id)->password;

        ScriptedPrompts prompts;
        const auto document = openDocument(store);
        SetPasswordDialog dialog(*document, id);
        QVERIFY(showActive(dialog));
        // All three entries are filled in correctly, so that OK would store new1. Only Cancel
        // keeps the row as it was.
        QTest::keyClicks(edit(dialog, QStringLiteral("CurrentPasswordEdit")), "old1");
        QTest::keyClicks(edit(dialog, QStringLiteral("PasswordEdit")), "new1");
        QTest::keyClicks(edit(dialog, QStringLiteral("ConfirmEdit")), "new1");
        clickChild(&dialog, QStringLiteral("CancelBtn"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(table.find(id)->password, storedBefore);
        FENMOOR_VERIFY_PROMPTS(prompts);
    }

    // --- what other code and the user find in the password dialogs

    void passwordDialogsControls() {
        BudgetFixture store;
        const QString id = store.budget(Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 12, 31), 0);
        // Without a password the old entry would be disabled, and the typing in the loop below
        // couldn't reach it.
        setBudgetPassword(*store.session, id, QStringLiteral("pw"));

        const auto document = openDocument(store);
        SetPasswordDialog setter(*document, id);
        QVERIFY(showActive(setter));
        QCOMPARE(setter.windowTitle(), QStringLiteral("Set Password"));
        QVERIFY(!(setter.windowFlags() & Qt::WindowCloseButtonHint));
        // Name, label and hint of the three entries, in one table because the loop asks the same
        // of all of them.
        const struct {
            const char* name;
            const char* label;
            const char* hint;
        } entries[] = {{"CurrentPasswordEdit", "Old Password", "Type Password"},
                       {"PasswordEdit", "New Password", "Type Password"},
                       {"ConfirmEdit", "Confirm", "Retype Password"}};
        for (const auto& e : entries) {
            QLineEdit* entry = edit(setter, QString::fromLatin1(e.name));
            // The ampersand only marks the shortcut letter, which can sit anywhere in the word, so
            // it is taken out before the comparison.
            QCOMPARE(buddyLabel(&setter, entry)->text().remove(u'&'), QString::fromLatin1(e.label));
            QCOMPARE(entry->toolTip(), QString::fromLatin1(e.hint));
            QCOMPARE(entry->statusTip(), QString::fromLatin1(e.hint));
            QCOMPARE(entry->echoMode(), QLineEdit::Password);
            QVERIFY(entry->font().bold());
            // Nine digits are typed and eight stay, so eight is the limit. Typed by keys, as a
            // user would run into it; the ninth is simply not taken.
            QTest::keyClicks(entry, "123456789");
            QCOMPARE(entry->text(), QStringLiteral("12345678"));
        }
        auto* ok = child<QPushButton>(setter, QStringLiteral("OkBtn"));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QCOMPARE(ok->toolTip(), QStringLiteral("Accept"));
        QCOMPARE(child<QPushButton>(setter, QStringLiteral("CancelBtn"))->text(),
                 QStringLiteral("&Cancel"));
        saveShot(setter, QStringLiteral("TfrmSetPassword"));
        QCOMPARE(helpPageAfterF1(*edit(setter, QStringLiteral("PasswordEdit"))),
                 ui::HelpWindow::pageOfTopic(10));

        // Made from the row in the store, in which the password was set above. The prompt is never
        // answered here, only looked at and then left.
        PasswordDialog prompt(*BudgetTable(store.store->db()).find(id));
        QVERIFY(showActive(prompt));
        QCOMPARE(prompt.windowTitle(), QStringLiteral("Password"));
        QLineEdit* entry = edit(prompt, QStringLiteral("edtPassword"));
        QCOMPARE(buddyLabel(&prompt, entry)->text(), QStringLiteral("Enter Password"));
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        QVERIFY(entry->font().bold());
        // The prompt takes up to twenty characters where the dialog above takes eight, because it
        // also has to accept the longer passwords of older stores. Of the 25 typed, 20 stay.
        QTest::keyClicks(entry, QString(25, u'x'));
        QCOMPARE(entry->text(), QString(20, u'x'));
        QCOMPARE(child<QPushButton>(prompt, QStringLiteral("OkBtn"))->statusTip(),
                 QStringLiteral("Accept"));
        QVERIFY(child<QPushButton>(prompt, QStringLiteral("OkBtn"))->isDefault());
        saveShot(prompt, QStringLiteral("TfrmPassword"));
        // Escape counts as a refusal and brings no message, unlike a wrong password, which gives
        // the same result after an error.
        QTest::keyClick(entry, Qt::Key_Escape);
        QCOMPARE(prompt.result(), int(QDialog::Rejected));
    }
};

// Builds the program's entry point for this class; the moc output included after it needs the
// class in full, so both stay at the end.
FENMOOR_GUI_TEST_MAIN(PropertiesAndPasswordTest)
#include "PropertiesAndPasswordTest.moc"
