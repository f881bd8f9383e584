/*
 * Types keys into the calculator and reads back what its display says, so the arithmetic is judged
 * as a user sees it. Both tests are driven by data tables, and each row gets a fresh calculator,
 * which is started with an amount before the keys arrive. One test compares the display; the other
 * ends its keys with 'U' and watches the chosen signal for the amount handed over.
 */
#include "ui/MoneyCalculator.h"

#include "GuiTestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace fenmoor;
using namespace fenmoor::ui;

namespace {

// Presses the keys one by one: the calculator's own key letters ('~' sign, '<' backspace,
// 'U' use this), digits and operators as typed.
void pressAll(MoneyCalculator& calculator, const QString& keys) {
    for (QChar key : keys)
        calculator.press(key);
}

// What the display shows.
QString shownBy(const MoneyCalculator& calculator) {
    // The line edit is looked up by object name, so the calculator has to keep a child called
    // "display".
    return calculator.findChild<QLineEdit*>(QStringLiteral("display"))->text();
}

} // namespace

// QtTest runs a test slot once per row of the slot with the same name plus "_data", so the names
// of a pair must change together.
class MoneyCalculatorTest : public QObject {
    Q_OBJECT

private slots:
    // The arithmetic, in money's fixed point: what the display shows after the keys.
    void arithmetic_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");

        QTest::newRow("decimals add exactly") << "0.1+0.2="
                                              << "0.3";
        QTest::newRow("no binary remainder") << "1.1*1.1="
                                             << "1.21";
        // Operators have no precedence: 2+3 is finished as 5 before the 4 multiplies it, so 20 and
        // not 14.
        QTest::newRow("left to right") << "2+3*4="
                                       << "20";
        // Step by step: 2+3 is 5, times 4 is 20, less 6 is 14, halved is 7.
        QTest::newRow("chained") << "2+3*4-6/2="
                                 << "7";
        QTest::newRow("an operator finishes the sum before it") << "8-10*"
                                                                << "-2";
        QTest::newRow("second operator replaces the first") << "5+*2="
                                                            << "10";
        QTest::newRow("quotient rounded to four decimals") << "2/3="
                                                           << "0.6667";
        QTest::newRow("exact quotient kept") << "1/16="
                                             << "0.0625";
        // 1/32 is 0.03125, exactly between 0.0312 and 0.0313; rounding half to even would give
        // 0.0312.
        QTest::newRow("half rounded away from zero") << "1/32="
                                                     << "0.0313";
        // With -0.03125, rounding half up would give -0.0312, so this row tells the two rules
        // apart.
        QTest::newRow("negative half away from zero") << "1~/32="
                                                      << "-0.0313";
        QTest::newRow("product rounded") << "0.0005*0.5="
                                         << "0.0003";
        QTest::newRow("product below the last decimal") << "0.0001*0.0001="
                                                        << "0";
        QTest::newRow("negative times negative") << "5~*3~="
                                                 << "15";
        QTest::newRow("below zero") << "3-5="
                                    << "-2";
        QTest::newRow("sign of a result") << "3-5=~"
                                          << "2";
        QTest::newRow("division by zero") << "2/0="
                                          << "Error";
        QTest::newRow("the error stays until C") << "2/0=+1="
                                                 << "Error";
        QTest::newRow("C starts over") << "2/0=C7"
                                       << "7";
        QTest::newRow("the largest amount a box holds") << "99999999999.99"
                                                        << "99999999999.99";
        // The limit of a money box does not bind the running sum; it counts when 'U' is pressed,
        // as the second table shows.
        QTest::newRow("past it the sum still counts") << "99999999999.99+0.01="
                                                      << "100000000000";
        QTest::newRow("large product") << "999999*999999="
                                       << "999998000001";
        // The product, 999999999999990, would be about 1.0e19 in ten-thousandths, more than a
        // qint64 holds.
        QTest::newRow("too large to count") << "99999999999999*10="
                                            << "Error";
        // Surplus digits are ignored as they are typed, not rounded: rounding would show 1.2346.
        QTest::newRow("no fifth decimal") << "1.234567"
                                          << "1.2345";
        QTest::newRow("no fifteenth digit") << "123456789012345"
                                            << "12345678901234";
        QTest::newRow("backspace") << "125<<"
                                   << "1";
    }

    void arithmetic() {
        QFETCH(QString, keys);
        MoneyCalculator calculator;
        calculator.start(Money());
        pressAll(calculator, keys);
        QTEST(shownBy(calculator), "display");
    }

    // "Use this" hands over the result when a money box can hold it, and refuses it otherwise.
    void usesOnlyWhatABoxHolds_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("handed");
        QTest::addColumn<qint64>("chosen"); // ten-thousandths

        // 'U' finishes the pending sum without a '=': 0.3 is 3000 ten-thousandths.
        QTest::newRow("a sum") << "0.1+0.2U" << true << qint64(3000);
        QTest::newRow("four decimals") << "2/3U" << true << qint64(6667);
        QTest::newRow("the largest amount") << "99999999999.99U" << true << qint64(999999999999900);
        QTest::newRow("the largest negative amount")
            << "99999999999.99~U" << true << qint64(-999999999999900);
        QTest::newRow("one cent more") << "99999999999.99+0.01U" << false << qint64(0);
        QTest::newRow("an error") << "1/0U" << false << qint64(0);
    }

    void usesOnlyWhatABoxHolds() {
        QFETCH(QString, keys);
        QFETCH(bool, handed);
        QFETCH(qint64, chosen);
        MoneyCalculator calculator;
        // The starting 5.00 is an amount no row expects, so handing it over unchanged would fail.
        calculator.start(Money::fromCents(500));
        // The spy has to listen before the keys are pressed, since signals sent earlier are not
        // recorded.
        QSignalSpy chosenSpy(&calculator, &MoneyCalculator::chosen);
        pressAll(calculator, keys);
        if (!handed) {
            QCOMPARE(chosenSpy.count(), 0);
            QCOMPARE(shownBy(calculator), QStringLiteral("Error"));
            return;
        }
        QCOMPARE(chosenSpy.count(), 1);
        QCOMPARE(chosenSpy.first().first().value<Money>(), Money::fromTenThousandths(chosen));
    }
};

FENMOOR_GUI_TEST_MAIN(MoneyCalculatorTest)
#include "MoneyCalculatorTest.moc"
