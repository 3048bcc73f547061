// Several workstations are several processes. One that stops while it holds
// the write lock (a hung window, a laptop put to sleep) must never stop the
// others for longer than the configured wait, and must leave nothing
// half-written.
#include "db/fuvModVersion.h"
#include "helpers/HelperArguments.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/OldDatabase.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/TestWriterProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/types.h>

namespace {

void makeWriterTable(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblWriter (ID INTEGER PRIMARY KEY, Who VARCHAR(20))"));
}

QStringList writerArguments(const DatabaseConfig& config, int busyMs, int idleMs,
                            const QString& who)
{
    return QStringList{QStringLiteral("busy=%1").arg(busyMs), QStringLiteral("idle=%1").arg(idleMs),
                       QStringLiteral("who=") + who} +
           HelperArguments::databaseArguments(config);
}

// Whether the process is stopped by a signal, as the kernel sees it.
bool isStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.mid(close + 2, 1) == "T";
}

// Starts a writer that takes the write lock, writes its row and stops
// itself; waits (bounded) until it is stopped.
std::unique_ptr<QProcess> startStoppedHolder(const DatabaseConfig& config, int idleMs)
{
    auto holder = TestWriterProcess::start(
        QStringLiteral("hold"), writerArguments(config, 10000, idleMs, QStringLiteral("holder")));
    EXPECT_TRUE(holder->waitForStarted(120000));
    // Waits for the holder's own progress; the bound only ends a hang.
    EXPECT_TRUE(QTest::qWaitFor([&holder] { return isStopped(holder->processId()); }, 120000))
        << holder->readAll().constData();
    return holder;
}

struct SaveResult {
    int exitCode = -1;
    QString output;
    qint64 elapsedMs = 0;
};

// The margin on top of a writer's own lock wait for starting the process,
// connecting and writing: far above what they take, so that a machine ten
// times slower still keeps it. Only a writer that never ends passes it.
constexpr int kWriterStartMarginMs = 60000;

// Runs writers with the role at once and waits for each, within a deadline.
std::vector<SaveResult> runAtOnce(const QString& role, const DatabaseConfig& config, int busyMs,
                                  int count)
{
    std::vector<std::unique_ptr<QProcess>> savers;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        savers.push_back(TestWriterProcess::start(
            role, writerArguments(config, busyMs, 60000, QStringLiteral("saver%1").arg(i))));
    std::vector<SaveResult> results;
    for (const auto& saver : savers) {
        SaveResult result;
        if (saver->waitForFinished(busyMs + 2 * kWriterStartMarginMs))
            result.exitCode = saver->exitCode();
        result.elapsedMs = clock.elapsed();
        result.output = QString::fromUtf8(saver->readAll());
        results.push_back(result);
    }
    return results;
}

std::vector<SaveResult> saveAtOnce(const DatabaseConfig& config, int busyMs, int count)
{
    return runAtOnce(QStringLiteral("save"), config, busyMs, count);
}

// What the upgrades leave that must not depend on how many workstations ran
// them: the columns (as the engine reports them, in any case and order), the codes
// and the plates.
QStringList upgradedSchema(DbConnection& db)
{
    QStringList schema;
    for (const QString& table :
         {QStringLiteral("tblEmployee"), QStringLiteral("tblDeal"), QStringLiteral("tblCar")}) {
        QStringList columns = OldDatabase::columnsOf(db, table);
        columns.sort(Qt::CaseInsensitive);
        schema << table + QStringLiteral(": ") + columns.join(QLatin1Char(',')).toLower();
    }
    QSqlQuery rows =
        db.run(QStringLiteral("SELECT ID, Description FROM tblItemizedCodes ORDER BY ID"));
    while (rows.next())
        schema
            << QStringLiteral("code %1 %2").arg(rows.value(0).toString(), rows.value(1).toString());
    rows = db.run(QStringLiteral(
        "SELECT Stock_Number, OLD_Plate, License_Plate_Number FROM tblDeal ORDER BY Stock_Number"));
    while (rows.next())
        schema << QStringLiteral("plate %1 %2 %3")
                      .arg(rows.value(0).toString(), rows.value(1).toString(),
                           rows.value(2).toString());
    return schema;
}

