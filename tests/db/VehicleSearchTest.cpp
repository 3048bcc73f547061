#include "db/modMainForm.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

void addStock(DbConnection& db)
{
    db.execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES "
                              "(10, 'Ann', 'O''Neil'), (11, 'Bob', 'Smith')"));
    const QList<QVariantList> cars = {
        {1, QStringLiteral("1FAHP2*4"), 2015, QVariant(10), 3},
        {2, QStringLiteral("2G4GR5EK7E9101234"), 2018, QVariant(11), 3},
        {3, QStringLiteral("3VWFE21C04M000999"), 2015, QVariant(), 0},
    };
    for (const QVariantList& car : cars) {
        db.execute(
            QStringLiteral("INSERT INTO tblCar (Vehicle_Identification_Number, Year_of_Vehicle) "
                           "VALUES (?, ?)"),
            {car[1], car[2]});
        db.execute(
            QStringLiteral("INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, "
                           "Buyer_1, Sale_Type, Location_ID) VALUES (?, ?, ?, ?, '01')"),
            {car[0], car[1], car[3], car[4]});
    }
}

// The search with each filter of the record as its own argument.
std::unique_ptr<Recordset> openVehicleSearch(const VehicleSearchFilter& f)
{
    std::unique_ptr<Recordset> rows;
    modMainForm::openVehicleSearch(
        rows, f.modelYear, f.body, f.make, f.model, f.licensePlate, f.vin, f.stockNumber,
        f.location, f.soldOnly, f.unsoldOnly, f.buyerFirstName, f.buyerLastName, f.repossessedOnly,
        f.inactiveOnly, f.withoutTitleOnly, f.sortColumn, f.sortDescending, f.insuranceStatus,
        f.columnList, f.dealType, f.noteStatus);
    return rows;
}

QList<int> stockNumbers(const VehicleSearchFilter& filter)
{
    auto rows = openVehicleSearch(filter);
    QList<int> found;
    for (; !rows->eof(); rows->moveNext())
        found.append(rows->toInt(QStringLiteral("Stock_Number")));
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(VehicleSearch, FiltersOverMain)
{
    TestDatabase db;
    addStock(*db.connect());
    VehicleSearchFilter all;
    EXPECT_EQ(stockNumbers(all), (QList<int>{1, 2, 3}));

    VehicleSearchFilter vinEnd;
    vinEnd.vin = QStringLiteral("0999");
    EXPECT_EQ(stockNumbers(vinEnd), QList<int>{3});
    vinEnd.vin = QStringLiteral("3VWFE");
    EXPECT_TRUE(stockNumbers(vinEnd).isEmpty()) << "the start of a VIN does not match";

    VehicleSearchFilter lastName;
    lastName.buyerLastName = QStringLiteral("o'ne");
    EXPECT_EQ(stockNumbers(lastName), QList<int>{1});

    VehicleSearchFilter sold;
    sold.soldOnly = true;
    EXPECT_EQ(stockNumbers(sold), (QList<int>{1, 2}));
    sold.unsoldOnly = true;
    EXPECT_TRUE(stockNumbers(sold).isEmpty());
    VehicleSearchFilter unsold;
    unsold.unsoldOnly = true;
    EXPECT_EQ(stockNumbers(unsold), QList<int>{3});

    VehicleSearchFilter stock;
    stock.stockNumber = -1;
    EXPECT_TRUE(stockNumbers(stock).isEmpty());

    VehicleSearchFilter year;
    year.modelYear = 2015;
    year.sortColumn = QStringLiteral("Stock_Number");
    year.sortDescending = true;
    auto rows = openVehicleSearch(year);
    EXPECT_EQ(rows->toInt(QStringLiteral("Stock_Number")), 3);
}

TEST(VehicleSearch, WildcardsOfTheUserKeepTheirMeaningOthersAreLiteral)
{
    TestDatabase db;
    addStock(*db.connect());
    VehicleSearchFilter star;
    star.vin = QStringLiteral("P2*4"); // the star inside the value matches any run
    EXPECT_EQ(stockNumbers(star), QList<int>{1});
    VehicleSearchFilter percent;
    percent.vin = QStringLiteral("%");
    EXPECT_TRUE(stockNumbers(percent).isEmpty()) << "a percent sign is only a character";
}

TEST(VehicleSearch, UnknownColumnsNeverReachTheStatement)
{
    TestDatabase db;
    VehicleSearchFilter filter;
    filter.sortColumn = QStringLiteral("Stock_Number; DELETE FROM tblDeal");
    EXPECT_THROW(openVehicleSearch(filter), DbException);
    filter.sortColumn.clear();
    filter.columnList = QStringLiteral("Stock_Number, tblBuyer1.Last_Name");
    auto rows = openVehicleSearch(filter);
    EXPECT_EQ(rows->fieldNames().size(), 2);
}

TEST(VehicleSearch, ColumnsNamedLikeKeywordsCanBeListedAndSorted)
{
    TestDatabase db;
    addStock(*db.connect());
    VehicleSearchFilter filter;
    filter.columnList = QStringLiteral("Stock_Number, Transaction");
    filter.sortColumn = QStringLiteral("transaction");
    std::unique_ptr<Recordset> rows;
    ASSERT_NO_THROW(rows = openVehicleSearch(filter));
    EXPECT_EQ(rows->fieldNames().size(), 2);
}
