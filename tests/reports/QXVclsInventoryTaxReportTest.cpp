#include "reports/QXVclsInventoryTaxReport.h"

#include "FiguresFixture.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

// The inventory tax statement of location 01: its dealer data, its county's
// offices, the sales of the period classified and sorted, the breakdown and
// the page count.

namespace {

class InventoryTaxReport : public FiguresTest {
protected:
    void SetUp() override
    {
        FiguresTest::SetUp();
        const auto c = connection();
        c->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (500, 0.0021)"_s);
        c->execute(u"INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, Current_Inv_Tax_ID) "
                   "VALUES (5, 'Town ISD', 500)"_s);
        c->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor, Tax_Office_Phone, "
                   "Tax_Assessor_Street, Tax_Assessor_City, Tax_Assessor_State, "
                   "Tax_Assessor_Zip, Appraisal_District_Name, Appraisal_District_Account_Number, "
                   "Appraisal_District_Phone, Tax_Appraiser_Street, Tax_Appraiser_City, "
                   "Tax_Appraiser_State, Tax_Appraiser_Zip) VALUES (6, 'Dallas', 'Ann Assessor', "
                   "'555-1000', '1 Court Sq', 'Dallas', 'TX', '75201', 'Dallas CAD', 'ACC-9', "
                   "'555-2000', '2 Elm St', NULL, 'TX', '75202')"_s);
        c->execute(u"UPDATE tblLocation SET County = 6, Tax_Jurisdiction_ID = 5, Street = "
                   "'9 Lot Rd', City = 'Plano', State = 'TX', Zip = '75023', Phone_1 = "
                   "'555-3000', Name_of_Company = 'Best Cars', Dealer_Number = 'P12345' "
                   "WHERE Location_ID = '01'"_s);
        c->execute(u"UPDATE tblInitialValues SET Company_Owner = 'Pat Owner'"_s);
        c->execute(u"INSERT INTO tblMakes (Make_ID, Make_Type) VALUES (1, 'Ford')"_s);
        c->execute(u"INSERT INTO tblMakeModel (ID, Make_ID, Model_ID, Model) "
                   "VALUES (1, 1, 1, 'F150')"_s);
    }

    struct Sale {
        int saleType = 3;
        QDate sold = QDate(2024, 3, 10);
        double price = 10000;
        double rate = 0.002;
        bool subsequent = false;
        QString last = u"Adams"_s;
        QString first = u"Ann"_s;
        QString company = {};
        QString location = u"01"_s;
    };
    void addSale(const Sale& sale)
    {
        Deal deal;
        deal.stock = m_stock++;
        deal.vin = u"VIN%1"_s.arg(deal.stock);
        deal.price = sale.price;
        deal.invTaxRate = sale.rate;
        deal.sold = sale.sold;
        deal.saleType = sale.saleType;
        deal.location = sale.location;
        addDeal(deal);
        const auto c = connection();
        c->execute(u"INSERT INTO tblCar (Vehicle_Identification_Number, Year_of_Vehicle, "
                   "Make_Model_ID) VALUES (?, 2018, 1)"_s,
                   {deal.vin});
        const auto text = [](const QString& value) {
            return value.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(value);
        };
        c->execute(u"INSERT INTO tblPerson (ID, Last_Name, First_Name, CompanyName) "
                   "VALUES (?, ?, ?, ?)"_s,
                   {1000 + deal.stock, text(sale.last), text(sale.first), text(sale.company)});
        c->execute(u"UPDATE tblDeal SET Buyer_1 = ?, SubsequentDeal = ? WHERE Stock_Number = ?"_s,
                   {1000 + deal.stock, sale.subsequent, deal.stock});
    }
    QXVclsInventoryTaxReport calculated(const QDate& start = QDate(2024, 3, 14),
                                        const QDate& end = {}, const QString& location = u"01"_s)
    {
        QXVclsInventoryTaxReport report;
        report.setLocID(location);
        report.setReportdate(start);
        report.setEndReportdate(end);
        report.setONMainDB(true);
        report.CalculateAll();
        return report;
    }

