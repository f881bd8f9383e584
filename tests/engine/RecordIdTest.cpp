#include "engine/RecordId.h"

#include "engine/BudgetCommands.h"
#include "store/BudgetTable.h"
#include "support/Sql.h"
#include "support/TempStore.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

using test::ManualClock;

TEST(RecordId, SpellsTheLocalTimeInEightCharacters) {
    struct Case {
        LocalDateTime time;
        const char* key;
    };
    const Case cases[] = {
        {{2024, 3, 5, 14, 7, 9, 125}, "zlQZq9B6"},  {{2030, 12, 31, 23, 59, 59, 999}, "zrZzzzzN"},
        {{2012, 1, 1, 0, 0, 0, 0}, "zZOVc220"},     {{2013, 1, 6, 0, 8, 34, 200}, "zaOacAaa"},
        {{2031, 6, 15, 1, 33, 0, 700}, "zsTjdZ2z"}, {{2099, 6, 15, 1, 33, 0, 720}, "zsTjdZ2A"},
        {{1999, 6, 15, 1, 33, 0, 980}, "zZTjdZ2N"}, {{2024, 3, 5, 14, 7, 9, 19}, "zlQZq9B0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodeRecordId(c.time), QLatin1String(c.key)) << c.key;
}

TEST(RecordId, SlotsGrowWithTime) {
    const LocalDateTime times[] = {
        {2012, 12, 31, 23, 59, 59, 999}, {2013, 1, 1, 0, 0, 0, 0},
        {2024, 3, 5, 14, 7, 9, 699},     {2024, 3, 5, 14, 7, 9, 700},
        {2024, 3, 5, 14, 7, 9, 720},     {2024, 3, 5, 14, 7, 9, 999},
        {2024, 3, 5, 14, 7, 10, 0},      {2024, 3, 31, 0, 0, 0, 0},
        {2030, 12, 31, 23, 59, 59, 999}, {2031, 1, 1, 0, 0, 0, 0},
    };
    std::optional<qint64> previous;
    for (const LocalDateTime& time : times) {
        const std::optional<qint64> slot = recordSlot(encodeRecordId(time).toStdString());
        ASSERT_TRUE(slot);
        if (previous) {
            EXPECT_GT(*slot, *previous) << encodeRecordId(time).toStdString();
        }
        previous = slot;
    }
    EXPECT_EQ(recordSlot("1lQZq9B6"), recordSlot("zlQZq9B6"));
    for (const char* notAKey : {"", "zlQZq9B", "xlQZq9B6", "zlAZq9B6", "zlQZq9BO", "zlQZa9B6"})
        EXPECT_FALSE(recordSlot(notAKey)) << notAKey;
}

TEST(RecordIdGenerator, NeverRepeatsOrGoesBackWithoutWaiting) {
    ManualClock clock;
    RecordIdGenerator ids(clock);
    EXPECT_EQ(ids.newRecordId(), QStringLiteral("zlQZq9B6"));
    // The clock has not moved: the next slots follow.
    EXPECT_EQ(ids.newRecordId(), QStringLiteral("zlQZq9B7"));
    EXPECT_EQ(ids.newRecordId(), QStringLiteral("zlQZq9B8"));
    // Past the last slot of a second, the next second.
    clock.time.millisecond = 999;
    EXPECT_EQ(ids.newRecordId(), QStringLiteral("zlQZq9BN"));
    EXPECT_EQ(ids.newRecordId(), QStringLiteral("zlQZq9C0"));
    // A clock set back does not bring old keys again.
    clock.setDate(2020, 1, 1);
    EXPECT_EQ(ids.newRecordId(), QStringLiteral("zlQZq9C1"));
    // A clock that moved on is followed.
    clock.setDate(2025, 7, 20);
    EXPECT_EQ(ids.newRecordId(), encodeRecordId(clock.time));
}

TEST(RecordIdGenerator, StartsPastTheNewestKeyInTheStore) {
    test::TempStore t;
    // A key from a clock that ran ahead, and a beginning-balance key that is newer still.
    BudgetTable(t.store->db()).insert({"zmPac222", "Later", {}, {}, {}, 0});
    t.store->db().exec("INSERT INTO Budget (BudgetID, FileID) VALUES ('1mPac22N', 'zmPac222')");
    t.reopen();
    EXPECT_EQ(t.session->newRecordId(), QStringLiteral("zmPac230"));
}

TEST(RecordIdGenerator, TwoSessionsWritingOneStoreNeverShareAKey) {
    // Two programs on one folder, on one clock that does not move: each made its keys from its
    // own memory alone, they would hand out the same ones.
    test::TempStore t;
    const std::unique_ptr<Store> otherStore = Store::open(t.dir.path());
    Session other(*otherStore, t.clock);
    QStringList keys;
    for (int i = 0; i < 30; ++i) {
        for (Session* session : {t.session.get(), &other}) {
            keys << storeNewBudget(*session,
                                   {QStringLiteral("B%1").arg(i), Date::fromYmd(2024, 1, 1),
                                    Date::fromYmd(2024, 12, 31), Money()});
        }
    }
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 60);
    EXPECT_EQ(test::scalar(t.store->db(), "SELECT count(DISTINCT FileID) FROM File"), 60);
}

TEST(RecordIdGenerator, AKeyAnotherTableHoldsIsPassedOver) {
    // A ledger entry whose key the generator would make next, as a store written by a program
    // that made keys some other way may hold.
    test::TempStore t;
    const QString next = encodeRecordId(t.clock.time);
    t.store->db().exec(
        QStringLiteral("INSERT INTO Budget (BudgetID, FileID) VALUES ('%1', 'x')").arg(next));
    sqlite::Transaction transaction(t.store->db());
    EXPECT_NE(t.session->newRecordId(), next);
}

} // namespace
} // namespace fenmoor
