#include "service/ServerCertificate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The server's certificate is made once, kept for its owner only and read
// back the same on every later start.

TEST(ServerCertificate, MadeOnceOwnerOnlyAndReadBackTheSame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ServerCertificate first;
    QString reason;
    ASSERT_TRUE(first.loadOrCreate(folder.path(), &reason)) << reason.toStdString();
    EXPECT_FALSE(first.certificate().isNull());
    EXPECT_FALSE(first.key().isNull());
    // 32 bytes as colon-separated pairs.
    EXPECT_EQ(first.fingerprint().size(), 32 * 3 - 1);
    EXPECT_EQ(ServerCertificate::normalized(first.fingerprint()).size(), 64);

    const QDir dir(folder.path());
    for (const QString& name :
         {ServerCertificate::keyFileName(), ServerCertificate::certificateFileName()}) {
        SCOPED_TRACE(name.toStdString());
        const QFile::Permissions permissions = QFile::permissions(dir.filePath(name));
        EXPECT_TRUE(permissions & QFile::ReadOwner);
        EXPECT_FALSE(permissions &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
    }

    ServerCertificate again;
    ASSERT_TRUE(again.loadOrCreate(folder.path(), &reason)) << reason.toStdString();
    EXPECT_EQ(again.fingerprint(), first.fingerprint());
    EXPECT_EQ(again.key().toPem(), first.key().toPem());
    EXPECT_EQ(ServerCertificate::normalized(first.fingerprint().toLower()),
              ServerCertificate::normalized(first.fingerprint()));
}

TEST(ServerCertificate, RefusesAKeyOthersMayReadOrAFileAlone)
{
    QTemporaryDir folder;
    ServerCertificate identity;
    ASSERT_TRUE(identity.loadOrCreate(folder.path(), nullptr));
    const QString keyFile = QDir(folder.path()).filePath(ServerCertificate::keyFileName());
    ASSERT_TRUE(QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ReadGroup | QFile::ReadOther));
    QString reason;
    ServerCertificate exposed;
    EXPECT_FALSE(exposed.loadOrCreate(folder.path(), &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("chmod 600"))) << reason.toStdString();
    // The reason names the file, never its contents.
    EXPECT_FALSE(reason.contains(QStringLiteral("PRIVATE KEY")));

    ASSERT_TRUE(QFile::remove(keyFile));
    ServerCertificate alone;
    EXPECT_FALSE(alone.loadOrCreate(folder.path(), &reason));
    EXPECT_FALSE(QFile::exists(keyFile)); // a lone certificate is not silently replaced
}