    qint64 m_stock = 1;
};

} // namespace

TEST_F(InventoryTaxReport, LocationCountyAndOwnerData)
{
    const QXVclsInventoryTaxReport report = calculated();
    EXPECT_EQ(report.GeneralDistinguishingNumber(), u"P12345"_s);
    EXPECT_EQ(report.UnitPropertyTaxFactor(), 0.0021);
    EXPECT_EQ(report.OwnersMailingAddress(), u"9 Lot Rd"_s);
    EXPECT_EQ(report.InvLocationStreetAddress(), u"9 Lot Rd"_s);
    EXPECT_EQ(report.OwnersCityStateZip(), u"Plano, TX 75023"_s);
    EXPECT_EQ(report.InvLocationCityStateZip(), u"Plano, TX 75023"_s);
    EXPECT_EQ(report.OwnersPhone(), u"555-3000"_s);
    EXPECT_EQ(report.NameOfBusiness(), u"Best Cars"_s);
    EXPECT_EQ(report.AccountNumber(), u"ACC-9"_s);
    EXPECT_EQ(report.CountyTaxOfficeNameAddress(), u"Ann Assessor, 1 Court Sq Dallas, TX 75201"_s);
    EXPECT_EQ(report.CountyTaxOfficePhone(), u"555-1000"_s);
    EXPECT_EQ(report.AppraisalDistrictNameAddress(), u"Dallas CAD, 2 Elm St , TX 75202"_s);
    EXPECT_EQ(report.AppraisalDistrictPhone(), u"555-2000"_s);
    EXPECT_EQ(report.OwnersName(), u"Pat Owner"_s);
    EXPECT_TRUE(report.PersonCompletingStatement().isEmpty());
    EXPECT_EQ(report.NumPages(), 2);
}

TEST_F(InventoryTaxReport, MissingRateOwnerAndLocationReadAsEmpty)
{
    const auto c = connection();
    c->execute(u"DELETE FROM tblInventoryTax WHERE ID = 500"_s);
    c->execute(u"DELETE FROM tblInitialValues"_s);
    c->execute(u"UPDATE tblLocation SET County = NULL WHERE Location_ID = '01'"_s);
    addSale({.rate = 0});
    const QXVclsInventoryTaxReport report = calculated();
    EXPECT_EQ(report.UnitPropertyTaxFactor(), 0.0);
    EXPECT_TRUE(report.OwnersName().isEmpty());
    EXPECT_EQ(report.CountyTaxOfficeNameAddress(), u",  ,  "_s);
    ASSERT_EQ(report.VehiclesSold().Count(), 1);
    // A deal without its own inventory tax rate owes 0.
    EXPECT_EQ(report.TotalUnitPropertyTax(), 0.0);

    const QXVclsInventoryTaxReport unknown = calculated(QDate(2024, 3, 1), {}, u"ZZ"_s);
    EXPECT_TRUE(unknown.NameOfBusiness().isEmpty());
    EXPECT_EQ(unknown.VehiclesSold().Count(), 0);
    EXPECT_EQ(unknown.NumPages(), 2);
    EXPECT_EQ(QXVclsInventoryTaxReport().NumPages(), 3);
}

