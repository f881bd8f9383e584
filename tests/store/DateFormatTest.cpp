/*
 * Checks that date patterns drive both the reading of typed dates and the writing of them. A table
 * of cases feeds one parameterized test, which parses each text with its pattern and locale and
 * compares the parts, or expects a refusal. A second test writes each day of a hundred years and
 * reads it back, so writer and parser must agree on separators, month names and two-digit years.
 * The last one asks which patterns show a day, a month and a year together.
 */
#include "store/DateFormat.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

// The two locales differ in what matters to parsing: the US one separates dates with "/", the
// German one with ".", and German month abbreviations can end in a dot of their own.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

struct ParseCase {
    const char* what;
    QString pattern;
    QLocale locale;
    QString text;
    // Empty means that the text must be refused, not read as some nearby date.
    std::optional<YearMonthDay> date;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ParseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.what << ": \"" << c.text.toStdString() << "\" as " << c.pattern.toStdString();
}

class DateFormatParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateFormatParse, ReadsTypedDatesInTheFormatsOrder) {
    const ParseCase& c = GetParam();
    const std::optional<Date> date = DateFormat(c.pattern).parse(c.text, c.locale);
    // Stops the test when only one side has a date, so the expected value is dereferenced below
    // only when it exists.
    ASSERT_EQ(date.has_value(), c.date.has_value());
    if (date) {
        EXPECT_EQ(date->ymd(), *c.date);
    }
}

const QString kMdy = DateFormat::kMonthDayYear;
const QString kDmy = DateFormat::kDayMonthYear;
const QString kDmonY = DateFormat::kDayMonthNameYear;
constexpr std::optional<YearMonthDay> kNone = std::nullopt;
// Builds the plain triple without checking it, so a mistyped expected date shows up only as a
// failed comparison.
constexpr YearMonthDay ymd(int y, int m, int d) {
    return {y, m, d};
}

// Refusals matter as much as readings. "31/02/2024" must not roll over into March, "005/3/2024"
// fails on its digit count although its value would be a valid day, and "5/Marc/24" is neither the
// short name nor the full one. Two-digit years turn at 50: "49" is 2049 and "50" is 1950, while a
// year typed with four digits is kept, so "1/1/2050" stays 2050. In German, "5.Jan..24" has one
// dot that ends the abbreviation and one that separates, and in "5.jan.24" a single dot serves as
// both; elsewhere a doubled separator leaves an empty part and is refused.
INSTANTIATE_TEST_SUITE_P(
    Formats, DateFormatParse,
    ::testing::Values(
        // The order of the parts follows the pattern.
        ParseCase{"month first", kMdy, kUs, "03/05/2024", ymd(2024, 3, 5)},
        ParseCase{"day first", kDmy, kUs, "03/05/2024", ymd(2024, 5, 3)},
        ParseCase{"single digits", kMdy, kUs, "3/5/2024", ymd(2024, 3, 5)},
        ParseCase{"month 13 in month place", kMdy, kUs, "13/05/2024", kNone},
        ParseCase{"month 13 in day-first", kDmy, kUs, "05/13/2024", kNone},
        ParseCase{"day 0", kDmy, kUs, "0/5/2024", kNone},
        ParseCase{"month 0", kMdy, kUs, "0/5/2024", kNone},
        ParseCase{"three-digit day", kDmy, kUs, "005/3/2024", kNone},
        ParseCase{"31 April", kDmy, kUs, "31/04/2024", kNone},
        ParseCase{"31 February", kDmy, kUs, "31/02/2024", kNone},
        // Separators and blanks.
        ParseCase{"dashes", kMdy, kUs, "03-05-2024", ymd(2024, 3, 5)},
        ParseCase{"dots", kMdy, kUs, "03.05.2024", ymd(2024, 3, 5)},
        ParseCase{"mixed separators", kMdy, kUs, "03-05.2024", ymd(2024, 3, 5)},
        ParseCase{"blanks around", kMdy, kUs, "  03/05/2024 ", ymd(2024, 3, 5)},
        ParseCase{"blanks around separators", kMdy, kUs, "3 / 5 / 2024", ymd(2024, 3, 5)},
        ParseCase{"locale separator", kDmy, kGerman, "05.03.2024", ymd(2024, 3, 5)},
        ParseCase{"slash in a dot locale", kDmy, kGerman, "05/03/2024", ymd(2024, 3, 5)},
        ParseCase{"empty part", kMdy, kUs, "03//2024", kNone},
        ParseCase{"two separators", kMdy, kUs, "03/-05/2024", kNone},
        ParseCase{"trailing separator", kMdy, kUs, "03/05/2024/", kNone},
        ParseCase{"leading separator", kMdy, kUs, "/03/05/2024", kNone},
        // Years: four digits as typed, one or two digits between 1950 and 2049.
        ParseCase{"49 is 2049", kMdy, kUs, "12/31/49", ymd(2049, 12, 31)},
        ParseCase{"50 is 1950", kMdy, kUs, "1/1/50", ymd(1950, 1, 1)},
        ParseCase{"99 is 1999", kMdy, kUs, "1/1/99", ymd(1999, 1, 1)},
        ParseCase{"00 is 2000", kMdy, kUs, "1/1/00", ymd(2000, 1, 1)},
        ParseCase{"one digit", kMdy, kUs, "1/1/7", ymd(2007, 1, 1)},
        ParseCase{"four digits kept", kMdy, kUs, "1/1/1949", ymd(1949, 1, 1)},
        ParseCase{"four digits past the window", kMdy, kUs, "1/1/2050", ymd(2050, 1, 1)},
        ParseCase{"three digits", kMdy, kUs, "1/1/024", kNone},
        ParseCase{"five digits", kMdy, kUs, "1/1/20240", kNone},
        ParseCase{"year 0000", kMdy, kUs, "1/1/0000", kNone},
        ParseCase{"four digits in a yy format", kDmonY, kUs, "5/Mar/2024", ymd(2024, 3, 5)},
        // 29 February.
        ParseCase{"leap year", kMdy, kUs, "02/29/2024", ymd(2024, 2, 29)},
        ParseCase{"not a leap year", kMdy, kUs, "02/29/2023", kNone},
        ParseCase{"century not a leap year", kMdy, kUs, "02/29/1900", kNone},
        ParseCase{"two-digit 00 is the leap 2000", kDmy, kUs, "29/2/00", ymd(2000, 2, 29)},
        ParseCase{"two-digit 23", kDmy, kUs, "29/2/23", kNone},
        // Month names where the format shows one.
        ParseCase{"abbreviation", kDmonY, kUs, "05/Mar/24", ymd(2024, 3, 5)},
        ParseCase{"full name", kDmonY, kUs, "5/March/24", ymd(2024, 3, 5)},
        ParseCase{"other letter case", kDmonY, kUs, "5/mAR/24", ymd(2024, 3, 5)},
        ParseCase{"name with blanks", kDmonY, kUs, "5 Sep 1999", ymd(1999, 9, 5)},
        ParseCase{"number for a name", kDmonY, kUs, "05/03/24", ymd(2024, 3, 5)},
        ParseCase{"unknown name", kDmonY, kUs, "5/Marc/24", kNone},
        ParseCase{"name in a number place", kDmy, kUs, "5/Mar/24", kNone},
        ParseCase{"locale's own names", kDmonY, kGerman, "5.MÄRZ.24", ymd(2024, 3, 5)},
        ParseCase{"other locale's names", kDmonY, kGerman, "5.Dec.24", kNone},
        ParseCase{"abbreviation's own dot", kDmonY, kGerman, "5.Jan..24", ymd(2024, 1, 5)},
        ParseCase{"abbreviation's dot as separator", kDmonY, kGerman, "5.jan.24", ymd(2024, 1, 5)},
        ParseCase{"abbreviation's dot then blank", kDmonY, kGerman, "5. Jan. 24", ymd(2024, 1, 5)},
        // Garbage.
        ParseCase{"empty", kMdy, kUs, "", kNone}, ParseCase{"blanks", kMdy, kUs, "   ", kNone},
        ParseCase{"words", kMdy, kUs, "tomorrow", kNone},
        ParseCase{"two parts", kMdy, kUs, "03/05", kNone},
        ParseCase{"four parts", kMdy, kUs, "03/05/2024/1", kNone},
        ParseCase{"letters after", kMdy, kUs, "03/05/2024x", kNone},
        ParseCase{"sign", kMdy, kUs, "+3/05/2024", kNone},
        ParseCase{"other digits", kMdy, kUs, QString::fromUtf8("٣/05/2024"), kNone}),
    test::NamedByWhat());

