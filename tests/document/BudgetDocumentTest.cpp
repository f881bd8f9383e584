/*
 * Checks BudgetDocument from outside, through the signals it sends, the rows of its grid models
 * and the values it returns. Each test builds a Watched over a fresh fixture store; the fixture
 * fills the store and closes it before the document opens it. The document's signals are turned
 * into lines of text, and a test compares those gathered since its last look, so both the order of
 * signals and their exact wording count. Opening a budget is its own step after opening the store,
 * and tests discard its signals before the command they are about.
 */
#include "document/BudgetDocument.h"

#include "document/ItemGridModel.h"
#include "document/LedgerGridModel.h"
#include "engine/Schedule.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using test::ymd;

// A document over a fixture's store, and every signal it sends as one line of text.
struct Watched : test::BudgetFixture {
    // Ids of the one budget and the one income item that every test starts with.
    QString home;
    QString pay;
    std::unique_ptr<BudgetDocument> document;
    // Signals in the order they arrived, since the last take().
    QStringList said;

    // The slots capture this, so a Watched must stay where it was built; the tests keep it as a
    // local.
    Watched() {
        clock.setDate(2024, 3, 20);
        // The fixture takes plain dollar amounts, while the document's commands take Money in
        // cents: 1000 here is $1,000.00, and 40000 cents further down is $400.00.
        home = budget(ymd(2024, 1, 1), ymd(2024, 12, 31), 1000, QStringLiteral("Home"));
        // The end date counts, so Pay falls on January 15, February 15 and March 15: 3 x $100.00 =
        // $300.00 of income.
        pay = item(ItemKind::Income, QStringLiteral("Pay"), ymd(2024, 1, 15), ymd(2024, 3, 15),
                   interval::kMonthly, 100);
        // The document is the only one writing from here on.
        close();
        document = std::make_unique<BudgetDocument>(folder(), clock);
        BudgetDocument* d = document.get();
        // A null name means that no budget is open, which is told apart from a budget whose name
        // is merely empty.
        QObject::connect(d, &BudgetDocument::openedBudgetChanged, [this](const QString& name) {
            said << (name.isNull() ? QStringLiteral("opened none")
                                   : QStringLiteral("opened ") + name);
        });
        // The id of Pay is replaced by a fixed word so that expected lists can spell it out. An
        // empty id, as after opening or deleting, leaves the line ending in a blank.
        QObject::connect(
            d, &BudgetDocument::itemsChanged, [this](ItemKind kind, const QString& id) {
                said << QStringLiteral("items %1 %2").arg(kindTitle(kind), id == pay ? "pay" : id);
            });
        QObject::connect(d, &BudgetDocument::ledgerChanged, [this] { said << "ledger"; });
        // The kind is dropped because the totals line itself says Income or Expense.
        QObject::connect(d, &BudgetDocument::totalsChanged, [this](ItemKind, const QString& line) {
            said << QStringLiteral("totals [%1]").arg(line);
        });
        QObject::connect(d, &BudgetDocument::endingBalanceChanged,
                         [this](const QString& line) { said << QStringLiteral("[%1]").arg(line); });
        QObject::connect(d, &BudgetDocument::dateFormatChanged, [this] { said << "date format"; });
        // Opened only after every connection is made, so that a signal sent while opening would be
        // recorded too.
        document->openStore();
    }
    // Hands over the lines and leaves the list empty, so each call covers just what happened since
    // the one before.
    QStringList take() { return std::exchange(said, {}); }
    int rows(ItemKind kind) const { return document->itemModel(kind)->rowCount(); }
    // Counts the beginning balance as well as the dated items: 1 + 3 for the budget as built.
    int entries() const { return document->ledgerModel()->rowCount(); }
};

