#include "app/StartUpOrder.h"

#include "app/SingleInstance.h"
#include "platform/DataFolder.h"
#include "platform/Database.h"
#include "platform/DatabaseConfig.h"
#include "support/ScriptedMessageBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A second copy on the same data folder still gets the database ready (and
// the upgrades run) before it learns that it is the second and ends.
TEST(StartUpOrder, ASecondCopyRunsTheDatabaseWorkBeforeItEnds)
{
    const DatabaseConfig kept = Database::config();
    ScriptedMessageBox boxes;
    QTemporaryDir parent;
    const DataFolder folder(parent.filePath(QStringLiteral("dealer/data")));
    DatabaseConfig config;
    config.sqliteFile = folder.databaseFile();
    config.durable = false;

    SingleInstance first(folder.path());
    ASSERT_TRUE(first.claim());
    SingleInstance second(folder.path());
    DatabaseBootstrap bootstrap;
    const StartUpOrder::Outcome outcome =
        StartUpOrder::prepareThenClaim(bootstrap, second, folder, config);
    Database::configure(kept);
    EXPECT_EQ(outcome, StartUpOrder::Outcome::SecondCopy) << bootstrap.message().toStdString();
    EXPECT_TRUE(QFile::exists(folder.databaseFile()));
}
