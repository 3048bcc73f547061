#include "parties/PasswordHash.h"

#include <QByteArray>
#include <QStringList>
#include <atomic>
#include <sodium.h>
#include <stdexcept>

namespace {

constexpr int maxPbkdf2Iterations = 10000000;
std::atomic<bool> lowestCost{false};

unsigned long long argon2Ops()
{
    return lowestCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
}

size_t argon2Memory()
{
    return lowestCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
}

void ensureSodium()
{
    static const int ready = sodium_init();
    if (ready < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

struct Pbkdf2Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

bool parsePbkdf2(const QString& stored, Pbkdf2Parsed& parsed)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != PasswordHash::marker())
        return false;
    bool ok = false;
    parsed.iterations = parts.at(1).toInt(&ok);
    if (!ok || parsed.iterations < 1 || parsed.iterations > maxPbkdf2Iterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !digest || (*salt).isEmpty() || (*digest).size() != crypto_auth_hmacsha256_BYTES)
        return false;
    parsed.salt = *salt;
    parsed.digest = *digest;
    return true;
}

// PBKDF2 (RFC 8018) with one 32-byte output block, on libsodium's
// HMAC-SHA256; the keyed state is made once and copied for every round.
QByteArray pbkdf2(const QString& password, const Pbkdf2Parsed& parsed)
{
    const QByteArray key = password.toUtf8();
    crypto_auth_hmacsha256_state keyed;
    crypto_auth_hmacsha256_init(&keyed, reinterpret_cast<const unsigned char*>(key.constData()),
                                size_t(key.size()));
    unsigned char u[crypto_auth_hmacsha256_BYTES];
    unsigned char sum[crypto_auth_hmacsha256_BYTES];
    const unsigned char blockIndex[4] = {0, 0, 0, 1};
    crypto_auth_hmacsha256_state state = keyed;
    crypto_auth_hmacsha256_update(&state,
                                  reinterpret_cast<const unsigned char*>(parsed.salt.constData()),
                                  size_t(parsed.salt.size()));
    crypto_auth_hmacsha256_update(&state, blockIndex, sizeof blockIndex);
    crypto_auth_hmacsha256_final(&state, u);
    std::copy(std::begin(u), std::end(u), std::begin(sum));
    for (int i = 1; i < parsed.iterations; ++i) {
        state = keyed;
        crypto_auth_hmacsha256_update(&state, u, sizeof u);
        crypto_auth_hmacsha256_final(&state, u);
        for (size_t b = 0; b < sizeof sum; ++b)
            sum[b] ^= u[b];
    }
    sodium_memzero(&keyed, sizeof keyed);
    sodium_memzero(&state, sizeof state);
    sodium_memzero(u, sizeof u);
    return QByteArray(reinterpret_cast<const char*>(sum), sizeof sum);
}

// An Argon2id string libsodium can parse (needs_rehash answers -1 for one
// it cannot).
bool isArgon2(const QString& stored)
{
    if (!stored.startsWith(PasswordHash::argon2Marker()) || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    ensureSodium();
    const QByteArray hashed = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(hashed.constData(), argon2Ops(), argon2Memory()) != -1;
}

} // namespace

void PasswordHash::setLowestCost(bool lowest)
{
    lowestCost = lowest;
}

QString PasswordHash::marker()
{
    return QStringLiteral("pbkdf2-sha256");
}

QString PasswordHash::argon2Marker()
{
    return QStringLiteral("$argon2id$");
}

QString PasswordHash::hash(const QString& password)
{
    if (password.isEmpty())
        return QString();
    ensureSodium();
    const QByteArray typed = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, typed.constData(), size_t(typed.size()), argon2Ops(),
                          argon2Memory()) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool PasswordHash::isHashed(const QString& stored)
{
    if (isArgon2(stored))
        return true;
    Pbkdf2Parsed parsed;
    return parsePbkdf2(stored, parsed);
}

bool PasswordHash::verify(const QString& password, const QString& stored)
{
    ensureSodium();
    if (isArgon2(stored)) {
        const QByteArray hashed = stored.toLatin1();
        const QByteArray typed = password.toUtf8();
        return crypto_pwhash_str_verify(hashed.constData(), typed.constData(),
                                        size_t(typed.size())) == 0;
    }
    Pbkdf2Parsed parsed;
    if (!parsePbkdf2(stored, parsed))
        return false;
    const QByteArray computed = pbkdf2(password, parsed);
    return sodium_memcmp(computed.constData(), parsed.digest.constData(),
                         size_t(computed.size())) == 0;
}

bool PasswordHash::needsRehash(const QString& stored)
{
    if (!isArgon2(stored))
        return isHashed(stored);
    const QByteArray hashed = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(hashed.constData(), argon2Ops(), argon2Memory()) != 0;
}
