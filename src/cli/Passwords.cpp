/*
 * Finds the passwords a command needs. For an existing password the sources are tried in a fixed
 * order: the password file, the command-line option, the environment variable, then a hidden
 * prompt if standard input is a terminal. A new password skips the environment and is asked for
 * twice.
 */
#include "cli/Passwords.h"

#include "cli/Arguments.h"
#include "cli/Terminal.h"
#include "common/Error.h"

#include <QDir>
#include <QFile>

namespace fenmoor::cli {
namespace {

// The two options that can give one password: a file's and the command line's.
struct PasswordOptions {
    // The names of two options without their dashes. The file is looked at first, so it wins when
    // both are given.
    const char* file;
    const char* text;
};
constexpr PasswordOptions kBudgetPassword{"password-file", "password"};
constexpr PasswordOptions kOldPassword{"old-file", "old"};
constexpr PasswordOptions kNewPassword{"new-file", "new"};

// The first line of a file, without its line break.
QString firstLineOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read the password file \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray line = file.readLine();
    // The line feed goes first and then one carriage return, so "abc\r\n" and "abc\n" both give
    // "abc". Spaces are kept as part of the password, and an empty file gives an empty password,
    // not a missing one.
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

std::optional<QString> givenPassword(const Arguments& args, PasswordOptions options) {
    if (const std::optional<QString> path = args.option(QLatin1String(options.file)))
        return firstLineOf(*path);
    return args.option(QLatin1String(options.text));
}

// The password of the budget as it is now: given, or from the environment, or asked for.
std::optional<QString> currentPassword(const Arguments& args, PasswordOptions options,
                                       const QString& prompt) {
    if (std::optional<QString> given = givenPassword(args, options))
        return given;
    // A variable that is set but empty counts as not set, so the search goes on to the prompt.
    if (!qEnvironmentVariableIsEmpty(kPasswordVariable))
        return qEnvironmentVariable(kPasswordVariable);
    // Without a terminal nobody can answer a prompt, so the caller gets no password instead of a
    // command that waits.
    if (standardInputIsTerminal())
        return readHiddenLine(prompt);
    return std::nullopt;
}

} // namespace

std::optional<QString> budgetPassword(const Arguments& args, const QString& budgetName) {
    return currentPassword(args, kBudgetPassword,
                           QStringLiteral("Password of the budget \"%1\": ").arg(budgetName));
}

std::optional<QString> oldPassword(const Arguments& args, const QString& budgetName) {
    return currentPassword(args, kOldPassword,
                           QStringLiteral("Old password of the budget \"%1\": ").arg(budgetName));
}

NewPassword newPassword(const Arguments& args) {
    // A password from an option fills both fields, as if it had been typed the same way twice.
    if (const std::optional<QString> given = givenPassword(args, kNewPassword))
        return {*given, *given};
    if (!standardInputIsTerminal())
        return {};
    // A separate statement, so the first prompt is answered before the second appears. A prompt
    // that returns nothing counts as an empty password.
    const QString password = readHiddenLine(QStringLiteral("New password: ")).value_or(QString());
    return {password, readHiddenLine(QStringLiteral("New password again: ")).value_or(QString())};
}

} // namespace fenmoor::cli