// The range is exactly the hundred years in which a two-digit year has one meaning. One day more
// would break the round trip for the "yy" pattern: 1 January 2050 is written with "50" and read
// back as 1950. With three patterns and two locales, each of the 36525 days is tried six times.
TEST(DateFormat, ReadsBackWhatItWritesForEveryDayOfTheTwoDigitYearWindow) {
    const Date first = Date::fromYmd(1950, 1, 1);
    const Date last = Date::fromYmd(2049, 12, 31);
    for (const QString& pattern : {kMdy, kDmy, kDmonY}) {
        const DateFormat format(pattern);
        for (const QLocale& locale : {kUs, kGerman}) {
            for (Date d = first; d <= last; d = d.addDays(1)) {
                const QString text = format.format(d, locale);
                // An empty result never equals a date, so a refusal fails here just as a wrong
                // date does. ASSERT stops at the first bad day instead of reporting thousands.
                ASSERT_EQ(format.parse(text, locale), d) << text.toStdString();
            }
        }
    }
}

TEST(DateFormat, KnowsWhetherAPatternShowsAWholeDate) {
    // The order, the separators and the width of the parts make no difference, and a weekday name
    // may stand beside the day number.
    for (const char* whole : {"mm/dd/yyyy", "dd/mmm/yy", "d.m.yy", "yyyy-mm-dd", "dddd d mmmm yyyy"})
        EXPECT_TRUE(DateFormat(QString::fromLatin1(whole)).showsWholeDate()) << whole;
    // Each of these lacks a part. In "ddd/mm/yyyy" the three-letter form is no day of the month,
    // the quoted pattern is literal text that shows no date at all, and "hh:nn" has only a time.
    for (const char* partial : {"", "mm/yyyy", "dd/mm", "ddd/mm/yyyy", "'dd/mm/yy'", "hh:nn"})
        EXPECT_FALSE(DateFormat(QString::fromLatin1(partial)).showsWholeDate()) << partial;
}

} // namespace
} // namespace fenmoor
