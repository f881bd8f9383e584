/*
 * Checks how a budget's password is turned into its stored form, compared with what a user types,
 * changed and damaged. The first tests work on strings alone: storedPasswordFor makes the value,
 * and isProtected, isHashed, passwordMatches and checkPasswordChange judge it. The tests with a
 * BudgetFixture send the value through the session into the File table, then read back both the
 * row and the raw bytes of file.dat. One rule runs through them: blanks around a password never
 * count, whether the stored value is a hash or plain text.
 */
#include "engine/Password.h"

#include "engine/BudgetCommands.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace fenmoor {
namespace {

TEST(Password, ProtectedOnlyByMoreThanBlanks) {
    EXPECT_FALSE(isProtected(QString()));
    EXPECT_FALSE(isProtected(QStringLiteral("")));
    EXPECT_FALSE(isProtected(QStringLiteral("   ")));
    EXPECT_TRUE(isProtected(QStringLiteral(" x ")));
}

TEST(Password, StoredAsASaltedHashBlanksAroundItNoPartOfIt) {
    const QString stored = storedPasswordFor(QStringLiteral("  Secret "));
    EXPECT_TRUE(isProtected(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Secret")));
    EXPECT_NE(stored, storedPasswordFor(QStringLiteral("Secret"))); // salted
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("Secret")));
    EXPECT_FALSE(passwordMatches(stored, QStringLiteral("secret")));
    // The password as the user chose it, blanks and all, opens the budget.
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("  Secret ")));
    // A tab counts as a blank too, but a blank inside the word is part of the password.
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("\tSecret")));
    EXPECT_FALSE(passwordMatches(stored, QStringLiteral("Sec ret")));
    EXPECT_FALSE(passwordMatches(stored, QString()));
    // Nothing but blanks removes the password.
    EXPECT_EQ(storedPasswordFor(QStringLiteral("   ")), QString());
}

TEST(Password, AnOlderStoresPlainPasswordStillWorksByTheSameBlankRule) {
    EXPECT_TRUE(passwordMatches(QStringLiteral("abc "), QStringLiteral("abc ")));
    EXPECT_TRUE(passwordMatches(QStringLiteral("abc "), QStringLiteral("abc")));
    EXPECT_FALSE(passwordMatches(QStringLiteral("abc"), QStringLiteral("ABC")));
    EXPECT_FALSE(isHashed(QStringLiteral("abc")));
    // A plain stored value is accepted as the old password, so a budget that was never hashed can
    // still change its password.
    EXPECT_EQ(checkPasswordChange(QStringLiteral("abc"), QStringLiteral("abc"),
                                  QStringLiteral("new"), QStringLiteral("new")),
              PasswordChange::Accepted);
}

TEST(Password, ChangeChecksInOrder) {
    const QString stored = storedPasswordFor(QStringLiteral("old"));
    struct Case {
        QString stored, old, fresh, confirm;
        PasswordChange result;
    };
    // The old password is judged before the new pair: with an empty old password and "new" against
    // "other", both are wrong and OldPasswordMismatch is the answer. The new pair is compared with
    // its blanks, so "new" and "new " differ. An empty pair is accepted, which is how a password
    // is removed.
    const Case cases[] = {
        {QString(), QString(), "new", "new", PasswordChange::Accepted},
        // A budget of blanks only is not protected: there is no old password to give.
        {"   ", QString(), "new", "new", PasswordChange::Accepted},
        {stored, "old", "", "", PasswordChange::Accepted},
        {stored, "OLD", "new", "new", PasswordChange::OldPasswordMismatch},
        {stored, "", "new", "other", PasswordChange::OldPasswordMismatch},
        {stored, "old", "new", "new ", PasswordChange::NewPasswordMismatch},
        {QString(), QString(), "a", "b", PasswordChange::NewPasswordMismatch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkPasswordChange(c.stored, c.old, c.fresh, c.confirm), c.result)
            << c.old.toStdString() << "/" << c.fresh.toStdString();
}

TEST(Password, SettingStoresTheHashAndRemovingStoresEmpty) {
    test::BudgetFixture f;
    const QString id = f.budget(test::ymd(2024, 1, 1), test::ymd(2024, 12, 31), 0);
    setBudgetPassword(*f.session, id, QStringLiteral(" pw "));
    const QString stored = BudgetTable(f.store->db()).find(id)->password;
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("pw")));
    // Searches the file itself, since a correct row would not show whether the typed text was also
    // written somewhere.
    EXPECT_FALSE(test::fileBytes(f.path("file.dat")).contains(" pw "));
    setBudgetPassword(*f.session, id, QString());
    EXPECT_EQ(BudgetTable(f.store->db()).find(id)->password, QString());
}

