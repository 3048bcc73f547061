#include "inventory/RecordPickerCodes.h"

#include <gtest/gtest.h>

TEST(RecordPickerCodesTest, FindCodesBecomeTheirResultsCodes)
{
    const struct {
        qint32 find;
        std::optional<qint32> results;
    } cases[] = {{0, 52},
                 {1, 5},
                 {2, 3},
                 {3, 2},
                 {5, 7},
                 {19, 11},
                 {22, 22},
                 {25, 14},
                 {27, 36},
                 {31, 10},
                 {38, 63},
                 {26, std::nullopt},
                 {28, std::nullopt},
                 {39, std::nullopt},
                 {-1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordPickerCodes::resultsCodeOf(c.find), c.results) << c.find;
    EXPECT_EQ(RecordPickerCodes::findToResults().size(), 32U);
}

TEST(RecordPickerCodesTest, ResultsCodesPickTheirLayoutAndFrames)
{
    using namespace Qt::Literals::StringLiterals;
    using Codes = RecordPickerCodes;
    const struct {
        qint32 action;
        std::optional<qint32> layout;
        QStringList frames;
    } cases[] = {
        {2, Codes::VehicleLayout, {u"fmeVehicle"_s, u"mnuView"_s, u"mnuSort"_s}},
        {63, Codes::VehicleLayout, {u"fmeVehicle"_s, u"mnuView"_s, u"mnuSort"_s}},
        {1, Codes::PersonLayout, {u"fmePerson"_s}},
        {51, Codes::PersonLayout, {u"fmePerson"_s}},
        {8, Codes::DepositLayout, {u"fmeDeposit"_s}},
        {13, Codes::MiscChargeLayout, {}},
        {23, Codes::AccountDepositLayout, {u"fmeAccountDeposits"_s}},
        {35, Codes::AccountDepositLayout, {u"fmeAccountDeposits"_s}},
        {55, Codes::InvestmentLayout, {u"fmeInvestment"_s}},
        {20, Codes::RepairLayout, {u"fmeRepair"_s}},
        {29, Codes::TransactionLayout, {}},
        {53, Codes::TransactionLayout, {}},
        {54, Codes::FeeLayout, {u"fmeFee"_s}},
        {58, Codes::CashedCheckLayout, {u"fmeTransaction"_s}},
        {60, Codes::RefundLayout, {}},
        {62, Codes::OtherNameLayout, {u"fmePerson"_s}},
        {10, std::nullopt, {}},
        {0, std::nullopt, {}},
        {31, std::nullopt, {}},
        {56, std::nullopt, {}},
        {64, std::nullopt, {}},
        {-3, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Codes::layoutOf(c.action), c.layout) << c.action;
        if (c.layout) {
            EXPECT_EQ(Codes::shownBy(*c.layout), c.frames) << c.action;
        }
    }
    // Layouts no action selects: the receipt layout has its frame, the
    // others show the grid alone.
    EXPECT_EQ(Codes::shownBy(Codes::ReceiptLayout), QStringList{u"fmeReciept"_s});
    EXPECT_EQ(Codes::shownBy(Codes::CompanyLayout), QStringList{u"fmeCompany"_s});
    EXPECT_TRUE(Codes::shownBy(1).isEmpty());
    EXPECT_TRUE(Codes::shownBy(15).isEmpty());
}

TEST(RecordPickerCodesTest, EverySearchCodeLandsOnTheVehicleLayoutOrKeepsIt)
{
    // A search always lists deals: the results code it sets must show the
    // vehicle layout, except the show-only code, which sets the layout itself.
    for (const auto& [find, results] : RecordPickerCodes::findToResults()) {
        if (find == RecordPickerCodes::showOnly) {
            EXPECT_FALSE(RecordPickerCodes::layoutOf(results).has_value());
        } else {
            EXPECT_EQ(RecordPickerCodes::layoutOf(results), RecordPickerCodes::VehicleLayout)
                << find;
        }
    }
}
