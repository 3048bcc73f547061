#include "db/fuvModVersion.h"

#include "db/SchemaBuilder.h"
#include "db/SchemaCatalog.h"
#include "db/UpgradeAborted.h"
#include "payments/PaymentStamp.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "support/OldDatabase.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

TEST(fuvModVersion, OldDatabaseReachesTheCurrentSchemaInTwoStarts)
{
    TestDatabase db(OldDatabase::make);
    ScriptedMessageBox boxes;
    auto connection = db.connect();

    fuvModVersion::runUpgrades();

    const QStringList employee = OldDatabase::columnsOf(*connection, QStringLiteral("tblEmployee"));
    for (const QString& privilege : fuvModVersion::privilegeColumns())
        EXPECT_TRUE(employee.contains(privilege, Qt::CaseInsensitive)) << privilege.toStdString();
    EXPECT_TRUE(employee.contains(QStringLiteral("Password"), Qt::CaseInsensitive));
    EXPECT_FALSE(employee.contains(QStringLiteral("PrivWindowSticker"), Qt::CaseInsensitive));
    EXPECT_TRUE(
        connection->scalar(QStringLiteral("SELECT privNoteDeal FROM tblEmployee")).isNull());
    EXPECT_TRUE(connection->scalar(QStringLiteral("SELECT Password FROM tblEmployee")).isNull());

    EXPECT_EQ(connection->scalar(
                  QStringLiteral("SELECT Description FROM tblItemizedCodes WHERE ID = 26")),
              QStringLiteral("Etag"));
    EXPECT_TRUE(
        connection->scalar(QStringLiteral("SELECT \"surcharge rate\" FROM tblCar")).isNull());

    {
        Recordset plates(connection, QStringLiteral("SELECT OLD_Plate, License_Plate_Number "
                                                    "FROM tblDeal ORDER BY Stock_Number"));
        EXPECT_EQ(plates.text(QStringLiteral("OLD_Plate")), QStringLiteral("ABC1234"));
        EXPECT_EQ(plates.text(QStringLiteral("License_Plate_Number")), QStringLiteral("ABC1234"));
        plates.moveNext();
        EXPECT_EQ(plates.text(QStringLiteral("OLD_Plate")), QStringLiteral("TOOLONG99"));
        EXPECT_EQ(plates.text(QStringLiteral("License_Plate_Number")), QStringLiteral("TOOLONG"));

        const Recordset latest(connection, QStringLiteral("SELECT * FROM MostRecentDealByVin"));
        EXPECT_EQ(latest.text(QStringLiteral("VIN")), QStringLiteral("VIN1"));
        EXPECT_EQ(latest.toDate(QStringLiteral("SellDate")), QDate(2024, 6, 30));
    }

    fuvModVersion::runUpgrades();
    EXPECT_TRUE(OldDatabase::columnsOf(*connection, QStringLiteral("tblEmployee"))
                    .contains(QStringLiteral("PrivWindowSticker"), Qt::CaseInsensitive));

    const int codes =
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM tblItemizedCodes")).toInt();
    const QStringList dealColumns = OldDatabase::columnsOf(*connection, QStringLiteral("tblDeal"));
    fuvModVersion::runUpgrades();
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM tblItemizedCodes")).toInt(),
              codes);
    EXPECT_EQ(OldDatabase::columnsOf(*connection, QStringLiteral("tblDeal")), dealColumns);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(fuvModVersion, MainShowsTheRebuiltPlateColumn)
{
    TestDatabase db(OldDatabase::make);
    ScriptedMessageBox boxes;
    fuvModVersion::ensurePlateColumn();
    auto connection = db.connect();
    const QString plateInMain =
        QStringLiteral("SELECT License_Plate_Number FROM Main WHERE Stock_Number = 2");
    EXPECT_EQ(connection->scalar(plateInMain), QStringLiteral("TOOLONG"));
    // A plate written after the upgrade is the one the saved queries show.
    connection->execute(
        QStringLiteral("UPDATE tblDeal SET License_Plate_Number = 'NEW1' WHERE Stock_Number = 2"));
    EXPECT_EQ(connection->scalar(plateInMain), QStringLiteral("NEW1"));
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT OLD_Plate FROM tblDeal WHERE Stock_Number = 2")),
        QStringLiteral("TOOLONG99"));
}

