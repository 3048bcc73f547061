#include "common/fuvClsDataPair.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "platform/DbConnection.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace ContractWizCfgDbTest {

// A dealership with fees, printer settings, deferred defaults and current
// tax rates at its current location.
class ContractWizCfgDb : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;

    void SetUp() override
    {
        const auto c = db.connect();
        c->execute(
            QStringLiteral(
                "UPDATE tblInitialValues SET Title_Fee = 33, Document_Fee = 150, License_Fee = "
                "65.5, "
                "chargeInvTaxToCustFinanced = ?, chargeInvTaxToCustCash = ?, contractPrinter = ?, "
                "ContractPrinterType = 0, LeftMargin = 0.25, TopMargin = -0.5, Contract_Type_ID = "
                "1, "
                "Default_Contract_Copies = 3, Enable_Contract_Type = ?, Show_Deferred_Options = ?"),
            {false, true, QStringLiteral("Front Desk"), false, false});
        c->execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (5, 0.0625)"));
        c->execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (7, 0.002)"));
        c->execute(QStringLiteral("UPDATE tblTaxJurisdictions SET Current_Inv_Tax_ID = 7"));
        c->execute(
            QStringLiteral(
                "UPDATE tblLocation SET Current_Car_Sales_Tax_ID = 5, Tax_Jurisdiction_ID = "
                "(SELECT MIN(ID) FROM tblTaxJurisdictions), Street = '1 Main St', City = 'Tyler', "
                "State = 'tx', Zip = '75701' WHERE isCurrentLocation = ?"),
            {true});
        c->execute(QStringLiteral(
                       "UPDATE tblItemizedCodes SET Default_Deferred = ? WHERE ID IN (2, 19, 14)"),
                   {true});
    }
    void set(const QString& assignment, const QVariantList& values = {}) const
    {
        db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET ") + assignment, values);
    }
    QVariant value(const QString& statement) const { return db.connect()->scalar(statement); }
};