TEST(Password, ADamagedHashEntryMatchesNothingAndTakesNoTime) {
    const QString good = storedPasswordFor(QStringLiteral("pw"));
    const QStringList parts = good.split(QLatin1Char('$'));
    // Swaps one part of a good entry, split at '$': 1 is the round count, 2 the salt, 3 the hash.
    // The rest stays valid, so a refusal comes from that part alone.
    const auto with = [&](int part, const QString& value) {
        QStringList changed = parts;
        changed[part] = value;
        return changed.join(QLatin1Char('$'));
    };
    struct Case {
        const char* what;
        QString stored;
    };
    const Case cases[] = {
        // Two billion rounds would keep the check busy for hours.
        {"two billion rounds", with(1, QStringLiteral("2000000000"))},
        {"more rounds than made", with(1, QStringLiteral("10000001"))},
        {"too few rounds", with(1, QStringLiteral("999"))},
        {"no rounds", with(1, QStringLiteral("0"))},
        {"negative rounds", with(1, QStringLiteral("-5"))},
        {"rounds not a number", with(1, QStringLiteral("many"))},
        {"no salt", with(2, QString())},
        {"short hash", with(3, QStringLiteral("AAAA"))},
        {"a part missing", parts.mid(0, 3).join(QLatin1Char('$'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A damaged entry must still count as a hash and as protection; otherwise it would be
        // compared as plain text, or the budget would open without a password.
        EXPECT_TRUE(isHashed(c.stored));
        EXPECT_TRUE(isProtected(c.stored));
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(passwordMatches(c.stored, QStringLiteral("pw")));
        // The limit is in milliseconds and applies to each entry, so the round count has to be
        // refused before any hashing starts.
        EXPECT_LT(timer.elapsed(), 5000);
    }
    EXPECT_TRUE(passwordMatches(good, QStringLiteral("pw")));
}

TEST(Password, APlainPasswordIsHashedAtItsFirstSuccessfulCheck) {
    test::BudgetFixture f;
    const QString id = f.budget(test::ymd(2024, 1, 1), test::ymd(2024, 12, 31), 0);
    // Reads the row anew at each call, because hashPlainPassword changes it in the store.
    const auto stored = [&] { return BudgetTable(f.store->db()).find(id)->password; };
    // Written by SQL, as setBudgetPassword would hash it. The UPDATE has no WHERE, which is enough
    // with a single budget in the store.
    f.store->db().exec("UPDATE File SET FilePW = 'plain '");
    hashPlainPassword(*f.session, id, QStringLiteral("wrong"));
    EXPECT_EQ(stored(), QStringLiteral("plain "));
    hashPlainPassword(*f.session, id, QStringLiteral("plain"));
    EXPECT_TRUE(isHashed(stored()));
    EXPECT_TRUE(passwordMatches(stored(), QStringLiteral("plain")));
    EXPECT_FALSE(test::fileBytes(f.path("file.dat")).contains("plain "));
    // A hash stays as it is.
    const QString hashed = stored();
    // Hashing again would draw a new salt and so change the text; an equal string proves the row
    // was left alone.
    hashPlainPassword(*f.session, id, QStringLiteral("plain"));
    EXPECT_EQ(stored(), hashed);
}

} // namespace
} // namespace fenmoor
