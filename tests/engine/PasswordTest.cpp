#include "engine/Password.h"

#include "engine/BudgetCommands.h"
#include "store/BudgetTable.h"
#include "support/BudgetFixture.h"
#include "support/Files.h"

#include <gtest/gtest.h>

namespace fenmoor {
namespace {

TEST(Password, ProtectedOnlyByMoreThanBlanks) {
    EXPECT_FALSE(isProtected(QString()));
    EXPECT_FALSE(isProtected(QStringLiteral("")));
    EXPECT_FALSE(isProtected(QStringLiteral("   ")));
    EXPECT_TRUE(isProtected(QStringLiteral(" x ")));
}

TEST(Password, StoredAsASaltedHashComparedAsTyped) {
    const QString stored = storedPasswordFor(QStringLiteral("  Secret "));
    EXPECT_TRUE(isProtected(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Secret")));
    EXPECT_NE(stored, storedPasswordFor(QStringLiteral("Secret"))); // salted
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("Secret")));
    EXPECT_FALSE(passwordMatches(stored, QStringLiteral("secret")));
    EXPECT_FALSE(passwordMatches(stored, QStringLiteral(" Secret")));
    EXPECT_FALSE(passwordMatches(stored, QString()));
    // Nothing but blanks removes the password.
    EXPECT_EQ(storedPasswordFor(QStringLiteral("   ")), QString());
}

TEST(Password, AnOlderStoresPlainPasswordStillWorks) {
    EXPECT_TRUE(passwordMatches(QStringLiteral("abc "), QStringLiteral("abc ")));
    EXPECT_FALSE(passwordMatches(QStringLiteral("abc "), QStringLiteral("abc")));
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
    EXPECT_FALSE(test::fileBytes(f.path("file.dat")).contains(" pw "));
    setBudgetPassword(*f.session, id, QString());
    EXPECT_EQ(BudgetTable(f.store->db()).find(id)->password, QString());
}

} // namespace
} // namespace fenmoor