TEST(fuvModVersion, CurrentDatabaseStartsWhileAnotherWorkstationHoldsTheEmployeeTable)
{
    TestDatabase db;
    ScriptedMessageBox boxes;
    // Another workstation is in the middle of its work: it writes (one
    // engine) or still reads employees through an open result (the other).
    auto other = db.connect();
    other->begin();
    other->run(QStringLiteral("SELECT * FROM tblEmployee"));
    other->execute(QStringLiteral("UPDATE tblLocation SET Fax = Fax WHERE 1 = 0"));

    // This start may not wait for a lock at all: a wait would fail at once
    // (and show the runtime error, or throw) instead of ending after a while.
    DatabaseConfig impatient = db.config();
    impatient.busyTimeoutMs = 1;
    Database::configure(impatient);
    EXPECT_NO_THROW(fuvModVersion::runUpgrades());
    // Every change is there already: the start neither waits for the
    // employee table nor asks for it.
    Database::configure(db.config());
    other->rollback();
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(fuvModVersion, ColumnsThatCannotBeAppendedWhileAnotherWorkstationWorksAreLeftForTheNextStart)
{
    TestDatabase db(OldDatabase::make);
    ScriptedMessageBox boxes;
    {
        // Another workstation holds the database: it writes (one engine) and
        // still reads the employees and the cars (the other).
        auto other = db.connect();
        other->begin();
        other->run(QStringLiteral("SELECT * FROM tblEmployee"));
        other->run(QStringLiteral("SELECT * FROM tblCar"));
        other->execute(QStringLiteral("UPDATE tblItemizedCodes SET ID = ID WHERE 1 = 0"));
        DatabaseConfig impatient = db.config();
        impatient.busyTimeoutMs = 1;
        Database::configure(impatient);
        // The appends fail and are skipped; the start goes on.
        EXPECT_NO_THROW(fuvModVersion::ensureEmployeePrivileges());
        EXPECT_NO_THROW(fuvModVersion::ensureSurchargeRate());
        Database::configure(db.config());
        other->rollback();
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    auto connection = db.connect();
    EXPECT_FALSE(OldDatabase::columnsOf(*connection, QStringLiteral("tblCar"))
                     .contains(QStringLiteral("surcharge rate"), Qt::CaseInsensitive));
    // The next start finds the changes still missing and makes them.
    fuvModVersion::ensureEmployeePrivileges();
    fuvModVersion::ensureSurchargeRate();
    EXPECT_TRUE(OldDatabase::columnsOf(*connection, QStringLiteral("tblEmployee"))
                    .contains(QStringLiteral("privNoteDeal"), Qt::CaseInsensitive));
    EXPECT_TRUE(OldDatabase::columnsOf(*connection, QStringLiteral("tblCar"))
                    .contains(QStringLiteral("surcharge rate"), Qt::CaseInsensitive));
}

TEST(fuvModVersion, SavedQueryStatementIsExactlyAsShipped)
{
    EXPECT_EQ(fuvModVersion::mostRecentDealStatement().size(), 175);
    EXPECT_TRUE(fuvModVersion::mostRecentDealStatement().endsWith(
        QStringLiteral("GROUP BY     Vehicle_Identification_Number ")));
}

TEST(fuvModVersion, UnexpectedProbeErrorIsShownAndStopsTheUpgrades)
{
    TestDatabase db([](DbConnection& connection) {
        OldDatabase::make(connection);
        connection.execute(QStringLiteral("DROP TABLE tblEmployee"));
    });
    ScriptedMessageBox boxes;
    EXPECT_THROW(fuvModVersion::runUpgrades(), UpgradeAborted);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(QStringLiteral("Runtime error: 3078: ")));
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Trevalin DXM"));
    // The surcharge upgrade comes after the failed one and never ran.
    EXPECT_FALSE(OldDatabase::columnsOf(*db.connect(), QStringLiteral("tblCar"))
                     .contains(QStringLiteral("surcharge rate"), Qt::CaseInsensitive));
}

TEST(fuvModVersion, SpanishSwitchIsFoundAnywhereInTheCommandLineInItsExactCase)
{
    const std::vector<std::pair<QStringList, bool>> cases = {
        {{QStringLiteral("dxm")}, false},
        {{QStringLiteral("dxm"), QStringLiteral("/Spanish")}, true},
        {{QStringLiteral("dxm"), QStringLiteral("x/Spanishy")}, true},
        {{QStringLiteral("dxm"), QStringLiteral("/spanish")}, false},
        // The program's own path is not part of its command line.
        {{QStringLiteral("/opt/SpanishLot/dxm")}, false},
        {{QStringLiteral("/opt/SpanishLot/dxm"), QStringLiteral("/Spanish")}, true},
    };
    for (const auto& [arguments, spanish] : cases) {
        fuvModVersion::readSpanishSwitch(arguments);
        EXPECT_EQ(fuvModVersion::isSpanish(), spanish)
            << arguments.join(QLatin1Char(' ')).toStdString();
    }
    fuvModVersion::setSpanish(false);
}

// A payment-break-down table of an older release gets the column that keeps
// the late counter from before each payment; a database without the table
// is left alone.
TEST(fuvModVersion, ThePaymentBreakDownGetsTheLateCounterBeforeOnce)
{
    TestDatabase db([](DbConnection& connection) {
        connection.execute(QStringLiteral(
            "CREATE TABLE tblPaymentBreakDown (ID INTEGER PRIMARY KEY, GroupID INTEGER, NoteAmt "
            "DOUBLE PRECISION, MiscAmt DOUBLE PRECISION, PaymentDate DATE, otherDeferred DOUBLE "
            "PRECISION)"));
        connection.execute(QStringLiteral("INSERT INTO tblPaymentBreakDown (ID, GroupID, NoteAmt, "
                                          "MiscAmt) VALUES (1, 7, 300, 0)"));
    });
    ScriptedMessageBox boxes;
    fuvModVersion::ensureLateCounterBefore();
    fuvModVersion::ensureLateCounterBefore();
    auto connection = db.connect();
    const QStringList columns =
        OldDatabase::columnsOf(*connection, QStringLiteral("tblPaymentBreakDown"));
    EXPECT_EQ(columns.filter(QStringLiteral("LateBefore"), Qt::CaseInsensitive).size(), 1);
    EXPECT_TRUE(
        connection->scalar(QStringLiteral("SELECT LateBefore FROM tblPaymentBreakDown")).isNull());
    EXPECT_TRUE(boxes.shown().isEmpty());

    TestDatabase without([](DbConnection&) {});
    EXPECT_NO_THROW(fuvModVersion::ensureLateCounterBefore());
}

namespace {

// The payment groups of an older release: the payment date is a column of
// dates, read by the saved queries as it is now.
void withPaymentDatesAsDates(DbConnection& connection, SqlEngine engine)
{
    QList<ViewDefinition> readers;
    for (const ViewDefinition& view : SchemaCatalog::views())
        if (view.select.contains(QStringLiteral("tblPaymentGroup"), Qt::CaseInsensitive))
            readers.append(view);
    for (const ViewDefinition& view : readers)
        connection.execute(
            QStringLiteral("DROP VIEW %1").arg(SchemaBuilder::identifier(view.name)));
    connection.execute(QStringLiteral("DROP TABLE tblPaymentGroup"));
    TableDefinition old = *SchemaCatalog::findTable(QStringLiteral("tblPaymentGroup"));
    for (ColumnDefinition& column : old.columns)
        if (column.name == QStringLiteral("paymentDate"))
            column.type = ColumnType::Date;
    connection.execute(SchemaBuilder::createTableStatement(old, engine));
    for (const ViewDefinition& view : readers)
        connection.execute(SchemaBuilder::createViewStatement(view));
}

} // namespace

// The stored payment dates keep their days, a payment taken today keeps its
// time of day from then on, and the saved queries over the payments read
// both; the upgrade runs once.
TEST(fuvModVersion, AnOlderDatabaseKeepsItsPaymentDatesAndTakesATimeOfDay)
{
    TestDatabase db;
    ScriptedMessageBox boxes;
    auto connection = db.connect();
    withPaymentDatesAsDates(*connection, db.engine());
    const QDate day(2024, 3, 31);
    connection->execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, removed) "
                                       "VALUES (1, ?, ?), (2, ?, ?)"),
                        {day, false, QDate(1900, 1, 1), false});

    fuvModVersion::runUpgrades();
    fuvModVersion::runUpgrades();

    const auto paymentDate = [&connection](qint32 id) {
        return DbValue::toDateTime(connection->scalar(
            QStringLiteral("SELECT paymentDate FROM tblPaymentGroup WHERE id = ?"), {id}));
    };
    EXPECT_EQ(paymentDate(1), day.startOfDay());
    EXPECT_EQ(paymentDate(2), QDate(1900, 1, 1).startOfDay());
    const QTime taken(15, 42, 7);
    connection->execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, removed) "
                                       "VALUES (3, ?, ?)"),
                        {PaymentStamp::stored(day, taken), false});
    EXPECT_EQ(paymentDate(3), QDateTime(day, taken));
    connection->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, fromAccount, "
                                       "toAccount, totalPayment) VALUES (1, 3, 7, 8, 10)"));
    EXPECT_EQ(connection
                  ->scalar(QStringLiteral("SELECT SUM(amount) FROM currentBallance WHERE id = 8 "
                                          "AND postingDate < ?"),
                           {day.addDays(1)})
                  .toDouble(),
              10.0);
    EXPECT_EQ(connection
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM paymentWPayer WHERE "
                                          "\"tblpaymentgroup.id\" = 3"))
                  .toInt(),
              1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// An older database's index of the deals by VIN alone makes way, once, for
