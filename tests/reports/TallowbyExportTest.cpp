// The Tallowby import file, byte for byte.

#include "reports/TallowbyExport.h"

#include "common/Error.h"
#include "support/CaseNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fenmoor::report {
namespace {

// The expected bytes contain "$", "," grouping and "/" separators, so each call is given this
// locale outright and the results do not depend on the settings of the machine running the tests.
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
// Eight column names, each closed by its own BEL, the last one included, and then CRLF. An entry's
// line has the same shape, which is why the file test counts eight BELs and not seven.
const QByteArray kHeader = "Date\aPay Type\aPayee\aMemo\aDeposit\aWithdraw\aBalance\aCleared\a\r\n";

// Sets the date, name and amount a case is about. None of the fixed values appears in an expected
// line, so an export that began to write one of them would fail the byte comparison.
LedgerEntry entry(int y, int m, int d, const QString& name, double amount) {
    return {QStringLiteral("k"),
            QStringLiteral("f"),
            QStringLiteral("o"),
            Date::fromYmd(y, m, d),
            name,
            amount,
            0.0};
}

// The cases fill these fields by position, so reordering them means reordering the values in every
// case below.
struct LineCase {
    const char* what;
    LedgerEntry entry;
    QString format;
    QLocale locale;
    QByteArray line;
};

class TallowbyLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TallowbyLine, IsTheHeaderThenTheEntrysFieldsEachFollowedByBel) {
    const LineCase& c = GetParam();
    EXPECT_EQ(tallowbyBytes({c.entry}, DateFormat(c.format), c.locale), kHeader + c.line);
}

// An expected line is read by counting BELs in the header's order. The expense gives the date,
// "Import", "Groceries", an empty Memo, an empty Deposit, "$45.10" in Withdraw, an empty Balance
// and the byte 0xFE in Cleared. The sign only picks the column: money out is written without a
// minus, and zero counts as a deposit. The amount -1234567.125 is exact in binary, so it tests a
// true half cent. A hex escape swallows every hex digit after it, so \xfe must be followed by
// another escape or by a character that is no hex digit.
INSTANTIATE_TEST_SUITE_P(
    Entries, TallowbyLine,
    ::testing::Values(
        LineCase{"income", entry(2024, 3, 5, QStringLiteral("Salary"), 1500),
                 DateFormat::kMonthDayYear, kUnitedStates,
                 "03/05/2024\a\aSalary\a\a$1,500.00\a\a\a\xfe\a\r\n"},
        LineCase{"expense", entry(2024, 3, 5, QStringLiteral("Groceries"), -45.10),
                 DateFormat::kMonthDayYear, kUnitedStates,
                 "03/05/2024\aImport\aGroceries\a\a\a$45.10\a\a\xfe\a\r\n"},
        LineCase{"zero", entry(2024, 3, 5, QStringLiteral("Nothing"), 0), DateFormat::kMonthDayYear,
                 kUnitedStates, "03/05/2024\a\aNothing\a\a$0.00\a\a\a\xfe\a\r\n"},
        // Less than a ten-thousandth below zero is zero as the amount is kept.
        LineCase{"negative zero", entry(2024, 3, 5, QStringLiteral("Nothing"), -0.00001),
                 DateFormat::kMonthDayYear, kUnitedStates,
                 "03/05/2024\a\aNothing\a\a$0.00\a\a\a\xfe\a\r\n"},
        LineCase{"day first", entry(2024, 3, 5, QStringLiteral("Salary"), 1500),
                 DateFormat::kDayMonthYear, kUnitedStates,
                 "05/03/2024\a\aSalary\a\a$1,500.00\a\a\a\xfe\a\r\n"},
        LineCase{"month name", entry(2024, 3, 15, QStringLiteral("Rent"), -850),
                 DateFormat::kDayMonthNameYear, kUnitedStates,
                 "15/Mar/24\aImport\aRent\a\a\a$850.00\a\a\xfe\a\r\n"},
        LineCase{"rounded to cents, half away from zero",
                 entry(2024, 3, 5, QStringLiteral("Odd"), -1234567.125), DateFormat::kMonthDayYear,
                 kUnitedStates, "03/05/2024\aImport\aOdd\a\a\a$1,234,567.13\a\a\xfe\a\r\n"},
        // The locale's own currency format: symbol after the amount, "." grouping, "," decimals.
        LineCase{"German locale", entry(2024, 3, 5, QStringLiteral("Gehalt"), 1500),
                 DateFormat::kDayMonthYear, QLocale(QLocale::German, QLocale::Germany),
                 "05.03.2024\a\aGehalt\a\a1.500,00\xa0\x80\a\a\a\xfe\a\r\n"},
        // Names in the code page: é and € as their bytes; a character it lacks as "?".
        LineCase{"code page", entry(2024, 3, 5, QStringLiteral("Caf\u00e9 \u20ac \u03a9"), 1),
                 DateFormat::kMonthDayYear, kUnitedStates,
                 "03/05/2024\a\aCaf\xe9 \x80 ?\a\a$1.00\a\a\a\xfe\a\r\n"}),
    test::NamedByWhat());

TEST(TallowbyFile, HoldsEveryEntryInTheGivenOrderAndNothingForNone) {
    // Two entries share 1 March, so the expected bytes also show that entries of one day keep the
    // order they were given in.
    const std::vector<LedgerEntry> ledger = {
        entry(2024, 3, 1, QStringLiteral("Beginning Balance"), 250),
        entry(2024, 3, 1, QStringLiteral("Rent"), -845.10),
        entry(2024, 3, 5, QStringLiteral("Salary"), 1500),
    };
    const QByteArray bytes = tallowbyBytes(ledger, DateFormat(), kUnitedStates);
    EXPECT_EQ(bytes, kHeader + "03/01/2024\a\aBeginning Balance\a\a$250.00\a\a\a\xfe\a\r\n"
                               "03/01/2024\aImport\aRent\a\a\a$845.10\a\a\xfe\a\r\n"
                               "03/05/2024\a\aSalary\a\a$1,500.00\a\a\a\xfe\a\r\n");
    // Splitting at the line feed leaves the carriage return on each piece and one empty piece
    // after the final CRLF, which the check for emptiness skips. The header is counted as well.
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.count('\a'), 8) << line.toStdString();
        }
    }
    EXPECT_EQ(tallowbyBytes({}, DateFormat(), kUnitedStates), kHeader);
}

TEST(TallowbyFile, ReplacesAnExistingFileAndReportsOneThatCannotBeCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.tlw"));
    {
        // The inner scope closes this file before the export writes to the same path. Its 10000
        // bytes are far more than the new content, so a file that was overwritten but not
        // truncated would show leftover "x" bytes in the comparison below.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x'));
    }
    writeTallowby({entry(2024, 3, 5, QStringLiteral("Salary"), 1500)}, DateFormat(), path,
                  kUnitedStates);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), kHeader + "03/05/2024\a\aSalary\a\a$1,500.00\a\a\a\xfe\a\r\n");

    // The parent folders do not exist, so the file cannot be created.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/out.tlw"));
    try {
        writeTallowby({}, DateFormat(), missing, kUnitedStates);
        // Reached only if the export returned normally; without it the test would pass when no
        // error is thrown.
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        // Only the start of the message is compared, so the reason that follows the path may vary
        // by platform. The path is expected with native separators, as the user would see it.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot create file \"") +
                                           QDir::toNativeSeparators(missing) +
                                           QStringLiteral("\". ")))
            << e.message().toStdString();
    }
}

} // namespace
} // namespace fenmoor::report
