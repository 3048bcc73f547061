#include "db/SchemaBuilder.h"

#include "db/SchemaCatalog.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fresh database built from the catalog on the engine under test.
class SchemaBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = database.connect();
        db = connection->database();
    }

    void TearDown() override
    {
        db = QSqlDatabase();
        connection.reset();
    }

    SqlEngine engine() const { return database.engine(); }

    void run(const QString& statement)
    {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement))
            << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }

    // The first value of the first row, or nothing when the statement fails
    // or returns no row.
    std::optional<QVariant> firstValue(const QString& statement, const QVariantList& values = {})
    {
        QSqlQuery query(db);
        if (!query.prepare(statement))
            return std::nullopt;
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values[i]);
        if (!query.exec() || !query.next())
            return std::nullopt;
        return query.value(0);
    }

    int count(const QString& statement)
    {
        const std::optional<QVariant> value = firstValue(statement);
        return value ? value->toInt() : -1;
    }

    TestDatabase database;
    std::shared_ptr<DbConnection> connection;
    QSqlDatabase db;
};

TEST_F(SchemaBuilderTest, CreatesEveryTableAndView)
{
    EXPECT_EQ(db.tables(QSql::Tables).size(), 82);
    EXPECT_EQ(db.tables(QSql::Views).size(), 17);
    for (const TableDefinition& table : SchemaCatalog::tables()) {
        const QSqlRecord record = db.record(SchemaBuilder::identifier(table.name).toLower());
        EXPECT_EQ(record.count(), table.columns.size()) << table.name.toStdString();
    }
}

TEST_F(SchemaBuilderTest, EveryViewCanBeRead)
{
    for (const ViewDefinition& view : SchemaCatalog::views()) {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"SELECT * FROM "_s + view.name + u" WHERE 1=0"_s))
            << view.name.toStdString() << ": " << query.lastError().text().toStdString();
    }
}

TEST_F(SchemaBuilderTest, StartUpUpgradeProbesFindTheirChangesDone)
{
    const QStringList probes{
        u"SELECT * FROM MostRecentDealByVin"_s,    u"SELECT OLD_Plate FROM tblDeal"_s,
        u"SELECT privNoteDeal FROM tblEmployee"_s, u"SELECT PrivWindowSticker FROM tblEmployee"_s,
        u"SELECT Password FROM tblEmployee"_s,     u"SELECT \"surcharge rate\" FROM tblCar"_s};
    for (const QString& probe : probes) {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(probe))
            << probe.toStdString() << ": " << query.lastError().text().toStdString();
    }
    EXPECT_EQ(firstValue(u"SELECT * FROM tblitemizedcodes where id = 26"_s).value_or(0), 26);
    EXPECT_EQ(firstValue(u"SELECT Description FROM tblItemizedCodes WHERE ID = 26"_s)
                  .value_or(QVariant()),
              u"Etag"_s);
}

