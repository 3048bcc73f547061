#include "deal/qevClsItemizedCharges.h"

#include "MiscLedgerFixture.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

using ItemizedChargesTest = MiscLedgerTest;
using Code = qevClsItemizedCharges::Code;

namespace {

double storedAmount(const TestDatabase& db, qint32 code)
{
    const QVariant value = db.connect()->scalar(
        u"SELECT Itemized_Amount FROM tblMiscContractCharges WHERE Stock_Number = ? AND "
        u"Itemized_Code = ?"_s,
        {MiscLedgerTest::kStock, code});
    return DbValue::isNull(value) ? -1 : DbValue::toDouble(value);
}

} // namespace

TEST(qevClsItemizedCharges, TheContractTotalCountsTheFeesAndInsurancesOnly)
{
    qevClsItemizedCharges charges;
    for (const Code code :
         {Code::DownPaymentCode, Code::CashToBuyerCode, Code::ManufactuersRebateCode,
          Code::LienCode, Code::OptionalEquipmentCode})
        charges.setAmount(code, 100);
    EXPECT_EQ(charges.TotalContractCharges(), 0);
    charges.setAmount(Code::VehicleInsuranceCode, 12.5);
    charges.setAmount(Code::EtagFeeCode, 4.75);
    charges.setAmount(Code::StateInspectionCode, 7);
    EXPECT_MONEY(charges.TotalContractCharges(), 24.25);
}

TEST(qevClsItemizedCharges, EverySetRaisesChangeAndTheFormReadsBack)
{
    qevClsItemizedCharges charges;
    QSignalSpy changes(&charges, &qevClsItemizedCharges::Change);
    charges.setAmount(Code::DocumentaryFeeCode, 150);
    charges.setAmount(Code::DocumentaryFeeCode, 150);
    EXPECT_EQ(changes.count(), 2);
    charges.setAmount(Code::CashToBuyerCode, 20.1);
    charges.setAmount(Code::EtagFeeCode, 3.25);

    qevClsItemizedCharges copy;
    copy.FromString(charges.ToString());
    for (const Code code : qevClsItemizedCharges::storedCodes())
        EXPECT_MONEY(copy.amount(code), charges.amount(code));
    EXPECT_TRUE(charges.ToString().startsWith(u"<qevClsItemizedCharges><cashToBuyer>20.1<"_s));

    copy.FromString(u"<qevClsItemizedCharges/>"_s);
    EXPECT_EQ(copy.DocumentaryFee(), 0);
}

