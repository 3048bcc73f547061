#include "parties/PasswordHash.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The test programs hash at the lowest cost; these tests check the hashes
// the program itself makes.
class PasswordHashTest : public ::testing::Test {
protected:
    void SetUp() override { PasswordHash::setLowestCost(false); }
    void TearDown() override { PasswordHash::setLowestCost(true); }
};

TEST_F(PasswordHashTest, SaltedHashesDifferAndBothVerify)
{
    const QString first = PasswordHash::hash(u"Secret-1"_s);
    const QString second = PasswordHash::hash(u"Secret-1"_s);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(u"$argon2id$"_s)) << first.toStdString();
    EXPECT_FALSE(first.contains(u"Secret-1"_s));
    EXPECT_TRUE(PasswordHash::isHashed(first));
    EXPECT_FALSE(PasswordHash::needsRehash(first));
    EXPECT_TRUE(PasswordHash::verify(u"Secret-1"_s, first));
    EXPECT_TRUE(PasswordHash::verify(u"Secret-1"_s, second));
    EXPECT_FALSE(PasswordHash::verify(u"secret-1"_s, first));
    EXPECT_FALSE(PasswordHash::verify(u""_s, first));
    EXPECT_TRUE(PasswordHash::hash(QString()).isEmpty());
    EXPECT_TRUE(first.contains(u"$m=65536,t=2,"_s)) << "at libsodium's interactive limits";
}

TEST_F(PasswordHashTest, KnownVector)
{
    // PBKDF2-HMAC-SHA256("password", "salt", 2 iterations), RFC 7914 family vector.
    const QString stored =
        u"pbkdf2-sha256$2$c2FsdA==$"_s +
        QString::fromLatin1(QByteArray::fromHex("ae4d0c95af6b46d32d0adff928f06dd0"
                                                "2a303f8ef3c251dfd6e2d85a95474c43")
                                .toBase64());
    EXPECT_TRUE(PasswordHash::isHashed(stored));
    EXPECT_TRUE(PasswordHash::verify(u"password"_s, stored));
    EXPECT_FALSE(PasswordHash::verify(u"Password"_s, stored));
    EXPECT_TRUE(PasswordHash::needsRehash(stored)) << "the older form is replaced";
}

TEST_F(PasswordHashTest, PlainAndMalformedValuesAreNotHashes)
{
    for (const QString& value :
         {u"0"_s, u"secret"_s, u"pbkdf2-sha256$x$AAAA$AAAA"_s, u"pbkdf2-sha256$10$$"_s,
          u"md5$1$AAAA$AAAA"_s, u"pbkdf2-sha256$0$c2FsdA==$AAAA"_s, u"$argon2id$x"_s,
          u"$argon2id$v=19$m=65536,t=2,p=1$$"_s}) {
        EXPECT_FALSE(PasswordHash::isHashed(value)) << value.toStdString();
        EXPECT_FALSE(PasswordHash::verify(value, value)) << value.toStdString();
    }
}