TEST_F(SchemaBuilderTest, ANewDatabaseHoldsItsReferenceRows)
{
    const QList<std::pair<QString, int>> counts{
        {u"SELECT COUNT(*) FROM tblInitialValues"_s, 1},
        {u"SELECT COUNT(*) FROM tblLocation WHERE isCurrentLocation = TRUE"_s, 1},
        {u"SELECT COUNT(*) FROM tblLocation WHERE Location_ID = 'NA'"_s, 1},
        {u"SELECT COUNT(*) FROM tblPerson WHERE ID = 0"_s, 1},
        {u"SELECT COUNT(*) FROM tblOtherName WHERE ID = 0"_s, 1},
        {u"SELECT COUNT(*) FROM tblCompanies WHERE ID IN (0, 1, 2)"_s, 3},
        {u"SELECT COUNT(*) FROM tblCounties WHERE ID = 0"_s, 1},
        {u"SELECT COUNT(*) FROM tblTaxJurisdictions WHERE ID = 0"_s, 1},
        {u"SELECT COUNT(*) FROM tblDealTypes"_s, 3},
        {u"SELECT COUNT(*) FROM tblCodes"_s, 13},
        {u"SELECT COUNT(*) FROM tblCodes WHERE isClosed = TRUE"_s, 7},
        {u"SELECT COUNT(*) FROM tblPaymentFrequency"_s, 4},
        {u"SELECT COUNT(*) FROM tblItemizedCodes"_s, 27},
        {u"SELECT COUNT(*) FROM tblAccountingType"_s, 16},
        {u"SELECT COUNT(*) FROM tblQBItems WHERE qbname IS NULL"_s, 14},
        {u"SELECT COUNT(*) FROM tblDocTypes"_s, 9},
        {u"SELECT COUNT(*) FROM tblPrintTable"_s, 7},
        {u"SELECT COUNT(*) FROM tblPaymentTypes"_s, 12},
        {u"SELECT COUNT(*) FROM tblWayPaid"_s, 7},
        {u"SELECT COUNT(*) FROM tblInsuranceCodes WHERE ID = 5"_s, 1},
        {u"SELECT COUNT(*) FROM tblTitleTypes WHERE Description = 'No Title'"_s, 1},
        {u"SELECT COUNT(*) FROM tblTitleTransactions WHERE Title_Transactions_ID IN (0, 1, 4)"_s,
         3},
        {u"SELECT COUNT(*) FROM tblEmployee WHERE Current_Employee = TRUE AND Password IS NULL "
         u"AND PrivAdministration = TRUE AND PrivWindowSticker = TRUE"_s,
         1},
        {u"SELECT COUNT(*) FROM tblEmployee e JOIN tblPerson p ON p.ID = e.personid"_s, 1},
        {u"SELECT COUNT(*) FROM tblAccounts"_s, 0},
    };
    for (const auto& [statement, expected] : counts)
        EXPECT_EQ(count(statement), expected) << statement.toStdString();

    EXPECT_EQ(
        firstValue(u"SELECT Frequency FROM tblPaymentFrequency WHERE ID = 4"_s).value_or(0).toInt(),
        52);
    EXPECT_EQ(firstValue(u"SELECT Day FROM tblPrintTable WHERE id = 7"_s).value_or(QVariant()),
              u"Saturday"_s);
}

TEST_F(SchemaBuilderTest, NamesAreUniqueWithoutRegardToCase)
{
    run(u"INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (1, 'Ford')"_s);
    QSqlQuery duplicate(db);
    EXPECT_FALSE(duplicate.exec(u"INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (2, 'FORD')"_s));
    // Rows that only reserve their id may share an empty name.
    run(u"INSERT INTO tblMakes (Make_ID) VALUES (3)"_s);
    run(u"INSERT INTO tblMakes (Make_ID) VALUES (4)"_s);
}

TEST_F(SchemaBuilderTest, MainGivesOneRowPerStockNumberWithItsCurrentStatus)
{
    run(u"INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (7, 'Ann', 'Lee')"_s);
    run(u"INSERT INTO tblCar (Vehicle_Identification_Number, Year_of_Vehicle) "
        u"VALUES ('1FTVIN0000000001', 2015)"_s);
    // Stay 1: a note deal, repossessed later. Stay 2: back in stock.
    run(u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, Sale_Type, "
        u"Buyer_1, Our_Sell_Day, Location_ID) VALUES (1, '1FTVIN0000000001', 3, 7, "
        u"'2024-03-15', '01')"_s);
    run(u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, Sale_Type) "
        u"VALUES (2, '1FTVIN0000000001', 0)"_s);
    run(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, New_Status_Type, "
        u"Date_of_Status_Change) VALUES (1, 1, 1, '2024-03-15')"_s);
    run(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, New_Status_Type, "
        u"Date_of_Status_Change) VALUES (2, 1, 7, '2024-01-01')"_s);
    run(u"INSERT INTO tblTradeIns (ID, Stock_Number, Trade_Stock_Number) VALUES (1, 5, 2)"_s);

    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Main"_s), 2);
    EXPECT_EQ(
        firstValue(u"SELECT Note_Status FROM Main WHERE Stock_Number = 1"_s).value_or(QVariant()),
        u"Repossessed"_s);
    EXPECT_EQ(firstValue(u"SELECT \"tblbuyer1.first_name\" FROM Main WHERE Stock_Number = 1"_s)
                  .value_or(QVariant()),
              u"Ann"_s);
    EXPECT_EQ(
        firstValue(u"SELECT Deal_Type FROM Main WHERE Stock_Number = 2"_s).value_or(QVariant()),
        u"No Deal"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Main WHERE isTrade = TRUE"_s), 1);
    EXPECT_EQ(firstValue(u"SELECT New_status_Type FROM nextTolaststatus WHERE stock_number = 1"_s)
                  .value_or(0)
                  .toInt(),
              1);
    EXPECT_EQ(count(u"SELECT Id FROM oneDealOnly"_s), 2);
    EXPECT_EQ(count(u"SELECT nexttolaststock FROM nextToLastDeal"_s), 1);

    const std::optional<QVariant> sold = firstValue(
        u"SELECT SellDate FROM MostRecentDealByVin WHERE VIN = ?"_s, {u"1FTVIN0000000001"_s});
    ASSERT_TRUE(sold.has_value());
    EXPECT_EQ(sold->toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM StatusINProgress WHERE LocID = '01' "
                    u"AND InProgressFrom <= '2024-03-31' "
                    u"AND (InProgressTo IS NULL OR InProgressTo >= '2024-03-01')"_s),
              1);
}

