#include "engine/Checks.h"

#include "engine/Schedule.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using Box = CheckFailure::Box;

const DateEntry kBadDate = DateEntry::invalid(QStringLiteral("31/02/2024"));
const QString kBadDateMessage = QStringLiteral("'31/02/2024' is not a valid date, try again!");

DateEntry on(int y, int m, int d) {
    return DateEntry::of(Date::fromYmd(y, m, d));
}

TEST(Checks, BudgetEntriesInTheDialogsOrder) {
    struct Case {
        const char* what;
        BudgetEntries entries;
        std::optional<CheckFailure> failure;
    };
    const Case cases[] = {
        {"all good", {"House", on(2024, 1, 1), on(2024, 12, 31), "250"}, std::nullopt},
        {"end before begin", {"House", on(2024, 12, 31), on(2024, 1, 1), "0"}, std::nullopt},
        {"blanks around the name",
         {"  House ", on(2024, 1, 1), on(2024, 1, 1), "-5"},
         std::nullopt},
        {"bad begin",
         {"House", kBadDate, on(2024, 1, 1), "0"},
         CheckFailure{Box::Plain, kBadDateMessage}},
        {"bad end",
         {"House", on(2024, 1, 1), kBadDate, "0"},
         CheckFailure{Box::Plain, kBadDateMessage}},
        {"bad date before blank name",
         {"", kBadDate, on(2024, 1, 1), ""},
         CheckFailure{Box::Plain, kBadDateMessage}},
        {"blank name",
         {"   ", on(2024, 1, 1), on(2024, 1, 1), ""},
         CheckFailure{Box::Error, "Budget Name cannot be left blank.", CheckFailure::Field::Name}},
        {"blank balance",
         {"House", on(2024, 1, 1), on(2024, 1, 1), "  "},
         CheckFailure{Box::Error, "Beginning Balance cannot be blank."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkBudgetEntries(c.entries), c.failure) << c.what;
}

TEST(Checks, ItemEntriesInTheDialogsOrder) {
    const BudgetRow budget{
        "zaOVc222", "House", Date::fromYmd(2024, 1, 15), Date::fromYmd(2024, 12, 31), {}, 0};
    const auto error = [](const QString& text) { return CheckFailure{Box::Error, text}; };
    struct Case {
        const char* what;
        ItemEntries entries;
        std::optional<CheckFailure> failure;
    };
    const Case cases[] = {
        {"the budget's own dates",
         {ItemKind::Income, "Pay", on(2024, 1, 15), on(2024, 12, 31), "28 Days", "100"},
         std::nullopt},
        {"end before begin, zero amount",
         {ItemKind::Expense, "Rent", on(2024, 6, 1), on(2024, 2, 1), "Once", "0.00"},
         std::nullopt},
        {"blank name before an early begin",
         {ItemKind::Income, " ", on(2023, 1, 1), on(2024, 1, 1), "", ""},
         error("Income Name cannot be blank.")},
        {"blank expense name",
         {ItemKind::Expense, "", on(2024, 2, 1), on(2024, 3, 1), "Once", "1"},
         error("Expense Name cannot be blank.")},
        {"bad begin",
         {ItemKind::Income, "Pay", kBadDate, on(2024, 3, 1), "Once", "1"},
         CheckFailure{Box::Plain, kBadDateMessage}},
        {"begin before the budget's",
         {ItemKind::Income, "Pay", on(2024, 1, 14), kBadDate, "", ""},
         error("Begin Date is earlier than the Budget Begin Date of 01/15/2024.")},
        {"bad end",
         {ItemKind::Income, "Pay", on(2024, 2, 1), kBadDate, "Once", "1"},
         CheckFailure{Box::Plain, kBadDateMessage}},
        {"end after the budget's",
         {ItemKind::Expense, "Rent", on(2024, 2, 1), on(2025, 1, 1), "", ""},
         error("End Date is later than the Budget End Date of 12/31/2024.")},
        {"no interval",
         {ItemKind::Income, "Pay", on(2024, 2, 1), on(2024, 3, 1), "", ""},
         error("Interval must be set.")},
        {"interval names are exact",
         {ItemKind::Income, "Pay", on(2024, 2, 1), on(2024, 3, 1), "monthly", "1"},
         error("Interval must be set.")},
        {"28 Days is for incomes only",
         {ItemKind::Expense, "Rent", on(2024, 2, 1), on(2024, 3, 1), "28 Days", "1"},
         error("Interval must be set.")},
        {"blank amount",
         {ItemKind::Expense, "Rent", on(2024, 2, 1), on(2024, 3, 1), "Monthly", " "},
         error("Expense Amount cannot be blank.")},
        {"blank income amount",
         {ItemKind::Income, "Pay", on(2024, 2, 1), on(2024, 3, 1), "Monthly", ""},
         error("Income Amount cannot be blank.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkItemEntries(c.entries, budget, DateFormat()), c.failure) << c.what;

    // The budget's dates are written in the program's date format.
    const ItemEntries early{ItemKind::Income, "Pay", on(2024, 1, 1), on(2024, 2, 1), "Once", "1"};
    EXPECT_EQ(checkItemEntries(early, budget, DateFormat(DateFormat::kDayMonthYear))->text,
              QStringLiteral("Begin Date is earlier than the Budget Begin Date of 15/01/2024."));
}

TEST(Checks, NamesHoldNoControlCharacters) {
    // A line break would forge a row of a listing, an escape recolour a terminal.
    struct Case {
        const char* what;
        QString name;
        bool refused;
    };
    const Case cases[] = {
        {"line break", QStringLiteral("Home\nzFORGED\tEvil"), true},
        {"carriage return", QStringLiteral("Home\r"), true},
        {"tab", QStringLiteral("Ho\tme"), true},
        {"escape", QStringLiteral("\x1b[31mRed"), true},
        {"nul", QString(QChar(0)) + QStringLiteral("x"), true},
        {"delete", QStringLiteral("a\x7f"), true},
        {"C1 control", QStringLiteral("a") + QChar(0x85), true},
        {"line separator", QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), true},
        {"letters of any script", QStringLiteral("Haushalt \u00e4\u00f6 \u65e5\u672c"), false},
        {"punctuation and blanks", QStringLiteral(" Car, 2024 (new) & more "), false},
    };
    const BudgetRow budget{"b", "Budget", Date::fromYmd(2024, 1, 1), Date::fromYmd(2024, 12, 31),
                           {},  0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<CheckFailure> forBudget =
            checkBudgetEntries({c.name, on(2024, 1, 1), on(2024, 12, 31), "0"});
        const std::optional<CheckFailure> forItem = checkItemEntries(
            {ItemKind::Expense, c.name, on(2024, 2, 1), on(2024, 3, 1), "Monthly", "1"}, budget,
            DateFormat());
        if (!c.refused) {
            EXPECT_EQ(forBudget, std::nullopt);
            EXPECT_EQ(forItem, std::nullopt);
            continue;
        }
        EXPECT_EQ(forBudget,
                  (CheckFailure{Box::Error,
                                "Budget Name cannot hold control characters such as line breaks, "
                                "tabs or escapes.",
                                CheckFailure::Field::Name}));
        EXPECT_EQ(forItem,
                  (CheckFailure{Box::Error, "Expense Name cannot hold control characters such as "
                                            "line breaks, tabs or escapes."}));
    }
}

} // namespace
} // namespace fenmoor