TEST_F(InventoryTaxReport, TheFiveKindsOfSaleAndTheirBreakdown)
{
    addSale({.saleType = 3, .sold = QDate(2024, 3, 5), .price = 10000, .rate = 0.002});
    addSale({.saleType = 1,
             .sold = QDate(2024, 3, 6),
             .price = 5000,
             .rate = 0.0025,
             .company = u"Acme Rentals"_s});
    addSale({.saleType = 2, .sold = QDate(2024, 3, 7), .price = 3000, .first = {}});
    addSale({.saleType = 3, .sold = QDate(2024, 3, 8), .price = 7000, .subsequent = true});
    addSale({.saleType = 0, .sold = QDate(2024, 3, 9), .price = 900});
    // Outside the period or the location: not listed.
    addSale({.sold = QDate(2024, 2, 29)});
    addSale({.sold = QDate(2024, 4, 1)});
    addSale({.location = u"02"_s});
    const QXVclsInventoryTaxReport report = calculated();
    const VehiclesSold& sold = report.VehiclesSold();
    ASSERT_EQ(sold.Count(), 4);
    // The order of first occurrence depends on the engine's row order; the
    // keys follow the sorted order.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sold.item(i + 1).key, QString::number(i));
    QHash<QString, const VehicleSold*> byVin;
    for (int p = 1; p <= 4; ++p)
        byVin.insert(sold.item(p).Vin(), &sold.item(p));
    ASSERT_EQ(byVin.size(), 4);
    EXPECT_EQ(byVin[u"VIN1"_s]->TypeOfSale(), u"MV"_s);
    EXPECT_NEAR(byVin[u"VIN1"_s]->UnitPropertyTax(), 20, 1e-9);
    EXPECT_EQ(byVin[u"VIN1"_s]->PurchaserName(), u"Adams, Ann"_s);
    EXPECT_EQ(byVin[u"VIN1"_s]->Make(), u"Ford"_s);
    EXPECT_EQ(byVin[u"VIN1"_s]->Year(), 2018);
    EXPECT_EQ(byVin[u"VIN1"_s]->DateOfSale(), QDate(2024, 3, 5));
    EXPECT_EQ(byVin[u"VIN2"_s]->TypeOfSale(), u"MV"_s);
    EXPECT_NEAR(byVin[u"VIN2"_s]->UnitPropertyTax(), 12.5, 1e-9);
    EXPECT_EQ(byVin[u"VIN2"_s]->PurchaserName(), u"Acme Rentals"_s);
    EXPECT_EQ(byVin[u"VIN3"_s]->TypeOfSale(), u"DL"_s);
    EXPECT_EQ(byVin[u"VIN3"_s]->UnitPropertyTax(), 0.0);
    EXPECT_EQ(byVin[u"VIN3"_s]->PurchaserName(), u"Adams, "_s);
    EXPECT_EQ(byVin[u"VIN4"_s]->TypeOfSale(), u"SS"_s);
    EXPECT_EQ(byVin[u"VIN4"_s]->UnitPropertyTax(), 0.0);

    EXPECT_EQ(report.BreakdownUnitsNet(), 2);
    EXPECT_MONEY(report.BreakdownAmountNet(), 15000);
    EXPECT_EQ(report.BreakdownUnitsDealer(), 1);
    EXPECT_MONEY(report.BreakdownAmountDealer(), 3000);
    EXPECT_EQ(report.BreakdownUnitsSubsequent(), 1);
    EXPECT_MONEY(report.BreakdownAmountSubsequent(), 7000);
    EXPECT_EQ(report.BreakdownUnitsFleet(), 0);
    EXPECT_EQ(report.BreakdownAmountFleet(), 0.0);
    EXPECT_NEAR(report.TotalUnitPropertyTax(), 32.5, 1e-9);
    EXPECT_EQ(report.NumPages(), 3);
}

TEST_F(InventoryTaxReport, SortedByTypeInStockOrderOfFirstSaleThenByDate)
{
    addSale({.saleType = 3, .sold = QDate(2024, 3, 5), .subsequent = true});
    addSale({.saleType = 3, .sold = QDate(2024, 3, 3)});
    addSale({.saleType = 1, .sold = QDate(2024, 3, 1), .subsequent = true});
    addSale({.saleType = 2, .sold = QDate(2024, 3, 2)});
    const QXVclsInventoryTaxReport report = calculated();
    const VehiclesSold& sold = report.VehiclesSold();
    ASSERT_EQ(sold.Count(), 4);
    QStringList order;
    for (int key = 0; key < 4; ++key) {
        const VehicleSold& sale = sold.item(QString::number(key));
        EXPECT_EQ(sale.key, QString::number(key));
        order << sale.TypeOfSale() + QString::number(sale.DateOfSale().day());
    }
    EXPECT_EQ(order, (QStringList{u"SS1"_s, u"SS5"_s, u"MV3"_s, u"DL2"_s}));
}