TEST_F(SchemaBuilderTest, MainAllColorsRepeatsMainPerColour)
{
    run(u"INSERT INTO tblPerson (ID, First_Name) VALUES (7, 'Ann')"_s);
    run(u"INSERT INTO tblCar (Vehicle_Identification_Number) VALUES ('VIN1')"_s);
    run(u"INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, Buyer_1) "
        u"VALUES (1, 'VIN1', 7)"_s);
    run(u"INSERT INTO tblCarColors (ID, Color) VALUES (1, 'Red')"_s);
    run(u"INSERT INTO tblCarColors (ID, Color) VALUES (2, 'Black')"_s);
    run(u"INSERT INTO tblCarColor (ID, Color_ID, Vin) VALUES (1, 1, 'VIN1')"_s);
    run(u"INSERT INTO tblCarColor (ID, Color_ID, Vin) VALUES (2, 2, 'VIN1')"_s);

    EXPECT_EQ(count(u"SELECT COUNT(*) FROM MainAllColors WHERE \"tblbuyer1.first_name\" = 'Ann' "
                    u"AND Feature IS NULL"_s),
              2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM MainAllColors WHERE Color = 'Black' AND ColorID = 2"_s),
              1);
}

TEST_F(SchemaBuilderTest, RegisterRowsPerLineWithTheirTotals)
{
    run(u"INSERT INTO tblCompanies (ID, Company_Name, isDealership) VALUES (5, 'Us', TRUE)"_s);
    run(u"INSERT INTO tblTransactionRegister (ID, AccountID, Payment_To, transaction_Date) "
        u"VALUES (1, 10, 5, '2024-05-01')"_s);
    run(u"INSERT INTO tblTransactionLines (transactionID, memo, amount, accountid) "
        u"VALUES (1, 'Fund Transfer', 40.25, 11)"_s);
    run(u"INSERT INTO tblTransactionLines (transactionID, memo, amount, accountid) "
        u"VALUES (1, 'rest', 9.75, 12)"_s);

    EXPECT_EQ(count(u"SELECT COUNT(*) FROM transactionRegister WHERE fundtransfer = TRUE "
                    u"AND \"tbltransactionregister.id\" = 1"_s),
              2);
    EXPECT_DOUBLE_EQ(firstValue(u"SELECT sum FROM sumtransactiontotals WHERE transactionID = 1"_s)
                         .value_or(0)
                         .toDouble(),
                     50.0);
    EXPECT_DOUBLE_EQ(firstValue(u"SELECT sum1 FROM transactiontotals WHERE transactionID = 1"_s)
                         .value_or(0)
                         .toDouble(),
                     50.0);
}

TEST_F(SchemaBuilderTest, BalancesRunAsDebitsMinusCredits)
{
    run(u"INSERT INTO tblAccounts (ID, Name, accounttypeid, OpeningBallance, openingdate) "
        u"VALUES (1, 'Bank', 2, 100.0, '2024-01-01')"_s);
    run(u"INSERT INTO tblAccounts (ID, Name, accounttypeid) VALUES (2, 'Sales', 8)"_s);
    run(u"INSERT INTO tblJournalEntry (id, date) VALUES (1, '2024-02-01')"_s);
    run(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, subtracted) "
        u"VALUES (1, 1, 1, 25.5, FALSE)"_s);
    run(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, subtracted) "
        u"VALUES (2, 1, 2, 25.5, TRUE)"_s);

    const QString balance = u"SELECT SUM(amount) FROM currentBallance "
                            u"WHERE id = ? AND postingDate <= ?"_s;
    EXPECT_DOUBLE_EQ(firstValue(balance, {1, u"2024-01-31"_s}).value_or(0).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(firstValue(balance, {1, u"2024-02-01"_s}).value_or(0).toDouble(), 125.5);
    EXPECT_DOUBLE_EQ(firstValue(balance, {2, u"2024-12-31"_s}).value_or(0).toDouble(), -25.5);

    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AccountsWithParents WHERE checkFrom = TRUE"_s), 1);
    EXPECT_EQ(firstValue(u"SELECT multiplicationFactor FROM AccountsWithParents "
                         u"WHERE accountid = 2"_s)
                  .value_or(0)
                  .toInt(),
              -1);
}

