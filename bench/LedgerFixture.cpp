/*
 * Fills a temporary store with one reproducible budget and leaves it open for measuring. The
 * constructor runs build(), which plans items from a fixed random seed until the wanted number of
 * entries is used up, then reopen(), which swaps the store and session for new ones and rebuilds
 * again. A final count compares the plan with what was stored. The session is made from the store
 * and the store lives in the temporary folder, so they are released in that order.
 */
#include "LedgerFixture.h"

#include "engine/BudgetCommands.h"
#include "engine/Ledger.h"
#include "engine/Posting.h"
#include "engine/Schedule.h"
#include "store/ItemTable.h"
#include "store/LedgerTable.h"

#include <QDir>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace fenmoor::bench {
namespace {

// A small deterministic generator, so that every run builds the same budget.
class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() {
        // The arithmetic wraps modulo 2^64. The result is the top 31 bits, as the low bits of such
        // a generator repeat in short cycles.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // Gives 0 to n - 1 and needs n above zero. Each call advances the sequence, so one more draw
    // anywhere changes the items planned after it.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

// The number of entries PostItem makes for an item.
int occurrences(Date begin, Date end, const QString& intervalName) {
    // Both ends count: weekly from 1 January to 15 January gives the 1st, 8th and 15th, so 3. A
    // begin after the end gives 0.
    int count = 0;
    for (Date date = begin; date <= end; date = nextIntervalDate(date, intervalName)) {
        ++count;
        if (intervalName == interval::kOnce)
            break;
    }
    return count;
}

// The draws in build() use the literal lengths 6 and 10, which must follow these two lists.
const char* const kIncomeNames[] = {"Salary",    "Rent received", "Side job",
                                    "Dividends", "Child benefit", "Pension"};
const char* const kExpenseNames[] = {"Groceries", "Fuel",      "Lunch",      "Public transport",
                                     "Coffee",    "Insurance", "Phone plan", "Streaming",
                                     "Gym",       "Pet food"};

} // namespace

LedgerFixture::LedgerFixture(int entries)
    : dir_(QDir::tempPath() + QStringLiteral("/fenmoor-bench-XXXXXX")),
      begin_(Date::fromYmd(2024, 1, 1)), end_(Date::fromYmd(2029, 12, 31)), entries_(entries) {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder for the benchmark store");
    const auto started = std::chrono::steady_clock::now();
    build();
    reopen();
    buildSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // With `entries` at 1 no item is planned; at 0 the beginning balance alone already exceeds the
    // plan and this throws.
    if (countEntries() != entries_)
        throw std::runtime_error("the benchmark budget does not hold the planned entries");
}

LedgerFixture::~LedgerFixture() {
    // Resetting by hand closes the store's files before dir_ deletes the folder.
    session_.reset();
    store_.reset();
}

void LedgerFixture::build() {
    Store::create(dir_.path());
    store_ = Store::open(dir_.path());
    session_ = std::make_unique<Session>(*store_, clock_);
    Session& session = *session_;
    budgetId_ = createBudget(
        session, {QStringLiteral("Household (benchmark)"), begin_, end_, Money::fromCents(250000)});

    // Every item is posted by the engine inside one command, and the ledger rebuilt once at its
    // end: adding the items one command each would rewrite the running balances hundreds of
    // times over.
    Command command(session);
    Lcg random(20240101);
    int remaining = entries_ - 1; // the beginning balance is an entry of its own
    for (int n = 1; remaining > 0; ++n) {
        ItemRow row;
        row.kind = n % 2 == 0 ? ItemKind::Income : ItemKind::Expense;
        row.id = session.newRecordId();
        row.fileId = budgetId_;
        const int pick = random.below(10);
        row.interval = pick < 7   ? interval::kWeekly
                       : pick < 8 ? interval::kBiweekly
                       : pick < 9 ? interval::k15Days
                                  : interval::kMonthly;
        // The budget spans 2191 days and at most 399 are cut from either side, so at least 1393
        // remain. An item thus has at least one entry, and `remaining` shrinks on each pass.
        row.begin = begin_.addDays(random.below(400));
        row.end = end_.addDays(-random.below(400));
        int count = occurrences(row.begin, row.end, row.interval);
        // The last item is cut to fit exactly. With 5 entries left it becomes weekly and ends 28
        // days after its begin: days 0, 7, 14, 21 and 28.
        if (count > remaining) {
            row.interval = interval::kWeekly;
            row.end = row.begin.addDays(7 * (remaining - 1));
            count = remaining;
        }
        const QString base = row.kind == ItemKind::Income
                                 ? QString::fromLatin1(kIncomeNames[random.below(6)])
                                 : QString::fromLatin1(kExpenseNames[random.below(10)]);
        row.name = QStringLiteral("%1 %2").arg(base).arg(n);
        row.amount = Money::fromCents(500 + random.below(60000)).toDouble();
        // postItem gets only the kind and key, so the row must be in its table first.
        ItemTable(session.db(), row.kind).insert(row);
        postItem(session, row.kind, row.id);
        remaining -= count;
    }
    rebuildBudget(session);
    command.commit();
}

void LedgerFixture::reopen() {
    session_.reset();
    // The old store is closed before the same folder is opened again; plain assignment would have
    // both open for a moment.
    store_.reset();
    store_ = Store::open(dir_.path());
    store_->ensureBudgetIndex();
    session_ = std::make_unique<Session>(*store_, clock_);
    session_->setCurrentBudget(budgetId_);
    rebuildBudget(*session_);
}

int LedgerFixture::countEntries() {
    sqlite::Statement q(db().handle(), "SELECT COUNT(*) FROM Budget WHERE FileID = ?1");
    q.bind(1, budgetId_);
    // COUNT(*) without grouping yields exactly one row, 0 when nothing matches, so one step is
    // enough.
    q.step();
    return static_cast<int>(q.integer(0));
}

void LedgerFixture::checkRunningBalances() {
    double sum = 0;
    int index = 0;
    LedgerTable(db()).forEach(budgetId_, [&](const LedgerEntry& entry) {
        sum += entry.amount;
        // Exact comparison works only if the additions run in the same order: 0.1 + 0.2 + 0.3 and
        // 0.3 + 0.2 + 0.1 differ in the last bit. A missing total also fails.
        if (!entry.total || *entry.total != sum)
            throw std::runtime_error("ledger entry " + std::to_string(index) + " (" +
                                     entry.id.toStdString() +
                                     ") holds a running balance that is not the sum before it");
        ++index;
    });
}

RawItem LedgerFixture::rawItemFor(const ItemFields& fields) {
    RawItem item;
    item.id = session_->newRecordId().toStdString();
    item.fileId = budgetId_.toStdString();
    item.name = fields.name.toStdString();
    item.interval = fields.interval.toStdString();
    item.begin = fields.begin.days();
    item.end = fields.end.days();
    item.amount = fields.amount.toDouble();
    // Keys and dates are filled in step, so equal indexes describe one entry. Nothing is written
    // to the store here.
    for (const Date date : plannedDates(fields.begin, fields.end, fields.interval)) {
        item.entryIds.push_back(session_->newRecordId().toStdString());
        item.entryDates.push_back(date.days());
    }
    return item;
}

} // namespace fenmoor::bench
