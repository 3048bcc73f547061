#include "platform/DatabaseUrl.h"

#include <gtest/gtest.h>

TEST(DatabaseUrl, ReadsServerAddresses)
{
    DatabaseConfig config;
    QString reason;
    ASSERT_TRUE(DatabaseUrl::parse(QStringLiteral("postgresql://clerk@db.lot:6543/dealer"), &config,
                                   &reason));
    EXPECT_EQ(config.engine, SqlEngine::Postgres);
    EXPECT_EQ(config.userName, QStringLiteral("clerk"));
    EXPECT_EQ(config.host, QStringLiteral("db.lot"));
    EXPECT_EQ(config.port, 6543);
    EXPECT_EQ(config.databaseName, QStringLiteral("dealer"));
    EXPECT_TRUE(config.password.isEmpty());

    ASSERT_TRUE(DatabaseUrl::parse(QStringLiteral("postgresql://dxm@/dxm_test?host=/tmp/pg"),
                                   &config, &reason));
    EXPECT_EQ(config.host, QStringLiteral("/tmp/pg"));
    EXPECT_EQ(config.port, 5432);
}

TEST(DatabaseUrl, RefusesAddressesItCannotUseWithoutEchoingAPassword)
{
    for (const QString& bad :
         {QStringLiteral("mysql://a@b/c"), QStringLiteral("postgresql://a@b"),
          QStringLiteral("postgresql://a:s3cret@b/c"), QStringLiteral("nonsense")}) {
        DatabaseConfig config;
        QString reason;
        EXPECT_FALSE(DatabaseUrl::parse(bad, &config, &reason)) << bad.toStdString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(reason.contains(QStringLiteral("s3cret")));
    }
}