TEST_F(ContractWizCfgDb, AFullLoadReadsEverySettingAndTheSeller)
{
    fuvClsContractWizCfg cfg;
    ASSERT_TRUE(cfg.loadDB(false, false));
    const auto amount = cfg.Contract()->AmountFinanced();
    EXPECT_NEAR(amount->TitleFee(), 33.00, 0.005);
    EXPECT_NEAR(amount->LicenseFee(), 65.50, 0.005);
    EXPECT_EQ(cfg.ContractPrinter(), QStringLiteral("Front Desk"));
    EXPECT_EQ(cfg.ContractPrinterType(), 0);
    EXPECT_DOUBLE_EQ(cfg.ContractPrinterYOffset(), -0.5);
    EXPECT_EQ(cfg.ContractType(), 1);
    EXPECT_EQ(cfg.ContractCopies(), 3);
    EXPECT_FALSE(cfg.EnableContractType());
    EXPECT_FALSE(cfg.ShowDeferredOptions());
    EXPECT_TRUE(amount->DeferredDownpayment()->DealersInventoryTax());
    EXPECT_TRUE(amount->DeferredDownpayment()->SalesTaxAfterCashDownpayment());
    EXPECT_FALSE(amount->DeferredDownpayment()->TitleFee());
    // Not charged on financed sales: rate 0, but the id of the current tax.
    EXPECT_EQ(amount->DealersInventoryTaxRate()->key(), 7);
    EXPECT_DOUBLE_EQ(amount->DealersInventoryTaxRate()->value().toDouble(), 0.0);
    EXPECT_EQ(amount->SalesTaxRate()->key(), 5);
    EXPECT_DOUBLE_EQ(amount->SalesTaxRate()->value().toDouble(), 0.0625);
    EXPECT_EQ(cfg.Contract()->Seller()->address()->State(), QStringLiteral("TX"));
    EXPECT_EQ(cfg.Contract()->Seller()->address()->City(), QStringLiteral("Tyler"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ContractWizCfgDb, ACashSaleLoadReadsOnlyFeesFlagsAndRates)
{
    fuvClsContractWizCfg cfg;
    ASSERT_TRUE(cfg.loadDB(false, true));
    const auto amount = cfg.Contract()->AmountFinanced();
    EXPECT_DOUBLE_EQ(amount->DealersInventoryTaxRate()->value().toDouble(), 0.002);
    EXPECT_EQ(cfg.ContractCopies(), 2);
    EXPECT_EQ(cfg.ContractPrinterType(), 1);
    EXPECT_TRUE(cfg.ShowDeferredOptions());
    EXPECT_FALSE(amount->DeferredDownpayment()->DealersInventoryTax());
    EXPECT_TRUE(cfg.Contract()->Seller()->Name().isEmpty());
}

TEST_F(ContractWizCfgDb, ANullPrinterStopsTheLoadAfterTheRatesWithAMessage)
{
    set(QStringLiteral("contractPrinter = NULL, Default_Contract_Copies = 0"));
    fuvClsContractWizCfg cfg;
    EXPECT_FALSE(cfg.loadDB(false, false));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Data Access Error"));
    EXPECT_EQ(cfg.Contract()->AmountFinanced()->SalesTaxRate()->key(), 5);
    EXPECT_EQ(cfg.ContractPrinterType(), 1);
    EXPECT_TRUE(cfg.Contract()->Seller()->Name().isEmpty());
    boxes.clear();
    EXPECT_FALSE(cfg.loadDB(true, false));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A deferred default left Null is no setting at all: the load stops there,
// after the printer settings and before the seller.
TEST_F(ContractWizCfgDb, ANullDeferredDefaultStopsTheLoadBeforeTheSeller)
{
    db.connect()->execute(
        QStringLiteral("UPDATE tblItemizedCodes SET Default_Deferred = NULL WHERE ID = 6"));
    db.connect()->execute(QStringLiteral("UPDATE tblLocation SET Name_of_Company = 'Tyler Autos' "
                                         "WHERE isCurrentLocation = ?"),
                          {true});
    fuvClsContractWizCfg cfg;
    EXPECT_FALSE(cfg.loadDB(false, false));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Data Access Error"));
    EXPECT_EQ(cfg.ContractCopies(), 3);
    EXPECT_TRUE(cfg.Contract()->Seller()->Name().isEmpty());
    // Only the rows that hold a deferred default are read.
    db.connect()->execute(
        QStringLiteral("UPDATE tblItemizedCodes SET Default_Deferred = ? WHERE ID = 6"), {false});
    db.connect()->execute(
        QStringLiteral("UPDATE tblItemizedCodes SET Default_Deferred = NULL WHERE ID = 15"));
    boxes.clear();
    fuvClsContractWizCfg again;
    EXPECT_TRUE(again.loadDB(false, false));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(again.Contract()->Seller()->Name(), QStringLiteral("Tyler Autos"));
}

TEST_F(ContractWizCfgDb, NoCurrentCarSalesTaxGivesKeyMinusOne)
{
    db.connect()->execute(QStringLiteral("UPDATE tblLocation SET Current_Car_Sales_Tax_ID = 99"));
    fuvClsContractWizCfg cfg;
    ASSERT_TRUE(cfg.loadDB(false, false));
    EXPECT_EQ(cfg.Contract()->AmountFinanced()->SalesTaxRate()->key(), -1);
    EXPECT_DOUBLE_EQ(cfg.Contract()->AmountFinanced()->SalesTaxRate()->value().toDouble(), 0.0);
}

TEST_F(ContractWizCfgDb, SavingFollowsTheOverrideSwitch)
{
    for (const bool overRide : {true, false}) {
        fuvClsContractWizCfg cfg;
        ASSERT_TRUE(cfg.loadDB(true, false));
        cfg.setOverRideGlobalSettings(overRide);
        cfg.setContractPrinter(QStringLiteral("Desk Two"));
        cfg.setContractCopies(5);
        cfg.setShowDeferredOptions(true);
        cfg.Contract()->AmountFinanced()->setTitleFee(40);
        cfg.Contract()->AmountFinanced()->DeferredDownpayment()->setTitleFee(true);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(cfg.saveDB(errors));
        EXPECT_EQ(value(QStringLiteral("SELECT contractPrinter FROM tblInitialValues")).toString(),
                  overRide ? QStringLiteral("Front Desk") : QStringLiteral("Desk Two"));
        EXPECT_EQ(
            value(QStringLiteral("SELECT Default_Contract_Copies FROM tblInitialValues")).toInt(),
            overRide ? 3 : 5);
        EXPECT_NEAR(value(QStringLiteral("SELECT Title_Fee FROM tblInitialValues")).toDouble(),
                    40.00, 0.005);
        EXPECT_TRUE(
            value(QStringLiteral("SELECT Show_Deferred_Options FROM tblInitialValues")).toBool());
        EXPECT_TRUE(
            value(QStringLiteral("SELECT Default_Deferred FROM tblItemizedCodes WHERE ID = 6"))
                .toBool());
        // Rows that hold no deferred default are left alone.
        EXPECT_TRUE(
            value(QStringLiteral("SELECT Default_Deferred FROM tblItemizedCodes WHERE ID = 14"))
                .toBool());
    }
}

// The settings live in the first row; a second one is never written.
TEST_F(ContractWizCfgDb, SavingEditsTheFirstSettingsRowOnly)
{
    const auto c = db.connect();
    c->execute(QStringLiteral("INSERT INTO tblInitialValues (Title_Fee, contractPrinter, "
                              "Show_Deferred_Options) VALUES (12, 'Back Office', ?)"),
               {false});
    const qint64 first = value(QStringLiteral("SELECT MIN(ID) FROM tblInitialValues")).toLongLong();
    fuvClsContractWizCfg cfg;
    ASSERT_TRUE(cfg.loadDB(true, false));
    cfg.setContractPrinter(QStringLiteral("Desk Two"));
    cfg.setShowDeferredOptions(true);
    cfg.Contract()->AmountFinanced()->setTitleFee(40);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(cfg.saveDB(errors)) << errors.Display().toStdString();
    const auto row = [&](const char* column, bool firstRow) {
        return c->scalar(
            QStringLiteral("SELECT %1 FROM tblInitialValues WHERE ID %2 ?")
                .arg(QLatin1String(column), firstRow ? QStringLiteral("=") : QStringLiteral(">")),
            {first});
    };
    EXPECT_NEAR(row("Title_Fee", true).toDouble(), 40.00, 0.005);
    EXPECT_EQ(row("contractPrinter", true).toString(), QStringLiteral("Desk Two"));
    EXPECT_NEAR(row("Title_Fee", false).toDouble(), 12.00, 0.005);
    EXPECT_EQ(row("contractPrinter", false).toString(), QStringLiteral("Back Office"));
    EXPECT_FALSE(row("Show_Deferred_Options", false).toBool());
}

TEST_F(ContractWizCfgDb, SavingWithoutASettingsRowFailsAndWritesNothing)
{
    fuvClsContractWizCfg cfg;
    ASSERT_TRUE(cfg.loadDB(true, false));
    cfg.Contract()->AmountFinanced()->DeferredDownpayment()->setTitleFee(true);
    db.connect()->execute(QStringLiteral("DELETE FROM tblInitialValues"));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(cfg.saveDB(errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_FALSE(value(QStringLiteral("SELECT Default_Deferred FROM tblItemizedCodes WHERE ID = 6"))
                     .toBool());
}

} // namespace ContractWizCfgDbTest
