#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// The server's own TLS identity: a self-signed certificate and its private
// key, made on the server's first start and kept in its data folder in two
// files only the server's user may read. Desks trust the server by the
// certificate's SHA-256 fingerprint, which an administrator copies from
// the server's start-up output into each desk's settings. The key is never
// written anywhere else nor shown.
class ServerCertificate {
public:
    static QString certificateFileName() { return QStringLiteral("server-certificate.pem"); }
    static QString keyFileName() { return QStringLiteral("server-key.pem"); }

    // Reads the pair from the folder, making it first when neither file is
    // there; false with the reason when that cannot be done (a file alone,
    // unreadable, or one whose access is wider than its owner's).
    bool loadOrCreate(const QString& folder, QString* reason);

    const QSslCertificate& certificate() const { return m_certificate; }
    const QSslKey& key() const { return m_key; }
    // "AB:CD:..." of the certificate's SHA-256 digest.
    QString fingerprint() const { return fingerprintOf(m_certificate); }
    static QString fingerprintOf(const QSslCertificate& certificate);
    // The digest's hex digits alone, upper case: how a typed fingerprint is
    // compared, with or without colons.
    static QString normalized(const QString& fingerprint);

private:
    static bool make(const QString& certificateFile, const QString& keyFile, QString* reason);

    QSslCertificate m_certificate;
    QSslKey m_key;
};
