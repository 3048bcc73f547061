#include "common/fuvModConstructors.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvClsTree.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsPhone.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "printing/fuvClsRectangle.h"
#include "reports/fuvClsStatusQueryItem.h"
#include "reports/fuvClsTitleQueryItem.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(fuvModConstructors, RectangleIsPlacedByItsEdgesAndExtent)
{
    struct Case {
        double left, top, width, height;
        double right, bottom;
    };
    const Case cases[] = {
        {0, 0, 11520, 15120, 11520, 15120},
        {100.5, 200, 50, 25, 150.5, 225},
        {-360, -720, 0, 0, -360, -720},
    };
    for (const Case& c : cases) {
        const auto rectangle = fuvModConstructors::newRectangle(c.left, c.top, c.width, c.height);
        ASSERT_TRUE(rectangle);
        EXPECT_DOUBLE_EQ(rectangle->Left(), c.left);
        EXPECT_DOUBLE_EQ(rectangle->Top(), c.top);
        EXPECT_DOUBLE_EQ(rectangle->Right(), c.right);
        EXPECT_DOUBLE_EQ(rectangle->Bottom(), c.bottom);
        EXPECT_DOUBLE_EQ(rectangle->Width(), c.width);
        EXPECT_DOUBLE_EQ(rectangle->Height(), c.height);
    }
}

TEST(fuvModConstructors, AddressKeepsStreetAndCasesTheRest)
{
    struct Case {
        QString street, city, state, zip;
        QString wantCity, wantState, wantZip;
    };
    const Case cases[] = {
        {u"12 main st"_s, u"FORT worth"_s, u"tx"_s, u"76102"_s, u"Fort Worth"_s, u"TX"_s,
         u"76102"_s},
        {u"PO Box 9"_s, u"dallas"_s, u"Tx"_s, u"7520a"_s, u"Dallas"_s, u"TX"_s, u"7520A"_s},
        {QString(), QString(), QString(), QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        const auto address = fuvModConstructors::newAddress(c.street, c.city, c.state, c.zip);
        ASSERT_TRUE(address);
        EXPECT_EQ(address->Street(), c.street);
        EXPECT_EQ(address->City(), c.wantCity);
        EXPECT_EQ(address->State(), c.wantState);
        EXPECT_EQ(address->ZipCode(), c.wantZip);
    }
}

TEST(fuvModConstructors, CompanyKeepsTheGivenPartsThemselves)
{
    const auto address =
        fuvModConstructors::newAddress(u"1 Bank Rd"_s, u"austin"_s, u"tx"_s, u"78701"_s);
    const auto phone = fuvModConstructors::newPhone(u"5125550100"_s);
    const auto fax = fuvModConstructors::newPhone(u"5125550199"_s);
    const auto company = fuvModConstructors::newCompany(u"First Lien Bank"_s, address, phone, fax);
    ASSERT_TRUE(company);
    EXPECT_EQ(company->Name(), u"First Lien Bank"_s);
    EXPECT_EQ(company->address(), address);
    EXPECT_EQ(company->Phone(), phone);
    EXPECT_EQ(company->Fax(), fax);
    EXPECT_EQ(company->Phone()->Number(), u"(512) 555-0100"_s);
    EXPECT_EQ(company->Fax()->Number(), u"(512) 555-0199"_s);

    // Not copies: a later change of the caller's address is the company's.
    QSignalSpy changes(company.data(), &fuvClsCompany::Change);
    address->setCity(u"round rock"_s);
    EXPECT_EQ(company->address()->City(), u"Round Rock"_s);
    EXPECT_EQ(changes.count(), 1);
}

TEST(fuvModConstructors, CompanyWithoutPartsGetsEmptyOnes)
{
    const auto company = fuvModConstructors::newCompany(QString(), {}, {}, {});
    ASSERT_TRUE(company);
    EXPECT_TRUE(company->Name().isEmpty());
    ASSERT_TRUE(company->address());
    ASSERT_TRUE(company->Phone());
    ASSERT_TRUE(company->Fax());
    EXPECT_TRUE(company->Phone()->Number().isEmpty());
    EXPECT_NE(company->Phone(), company->Fax());
}

// The mask text and the phone built from it agree, and both leave the
// caller's variable holding the digits only.
TEST(fuvModConstructors, PhoneHoldsTheMaskedNumberAndStripsTheVariable)
{
    const std::pair<QString, QString> cases[] = {
        {u"8005551234"_s, u"(800) 555-1234"_s},
        {u"555-1234"_s, u"() 555-1234"_s},
        {u"1 800 555 1234"_s, u"(1800) 555-1234"_s},
        {u"18005551234"_s, u"(1800) 555-1234"_s},
        {u"(800) 555-1234"_s, u"(800) 555-1234"_s},
        {u"0123456789"_s, u"(12) 345-6789"_s},
        {u"12"_s, u"() -12"_s},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input.toStdString());
        QString text = input;
        EXPECT_EQ(fuvModConstructors::phoneNumberText(text), expected);
        EXPECT_FALSE(text.contains(u' ') || text.contains(u'-'));
        QString variable = input;
        const auto phone = fuvModConstructors::newPhone(variable);
        ASSERT_TRUE(phone);
        EXPECT_EQ(phone->Number(), expected);
        EXPECT_EQ(variable, text);
    }
    for (const bool throughPhone : {false, true}) {
        QString variable = u"(800) 555-1234"_s;
        if (throughPhone)
            fuvModConstructors::newPhone(variable);
        else
            fuvModConstructors::phoneNumberText(variable);
        EXPECT_EQ(variable, u"8005551234"_s);
    }
}

