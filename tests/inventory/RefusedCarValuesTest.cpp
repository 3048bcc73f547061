// A vehicle save that a database server refuses part-way (a text longer than
// its column) reports the step's own message, gives the stock number back
// and leaves no row of the car behind.

#include "InventoryFixture.h"
#include "inventory/qevClsTitle.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct RefusedStep {
    const char* name;
    void (*spoil)(qevClsCar& car);
    QString message; // empty: the engine's own description
};

class RefusedCarValuesTest : public InventoryTest,
                             public ::testing::WithParamInterface<RefusedStep> {
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        if (db->engine() != SqlEngine::Postgres)
            GTEST_SKIP() << "only a database server refuses an over-long text";
    }
};

} // namespace

TEST_P(RefusedCarValuesTest, NothingIsStoredAndTheStockNumberIsFree)
{
    auto car = validCar(u"1HGCM82633A004352"_s);
    GetParam().spoil(*car);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(car->addToDB(errors, false, QString()));
    ASSERT_EQ(errors.Count(), 1) << messages(errors).join(u'|').toStdString();
    if (!GetParam().message.isEmpty())
        EXPECT_EQ(messages(errors).first(), GetParam().message);
    else
        EXPECT_FALSE(messages(errors).first().isEmpty());
    EXPECT_EQ(car->stocknum(), -1);
    for (const QString& table :
         {u"tblCar"_s, u"tblDeal"_s, u"tblCarColor"_s, u"tblCarFeature"_s, u"tblTitleProgress"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedCarValuesTest,
    ::testing::Values(
        RefusedStep{"CarRow", [](qevClsCar& car) { car.setVin(u"1HGCM82633A004352-TOO-LONG"_s); },
                    u"There was an error opening tblCar"_s},
        RefusedStep{"StayRow", [](qevClsCar& car) { car.setStockId(u"OLD-SYSTEM-12345"_s); },
                    QString()},
        RefusedStep{"TitleRow",
                    [](qevClsCar& car) { car.Title().setRemarks(QString(300, QLatin1Char('r'))); },
                    u"Bad values were passed to tlbTitleProgress"_s}),
    [](const ::testing::TestParamInfo<RefusedStep>& info) { return info.param.name; });
