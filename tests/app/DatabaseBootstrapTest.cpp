#include "app/DatabaseBootstrap.h"

#include "app/StartSwitches.h"
#include "db/SchemaBuilder.h"
#include "platform/DataFolder.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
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

// A folder on a disk of its own with little room, made by mounting a small
// memory disk (possible for the administrator only).
class SmallDisk {
public:
    explicit SmallDisk(const char* size)
    {
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    bool remount(const char* options)
    {
        return ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_REMOUNT,
                       options) == 0;
    }
    bool remountReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

QStringList leftoversBeside(const DataFolder& folder)
{
    return QDir(folder.path()).entryList({QStringLiteral("serverdb.db*")}, QDir::Files);
}

// The program holds the database it started on open for its whole life, so
// that file's own log and index beside it are no leftovers of a start.
QStringList leftoversBesideTheOpenDatabase(const DataFolder& folder)
{
    QStringList files = leftoversBeside(folder);
    files.removeAll(DataFolder::databaseFileName() + QStringLiteral("-wal"));
    files.removeAll(DataFolder::databaseFileName() + QStringLiteral("-shm"));
    return files;
}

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
    // It holds the employees' password hashes: its owner's only.
    EXPECT_EQ(QFile::permissions(folder.databaseFile()) & 0x0777,
              QFileDevice::ReadUser | QFileDevice::WriteUser);

    // The new file holds the seed of a dealer's first day.
    DatabaseConfig createdConfig;
    createdConfig.sqliteFile = folder.databaseFile();
    EXPECT_EQ(DbConnection(createdConfig)
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM tblAccounts WHERE bucketid IS NOT "
                                         "NULL"))
                  .toInt(),
              26);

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
    const QStringList lines = bootstrap.message().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << bootstrap.message().toStdString();
    EXPECT_TRUE(lines.at(0).contains(folder.databaseFile())) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("Restore the database from a backup")));
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("not a database")))
        << lines.at(1).toStdString();
    QFile file(folder.databaseFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text);
}

TEST(DatabaseBootstrap, FailedStartMakesNoFoldersForLettersAndDocuments)
{
    RestoreDatabase restore;
    QTemporaryDir parent;
    const DataFolder folder(parent.path());
    {
        QFile file(folder.databaseFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("plain text, no database\n").repeated(50));
    }
    EXPECT_EQ(DatabaseBootstrap().prepare(folder), DatabaseBootstrap::Outcome::Failed);
    for (const QString& sub : {QStringLiteral("Letters"), QStringLiteral("DOC"),
                               QStringLiteral("REC"), QStringLiteral("Contracts")})
        EXPECT_FALSE(QDir(folder.path() + sub).exists()) << sub.toStdString();
}

TEST(DatabaseBootstrap, FirstStartOnAFullDiskLeavesNothingAndSaysSo)
{
    RestoreDatabase restore;
    SmallDisk disk("96k");
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk can only be mounted by the administrator";
    const DataFolder folder(disk.path());
    DatabaseBootstrap bootstrap;
    EXPECT_EQ(bootstrap.prepare(folder), DatabaseBootstrap::Outcome::Failed);
    EXPECT_TRUE(bootstrap.message().startsWith(QStringLiteral("The disk that holds the database")))
        << bootstrap.message().toStdString();
    EXPECT_TRUE(leftoversBeside(folder).isEmpty())
        << leftoversBeside(folder).join(u' ').toStdString();

    // With room again the next start makes a whole database.
    ASSERT_TRUE(disk.remount("size=16m"));
    DatabaseBootstrap again;
    ASSERT_EQ(again.prepare(folder), DatabaseBootstrap::Outcome::Ready)
        << again.message().toStdString();
    EXPECT_EQ(leftoversBesideTheOpenDatabase(folder), QStringList{DataFolder::databaseFileName()});
    DatabaseConfig config;
    config.sqliteFile = folder.databaseFile();
    EXPECT_EQ(DbConnection(config).scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
              QStringLiteral("ok"));
}

