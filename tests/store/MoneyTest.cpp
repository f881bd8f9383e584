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

// What a money box reads from text typed in the user's own locale: the locale's decimal
// separator, its group separator only where it stands right, "." where it cannot be misread, and
// a refusal for everything else. Never a guess that turns "12,50" into 1250.
TEST(MoneyEntry, ReadsTheLocalesFormOrRefuses) {
    struct Case {
        const char* locale;
        const char* text; // UTF-8
        std::optional<qint64> cents;
    };
    constexpr std::nullopt_t refused = std::nullopt;
    const Case cases[] = {
        // en_US: "." decimal, "," groups of three.
        {"en_US", "12.50", 1250},
        {"en_US", "1,234.56", 123456},
        {"en_US", "1,234,567", 123456700},
        {"en_US", "-1,234.5", -123450},
        {"en_US", "12,50", refused},
        {"en_US", "1,2345", refused},
        {"en_US", ",123", refused},
        {"en_US", "1.234,56", refused},
        {"en_US", "1.2.3", refused},
        {"en_US", "12.345", refused}, // a third decimal in a two-decimal box
        {"en_US", "1 234", refused},
        // de_DE: "," decimal, "." groups; "." is the point only where it cannot be a group.
        {"de_DE", "12,50", 1250},
        {"de_DE", "1.234,56", 123456},
        {"de_DE", "1.234", 123400},
        {"de_DE", "1.234.567", 123456700},
        {"de_DE", "12.50", 1250},
        {"de_DE", "0.5", 50},
        {"de_DE", "1234.5", 123450},
        {"de_DE", "-12,5", -1250},
        {"de_DE", "12,", 1200},
        {"de_DE", ",5", 50},
        {"de_DE", "1,234.56", refused},
        {"de_DE", "12.34.5", refused},
        {"de_DE", "1.23,4", refused},
        {"de_DE", "12,5,0", refused},
        {"de_DE", "1.2345", refused},
        // fr_FR: "," decimal, narrow no-break space groups; blanks typed for them count too.
        {"fr_FR", "12,50", 1250},
        {"fr_FR", "1\u202f234,56", 123456},
        {"fr_FR", "1\u00a0234,56", 123456},
        {"fr_FR", "1 234,56", 123456},
        {"fr_FR", "12.50", 1250},
        {"fr_FR", "1 234.5", 123450},
        {"fr_FR", "1.234", refused}, // a thousand, or one and a bit?
        {"fr_FR", "1 23,4", refused},
        {"fr_FR", "1.234,56", refused},
        // de_CH: "." decimal, typographic apostrophe groups, typed as "'" too.
        {"de_CH", "1\u2019234.56", 123456},
        {"de_CH", "1'234.56", 123456},
        {"de_CH", "12.50", 1250},
        {"de_CH", "12,50", refused},
        {"de_CH", "1'23.5", refused},
        // Any locale: signs, blanks around, the empty box, and the box's limit.
        {"de_DE", " +7 ", 700},
        {"de_DE", "\u22127,5", -750},
        {"de_DE", "-", refused},
        {"de_DE", ",", refused},
        {"de_DE", "", refused},
        {"de_DE", "12a", refused},
        {"de_DE", "12 €", refused},
        {"en_US", "99999999999.99", 9999999999999},
        {"en_US", "00000000000099.5", 9950},
        {"en_US", "100000000000", refused},
    };
    for (const Case& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        const QString text = QString::fromUtf8(c.text);
        const std::optional<Money> read = parseMoneyEntry(text, locale);
        const std::optional<Money> wanted =
            c.cents ? std::optional(Money::fromCents(*c.cents)) : std::nullopt;
        EXPECT_EQ(read, wanted) << c.locale << " \"" << c.text << "\" read as "
                                << (read ? read->toString().toStdString() : "nothing");
    }
}

TEST(MoneyEntry, ShownAmountsReadBackInEveryLocale) {
    for (const char* name : {"en_US", "de_DE", "fr_FR", "de_CH"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const qint64 units :
             {qint64(12345000), qint64(-8500000), qint64(1), qint64(0), qint64(999999999999)}) {
            const Money amount = Money::fromTenThousandths(units);
            const QString every = moneyEntryText(amount, locale, -1);
            EXPECT_EQ(parseMoneyEntry(every, locale, -1), amount) << name << " " << units;
            const QString cents = moneyEntryText(amount, locale);
            EXPECT_EQ(parseMoneyEntry(cents, locale),
                      Money::fromCents((units + (units < 0 ? -50 : 50)) / 100))
                << name << " " << cents.toStdString();
        }
    }
    const QLocale german(QStringLiteral("de_DE"));
    EXPECT_EQ(moneyEntryText(Money::fromCents(125000), german), QStringLiteral("1250,00"));
    EXPECT_EQ(moneyEntryText(Money::fromTenThousandths(-125), german), QStringLiteral("-0,01"));
    EXPECT_EQ(moneyEntryText(Money::fromTenThousandths(-125000), german, -1),
              QStringLiteral("-12,5"));
}

} // namespace
} // namespace fenmoor
