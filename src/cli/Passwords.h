#pragma once

#include <QString>
#include <optional>

namespace fenmoor::cli {

class Arguments;

// Where the passwords of protected budgets come from, so that they need not stand on the command
// line, where every user of the machine can read them and the shell's history keeps them.

// The environment variable that may hold a protected budget's password.
inline constexpr char kPasswordVariable[] = "FENMOOR_PASSWORD";

// A protected budget's password, from the first of: --password-file (its first line) or
// --password, FENMOOR_PASSWORD, and a prompt that does not show what is typed when standard
// input is a terminal. Null when none gives one.
std::optional<QString> budgetPassword(const Arguments& args, const QString& budgetName);

// The same for "budget password"'s password the budget has now: --old-file or --old,
// FENMOOR_PASSWORD, a prompt.
std::optional<QString> oldPassword(const Arguments& args, const QString& budgetName);

// "budget password"'s new password and its confirmation: --new-file or --new (the same text
// twice), or prompts that ask twice when standard input is a terminal; otherwise empty, which
// removes the protection.
struct NewPassword {
    QString password;
    QString confirm;
};
NewPassword newPassword(const Arguments& args);

} // namespace fenmoor::cli