TEST_F(ItemizedChargesTest, SavingAgainLeavesEveryStoredRowAsItWas)
{
    qevClsItemizedCharges charges;
    charges.setAmount(Code::DocumentaryFeeCode, 150);
    charges.setAmount(Code::VehicleInsuranceCode, 300);
    charges.setAmount(Code::TitleFeeCode, 33);
    charges.setAmount(Code::LienCode, -5);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(charges.addToDB(kStock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblMiscContractCharges"_s), 3);
    EXPECT_EQ(storedAmount(*db, 8), 300);
    EXPECT_EQ(storedAmount(*db, 15), -1);

    // A code that has its row keeps the stored amount; an amount of 0 or
    // below is not stored and leaves an old row in place; a new code is
    // added.
    charges.setAmount(Code::DocumentaryFeeCode, 175);
    charges.setAmount(Code::TitleFeeCode, 0);
    charges.setAmount(Code::VehicleInsuranceCode, -1);
    charges.setAmount(Code::EtagFeeCode, 12.5);
    ASSERT_TRUE(charges.addToDB(kStock, errors)) << errors.Display().toStdString();
    EXPECT_TRUE(messages(errors).isEmpty());
    for (const auto& [code, stored] : {std::pair{4, 150.0}, {6, 33.0}, {8, 300.0}, {26, 12.5}})
        EXPECT_EQ(storedAmount(*db, code), stored) << code;
    EXPECT_EQ(count(u"tblMiscContractCharges"_s), 4);
    EXPECT_EQ(count(u"tblMiscContractCharges"_s, u"Locked_By IS NOT NULL"_s), 0);

    qevClsItemizedCharges loaded;
    loaded.setAmount(Code::LienCode, 9);
    loaded.fromStock(kStock);
    EXPECT_EQ(loaded.DocumentaryFee(), 150);
    EXPECT_EQ(loaded.TitleFee(), 33);
    EXPECT_EQ(loaded.VehicleInsurance(), 300);
    EXPECT_EQ(loaded.EtagFee(), 12.5);
    EXPECT_EQ(loaded.Lien(), 9);
}

TEST_F(ItemizedChargesTest, ARowHeldByAnotherWorkstationIsLeftAloneAndTheSaveGoesOn)
{
    qevClsItemizedCharges charges;
    charges.setAmount(Code::DocumentaryFeeCode, 150);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(charges.addToDB(kStock, errors));
    db->connect()->execute(u"UPDATE tblMiscContractCharges SET Locked_By = 'OTHER'"_s);
    charges.setAmount(Code::DocumentaryFeeCode, 200);
    charges.setAmount(Code::TitleFeeCode, 33);
    EXPECT_TRUE(charges.addToDB(kStock, errors)) << errors.Display().toStdString();
    EXPECT_TRUE(messages(errors).isEmpty());
    EXPECT_EQ(storedAmount(*db, 4), 150);
    EXPECT_EQ(storedAmount(*db, 6), 33);
    EXPECT_EQ(count(u"tblMiscContractCharges"_s, u"Locked_By = 'OTHER'"_s), 1);
}

TEST_F(ItemizedChargesTest, DefaultFeesComeFromTheInitialValues)
{
    const auto connection = db->connect();
    connection->execute(u"DELETE FROM tblInitialValues"_s);
    EXPECT_EQ(qevClsItemizedCharges::getDefaultRepoFee(), 0);
    connection->execute(u"INSERT INTO tblInitialValues (Document_Fee, Title_Fee, Repo_Fee, "
                        u"License_Fee) VALUES (125.5, 33, 350, 80)"_s);
    EXPECT_EQ(qevClsItemizedCharges::getDefaultDocumentFee(), 125.5);
    EXPECT_EQ(qevClsItemizedCharges::getDefaultTitleFee(), 33);
    EXPECT_EQ(qevClsItemizedCharges::getDefaultRepoFee(), 350);
    EXPECT_EQ(qevClsItemizedCharges::getDefaultLicenseFee(), 80);
}

TEST_F(ItemizedChargesTest, IdsGoPastTheOldSixteenBitLimit)
{
    db->connect()->execute(u"INSERT INTO tblMiscContractCharges (ID, Stock_Number, "
                           u"Itemized_Code, Itemized_Amount) VALUES (32767, 7, 4, 1)"_s);
    qevClsItemizedCharges charges;
    charges.setAmount(Code::TitleFeeCode, 33);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(charges.addToDB(kStock, errors)) << errors.Display().toStdString();
    EXPECT_EQ(DbValue::toLong(db->connect()->scalar(
                  u"SELECT ID FROM tblMiscContractCharges WHERE Stock_Number = ?"_s, {kStock})),
              32768);
}

TEST(qevClsItemizedCharges, EveryAmountIsSetAndReadByItsOwnName)
{
    using Charges = qevClsItemizedCharges;
    struct Property {
        void (Charges::*set)(double);
        double (Charges::*get)() const;
        Code code;
    };
    const Property properties[] = {
        {&Charges::setDocumentaryFee, &Charges::DocumentaryFee, Code::DocumentaryFeeCode},
        {&Charges::setOptionalEquipmentAndAccessories, &Charges::OptionalEquipmentAndAccessories,
         Code::OptionalEquipmentCode},
        {&Charges::setLien, &Charges::Lien, Code::LienCode},
        {&Charges::setTitleFee, &Charges::TitleFee, Code::TitleFeeCode},
        {&Charges::setLicenseFee, &Charges::LicenseFee, Code::LicenseFeeCode},
        {&Charges::setEtagFee, &Charges::EtagFee, Code::EtagFeeCode},
        {&Charges::setManufactuersRebate, &Charges::ManufactuersRebate,
         Code::ManufactuersRebateCode},
        {&Charges::setCashToBuyer, &Charges::CashToBuyer, Code::CashToBuyerCode},
        {&Charges::setDownPayment, &Charges::DownPayment, Code::DownPaymentCode},
        {&Charges::setVehicleInsurance, &Charges::VehicleInsurance, Code::VehicleInsuranceCode},
        {&Charges::setTheftProtectionPlan, &Charges::TheftProtectionPlan,
         Code::TheftProtectionPlanCode},
        {&Charges::setStateInspection, &Charges::StateInspection, Code::StateInspectionCode},
        {&Charges::setServiceWarantee, &Charges::ServiceWarantee, Code::ServiceWaranteeCode},
        {&Charges::setInvoluntaryUnempIns, &Charges::InvoluntaryUnempIns,
         Code::InvoluntaryUnempInsCode},
        {&Charges::setGAPIns, &Charges::GAPIns, Code::GAPInsCode},
        {&Charges::setDeputyServiceFee, &Charges::DeputyServiceFee, Code::DeputyServiceFeeCode},
        {&Charges::setCreditInsurance, &Charges::CreditInsurance, Code::CreditInsuranceCode},
    };
    Charges charges;
    QSignalSpy changes(&charges, &Charges::Change);
    double value = 1.25;
    for (const Property& property : properties) {
        (charges.*property.set)(value);
        EXPECT_EQ((charges.*property.get)(), value) << int(property.code);
        EXPECT_EQ(charges.amount(property.code), value) << int(property.code);
        value += 1;
    }
    EXPECT_EQ(changes.count(), 17);
}

TEST_F(ItemizedChargesTest, ATableThatCannotBeReadIsReportedAsNotOpened)
{
    db->connect()->execute(u"DROP TABLE tblMiscContractCharges"_s);
    qevClsItemizedCharges charges;
    charges.setTitleFee(33);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(charges.addToDB(kStock, errors));
    EXPECT_EQ(messages(errors), QStringList{u"There was an error opening tblMiscContractCharges."_s});
}
