#include "deal/qevClsTax.h"

#include "DealPartsFixture.h"
#include "common/RaisedError.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "support/FakeComboSink.h"

#include <cmath>
#include <limits>

namespace qevClsTaxTestSupport {

qevClsTax taxOf(qint32 type, double rate, qint32 id = -1)
{
    qevClsTax tax;
    tax.setTypeOfTax(type);
    tax.setTaxRate(rate);
    tax.setTaxID(id);
    return tax;
}

} // namespace qevClsTaxTestSupport

using qevClsTaxTestSupport::taxOf;

class qevClsTaxTest : public DealPartsTest {};

TEST_F(qevClsTaxTest, NewRateTakesTheNextIdAndAnEqualRateReusesIt)
{
    qevClsErrorMsgs errors;
    qevClsTax first = taxOf(2, 0.0825);
    ASSERT_TRUE(first.addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(first.TaxID(), 1);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT Sales_Tax_Rate FROM tblSalesTax WHERE ID = 1")).toDouble(),
        0.0825);

    qevClsTax second = taxOf(2, 0.0825);
    ASSERT_TRUE(second.addToDB(errors));
    EXPECT_EQ(second.TaxID(), 1);
    EXPECT_EQ(count(QStringLiteral("tblSalesTax")), 2); // the seeded row 0 and row 1
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(qevClsTaxTest, ReusedRateInsideALargerSaveLetsThatSaveCommit)
{
    // The fees of the preferences are saved together: a rate that is
    // already stored must not roll the others back.
    qevClsErrorMsgs errors;
    {
        TransactionScope tx;
        qevClsTax reused = taxOf(2, 0);
        ASSERT_TRUE(reused.addToDB(errors));
        qevClsTax added = taxOf(1, 0.0625);
        ASSERT_TRUE(added.addToDB(errors));
        EXPECT_NO_THROW(tx.commit());
    }
    EXPECT_EQ(count(QStringLiteral("tblCarSalesTax"), QStringLiteral("Tax_Rate = ?"), {0.0625}), 1);
}

TEST_F(qevClsTaxTest, EmptyTableStartsAtOne)
{
    execute(QStringLiteral("DELETE FROM tblCarSalesTax"));
    qevClsErrorMsgs errors;
    qevClsTax tax = taxOf(1, 0.0625);
    ASSERT_TRUE(tax.addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(tax.TaxID(), 1);
}

TEST_F(qevClsTaxTest, NewRateAfterHighestIdSeven)
{
    for (int id = 1; id <= 7; ++id)
        execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (?, ?)"),
                {id, id / 100.0});
    qevClsErrorMsgs errors;
    qevClsTax tax = taxOf(3, 0.125);
    ASSERT_TRUE(tax.addToDB(errors));
    EXPECT_EQ(tax.TaxID(), 8);
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT Tax_Rate FROM tblInventoryTax WHERE ID = 8")).toDouble(),
        0.125);
}

TEST_F(qevClsTaxTest, SetIdGivesWayToTheRowThatHoldsTheRate)
{
    execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (5, 0.07)"));
    qevClsErrorMsgs errors;
    qevClsTax tax = taxOf(1, 0.07, 3);
    ASSERT_TRUE(tax.addToDB(errors));
    EXPECT_EQ(tax.TaxID(), 5);
    EXPECT_EQ(count(QStringLiteral("tblCarSalesTax")), 2);
}