TEST(BudgetDocument, OpeningABudgetShowsItsItemsLedgerAndTotals) {
    Watched w;
    EXPECT_TRUE(w.take().isEmpty()) << "opening the store shows nothing yet";
    EXPECT_EQ(w.document->currentBudgetId(), w.home);
    EXPECT_FALSE(QFileInfo::exists(QDir(w.folder()).filePath(QStringLiteral("temp"))))
        << "opening makes no folder beside the tables";

    w.document->openBudget(w.home, QStringLiteral("Home"), true);
    EXPECT_EQ(w.take(), (QStringList{"opened Home", "items Income ", "items Expense ",
                                     "[Ending Balance: $1,300.00]", "ledger",
                                     "totals [ Beginning Balance: $1,000.00     Total Income: "
                                     "$300.00]",
                                     "totals [Beginning Balance: $1,000.00     Total Expense: "
                                     "$0.00]"}));
    EXPECT_EQ(w.rows(ItemKind::Income), 1);
    EXPECT_EQ(w.entries(), 4);
}

TEST(BudgetDocument, AnItemCommandSaysWhichItemsTheLedgerAndOneTotalsLine) {
    Watched w;
    w.document->openBudget(w.home, QStringLiteral("Home"));
    w.take();

    // Rent falls on January 1 and February 1, so $1,300.00 - 2 x $400.00 = $500.00, and the ledger
    // grows from 4 rows to 6.
    const QString rent = w.document->addItem(
        ItemKind::Expense, {QStringLiteral("Rent"), ymd(2024, 1, 1), ymd(2024, 2, 1),
                            interval::kMonthly, Money::fromCents(40000)});
    EXPECT_EQ(w.take(), (QStringList{"items Expense " + rent, "ledger", "[Ending Balance: $500.00]",
                                     "totals [Beginning Balance: $1,000.00     Total Expense: "
                                     "$800.00]"}));
    EXPECT_EQ(w.rows(ItemKind::Expense), 1);
    EXPECT_EQ(w.entries(), 6);

    // Cutting Pay to a single date takes away two payments: $1,000.00 + $100.00 - $800.00 =
    // $300.00.
    w.document->editItem(ItemKind::Income, w.pay,
                         {QStringLiteral("Pay"), ymd(2024, 1, 15), ymd(2024, 1, 15),
                          interval::kOnce, Money::fromCents(10000)});
    EXPECT_EQ(w.take(), (QStringList{"items Income pay", "ledger", "[Ending Balance: $300.00]",
                                     "totals [Beginning Balance: $1,000.00     Total Income: "
                                     "$100.00]"}));

    w.document->deleteItem(ItemKind::Expense, rent);
    EXPECT_EQ(w.take(), (QStringList{"items Expense ", "ledger", "[Ending Balance: $1,100.00]",
                                     "totals [Beginning Balance: $1,000.00     Total Expense: "
                                     "$0.00]"}));
    EXPECT_EQ(w.rows(ItemKind::Expense), 0);
    EXPECT_EQ(w.entries(), 2);
}

TEST(BudgetDocument, BudgetCommandsSayWhatTheyOpen) {
    Watched w;
    w.document->newBudget(
        {QStringLiteral("Cabin"), ymd(2024, 1, 1), ymd(2024, 6, 30), Money::fromCents(5000)});
    EXPECT_EQ(w.take(), (QStringList{"items Income ", "items Expense ", "opened Cabin",
                                     "totals [Beginning Balance: $50.00     Total Income: 0.00]",
                                     "totals [Beginning Balance: $50.00     Total Expense: 0.00]",
                                     "[Ending Balance: $50.00]", "ledger"}));
    const QString cabin = w.document->currentBudgetId();
    EXPECT_NE(cabin, w.home);

    // The budget list's commands change what they change and open nothing.
    w.document->deleteBudget(cabin);
    EXPECT_TRUE(w.take().isEmpty());
    // The deleted budget was the current one, so showing the current budget now finds none and
    // empties the grids.
    w.document->showCurrentBudget();
    EXPECT_EQ(w.take(), (QStringList{"opened none", "items Income ", "items Expense ", "ledger"}));
    EXPECT_EQ(w.document->openedName(), QString());

    w.document->openBudget(w.home, QStringLiteral("Home"));
    w.take();
    const QString copy = w.document->saveBudgetAs(
        {QStringLiteral("Next"), ymd(2024, 3, 1), ymd(2024, 12, 31), Money::fromCents(0)});
    EXPECT_EQ(w.document->currentBudgetId(), copy);
    // Just the first signal is checked here; the row count below shows that the copy brought Pay
    // along.
    EXPECT_EQ(w.take().first(), QStringLiteral("opened Next"));
    EXPECT_EQ(w.rows(ItemKind::Income), 1);
}

