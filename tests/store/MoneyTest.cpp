#include "store/Money.h"

#include "store/MoneyFormat.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <random>

namespace fenmoor {
namespace {

TEST(Money, ReadsStoredDoublesAsTenThousandths) {
    EXPECT_EQ(Money::fromDouble(1234.5).tenThousandths(), 12345000);
    EXPECT_EQ(Money::fromDouble(-850).tenThousandths(), -8500000);
    EXPECT_EQ(Money::fromDouble(1.23456).tenThousandths(), 12346);
    EXPECT_EQ(Money::fromDouble(-1.23456).tenThousandths(), -12346);
    // A sum that drifted in floating point reads back as the amount it stands for.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).tenThousandths(), 3000);
    EXPECT_EQ(Money::fromTenThousandths(12345000).toDouble(), 1234.5);
}

TEST(Money, ParsesPlainDecimalText) {
    struct Case {
        const char* text;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {"1234.5", 12345000},
        {"-850", -8500000},
        {" 12 ", 120000},
        {"+5", 50000},
        {".5", 5000},
        {"5.", 50000},
        {"0", 0},
        {"-0.0001", -1},
        {"1.23456", 12346},
        {"1.23455", 12346},
        {"1.23445", 12344},
        {"1.234451", 12345},
        {"0.00005", 0},
        {"0.00015", 2},
        {"-1.23455", -12346},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e3", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1,000", std::nullopt},
        {"900000000000", std::nullopt},
        {"899999999999.9999", 8999999999999999},
    };
    for (const Case& c : cases) {
        const std::optional<Money> money = Money::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(money.has_value(), c.value.has_value()) << c.text;
        if (money) {
            EXPECT_EQ(money->tenThousandths(), *c.value) << c.text;
        }
    }
}

TEST(Money, WritesExactDecimalTextThatReadsBack) {
    struct Case {
        qint64 value;
        const char* text;
    };
    const Case cases[] = {
        {12345000, "1234.5"}, {-8500000, "-850"}, {1, "0.0001"},
        {-1, "-0.0001"},      {0, "0"},           {987654321091234, "98765432109.1234"},
    };
    for (const Case& c : cases) {
        const Money money = Money::fromTenThousandths(c.value);
        EXPECT_EQ(money.toString(), QLatin1String(c.text));
        EXPECT_EQ(Money::parse(money.toString()), money);
    }
}

TEST(MoneyFormat, ShowsTheLocalesCurrencyWithTwoDecimals) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(formatMoney(Money::fromCents(123450), us), QStringLiteral("$1,234.50"));
    EXPECT_EQ(formatMoney(Money::fromCents(-85000), us), QStringLiteral("($850.00)"));
    EXPECT_EQ(formatMoney(Money(), us), QStringLiteral("$0.00"));
    // Half a cent rounds away from zero; US negatives stand in parentheses.
    EXPECT_EQ(formatMoney(Money::fromTenThousandths(50), us), QStringLiteral("$0.01"));
    EXPECT_EQ(formatMoney(Money::fromTenThousandths(-50), us), QStringLiteral("($0.01)"));
    EXPECT_EQ(formatMoney(Money::fromTenThousandths(49), us), QStringLiteral("$0.00"));
    const QString german =
        formatMoney(Money::fromCents(123450), QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(german.startsWith(QStringLiteral("1.234,50"))) << german.toStdString();
}

TEST(MoneyFormat, PlainNumbersAreShortestWithFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1234.5, "1234.5"},
        {-850, "-850"},
        {0.1 + 0.2, "0.3"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {123456789012.34, "123456789012.34"},
        {1.0 / 3.0, "0.333333333333333"},
        // Exactly halfway at the fifteenth digit: away from zero.
        {176296297127.0625, "176296297127.063"},
        {-176296297127.0625, "-176296297127.063"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPlainNumber(c.value), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(formatPlainNumber(1234.5, QLatin1Char(',')), QStringLiteral("1234,5"));
}

// The plain form is written without Qt's number formatting, for speed; it must still be exactly
// Qt's fifteen significant digits, which the rest of the program shows.
TEST(Money, PlainFormIsQtsFifteenDigitsForAnyNumber) {
    std::mt19937_64 random(20240229);
    auto amount = [&] { return double(qint64(random() % 2000000000000) - 1000000000000) / 1e4; };
    auto check = [](double value) {
        const QString expected =
            value == 0.0 ? QStringLiteral("0") : QString::number(value, 'g', 15);
        ASSERT_EQ(formatPlainNumber(value), expected) << std::setprecision(17) << value;
    };
    for (int i = 0; i < 100000; ++i) {
        check(amount());
        // Running balances: sums that drifted away from the amounts they stand for.
        double sum = 0;
        for (int n = int(random() % 20); n > 0; --n)
            sum += amount();
        check(sum);
        // Any double at all, of every size and precision.
        const quint64 bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            check(any);
        check(std::ldexp(double(random() % 1000000), int(random() % 80) - 30));
    }
    for (double edge : {1e15, 1e16, -1e21, 1e-5, 999999999999999.5, 9.999999999999995, 5e-324,
                        std::numeric_limits<double>::max(), 176296297127.0625, 0.000123})
        check(edge);
}

} // namespace
} // namespace fenmoor
