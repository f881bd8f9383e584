#pragma once

#include <QString>
#include <QtGlobal>

namespace fenmoor {

// Budget passwords. FilePW holds a salted PBKDF2-SHA256 hash of the password, never the password
// itself; a FilePW that is not in that form (an older store) holds the password as plain text,
// is compared as such, and is replaced by its hash at the first check it passes. Blanks before
// and after a password are no part of it: they are trimmed when it is set and when it is checked.
// The password guards commands; it does not encrypt the table files.

// The password messages as written; passwordMessage() gives them in the user's language.
inline const QString kPasswordIncorrect =
    QStringLiteral(QT_TRANSLATE_NOOP("Password", "Password incorrect.  Try again!"));
inline const QString kOldPasswordMismatch = QStringLiteral(QT_TRANSLATE_NOOP(
    "Password", "The information in the Old Password\rentry box does not match.  Try again!"));
inline const QString kNewPasswordMismatch = QStringLiteral(QT_TRANSLATE_NOOP(
    "Password", "The information in the New Password\rentry boxes do not match.  Try again!"));

// One of the password messages above, translated.
QString passwordMessage(const QString& message);

// The set-password dialog's entries hold at most this many characters.
inline constexpr int kMaxNewPasswordLength = 8;

// A budget is protected when its FilePW, trimmed of blanks, is not empty.
bool isProtected(const QString& storedPassword);

// Whether the typed text, trimmed of blanks, is the budget's password. A hash entry that is
// damaged (not of our form, or an iteration count outside what this program makes) matches
// nothing.
bool passwordMatches(const QString& storedPassword, const QString& typed);

// True when FilePW holds a hash rather than a plain-text password of an older store.
bool isHashed(const QString& storedPassword);

// What FilePW receives for a new password: the hash of the text trimmed of blanks, or empty when
// nothing is left (the budget is then no longer protected).
QString storedPasswordFor(const QString& newPassword);

// The set-password dialog's checks, in their order. For a budget that is not protected there is
// no old password to give, and the first check passes.
enum class PasswordChange { Accepted, OldPasswordMismatch, NewPasswordMismatch };
PasswordChange checkPasswordChange(const QString& storedPassword, const QString& oldPassword,
                                   const QString& newPassword, const QString& confirm);

} // namespace fenmoor