TEST(fuvModConstructors, TreeNodeSetsItsFieldsAndTakesContentOnlyWhenGiven)
{
    struct Case {
        QString label, icon, listLabel;
        qint16 category;
        bool isLeaf;
    };
    const Case cases[] = {
        {u"Makes and Models"_s, u"Folder"_s, u"Makes"_s, 4, false},
        {u"Red"_s, u"Color"_s, QString(), 9, true},
        {QString(), QString(), QString(), 0, false},
    };
    for (const Case& c : cases) {
        const auto node =
            fuvModConstructors::newTreeNode(c.label, c.icon, c.listLabel, {}, c.category, c.isLeaf);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->Label(), c.label);
        EXPECT_EQ(node->Icon(), c.icon);
        EXPECT_EQ(node->ListLabel(), c.listLabel);
        EXPECT_EQ(node->Category(), c.category);
        EXPECT_EQ(node->IsLeaf(), c.isLeaf);
        EXPECT_FALSE(node->Content());
    }
}

TEST(fuvModConstructors, TreeNodeLabelIsNotHandedToItsContent)
{
    const auto pair = fuvModConstructors::newDataPair(12, u"Ford"_s);
    const auto node =
        fuvModConstructors::newTreeNode(u"Other"_s, u"Car"_s, u"Ford Models"_s, pair, 5, false);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->Content(), pair);
    EXPECT_EQ(pair->value(), QVariant(u"Ford"_s));
    EXPECT_EQ(node->Label(), u"Ford"_s);

    // From now on the label and the pair's value are one.
    node->setLabel(u"Lincoln"_s);
    EXPECT_EQ(pair->value(), QVariant(u"Lincoln"_s));
    pair->setValue(u"Mercury"_s);
    EXPECT_EQ(node->Label(), u"Mercury"_s);
    node->setContent({});
    EXPECT_EQ(node->Label(), u"Mercury"_s);
}

TEST(fuvModConstructors, ColourAndFeatureTakeKeyAndValueOfThePair)
{
    const std::tuple<qint32, QVariant, QString> cases[] = {
        {7, QVariant(u"Red"_s), u"Red"_s},
        {-1, QVariant(), QString()},
        {3, QVariant(12), u"12"_s},
        {4, QVariant(2.5), u"2.5"_s},
    };
    for (const auto& [key, value, name] : cases) {
        const auto pair = fuvModConstructors::newDataPair(key, value);
        const qevClsColor color = fuvModConstructors::newColorFromPair(*pair);
        EXPECT_EQ(color.id(), key);
        EXPECT_EQ(color.color(), name);
        const qevClsVehicleFeature feature = fuvModConstructors::newFeatureFromPair(*pair);
        EXPECT_EQ(feature.id(), key);
        EXPECT_EQ(feature.Feature(), name);
    }
}

TEST(fuvModConstructors, QueryItemsHoldTheirTextsInArgumentOrder)
{
    const auto title = fuvModConstructors::newTitleQueryItem(
        u"Original"_s, u"Transfer"_s, u"3/15/2024"_s, u"A-17"_s, u"2009"_s, u"Civic"_s,
        u"1HGFA16509L000001"_s, u"Garza"_s, u"Ana"_s);
    EXPECT_EQ(title.TitleType, u"Original"_s);
    EXPECT_EQ(title.Transaction, u"Transfer"_s);
    EXPECT_EQ(title.DateToBeCompleted, u"3/15/2024"_s);
    EXPECT_EQ(title.OldSystemId, u"A-17"_s);
    EXPECT_EQ(title.YearOfVehicle, u"2009"_s);
    EXPECT_EQ(title.Model, u"Civic"_s);
    EXPECT_EQ(title.Vin, u"1HGFA16509L000001"_s);
    EXPECT_EQ(title.BuyerLastName, u"Garza"_s);
    EXPECT_EQ(title.BuyerFirstName, u"Ana"_s);

    const auto status = fuvModConstructors::newStatusQueryItem(u"Repo"_s, u"1042"_s, u"2011"_s,
                                                               u"F-150"_s, u"1FTFW1EF5BFA00002"_s,
                                                               u"Lee"_s, u"Sam"_s, u"6/1/2024"_s);
    EXPECT_EQ(status.Status, u"Repo"_s);
    EXPECT_EQ(status.StockId, u"1042"_s);
    EXPECT_EQ(status.Year, u"2011"_s);
    EXPECT_EQ(status.Model, u"F-150"_s);
    EXPECT_EQ(status.Vin, u"1FTFW1EF5BFA00002"_s);
    EXPECT_EQ(status.BuyerLastName, u"Lee"_s);
    EXPECT_EQ(status.BuyerFirstName, u"Sam"_s);
    EXPECT_EQ(status.DateOfStatusChange, u"6/1/2024"_s);
}
