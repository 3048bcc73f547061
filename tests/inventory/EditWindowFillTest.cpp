#include "inventory/EditWindowFill.h"

#include "common/EmptyDates.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsInsuranceInfo.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

#include <gtest/gtest.h>

class EditWindowFillTest : public ::testing::Test {
protected:
    // A car in stock: no deal, no buyer.
    static std::unique_ptr<qevClsDeal> unsoldDeal()
    {
        auto deal = std::make_unique<qevClsDeal>();
        deal->setStocknum(41);
        deal->setDealType(QStringLiteral("No Deal"));
        qevClsCar& car = deal->car();
        car.setVin(QStringLiteral("1HGCM82633A004352"));
        car.setMake(QStringLiteral("ALPHA MOTORS"));
        car.setModel(QStringLiteral("Road Star"));
        car.setBody(QStringLiteral("Sedan"));
        car.setYear(2004);
        car.setMileage(98765);
        car.setAcv(3100);
        car.setBuyAmount(4000);
        car.setStockId(QStringLiteral("A-17"));
        car.color().Add(QStringLiteral("Red"), 3);
        car.color().Add(QStringLiteral("Blue"), 5);
        car.Title().setTitleType(QStringLiteral("Clean"));
        car.Title().setTitleCompleteDate(QDate(2024, 7, 1));
        car.auctionSource().companyid = 4;
        car.auctionSource().companyName = QStringLiteral("Lone Star Auction");
        car.DealerSource().companyid = 2;
        car.DealerSource().companyName = QStringLiteral("None");
        car.IndividualSource().HomePhone()->setNumber(QStringLiteral("(   ) 555-0101"));
        car.IndividualSource().WorkPhone()->setNumber(QStringLiteral("(512) 555-0102"));
        car.IndividualSource().OtherPhone()->setNumber(QStringLiteral("(512) 555-0103"));
        deal->acctTable().Status().setCurrentStatus(QStringLiteral("In Stock"));
        deal->acctTable().Status().setStatusDate(QDate(2024, 6, 3));
        return deal;
    }

    static std::shared_ptr<qevClsPerson> buyer(const QString& first, const QString& homePhone)
    {
        auto person = std::make_shared<qevClsPerson>();
        person->setId(7);
        person->setFirstName(first);
        person->setLastName(QStringLiteral("Rivera"));
        person->setSSN(QStringLiteral("123-45-6789"));
        person->address()->setZip(QStringLiteral("78701"));
        person->HomePhone()->setNumber(homePhone);
        person->Phone()->setNumber(QStringLiteral("(512) 555-0199"));
        return person;
    }

    static std::unique_ptr<qevClsDeal> soldDeal(const QString& type)
    {
        auto deal = unsoldDeal();
        deal->setDealType(type);
        deal->setSalesPerson(QStringLiteral("JDOE"));
        deal->setSellPrice(10500);
        deal->buyer().setBuyer1(buyer(QStringLiteral("Dana"), QStringLiteral("(512) 555-0101")));
        return deal;
    }
};

TEST_F(EditWindowFillTest, ACarNotSoldFillsTheVehicleTabOnlyAndLocksTheSalesperson)
{
    const auto deal = unsoldDeal();
    const EditWindowFields fields = EditWindowFill::fromDeal(*deal, false, 12);
    EXPECT_TRUE(fields.salesPersonLocked);
    EXPECT_TRUE(fields.noBuyerVisible);
    EXPECT_FALSE(fields.customers.has_value());
    EXPECT_FALSE(fields.lateFees.has_value());
    EXPECT_FALSE(fields.insurance.has_value());
    EXPECT_EQ(fields.auctionBuyer, nullptr);
    EXPECT_EQ(fields.mskVin, QStringLiteral("1HGCM82633A004352"));
    EXPECT_EQ(fields.cboMake, QStringLiteral("ALPHA MOTORS"));
    EXPECT_EQ(fields.txtStatus, QStringLiteral("In Stock"));
    EXPECT_EQ(fields.txtStatusDate, QStringLiteral("6/3/2024"));
    EXPECT_EQ(fields.colorIds, (QList<qint64>{3, 5}));
    EXPECT_EQ(fields.numStockNum, 41);
    EXPECT_EQ(fields.dtpTitleDate, QDate(2024, 7, 1));
    EXPECT_EQ(fields.cboTitleType, QStringLiteral("Clean"));
    EXPECT_EQ(fields.auctionSource.companyid, 4);
    EXPECT_EQ(fields.auctionSource.companyName, QStringLiteral("Lone Star Auction"));
    EXPECT_EQ(fields.DealerSource.companyid, 2);
    EXPECT_EQ(fields.numEnteredBy, 12);
    // The source's phones follow their own mask, whose area code may be blank.
    EXPECT_EQ(fields.mskHomePhone, QStringLiteral("(   ) 555-0101"));
    EXPECT_EQ(fields.mskOtherPhone, QStringLiteral("(512) 555-0103"));
}