QStringList storedWriters(const TestDatabase& db)
{
    QStringList who;
    auto connection = db.connect();
    QSqlQuery rows = connection->run(QStringLiteral("SELECT Who FROM tblWriter ORDER BY ID"));
    while (rows.next())
        who.append(rows.value(0).toString());
    return who;
}

void expectRefusedWithTheProgramsMessage(const std::vector<SaveResult>& results, int busyMs)
{
    for (const SaveResult& result : results) {
        EXPECT_EQ(result.exitCode, 1) << result.output.toStdString();
        EXPECT_TRUE(result.output.startsWith(DbException::databaseBusyText() + QLatin1Char('\n')))
            << result.output.toStdString();
        // The wait is bounded by the setting, not by the stopped holder
        // (which never resumes).
        EXPECT_LT(result.elapsedMs, busyMs + kWriterStartMarginMs);
    }
}

} // namespace

TEST(Workstations, StoppedLockHolderStopsNobodyAndLeavesNothingOnceKilled)
{
    TestDatabase db(makeWriterTable);
    constexpr int busyMs = 1000;
    // The server would end the stopped holder's transaction only after ten
    // minutes, far beyond the refused saves.
    auto holder = startStoppedHolder(db.config(), 600000);

    expectRefusedWithTheProgramsMessage(saveAtOnce(db.config(), busyMs, 3), busyMs);
    EXPECT_TRUE(storedWriters(db).isEmpty());

    ::kill(pid_t(holder->processId()), SIGKILL);
    ASSERT_TRUE(holder->waitForFinished(120000));
    const std::vector<SaveResult> after = saveAtOnce(db.config(), 10000, 1);
    EXPECT_EQ(after.front().exitCode, 0) << after.front().output.toStdString();
    EXPECT_EQ(storedWriters(db), QStringList{QStringLiteral("saver0")});
}

TEST(Workstations, ServerEndsTheTransactionOfAStoppedWorkstation)
{
    if (TestDatabase::engineUnderTest() != SqlEngine::Postgres)
        GTEST_SKIP() << "a server's own limit";
    TestDatabase db(makeWriterTable);
    // Long enough for the refused save to start and be refused first, even on
    // a machine ten times slower than this one.
    constexpr int idleMs = 15000;
    auto holder = startStoppedHolder(db.config(), idleMs);

    const std::vector<SaveResult> during = saveAtOnce(db.config(), 300, 1);
    expectRefusedWithTheProgramsMessage(during, 300);

    // The holder is still stopped; the server ends its transaction once it
    // has been idle for the limit, and the next save, which waits for the
    // lock as long as that takes, goes through.
    const std::vector<SaveResult> after = saveAtOnce(db.config(), 4 * idleMs, 1);
    EXPECT_EQ(after.front().exitCode, 0) << after.front().output.toStdString();
    EXPECT_TRUE(isStopped(holder->processId()));
    EXPECT_EQ(storedWriters(db), QStringList{QStringLiteral("saver0")});
}

TEST(Workstations, TwoWorkstationsUpgradingOneOldDatabaseLeaveWhatOneLeaves)
{
    QStringList expected;
    {
        TestDatabase alone(OldDatabase::make);
        ScriptedMessageBox boxes;
        fuvModVersion::runUpgrades();
        fuvModVersion::runUpgrades();
        expected = upgradedSchema(*alone.connect());
    }
    TestDatabase db(OldDatabase::make);
    constexpr int busyMs = 10000;
    const std::vector<SaveResult> results =
        runAtOnce(QStringLiteral("upgrade"), db.config(), busyMs, 2);
    for (const SaveResult& result : results) {
        // Upgraded, or refused with the program's own words; never a crash,
        // a hang or an engine's raw error.
        EXPECT_TRUE((result.exitCode == 0 && result.output == QStringLiteral("upgraded\n")) ||
                    (result.exitCode == 1 &&
                     result.output.startsWith(DbException::databaseBusyText() + QLatin1Char('\n'))))
            << result.exitCode << ": " << result.output.toStdString();
    }
    // One of them at least finished both starts.
    EXPECT_TRUE(results.front().exitCode == 0 || results.back().exitCode == 0);
    EXPECT_EQ(upgradedSchema(*db.connect()).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}