// the index by VIN and sale day that a new database has.
TEST(fuvModVersion, TheDealsGetTheIndexByVinAndSaleDayOnce)
{
    const auto definition = [](TestDatabase& db, const QString& name) {
        const QString statement =
            db.engine() == SqlEngine::Sqlite
                ? QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' "
                                 "AND lower(name) = lower(?)")
                : QStringLiteral("SELECT indexdef FROM pg_indexes "
                                 "WHERE schemaname = current_schema() AND indexname = lower(?)");
        return DbValue::toText(db.connect()->scalar(statement, {name})).toLower();
    };
    const QString wider = QStringLiteral("(vehicle_identification_number, our_sell_day)");
    {
        TestDatabase db(OldDatabase::make);
        ScriptedMessageBox boxes;
        EXPECT_FALSE(definition(db, QStringLiteral("ix_tblDeal_vin")).isEmpty());
        fuvModVersion::ensureDealSaleIndex();
        fuvModVersion::ensureDealSaleIndex();
        EXPECT_TRUE(definition(db, QStringLiteral("ix_tblDeal_vin")).isEmpty());
        EXPECT_TRUE(definition(db, QStringLiteral("ix_tblDeal_vin_sold")).contains(wider));
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
    TestDatabase current;
    EXPECT_TRUE(definition(current, QStringLiteral("ix_tblDeal_vin_sold")).contains(wider));
}