TEST_F(qevClsTaxTest, SetIdOfAnotherRateIsRefusedAndStoresNothing)
{
    execute(QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (3, 0.05)"));
    qevClsErrorMsgs errors;
    qevClsTax tax = taxOf(2, 0.06, 3);
    EXPECT_FALSE(tax.addToDB(errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(tax.TaxID(), 3);
    EXPECT_EQ(count(QStringLiteral("tblSalesTax"), QStringLiteral("Sales_Tax_Rate = ?"), {0.06}),
              0);
}

TEST_F(qevClsTaxTest, RefusesNoTypeAndRatesOutsideZeroToHundredPercent)
{
    struct Case {
        qint32 type;
        double rate;
        const char* message;
    };
    const Case cases[] = {
        {0, 0.05, "No tax type selected."},
        {4, 0.05, "No tax type selected."},
        {2, -0.0001, "Tax rate must be between 0 and 100%."},
        {2, 1.0001, "Tax rate must be between 0 and 100%."},
        {1, 8.25, "Tax rate must be between 0 and 100%."},
        {3, std::numeric_limits<double>::quiet_NaN(), "Tax rate must be between 0 and 100%."},
    };
    for (const Case& c : cases) {
        qevClsErrorMsgs errors;
        qevClsTax tax = taxOf(c.type, c.rate);
        EXPECT_FALSE(tax.addToDB(errors)) << c.rate;
        EXPECT_EQ(messagesOf(errors), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(tax.TaxID(), -1);
    }
    EXPECT_EQ(count(QStringLiteral("tblSalesTax")) + count(QStringLiteral("tblCarSalesTax")) +
                  count(QStringLiteral("tblInventoryTax")),
              3);
}

TEST_F(qevClsTaxTest, RatesAtZeroAndOneHundredPercentAreStored)
{
    qevClsErrorMsgs errors;
    qevClsTax zero = taxOf(2, 0);
    ASSERT_TRUE(zero.addToDB(errors));
    EXPECT_EQ(zero.TaxID(), 0); // the seeded row
    qevClsTax whole = taxOf(2, 1);
    ASSERT_TRUE(whole.addToDB(errors));
    EXPECT_EQ(whole.TaxID(), 1);
}

TEST_F(qevClsTaxTest, FromIdReadsTheRateOfTheObjectsTable)
{
    execute(QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (4, 0.0725)"));
    qevClsTax tax = taxOf(2, 0);
    tax.fromID(4);
    EXPECT_EQ(tax.TaxID(), 4);
    EXPECT_DOUBLE_EQ(tax.TaxRate(), 0.0725);

    qevClsTax missing = taxOf(2, 0);
    EXPECT_THROW(missing.fromID(99), DbException);
    qevClsTax noType = taxOf(0, 0);
    EXPECT_THROW(noType.fromID(0), RaisedError);
}

TEST_F(qevClsTaxTest, CurrentRatesComeFromTheCurrentLocation)
{
    execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (2, 0.0625)"));
    execute(QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (3, 0.0825)"));
    execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (6, 0.002)"));
    execute(QStringLiteral("INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, "
                           "Current_Inv_Tax_ID) VALUES (1, 'Harbor', 6)"));
    execute(QStringLiteral("UPDATE tblLocation SET Current_Car_Sales_Tax_ID = 2, "
                           "Current_Sales_Tax_ID = 3, Tax_Jurisdiction_ID = 1 "
                           "WHERE Location_ID = '01'"));
    const std::pair<qint32, std::pair<qint32, double>> expected[] = {
        {1, {2, 0.0625}}, {2, {3, 0.0825}}, {3, {6, 0.002}}};
    for (const auto& [type, row] : expected) {
        qevClsTax tax = taxOf(type, 0);
        tax.loadFromCurrentTax();
        EXPECT_EQ(tax.TaxID(), row.first) << type;
        EXPECT_DOUBLE_EQ(tax.TaxRate(), row.second) << type;
    }
}

TEST_F(qevClsTaxTest, NoCurrentRateLeavesTheObjectAsItWas)
{
    // A jurisdiction whose inventory tax row does not exist.
    execute(QStringLiteral("INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, "
                           "Current_Inv_Tax_ID) VALUES (1, 'Harbor', 42)"));
    execute(QStringLiteral("UPDATE tblLocation SET Tax_Jurisdiction_ID = 1"));
    qevClsTax inventory = taxOf(3, 0);
    inventory.loadFromCurrentTax();
    EXPECT_EQ(inventory.TaxID(), -1);

    execute(QStringLiteral("UPDATE tblLocation SET isCurrentLocation = FALSE"));
    for (qint32 type : {1, 2, 3}) {
        qevClsTax tax = taxOf(type, 0);
        tax.loadFromCurrentTax();
        EXPECT_EQ(tax.TaxID(), -1);
        EXPECT_EQ(tax.TaxRate(), 0);
    }
}

TEST_F(qevClsTaxTest, FillTaxComboListsTheRatesOfItsType)
{
    execute(QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (2, 0.0825)"));
    FakeComboSink combo;
    combo.addItem(QStringLiteral("stale"), {});
    taxOf(2, 0).fillTaxCombo(combo);
    EXPECT_EQ(combo.texts(), (QStringList{QStringLiteral("0"), QStringLiteral("0.0825")}));
    EXPECT_EQ(combo.itemData(1).toInt(), 2);

    taxOf(0, 0).fillTaxCombo(combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST(qevClsTax, XmlFormOfAFreshObjectAndMissingChildren)
{
    const qevClsTax fresh;
    EXPECT_EQ(fresh.ToString(),
              QStringLiteral("<qevClsTax><id>-1</id><rate>0</rate><type>0</type></qevClsTax>"));

    qevClsTax tax = taxOf(2, 0.0825, 7);
    qevClsTax back;
    back.FromString(tax.ToString());
    EXPECT_EQ(back.TaxID(), 7);
    EXPECT_DOUBLE_EQ(back.TaxRate(), 0.0825);
    EXPECT_EQ(back.TypeOfTax(), 2);

    qevClsTax noId;
    noId.FromString(QStringLiteral("<qevClsTax><rate>0.05</rate><type>1</type></qevClsTax>"));
    EXPECT_EQ(noId.TaxID(), 0);
}