TEST_F(InventoryTaxReport, ThePeriodOfAMonthAYearAndALeapFebruary)
{
    addSale({.sold = QDate(2024, 2, 29)});
    addSale({.sold = QDate(2024, 2, 1)});
    addSale({.sold = QDate(2024, 1, 31)});
    addSale({.sold = QDate(2024, 12, 31)});
    addSale({.sold = QDate(2025, 1, 1)});
    struct Case {
        QDate start;
        QDate end;
        int count;
    };
    for (const Case& c :
         {Case{QDate(2024, 2, 14), {}, 2}, Case{QDate(2024, 2, 14), QDate(1899, 12, 30), 2},
          Case{QDate(2024, 1, 1), QDate(2024, 12, 31), 4}, Case{QDate(2024, 12, 31), {}, 1}}) {
        const QXVclsInventoryTaxReport report = calculated(c.start, c.end);
        EXPECT_EQ(report.VehiclesSold().Count(), c.count) << c.start.toString().toStdString();
    }
    QXVclsInventoryTaxReport february;
    february.setReportdate(QDate(2024, 2, 14));
    EXPECT_EQ(february.periodStart(), QDate(2024, 2, 1));
    EXPECT_EQ(february.periodEnd(), QDate(2024, 2, 29));
}

TEST_F(InventoryTaxReport, PageCountByNumberOfSales)
{
    struct Case {
        int sales;
        int pages;
    };
    int listed = 0;
    for (const Case& c : {Case{0, 2}, Case{19, 3}, Case{20, 4}, Case{38, 4}, Case{39, 5}}) {
        for (; listed < c.sales; ++listed)
            addSale({.sold = QDate(2024, 3, 1 + listed % 28)});
        EXPECT_EQ(calculated().NumPages(), c.pages) << c.sales;
    }
}

TEST_F(InventoryTaxReport, TextFormRoundTripsWithoutTheMainDatabaseFlag)
{
    addSale({.saleType = 3, .sold = QDate(2024, 3, 5), .price = 10000.123456789});
    addSale({.saleType = 2, .sold = QDate(2024, 3, 7), .company = u"50% Off Cars"_s});
    const QXVclsInventoryTaxReport report = calculated();
    const QString text = report.ToString();
    EXPECT_EQ(text.split(TextForm::separator(128)).size(), 31);
    QXVclsInventoryTaxReport copy;
    copy.FromString(text);
    EXPECT_FALSE(copy.ONMainDB());
    EXPECT_EQ(copy.ToString(), text);
    EXPECT_EQ(copy.LocID(), u"01"_s);
    EXPECT_EQ(copy.Reportdate(), QDate(2024, 3, 14));
    EXPECT_EQ(copy.NumPages(), 3);
    EXPECT_EQ(copy.VehiclesSold().Count(), 2);
    EXPECT_NEAR(copy.BreakdownAmountNet(), report.BreakdownAmountNet(), 1e-9);
    EXPECT_NEAR(copy.TotalUnitPropertyTax(), report.TotalUnitPropertyTax(), 1e-9);
    EXPECT_EQ(copy.CountyTaxOfficeNameAddress(), report.CountyTaxOfficeNameAddress());

    QStringList broken = text.split(TextForm::separator(128));
    broken[21] = u"many"_s;
    for (const QString& bad : {text.left(text.size() / 2), broken.join(TextForm::separator(128))}) {
        EXPECT_THROW(copy.FromString(bad), RaisedError);
        EXPECT_EQ(copy.ToString(), text);
    }
}

// A new statement holds the zero date in both dates, empty texts, no sales
// and three pages.
TEST(InventoryTaxReportNew, StartsWithTheZeroDatesAndThreePages)
{
    const QXVclsInventoryTaxReport report;
    EXPECT_EQ(report.Reportdate(), ValueText::zeroDate());
    EXPECT_EQ(report.EndReportdate(), ValueText::zeroDate());
    EXPECT_TRUE(report.LocID().isEmpty());
    EXPECT_EQ(report.VehiclesSold().Count(), 0);
    EXPECT_EQ(report.NumPages(), 3);
    EXPECT_FALSE(report.ONMainDB());
}