// Comments and alerts of an older release are dated by day; they keep their
// days, and a comment dated with a time of day keeps it from then on.
TEST(fuvModVersion, AnOlderDatabaseKeepsItsNoteDatesAndTakesATimeOfDay)
{
    TestDatabase db;
    ScriptedMessageBox boxes;
    auto connection = db.connect();
    for (const QString& name : {QStringLiteral("tblComments"), QStringLiteral("tblAlerts")}) {
        connection->execute(QStringLiteral("DROP TABLE %1").arg(name));
        TableDefinition old = *SchemaCatalog::findTable(name);
        for (ColumnDefinition& column : old.columns)
            if (column.name == QStringLiteral("Date"))
                column.type = ColumnType::Date;
        connection->execute(SchemaBuilder::createTableStatement(old, db.engine()));
    }
    const QDate day(2024, 3, 31);
    connection->execute(QStringLiteral("INSERT INTO tblComments (ID, Stock_Number, Date, Comment) "
                                       "VALUES (1, 5, ?, 'Called')"),
                        {day});

    fuvModVersion::runUpgrades();
    fuvModVersion::runUpgrades();

    const QDateTime called(day, QTime(14, 30));
    for (const QString& name : {QStringLiteral("tblComments"), QStringLiteral("tblAlerts")})
        connection->execute(
            QStringLiteral("INSERT INTO %1 (ID, Stock_Number, Date) VALUES (2, 5, ?)").arg(name),
            {called});
    const auto dated = [&connection](const QString& table, qint32 id) {
        return DbValue::toDateTime(connection->scalar(
            QStringLiteral("SELECT Date FROM %1 WHERE ID = ?").arg(table), {id}));
    };
    EXPECT_EQ(dated(QStringLiteral("tblComments"), 1), day.startOfDay());
    EXPECT_EQ(dated(QStringLiteral("tblComments"), 2), called);
    EXPECT_EQ(dated(QStringLiteral("tblAlerts"), 2), called);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The register of an older release is dated by day; its rows keep their
// days, and a transaction dated with a time of day keeps it from then on.
TEST(fuvModVersion, AnOlderDatabaseKeepsItsRegisterDatesAndTakesATimeOfDay)
{
    TestDatabase db;
    ScriptedMessageBox boxes;
    auto connection = db.connect();
    const QString table = QStringLiteral("tblTransactionRegister");
    QList<ViewDefinition> readers;
    for (const ViewDefinition& view : SchemaCatalog::views())
        if (view.select.contains(table, Qt::CaseInsensitive))
            readers.append(view);
    for (const ViewDefinition& view : readers)
        connection->execute(
            QStringLiteral("DROP VIEW %1").arg(SchemaBuilder::identifier(view.name)));
    connection->execute(QStringLiteral("DROP TABLE %1").arg(table));
    TableDefinition old = *SchemaCatalog::findTable(table);
    for (ColumnDefinition& column : old.columns)
        if (column.type == ColumnType::DateTime)
            column.type = ColumnType::Date;
    connection->execute(SchemaBuilder::createTableStatement(old, db.engine()));
    for (const ViewDefinition& view : readers)
        connection->execute(SchemaBuilder::createViewStatement(view));
    const QDate day(2024, 3, 31);
    connection->execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, "
                                       "transaction_Date, Clear_date) VALUES (1, 7, ?, ?)"),
                        {day, day});

    fuvModVersion::runUpgrades();
    fuvModVersion::runUpgrades();

    const QDateTime taken(day, QTime(15, 15));
    connection->execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, "
                                       "transaction_Date, Clear_date) VALUES (2, 7, ?, ?)"),
                        {taken, taken});
    const auto dated = [&connection](const QString& column, qint32 id) {
        return DbValue::toDateTime(connection->scalar(
            QStringLiteral("SELECT %1 FROM tblTransactionRegister WHERE ID = ?").arg(column),
            {id}));
    };
    EXPECT_EQ(dated(QStringLiteral("transaction_Date"), 1), day.startOfDay());
    EXPECT_EQ(dated(QStringLiteral("Clear_date"), 1), day.startOfDay());
    EXPECT_EQ(dated(QStringLiteral("transaction_Date"), 2), taken);
    EXPECT_EQ(dated(QStringLiteral("Clear_date"), 2), taken);
    // The saved queries over the register are there again.
    for (const ViewDefinition& view : readers)
        EXPECT_NO_THROW(connection->scalar(
            QStringLiteral("SELECT COUNT(*) FROM %1").arg(SchemaBuilder::identifier(view.name))));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The balances of an older database take the saved query of this release,