TEST_F(SchemaBuilderTest, UpgradeStatementsRunOnTheEngine)
{
    TableDefinition older;
    older.name = u"tblOlderCar"_s;
    ColumnDefinition id;
    id.name = u"ID"_s;
    id.type = ColumnType::Integer;
    ColumnDefinition plate;
    plate.name = u"License_Plate_Number"_s;
    older.columns = {id, plate};
    older.primaryKey = {u"ID"_s};
    run(SchemaBuilder::createTableStatement(older, engine()));
    run(u"INSERT INTO tblOlderCar (ID, License_Plate_Number) VALUES (1, 'ABC1234')"_s);

    run(SchemaBuilder::renameColumnStatement(older.name, u"License_Plate_Number"_s,
                                             u"OLD_Plate"_s));
    run(SchemaBuilder::addColumnStatement(
        older.name, *SchemaCatalog::findColumn(u"tblDeal"_s, u"License_Plate_Number"_s), engine()));
    run(SchemaBuilder::addColumnStatement(
        older.name, *SchemaCatalog::findColumn(u"tblCar"_s, u"Surcharge Rate"_s), engine()));
    run(u"UPDATE tblOlderCar set License_Plate_Number = OLD_Plate"_s);

    EXPECT_EQ(firstValue(u"SELECT License_Plate_Number FROM tblOlderCar"_s).value_or(QVariant()),
              u"ABC1234"_s);
    const std::optional<QVariant> rate =
        firstValue(u"SELECT \"surcharge rate\" FROM tblOlderCar"_s);
    ASSERT_TRUE(rate.has_value());
    EXPECT_TRUE(rate->isNull());
}

TEST_F(SchemaBuilderTest, AFailingStatementIsReportedWithItsText)
{
    try {
        SchemaBuilder::create(db, engine());
        FAIL() << "creating the schema twice must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(u"CREATE TABLE tblCar"_s), -1)
            << error.what();
    }
}

} // namespace

// SQLite keeps any length in a VARCHAR(n) column where PostgreSQL refuses a
// longer text; every limited text column refuses it alike, with one message.
TEST_F(SchemaBuilderTest, TextLongerThanItsColumnIsRefusedAlikeOnBothEngines)
{
    int checked = 0;
    for (const TableDefinition& table : SchemaCatalog::tables()) {
        const QString statement = SchemaBuilder::createTableStatement(table, SqlEngine::Sqlite);
        for (const ColumnDefinition& column : table.columns) {
            if (column.type != ColumnType::Text || column.length <= 0)
                continue;
            const QString check = u"CHECK (length(%1) <= %2)"_s.arg(
                SchemaBuilder::identifier(column.name), QString::number(column.length));
            EXPECT_TRUE(statement.contains(check))
                << table.name.toStdString() << "." << column.name.toStdString();
            // Tables a new database already fills are written to for real.
            if (count(u"SELECT COUNT(*) FROM %1"_s.arg(SchemaBuilder::identifier(table.name))) <= 0)
                continue;
            const QString update = u"UPDATE %1 SET %2 = ?"_s.arg(
                SchemaBuilder::identifier(table.name), SchemaBuilder::identifier(column.name));
            try {
                connection->execute(update, {QString(column.length + 1, u'x')});
                ADD_FAILURE() << "kept a long text in " << table.name.toStdString() << "."
                              << column.name.toStdString();
            } catch (const DbException& failure) {
                EXPECT_EQ(failure.number(), DbException::FieldTooSmall) << update.toStdString();
                EXPECT_EQ(failure.description(), DbException::fieldTooSmallText());
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