TEST(DatabaseBootstrap, ReadOnlyDiskNamesTheDatabaseAndWhatToDo)
{
    RestoreDatabase restore;
    SmallDisk disk("16m");
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk can only be mounted by the administrator";
    const DataFolder folder(disk.path());
    ASSERT_EQ(DatabaseBootstrap().prepare(folder), DatabaseBootstrap::Outcome::Ready);
    Database::configure(DatabaseConfig{}); // the program that made it has ended
    ASSERT_TRUE(disk.remountReadOnly());
    DatabaseBootstrap bootstrap;
    EXPECT_EQ(bootstrap.prepare(folder), DatabaseBootstrap::Outcome::Failed);
    const QStringList lines = bootstrap.message().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << bootstrap.message().toStdString();
    EXPECT_TRUE(lines.at(0).contains(folder.databaseFile()));
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("write access")));
}

TEST(DatabaseBootstrap, WorkstationThatLosesTheRaceToCreateOpensTheWinnersDatabase)
{
    RestoreDatabase restore;
    QTemporaryDir parent;
    const DataFolder folder(parent.path());
    // While this workstation builds its new database, another one finishes
    // its own and puts it in place first.
    DatabaseBootstrap loser([&folder](DbConnection& connection) {
        QSqlDatabase db = connection.database();
        SchemaBuilder::create(db, connection.dialect().engine());
        DatabaseBootstrap winner;
        ASSERT_EQ(winner.prepare(folder), DatabaseBootstrap::Outcome::Ready)
            << winner.message().toStdString();
        DatabaseConfig config;
        config.sqliteFile = folder.databaseFile();
        DbConnection(config).execute(QStringLiteral("UPDATE tblLocation SET Phone_1 = 'winner'"));
    });
    ASSERT_EQ(loser.prepare(folder), DatabaseBootstrap::Outcome::Ready)
        << loser.message().toStdString();
    EXPECT_EQ(leftoversBesideTheOpenDatabase(folder), QStringList{DataFolder::databaseFileName()});
    EXPECT_EQ(Database::connect()
                  ->scalar(QStringLiteral("SELECT MIN(Phone_1) FROM tblLocation"))
                  .toString(),
              QStringLiteral("winner"));
}

TEST(StartSwitches, ASwitchWithoutItsValueIsAnError)
{
    const struct {
        QStringList arguments;
        bool accepted;
    } cases[] = {
        {{QStringLiteral("dxm")}, true},
        {{QStringLiteral("dxm"), QStringLiteral("--data-dir"), QStringLiteral("/srv/dxm")}, true},
        {{QStringLiteral("dxm"), QStringLiteral("--data-dir=/srv/dxm")}, true},
        {{QStringLiteral("dxm"), QStringLiteral("--data-dir")}, false},
        {{QStringLiteral("dxm"), QStringLiteral("--data-dir=")}, false},
        {{QStringLiteral("dxm"), QStringLiteral("--data-dir"), QStringLiteral("--database"),
          QStringLiteral("postgresql://clerk@host/dealer")},
         false},
        {{QStringLiteral("dxm"), QStringLiteral("--database")}, false},
        {{QStringLiteral("dxm"), QStringLiteral("/Spanish"), QStringLiteral("--database"),
          QString()},
         false},
    };
    for (const auto& c : cases) {
        QString reason;
        EXPECT_EQ(StartSwitches::check(c.arguments, &reason), c.accepted)
            << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(reason.isEmpty(), c.accepted);
    }
    QString reason;
    StartSwitches::check({QStringLiteral("dxm"), QStringLiteral("--data-dir")}, &reason);
    EXPECT_EQ(reason, QStringLiteral("The switch --data-dir needs a value: --data-dir FOLDER"));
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

// The receipts folder names customers and the money they paid: the start of
// the program and of the server make it the owner's alone, and tighten one
// that an older start left open to others.
TEST(DatabaseBootstrap, ReceiptsFolderIsTheOwnersAlone)
{
    RestoreDatabase restore;
    const QFileDevice::Permissions user =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QTemporaryDir parent;
    const DataFolder folder(parent.path());
    ASSERT_EQ(DatabaseBootstrap().prepare(folder), DatabaseBootstrap::Outcome::Ready);
    const QString receipts = folder.receiptsFolder();
    EXPECT_EQ(QFile::permissions(receipts) & ~user, ownerOnly);

    ASSERT_TRUE(QFile::setPermissions(receipts, ownerOnly | user | QFileDevice::ReadGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));
    ASSERT_EQ(DatabaseBootstrap().prepare(folder), DatabaseBootstrap::Outcome::Ready);
    EXPECT_EQ(QFile::permissions(receipts) & ~user, ownerOnly);
}
