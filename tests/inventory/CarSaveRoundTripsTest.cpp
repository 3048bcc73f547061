// A car save on a server is a handful of round trips, counted by the server
// itself (pg_stat_statements: one entry per statement a client sends).
#include "InventoryFixture.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 carSaveRoundTripsCounted(DbConnection& connection)
{
    return DbValue::toLong(
        connection.scalar(u"SELECT COALESCE(SUM(calls), 0) FROM pg_stat_statements WHERE dbid = "
                          u"(SELECT oid FROM pg_database WHERE datname = current_database())"_s));
}

} // namespace

using CarSaveRoundTripsTest = InventoryTest;

TEST_F(CarSaveRoundTripsTest, ACarSaveOnAServerTakesAtMost20Statements)
{
    if (db->engine() != SqlEngine::Postgres)
        GTEST_SKIP() << "round trips to a server";
    auto counter = db->connect();
    try {
        counter->execute(u"CREATE EXTENSION IF NOT EXISTS pg_stat_statements"_s);
        carSaveRoundTripsCounted(*counter);
    } catch (const DbException& failure) {
        GTEST_SKIP() << "the server does not count statements: " << failure.message().toStdString();
    }
    addCar(u"1HGCM82633A004352"_s); // the program's first save learns the tables' keys

    auto car = validCar(u"2FTRX18W1XCA12345"_s);
    car->color().Add(u"Blue"_s, blue);
    car->Features().Add(u"Tow Hitch"_s, towHitch);
    counter->scalar(u"SELECT pg_stat_statements_reset()"_s);
    const qint64 before = carSaveRoundTripsCounted(*counter);
    addCar(*car);
    // The count itself is one statement more.
    const qint64 statements = carSaveRoundTripsCounted(*counter) - before - 1;
    // A new connection sends none of its own; these are the save's own
    // reads and writes (ids are claimed as the rows are inserted, and a row
    // is marked, written and unmarked in one statement), BEGIN, the writer
    // lock and COMMIT.
    EXPECT_LE(statements, 20);
    RecordProperty("statements", int(statements));
    std::printf("car save: %lld statements\n", static_cast<long long>(statements));
}
