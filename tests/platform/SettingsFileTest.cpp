#include "platform/SettingsFile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Owner may read and write; nobody else may do anything.
bool settingsOwnerOnly(const QString& fileName)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFile::permissions(fileName);
    return (permissions & others) == 0 && permissions.testFlag(QFileDevice::ReadOwner) &&
           permissions.testFlag(QFileDevice::WriteOwner);
}

} // namespace

TEST(SettingsFile, OnlyTheOwnerMayReadTheSettingsWithTheDatabasePassword)
{
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("config/DXM.conf"));
    ASSERT_TRUE(SettingsFile::keepPrivate(fileName));
    EXPECT_TRUE(settingsOwnerOnly(fileName));

    {
        QSettings settings(fileName, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Database/Password"), QStringLiteral("kept-here"));
    }
    EXPECT_TRUE(settingsOwnerOnly(fileName)) << "writing the settings keeps the permissions";

    // A file left readable by an earlier version is closed to others.
    const QString older = dir.filePath(QStringLiteral("older.conf"));
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Database]\nPassword=old\n");
    }
    ASSERT_TRUE(
        QFile::setPermissions(older, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(SettingsFile::keepPrivate(older));
    EXPECT_TRUE(settingsOwnerOnly(older));
    QFile kept(older);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("[Database]\nPassword=old\n"));
}