// once: a deposit's cashed check paid with the undeposited cash is banked
// once, and the counted cash difference reaches the bank.
TEST(fuvModVersion, AnOlderDatabaseBalancesDepositsAsBanked)
{
    TestDatabase db;
    ScriptedMessageBox boxes;
    auto connection = db.connect();
    connection->execute(QStringLiteral("DROP VIEW currentBallance"));
    fuvModVersion::addSavedQuery(*connection, QStringLiteral("currentBallance"),
                                 QStringLiteral("SELECT a.ID AS id, a.openingdate AS postingDate, "
                                                "a.OpeningBallance AS amount FROM tblAccounts a"));
    const QDate day(2024, 3, 2);
    const qint32 bank = 1;
    const qint32 undeposited = 2;
    const qint32 pettyCash = 3;
    connection->execute(QStringLiteral("INSERT INTO tblDeposit (Deposit_Number, Account, "
                                       "fromAccount, Date) VALUES (1, ?, ?, ?)"),
                        {bank, undeposited, day});
    connection->execute(QStringLiteral("INSERT INTO tblPayment (id, totalPayment, depositid) "
                                       "VALUES (1, 500, 1)"));
    connection->execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, "
                                       "transaction_Date, void) VALUES (7, ?, ?, ?)"),
                        {undeposited, day, false});
    connection->execute(QStringLiteral("INSERT INTO tblCashedChecks (id, amount, depositID, "
                                       "transactionID, qdate) VALUES (1, 100, 1, 7, ?)"),
                        {day});
    connection->execute(QStringLiteral("INSERT INTO tblSurplusDeposit (ID, DepositID, toAccount, "
                                       "fromAccount, amount) VALUES (1, 1, ?, ?, -0.07)"),
                        {bank, pettyCash});

    fuvModVersion::runUpgrades();
    fuvModVersion::runUpgrades();

    const auto balance = [&connection](qint32 account) {
        return connection
            ->scalar(QStringLiteral("SELECT SUM(amount) FROM currentBallance WHERE id = ?"),
                     {account})
            .toDouble();
    };
    EXPECT_NEAR(balance(bank), 499.93, 0.005);
    EXPECT_NEAR(balance(undeposited), -500.00, 0.005);
    EXPECT_NEAR(balance(pettyCash), 0.07, 0.005);
    EXPECT_TRUE(boxes.shown().isEmpty());
}