TEST_F(EditWindowFillTest, ARetailDealFillsBothCustomersButNoLateFeesOrInsurance)
{
    const auto deal = soldDeal(QStringLiteral("Retail"));
    const EditWindowFields fields = EditWindowFill::fromDeal(*deal, false, 12);
    EXPECT_FALSE(fields.salesPersonLocked);
    EXPECT_FALSE(fields.noBuyerVisible);
    ASSERT_TRUE(fields.customers.has_value());
    const auto& first = fields.customers->at(0);
    EXPECT_EQ(first.numCustID, 7);
    EXPECT_EQ(first.txtCustomerFirstName, QStringLiteral("Dana"));
    EXPECT_EQ(first.mskCustomerHomePhone, QStringLiteral("(512) 555-0101"));
    EXPECT_EQ(first.mskCustomerSocialSecurityNumber, QStringLiteral("123-45-6789"));
    EXPECT_EQ(first.mskCustomerZipCode, QStringLiteral("78701"));
    // Buyer 2 is copied even when there is none: its id -1 and empty texts.
    const auto& second = fields.customers->at(1);
    EXPECT_EQ(second.numCustID, -1);
    EXPECT_EQ(second.txtCustomerLastName, QString());
    EXPECT_FALSE(second.mskCustomerSocialSecurityNumber.has_value());
    EXPECT_FALSE(fields.lateFees.has_value());
    EXPECT_FALSE(fields.insurance.has_value());
    EXPECT_EQ(fields.cboSalesPerson, QStringLiteral("JDOE"));
    EXPECT_EQ(fields.numSellPrice, 10500);
}

TEST_F(EditWindowFillTest, ANoteDealCopiesItsLateFeesAndInsurance)
{
    auto deal = soldDeal(QStringLiteral("Note"));
    qevClsAccountTable& note = deal->acctTable();
    note.setMinLateDays(10);
    note.setMinLateAmount(15);
    note.setLateRate(0.05);
    note.setChargeLateFees(true);
    qevClsInsuranceInfo& cover = note.insuranceInfo();
    cover.setCoverage(QStringLiteral("Full"));
    cover.setAgentName(QStringLiteral("Pat Agent"));
    cover.setCompanyName(QStringLiteral("Safe Co"));
    cover.setPolicyNumber(QStringLiteral("P-1"));
    cover.setExpirationDate(QDate(2027, 1, 31));
    cover.AgentPhone().setNumber(QStringLiteral("(512) 555-0142"));
    auto auction = std::make_shared<qevClsCompany>();
    auction->companyid = 9;
    auction->companyName = QStringLiteral("Dealer Auction");
    deal->buyer().setAuction(auction);

    // The copy from the shared deal hands the window the deal's own auction.
    const std::shared_ptr<qevClsDeal> shared = std::move(deal);
    const EditWindowFields fields = EditWindowFill::fromDeal(shared, false, 12);
    ASSERT_TRUE(fields.lateFees.has_value());
    EXPECT_EQ(fields.lateFees->numLateDays, 10);
    EXPECT_DOUBLE_EQ(fields.lateFees->numLateAmount, 15.00);
    EXPECT_DOUBLE_EQ(fields.lateFees->numLateRate, 0.05);
    EXPECT_TRUE(fields.lateFees->chkChargeLateFees);
    ASSERT_TRUE(fields.insurance.has_value());
    EXPECT_EQ(fields.insurance->cboInsuranceCoverage, QStringLiteral("Full"));
    EXPECT_EQ(fields.insurance->dtpInsuranceExpiration, QDate(2027, 1, 31));
    EXPECT_EQ(fields.insurance->mskInsuranceAgentPhone, QStringLiteral("(512) 555-0142"));
    // An empty company phone leaves its field untouched.
    EXPECT_FALSE(fields.insurance->mskInsuranceCompanyPhone.has_value());
    // The deal's own auction company, not a copy of it.
    EXPECT_EQ(fields.auctionBuyer, auction);
}

TEST_F(EditWindowFillTest, AHomePhoneWithoutAreaCodeIsLeftOutWhileThePhoneIsOffered)
{
    auto deal = soldDeal(QStringLiteral("Retail"));
    deal->buyer().setBuyer1(buyer(QStringLiteral("Dana"), QStringLiteral("555-0101")));
    const EditWindowFields fields = EditWindowFill::fromDeal(*deal, false, 12);
    ASSERT_TRUE(fields.customers.has_value());
    EXPECT_FALSE(fields.customers->at(0).mskCustomerHomePhone.has_value());
    EXPECT_EQ(fields.customers->at(0).mskPhone, QStringLiteral("(512) 555-0199"));
}

TEST_F(EditWindowFillTest, ADealTypeOtherThanNoDealWithoutBuyerHidesTheCoverAndFillsNoCustomer)
{
    auto deal = unsoldDeal();
    deal->setDealType(QStringLiteral("Wholesale"));
    const EditWindowFields fields = EditWindowFill::fromDeal(*deal, false, 12);
    EXPECT_FALSE(fields.noBuyerVisible);
    EXPECT_FALSE(fields.salesPersonLocked);
    EXPECT_FALSE(fields.customers.has_value());
}

TEST_F(EditWindowFillTest, HiddenPricesHideTheBuyAmountButKeepItsValue)
{
    const auto deal = unsoldDeal();
    const struct {
        bool hidePrices;
        bool visible;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        const EditWindowFields fields = EditWindowFill::fromDeal(*deal, c.hidePrices, 12);
        EXPECT_EQ(fields.buyAmountVisible, c.visible);
        EXPECT_EQ(fields.numBuyAmount, 4000.00);
        EXPECT_EQ(fields.numACV, 3100.00);
    }
}

TEST_F(EditWindowFillTest, MasksTakeOnlyTextsThatFit)
{
    const struct {
        const char* text;
        const char* mask;
        bool fits;
    } cases[] = {{"(512) 555-0101", "(###) ###-####", true},
                 {"555-0101", "(###) ###-####", false},
                 {"(   ) 555-0101", "(999) ###-####", true},
                 {"(   ) 555-0101", "(###) ###-####", false},
                 {"123-45-6789", "###-##-####", true},
                 {"123456789", "###-##-####", false},
                 {"7870", "#####", false},
                 {"A1234567", "########", false}};
    for (const auto& c : cases)
        EXPECT_EQ(
            EditWindowFill::fitsMask(QString::fromLatin1(c.text), QString::fromLatin1(c.mask)),
            c.fits)
            << c.text;
}
