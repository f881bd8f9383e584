/*
 * Hashes budget passwords and checks typed ones against what is stored. storedPasswordFor trims
 * and hashes a new password; passwordMatches reads the salt and iteration count back out of the
 * stored text and runs derive again with them. Both sides therefore go through the same
 * derivation, and the hash is never reversed. Text without the scheme prefix is compared directly.
 */
#include "engine/Password.h"

#include "common/Error.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace fenmoor {

// The message is itself the lookup key, so it must be the untranslated text.
QString passwordMessage(const QString& message) {
    return QCoreApplication::translate("Password", message.toUtf8().constData());
}
namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 600000;
// A stored count outside this range is no hash this program made: a damaged entry, or one made
// to keep the check busy for hours.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 10'000'000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// The same password, salt and count give the same bytes. The count is a parameter because a check
// uses the stored one, so entries stay valid if kIterations is changed.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw Error(QCoreApplication::translate("Password", "The password could not be hashed."));
    return out;
}

QString hashPassword(const QString& password) {
    // A fresh salt for each hash means that setting the same password twice stores two different
    // texts.
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw Error(QCoreApplication::translate(
            "Password", "No random bytes are available for a password salt."));
    // The four parts are scheme, count, salt and hash. Base64 has no '$', so splitting on it gives
    // back exactly these four.
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, kIterations).toBase64())}
        .join(QLatin1Char('$'));
}

} // namespace

bool isProtected(const QString& storedPassword) {
    return !storedPassword.trimmed().isEmpty();
}

bool isHashed(const QString& storedPassword) {
    return storedPassword.startsWith(kScheme + QLatin1Char('$'));
}

bool passwordMatches(const QString& storedPassword, const QString& typed) {
    // Blanks around a password are no part of it, when it is set as when it is checked.
    const QString password = typed.trimmed();
    if (!isHashed(storedPassword))
        return storedPassword.trimmed() == password;
    const QStringList parts = storedPassword.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // Both limits are allowed: 1000 passes and 999 does not. The length test also guarantees the
    // 32 bytes that the comparison below reads.
    if (!ok || iterations < kMinIterations || iterations > kMaxIterations || salt.isEmpty() ||
        expected.size() != kHashBytes)
        return false; // a damaged entry matches nothing
    const QByteArray actual = derive(password, salt, iterations);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not tell how
    // much of the hash matched.
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kHashBytes) == 0;
}

QString storedPasswordFor(const QString& newPassword) {
    const QString trimmed = newPassword.trimmed();
    return trimmed.isEmpty() ? QString() : hashPassword(trimmed);
}

PasswordChange checkPasswordChange(const QString& storedPassword, const QString& oldPassword,
                                   const QString& newPassword, const QString& confirm) {
    if (isProtected(storedPassword) && !passwordMatches(storedPassword, oldPassword))
        return PasswordChange::OldPasswordMismatch;
    // Compared untrimmed, so "abc" and "abc " differ here. Two empty entries agree and are
    // accepted, which is how protection is taken off.
    if (newPassword != confirm)
        return PasswordChange::NewPasswordMismatch;
    return PasswordChange::Accepted;
}

} // namespace fenmoor
