#include "service/ServerCertificate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Ten years: a desk's pin stays good as long as the server keeps its files.
constexpr long kCertificateSeconds = 10L * 366 * 24 * 3600;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

QByteArray bioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, qsizetype(size)) : QByteArray();
}

// Writes the bytes to a new file that only its owner may read, which it
// is from its first byte on.
bool writeOwnerOnly(const QString& fileName, const QByteArray& bytes, QString* reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !file.setPermissions(kOwnerOnly) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        if (reason)
            *reason = QStringLiteral("The server cannot write '%1': %2")
                          .arg(fileName, file.errorString());
        file.remove();
        return false;
    }
    return true;
}

QByteArray readOwnerOnly(const QString& fileName, QString* reason)
{
    QFile file(fileName);
    if ((file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) !=
        QFileDevice::Permissions()) {
        if (reason)
            *reason = QStringLiteral("'%1' may be read by others than the server's user; make it "
                                     "private (chmod 600) and start again.")
                          .arg(fileName);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason =
                QStringLiteral("The server cannot read '%1': %2").arg(fileName, file.errorString());
        return {};
    }
    return file.readAll();
}

} // namespace

bool ServerCertificate::make(const QString& certificateFile, const QString& keyFile,
                             QString* reason)
{
    const auto failed = [reason](const char* step) {
        if (reason)
            *reason = QStringLiteral("The server cannot make its certificate (%1).")
                          .arg(QString::fromLatin1(step));
        return false;
    };
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    if (!key)
        return failed("key");
    std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    if (!certificate || X509_set_version(certificate.get(), 2) != 1)
        return failed("certificate");
    // A random serial, as a self-signed certificate should have.
    unsigned char serial[16];
    QFile random(QStringLiteral("/dev/urandom"));
    if (!random.open(QIODevice::ReadOnly) ||
        random.read(reinterpret_cast<char*>(serial), sizeof serial) != qint64(sizeof serial))
        return failed("serial");
    serial[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet =
        number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    if (!serialSet)
        return failed("serial");
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Trevalin DXM server"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    if (X509_set_pubkey(certificate.get(), key.get()) != 1 ||
        X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
        return failed("signature");

    std::unique_ptr<BIO, BioFree> keyText(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, BioFree> certificateText(BIO_new(BIO_s_mem()));
    if (!keyText || !certificateText ||
        PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
            1 ||
        PEM_write_bio_X509(certificateText.get(), certificate.get()) != 1)
        return failed("files");
    QByteArray keyBytes = bioText(keyText.get());
    const bool written = writeOwnerOnly(keyFile, keyBytes, reason) &&
                         writeOwnerOnly(certificateFile, bioText(certificateText.get()), reason);
    keyBytes.fill('\0');
    if (!written)
        QFile::remove(keyFile);
    return written;
}

bool ServerCertificate::loadOrCreate(const QString& folder, QString* reason)
{
    const QDir dir(folder);
    const QString certificateFile = dir.filePath(certificateFileName());
    const QString keyFile = dir.filePath(keyFileName());
    const bool haveCertificate = QFileInfo::exists(certificateFile);
    const bool haveKey = QFileInfo::exists(keyFile);
    if (haveCertificate != haveKey) {
        if (reason)
            *reason = QStringLiteral("Only one of '%1' and '%2' is there; remove it to have both "
                                     "made anew (every desk must then pin the new fingerprint).")
                          .arg(certificateFile, keyFile);
        return false;
    }
    if (!haveCertificate && !make(certificateFile, keyFile, reason))
        return false;
    QByteArray keyBytes = readOwnerOnly(keyFile, reason);
    const QByteArray certificateBytes = readOwnerOnly(certificateFile, reason);
    if (keyBytes.isEmpty() || certificateBytes.isEmpty())
        return false;
    m_key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    keyBytes.fill('\0');
    m_certificate = QSslCertificate(certificateBytes, QSsl::Pem);
    if (m_key.isNull() || m_certificate.isNull()) {
        if (reason)
            *reason = QStringLiteral("'%1' or '%2' cannot be read as the server's certificate.")
                          .arg(certificateFile, keyFile);
        return false;
    }
    return true;
}

QString ServerCertificate::fingerprintOf(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString ServerCertificate::normalized(const QString& fingerprint)
{
    QString digits;
    for (const QChar c : fingerprint) {
        if (c.isLetterOrNumber())
            digits.append(c.toUpper());
    }
    return digits;
}
