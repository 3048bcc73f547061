// A program of its own that writes to a test database, for the tests of
// several workstations writing at once (each workstation is a process).
//   dxm_test_writer hold|save|upgrade key=value...
// Keys: engine (sqlite|postgres), file, host, port, database, user, busy
// (ms), idle (ms), who (the text stored). "hold" takes the write lock,
// writes its row, says "locked" and stops itself until continued, then
// commits; "save" stores one row and exits 0, or prints the error and
// exits 1. "upgrade" runs the start-up upgrades twice, as two starts would,
// and says "upgraded" (exit 0) or prints what the user was told (exit 1).
// "cars" takes in the cars of the comma-separated VINs (keys vins, make,
// model, body, color: the names and ids of the database's reference rows,
// as "name:id") one after the other as the add-car window saves them, and
// prints "saved VIN" or "refused VIN: message" for each (exit 0).
#include "HelperArguments.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "db/UpgradeAborted.h"
#include "db/fuvModVersion.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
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

// A reference row given as "name:id".
std::pair<QString, qint64> testWriterReference(const QHash<QString, QString>& values,
                                               const QString& key)
{
    const QString given = values.value(key);
    const qsizetype colon = given.lastIndexOf(QLatin1Char(':'));
    return {given.left(colon), given.mid(colon + 1).toLongLong()};
}

int testWriterCars(const QHash<QString, QString>& values)
{
    const auto [make, makeId] = testWriterReference(values, QStringLiteral("make"));
    const auto [model, modelId] = testWriterReference(values, QStringLiteral("model"));
    const auto [body, bodyId] = testWriterReference(values, QStringLiteral("body"));
    const auto [color, colorId] = testWriterReference(values, QStringLiteral("color"));
    for (const QString& vin : values.value(QStringLiteral("vins")).split(QLatin1Char(','))) {
        qevClsCar car;
        car.setVin(vin);
        car.setYear(2003);
        car.setMake(make);
        car.setMakeid(makeId);
        car.setModel(model);
        car.setModelid(modelId);
        car.setBody(body);
        car.setBodyid(bodyId);
        car.setLocation(QStringLiteral("01"));
        car.setMileage(123456);
        car.setBuyDate(QDate(2024, 3, 15));
        car.setBuyAmount(2500.5);
        car.setDealerSourceId(2);
        car.color().Add(color, colorId);
        car.Title().setDateEntered(QDate(2024, 3, 15));
        car.Title().setTitleCompleteDate(QDate(2024, 4, 15));
        car.Title().setTitle_ID(2);
        car.Title().setTransactionID(1);
        qevClsErrorMsgs errors;
        if (car.addToDB(errors, false, QString()))
            std::printf("saved %s\n", qPrintable(vin));
        else
            std::printf("refused %s: %s\n", qPrintable(vin),
                        qPrintable(errors.Display().simplified()));
    }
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
    if (arguments.first() == QStringLiteral("cars"))
        return testWriterCars(values);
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