TEST(BudgetDocument, FinishShowsTheStoreWhetherOrNotItWentThrough) {
    Watched w;
    w.document->openBudget(w.home, QStringLiteral("Home"));
    w.take();
    // By February 20 Pay has come due twice, so the result is the plan's $500.00 + 2 x $100.00 =
    // $700.00, which becomes the new beginning balance.
    UpdatePlan plan{ymd(2024, 2, 20),
                    Money::fromCents(50000),
                    listUpdateRows(*w.document->session(), ItemKind::Income, ymd(2024, 2, 20)),
                    {}};
    EXPECT_EQ(w.document->finishUpdate(plan), Money::fromCents(70000));
    EXPECT_EQ(w.take().mid(3), (QStringList{"ledger",
                                            // Pay's next date is its end: it is gone.
                                            "totals [ Beginning Balance: $700.00     Total "
                                            "Income: $0.00]",
                                            "totals [Beginning Balance: $700.00     Total "
                                            "Expense: $0.00]"}));

    // A store that refuses the change: the error comes after the grids were shown anew.
    w.document->session()->db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON File BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(w.document->finishUpdate(plan), Error);
    // The earlier take() emptied the list, so this line can only come from the refused call.
    EXPECT_TRUE(w.take().contains(QStringLiteral("ledger")));
}

TEST(BudgetDocument, ClosingTheStoreEmptiesTheGridsAndReopeningStandsOnTheBudget) {
    Watched w;
    w.document->openBudget(w.home, QStringLiteral("Home"));
    w.take();
    w.document->closeStore();
    EXPECT_EQ(w.take(), (QStringList{"items Income ", "items Expense ", "ledger"}));
    EXPECT_EQ(w.document->session(), nullptr);
    // The models outlive the session and stay usable with no rows, so a view can keep pointing at
    // them.
    EXPECT_EQ(w.rows(ItemKind::Income), 0);
    EXPECT_EQ(w.entries(), 0);

    w.document->reopenStore(w.home);
    EXPECT_EQ(w.take(), (QStringList{"items Income ", "items Expense ", "ledger"}));
    EXPECT_EQ(w.rows(ItemKind::Income), 1);
    EXPECT_EQ(w.entries(), 4);
    EXPECT_EQ(w.document->openedName(), QStringLiteral("Home")) << "the title stays";
}

// The clipboard's copy of the ledger: plain numbers with the locale's decimal separator, dates in
// the chosen format, every line ending with CR LF; nothing at all for a budget without entries.
TEST(BudgetDocument, LedgerTextForTheClipboard) {
    Watched w;
    w.document->openBudget(w.home, QStringLiteral("Home"));
    w.document->addItem(ItemKind::Expense, {QStringLiteral("Fee"), ymd(2024, 1, 2), ymd(2024, 1, 2),
                                            interval::kOnce, Money::fromCents(25)});
    w.document->setDateFormat(DateFormat::kDayMonthYear);
    // Holds the default locale of the moment. That default is shared by the whole process, so it
    // is put back right after the call, or later tests would format their text in German.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QString text = w.document->ledgerText();
    QLocale::setDefault(before);
    // The date format's "/" is the locale's date separator.
    EXPECT_EQ(text, QStringLiteral("01.01.2024\tBeginning Balance\t1000\t1000\r\n"
                                   "02.01.2024\tFee\t-0,25\t999,75\r\n"
                                   "15.01.2024\tPay\t100\t1099,75\r\n"
                                   "15.02.2024\tPay\t100\t1199,75\r\n"
                                   "15.03.2024\tPay\t100\t1299,75\r\n"));

    w.document->newBudget(
        {QStringLiteral("Empty"), ymd(2024, 1, 1), ymd(2024, 6, 30), Money::fromCents(0)});
    // Removes the ledger rows of every budget, so the current one has not even a beginning balance
    // to copy.
    w.document->session()->db().exec("DELETE FROM Budget");
    EXPECT_EQ(w.document->ledgerText(), QString());
}

} // namespace
} // namespace fenmoor
