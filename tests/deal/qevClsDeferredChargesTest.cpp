#include "deal/qevClsDeferredCharges.h"

#include "MiscLedgerFixture.h"
#include "common/ValueText.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

using namespace Qt::Literals::StringLiterals;

using DeferredChargesTest = MiscLedgerTest;
using DeferredCode = qevClsDeferredCharges::Code;

TEST(qevClsDeferredCharges, TheDescriptionNamesTheAmountsAboveZero)
{
    qevClsDeferredCharges charges;
    EXPECT_EQ(charges.DeferredDescription(), QString());
    charges.setAmount(DeferredCode::VehicleInsuranceCode, 10);
    EXPECT_EQ(charges.DeferredDescription(), u"Insurance_"_s);
    charges.setAmount(DeferredCode::VehicleInsuranceCode, 0);
    charges.setAmount(DeferredCode::DocumentaryFeeCode, 10);
    charges.setAmount(DeferredCode::otherDeferredCode, 5);
    charges.setAmount(DeferredCode::TaxOnPaymentsCode, -1);
    EXPECT_EQ(charges.DeferredDescription(), u"OtherDeferred_DocFee_"_s);
}

TEST(qevClsDeferredCharges, TheTotalCountsAllFifteenAmounts)
{
    qevClsDeferredCharges charges;
    double expected = 0;
    for (const DeferredCode code : qevClsDeferredCharges::codes()) {
        charges.setAmount(code, int(code) + 0.25);
        expected += int(code) + 0.25;
    }
    EXPECT_MONEY(charges.total(), expected);
    qevClsDeferredCharges copy;
    copy.setDeferredDate(QDate(2024, 7, 15));
    copy.FromString(charges.ToString());
    EXPECT_MONEY(copy.total(), expected);
    EXPECT_EQ(copy.DeferredDate(), ValueText::zeroDate());
    copy.FromString(u"<qevClsDeferredCharges><date>nonsense</date></qevClsDeferredCharges>"_s);
    EXPECT_EQ(copy.DeferredDate(), ValueText::zeroDate());
    EXPECT_EQ(copy.total(), 0);
}

TEST_F(DeferredChargesTest, SavingUpdatesAmountsKeepsDatesAndLeavesRowsOfZeroAlone)
{
    qevClsDeferredCharges charges;
    charges.setDeferredDate(day(4, 1));
    charges.setAmount(DeferredCode::DocumentaryFeeCode, 150);
    charges.setAmount(DeferredCode::TitleFeeCode, 33);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(charges.addToDB(kStock, errors)) << errors.Display().toStdString();

    charges.setDeferredDate(day(5, 1));
    charges.setAmount(DeferredCode::DocumentaryFeeCode, 120);
    // An amount of 0 or below is not stored: the row of the title fee keeps
    // its old amount, and no row is made for the negative one.
    charges.setAmount(DeferredCode::TitleFeeCode, 0);
    charges.setAmount(DeferredCode::SalesTaxCode, 9);
    charges.setAmount(DeferredCode::LicenseFeeCode, -5);
    ASSERT_TRUE(charges.addToDB(kStock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblDeferred"_s), 3);
    EXPECT_EQ(DbValue::toDate(db->connect()->scalar(
                  u"SELECT Deferred_Date FROM tblDeferred WHERE Deferred_Code = 4"_s)),
              day(4, 1));

    qevClsDeferredCharges loaded;
    loaded.fromStock(kStock);
    EXPECT_EQ(loaded.DocumentaryFee(), 120);
    EXPECT_EQ(loaded.SalesTax(), 9);
    EXPECT_EQ(loaded.TitleFee(), 33);
    EXPECT_EQ(loaded.LicenseFee(), 0);
    EXPECT_EQ(loaded.DeferredDate(), day(5, 1));
    EXPECT_EQ(qevClsDeferredCharges::getDeferredDueDate(kStock + 1), ValueText::zeroDate());
    EXPECT_GT(qevClsDeferredCharges::getDeferredRowId(kStock, 4), 0);
    EXPECT_GT(qevClsDeferredCharges::getDeferredRowId(kStock, 6), 0);
    EXPECT_GT(qevClsDeferredCharges::getDeferredRowId(kStock, int(DeferredCode::TitleFeeCode)), 0);
    EXPECT_EQ(qevClsDeferredCharges::getDeferredRowId(kStock, int(DeferredCode::GAPInsCode)), 0);

    qevClsDeferredCharges untouched;
    untouched.setAmount(DeferredCode::GAPInsCode, 3);
    untouched.fromStock(kStock + 1);
    EXPECT_EQ(untouched.total(), 3);
}

TEST(qevClsDeferredCharges, EveryAmountIsSetAndReadByItsOwnName)
{
    using Charges = qevClsDeferredCharges;
    struct Property {
        void (Charges::*set)(double);
        double (Charges::*get)() const;
        DeferredCode code;
    };
    const Property properties[] = {
        {&Charges::setTaxOnPayments, &Charges::TaxOnPayments, DeferredCode::TaxOnPaymentsCode},
        {&Charges::setDocumentaryFee, &Charges::DocumentaryFee, DeferredCode::DocumentaryFeeCode},
        {&Charges::setServiceWarantee, &Charges::ServiceWarantee,
         DeferredCode::ServiceWaranteeCode},
        {&Charges::setTheftProtectionPlan, &Charges::TheftProtectionPlan,
         DeferredCode::TheftProtectionPlanCode},
        {&Charges::setGAPIns, &Charges::GAPIns, DeferredCode::GAPInsCode},
        {&Charges::setInvoluntaryUnempIns, &Charges::InvoluntaryUnempIns,
         DeferredCode::InvoluntaryUnempInsCode},
        {&Charges::setCreditInsurance, &Charges::CreditInsurance,
         DeferredCode::CreditInsuranceCode},
        {&Charges::setVehicleInsurance, &Charges::VehicleInsurance,
         DeferredCode::VehicleInsuranceCode},
        {&Charges::setLicenseFee, &Charges::LicenseFee, DeferredCode::LicenseFeeCode},
        {&Charges::setTitleFee, &Charges::TitleFee, DeferredCode::TitleFeeCode},
        {&Charges::setDeputyServiceFee, &Charges::DeputyServiceFee,
         DeferredCode::DeputyServiceFeeCode},
        {&Charges::setStateInspection, &Charges::StateInspection,
         DeferredCode::StateInspectionCode},
        {&Charges::setDealersInventoryTax, &Charges::DealersInventoryTax,
         DeferredCode::DealersInventoryTaxCode},
        {&Charges::setSalesTax, &Charges::SalesTax, DeferredCode::SalesTaxCode},
        {&Charges::setotherDeferred, &Charges::otherDeferred, DeferredCode::otherDeferredCode},
    };
    Charges charges;
    double value = 1.25;
    for (const Property& property : properties) {
        (charges.*property.set)(value);
        EXPECT_EQ((charges.*property.get)(), value) << int(property.code);
        EXPECT_EQ(charges.amount(property.code), value) << int(property.code);
        value += 1;
    }
    EXPECT_EQ(charges.total(), 15 * 1.25 + 105);
}

TEST_F(DeferredChargesTest, ATableThatCannotBeReadIsReportedAsLocked)
{
    db->connect()->execute(u"DROP TABLE tblDeferred"_s);
    qevClsDeferredCharges charges;
    charges.setTitleFee(33);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(charges.addToDB(kStock, errors));
    EXPECT_EQ(messages(errors),
              QStringList{
                  u"Table tblDeferred is locked exclusivly by another user. Please try again later."_s});
}
