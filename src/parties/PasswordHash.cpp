#include "parties/PasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <cstring>

namespace {

constexpr int saltBytes = 16;
constexpr int blockBytes = 64; // SHA-256 block
constexpr int maxIterations = 10000000;

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

// HMAC-SHA256 keyed once, evaluated many times without reallocating.
class Hmac {
public:
    explicit Hmac(QByteArray key)
    {
        if (key.size() > blockBytes)
            key = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
        key.resize(blockBytes, '\0');
        m_inner = key;
        m_outer = key;
        for (int i = 0; i < blockBytes; ++i) {
            m_inner[i] = char(m_inner[i] ^ 0x36);
            m_outer[i] = char(m_outer[i] ^ 0x5c);
        }
    }

    // The MAC of the message, written into out (32 bytes).
    void mac(QByteArrayView message, QByteArray& out)
    {
        m_hash.reset();
        m_hash.addData(m_inner);
        m_hash.addData(message);
        const QByteArrayView inner = m_hash.resultView();
        std::memcpy(m_innerDigest, inner.data(), sizeof m_innerDigest);
        m_hash.reset();
        m_hash.addData(m_outer);
        m_hash.addData(QByteArrayView(m_innerDigest, sizeof m_innerDigest));
        const QByteArrayView outer = m_hash.resultView();
        out.resize(outer.size());
        std::memcpy(out.data(), outer.data(), size_t(outer.size()));
    }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QByteArray m_inner;
    QByteArray m_outer;
    char m_innerDigest[32] = {};
};

// PBKDF2 (RFC 8018) with one 32-byte output block.
QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations)
{
    Hmac hmac(password.toUtf8());
    QByteArray block = salt;
    block.append(char(0)).append(char(0)).append(char(0)).append(char(1));
    QByteArray u;
    hmac.mac(block, u);
    QByteArray result = u;
    char* sum = result.data();
    for (int i = 1; i < iterations; ++i) {
        hmac.mac(u, u);
        const char* next = u.constData();
        for (qsizetype b = 0; b < result.size(); ++b)
            sum[b] = char(sum[b] ^ next[b]);
    }
    return result;
}

bool parse(const QString& stored, Parsed& parsed)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != PasswordHash::marker())
        return false;
    bool ok = false;
    parsed.iterations = parts.at(1).toInt(&ok);
    if (!ok || parsed.iterations < 1 || parsed.iterations > maxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !digest || (*salt).isEmpty() || (*digest).size() != 32)
        return false;
    parsed.salt = *salt;
    parsed.digest = *digest;
    return true;
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString PasswordHash::marker()
{
    return QStringLiteral("pbkdf2-sha256");
}

QString PasswordHash::hash(const QString& password, int iterations)
{
    if (password.isEmpty())
        return QString();
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QList<quint32> words(saltBytes / 4);
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    for (int i = 0; i < saltBytes; ++i)
        salt[i] = char((words.at(i / 4) >> ((i % 4) * 8)) & 0xff);
    const QByteArray digest = pbkdf2(password, salt, iterations);
    return marker() + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(digest.toBase64());
}

bool PasswordHash::isHashed(const QString& stored)
{
    Parsed parsed;
    return parse(stored, parsed);
}

bool PasswordHash::verify(const QString& password, const QString& stored)
{
    Parsed parsed;
    if (!parse(stored, parsed))
        return false;
    return equalInConstantTime(pbkdf2(password, parsed.salt, parsed.iterations), parsed.digest);
}
