#include "app/DatabaseBootstrap.h"

#include "platform/DataFolder.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Every object the database holds, to show that a start changes nothing.
QStringList schemaOf(const QString& file)
{
    DatabaseConfig config;
    config.sqliteFile = file;
    Recordset objects(std::make_shared<DbConnection>(config),
                      QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
    QStringList result;
    for (; !objects.eof(); objects.moveNext())
        result.append(objects.text(QStringLiteral("sql")));
    return result;
}

class RestoreDatabase {
public:
    RestoreDatabase() : m_config(Database::config()) {}
    ~RestoreDatabase() { Database::configure(m_config); }

private:
    DatabaseConfig m_config;
};

} // namespace

TEST(DatabaseBootstrap, FirstStartCreatesTheDataFolderAndAFullDatabase)
{
    RestoreDatabase restore;
    ScriptedMessageBox boxes;
    QTemporaryDir parent;
    const DataFolder folder(parent.filePath(QStringLiteral("dealer/data")));

    DatabaseBootstrap first;
    ASSERT_EQ(first.prepare(folder), DatabaseBootstrap::Outcome::Ready)
        << first.message().toStdString();
    for (const QString& sub : {QStringLiteral("Letters"), QStringLiteral("DOC"),
                               QStringLiteral("REC"), QStringLiteral("Contracts")})
        EXPECT_TRUE(QDir(folder.path() + sub).exists()) << sub.toStdString();
    ASSERT_TRUE(QFile::exists(folder.databaseFile()));
    EXPECT_FALSE(QFile::exists(folder.databaseFile() + QStringLiteral(".new")));

    const QStringList created = schemaOf(folder.databaseFile());
    DatabaseBootstrap second; // the next start: every upgrade finds its change made
    ASSERT_EQ(second.prepare(folder), DatabaseBootstrap::Outcome::Ready);
    EXPECT_EQ(schemaOf(folder.databaseFile()), created);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(DatabaseBootstrap, SecondProgramWorksBesideTheFirst)
{
    RestoreDatabase restore;
    QTemporaryDir parent;
    const DataFolder folder(parent.path());
    ASSERT_EQ(DatabaseBootstrap().prepare(folder), DatabaseBootstrap::Outcome::Ready);
    auto firstProgram = Database::connect();
    firstProgram->execute(QStringLiteral("UPDATE tblLocation SET Phone_1 = '1'"));
    Recordset reading(firstProgram, QStringLiteral("SELECT * FROM tblLocation"));

    ASSERT_EQ(DatabaseBootstrap().prepare(folder), DatabaseBootstrap::Outcome::Ready);
    auto secondProgram = Database::connectNew();
    EXPECT_EQ(secondProgram->execute(QStringLiteral("UPDATE tblLocation SET Phone_2 = '2'")), 2);
}

TEST(DatabaseBootstrap, FileThatIsNoDatabaseFailsClearlyAndIsNotOverwritten)
{
    RestoreDatabase restore;
    QTemporaryDir parent;
    const DataFolder folder(parent.path());
    ASSERT_TRUE(folder.ensureExists(nullptr));
    const QByteArray text = QByteArray("not a database at all\n").repeated(100);
    {
        QFile file(folder.databaseFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    DatabaseBootstrap bootstrap;
    EXPECT_EQ(bootstrap.prepare(folder), DatabaseBootstrap::Outcome::Failed);
    EXPECT_FALSE(bootstrap.message().isEmpty());
    QFile file(folder.databaseFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

TEST(DatabaseBootstrap, DataFolderThatCannotBeMadeFailsClearly)
{
    RestoreDatabase restore;
    QTemporaryDir parent;
    QFile blocker(parent.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DatabaseBootstrap bootstrap;
    EXPECT_EQ(bootstrap.prepare(DataFolder(blocker.fileName())),
              DatabaseBootstrap::Outcome::Failed);
    EXPECT_TRUE(bootstrap.message().contains(QStringLiteral("cannot be created")));
}

TEST(DatabaseBootstrap, DatabaseInAFolderWithoutWriteAccessFailsClearly)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "write access cannot be taken from the administrator";
    RestoreDatabase restore;
    QTemporaryDir parent;
    const DataFolder folder(parent.path());
    ASSERT_EQ(DatabaseBootstrap().prepare(folder), DatabaseBootstrap::Outcome::Ready);
    QFile::setPermissions(folder.databaseFile(), QFile::ReadOwner);
    QFile::setPermissions(parent.path(), QFile::ReadOwner | QFile::ExeOwner);
    DatabaseConfig config;
    config.sqliteFile = folder.databaseFile();
    DatabaseBootstrap bootstrap;
    const auto outcome = bootstrap.prepare(config);
    QFile::setPermissions(parent.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(outcome, DatabaseBootstrap::Outcome::Failed);
    EXPECT_FALSE(bootstrap.message().isEmpty());
}

TEST(DataFolder, CommandLineThenEnvironmentThenUserDataLocation)
{
    qputenv("DXM_HOME", "/srv/dxm-env");
    EXPECT_EQ(DataFolder::choose({QStringLiteral("dxm"), QStringLiteral("--data-dir"),
                                  QStringLiteral("/srv/dxm-arg")}),
              QStringLiteral("/srv/dxm-arg"));
    EXPECT_EQ(DataFolder::choose({QStringLiteral("dxm")}), QStringLiteral("/srv/dxm-env"));
    qunsetenv("DXM_HOME");
    qputenv("XDG_DATA_HOME", "/home/clerk/.data");
    EXPECT_EQ(DataFolder::choose({QStringLiteral("dxm")}),
              QStringLiteral("/home/clerk/.data/Trevalin/DXM"));
    qunsetenv("XDG_DATA_HOME");
}
