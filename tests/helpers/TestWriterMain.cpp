// A program of its own that writes to a test database, for the tests of
// several workstations writing at once (each workstation is a process).
//   dxm_test_writer hold|save|upgrade key=value...
// Keys: engine (sqlite|postgres), file, host, port, database, user, busy
// (ms), idle (ms), who (the text stored). "hold" takes the write lock,
// writes its row, says "locked" and stops itself until continued, then
// commits; "save" stores one row and exits 0, or prints the error and
// exits 1. "upgrade" runs the start-up upgrades twice, as two starts would,
// and says "upgraded" (exit 0) or prints what the user was told (exit 1).
#include "HelperArguments.h"
#include "db/NextId.h"
#include "db/UpgradeAborted.h"
#include "db/fuvModVersion.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

void testWriterStore(DbConnection& connection, const QString& who)
{
    const qint64 id = NextId::of(connection, QStringLiteral("tblWriter"), QStringLiteral("ID"));
    connection.execute(QStringLiteral("INSERT INTO tblWriter (ID, Who) VALUES (?, ?)"), {id, who});
}

// Two starts of a workstation: the second finishes what the first leaves
// for the next start.
int testWriterUpgrade()
{
    try {
        fuvModVersion::runUpgrades();
        fuvModVersion::runUpgrades();
    } catch (const UpgradeAborted&) {
        // The headless message box has printed what the user is told.
        return 1;
    } catch (const DbException& failure) {
        std::printf("%s\n", qPrintable(failure.message()));
        return 1;
    }
    std::puts("upgraded");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    const QHash<QString, QString> values = HelperArguments::parse(arguments);
    Database::configure(HelperArguments::config(values));
    if (arguments.first() == QStringLiteral("upgrade"))
        return testWriterUpgrade();
    const QString who = values.value(QStringLiteral("who"), QStringLiteral("writer"));
    try {
        TransactionScope transaction;
        testWriterStore(*transaction.connection(), who);
        if (arguments.first() == QStringLiteral("hold")) {
            std::puts("locked");
            std::fflush(stdout);
            std::raise(SIGSTOP);
        }
        transaction.commit();
    } catch (const DbException& failure) {
        std::printf("%s\n", qPrintable(failure.message()));
        return 1;
    }
    std::puts("saved");
    return 0;
}
