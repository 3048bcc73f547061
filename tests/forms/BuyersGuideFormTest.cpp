#include "forms/BuyersGuideForm.h"

#include "FormDeals.h"
#include "RecordingPainter.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "inventory/qevClsCar.h"

#include <QPoint>
#include <gtest/gtest.h>

// The buyers guide's front and back in both languages.

namespace BuyersGuideFormTesting {

BuyersGuideForm::Warranty limited()
{
    BuyersGuideForm::Warranty warranty;
    warranty.AsIs = false;
    warranty.Limited = true;
    warranty.LaborPercent = 0.5;
    warranty.PartsPercent = 0.25;
    warranty.SystemsCovered =
        BuyersGuideForm::listText({QStringLiteral("Engine"), QStringLiteral("Brakes")});
    warranty.Duration = BuyersGuideForm::listText({QStringLiteral("30 days")});
    return warranty;
}

} // namespace BuyersGuideFormTesting

TEST(BuyersGuideForm, AFirstGuideIsTheVehicleAndTheAsIsMark)
{
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    RecordingPainter page;
    BuyersGuideForm::drawFront(page, deal->car(), {}, false, 1100);
    EXPECT_EQ(page.at(110, 190), QStringLiteral("Gamma"));
    EXPECT_EQ(page.at(270, 190), QStringLiteral("Wagon"));
    EXPECT_EQ(page.at(410, 190), QStringLiteral("2004"));
    EXPECT_EQ(page.at(550, 190), QStringLiteral("1FTEX15H1RKA00002"));
    ASSERT_EQ(page.texts.size(), 5);
    EXPECT_EQ(page.texts.last().text, QStringLiteral("X"));
    EXPECT_EQ(page.texts.last().x, 116);
    EXPECT_EQ(page.texts.last().y, 269);
    EXPECT_EQ(page.texts.last().font, BuyersGuideForm::fontB);
}

TEST(BuyersGuideForm, LimitedWarrantyInEnglishAndSpanish)
{
    struct Case {
        bool spanish;
        QPoint labor, parts, system1, system2, duration, typeMark, saleMark;
    };
    const Case cases[] = {
        {false, {505, 406}, {383, 406}, {110, 500}, {110, 515}, {435, 500}, {132, 407}, {116, 337}},
        {true,
         {2230, 2930},
         {3530, 2930},
         {65, 3785},
         {65, 3885},
         {2200, 3785},
         {758, 2942},
         {210, 2490}},
    };
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    for (const Case& c : cases) {
        RecordingPainter page;
        BuyersGuideForm::drawFront(page, deal->car(), BuyersGuideFormTesting::limited(), c.spanish,
                                   5000);
        EXPECT_EQ(page.at(c.labor.x(), c.labor.y()), QStringLiteral("50")) << c.spanish;
        EXPECT_EQ(page.at(c.parts.x(), c.parts.y()), QStringLiteral("25")) << c.spanish;
        EXPECT_EQ(page.at(c.system1.x(), c.system1.y()), QStringLiteral("Engine")) << c.spanish;
        EXPECT_EQ(page.at(c.system2.x(), c.system2.y()), QStringLiteral("Brakes")) << c.spanish;
        EXPECT_EQ(page.at(c.duration.x(), c.duration.y()), QStringLiteral("30 days")) << c.spanish;
        EXPECT_EQ(page.at(c.typeMark.x(), c.typeMark.y()), QStringLiteral("X")) << c.spanish;
        EXPECT_EQ(page.at(c.saleMark.x(), c.saleMark.y()), QStringLiteral("X")) << c.spanish;
    }
}

TEST(BuyersGuideForm, FullWarrantyLeavesTheDetailsOut)
{
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    BuyersGuideForm::Warranty warranty = BuyersGuideFormTesting::limited();
    warranty.Limited = false;
    RecordingPainter page;
    BuyersGuideForm::drawFront(page, deal->car(), warranty, false, 1100);
    EXPECT_EQ(page.at(132, 382), QStringLiteral("X"));
    EXPECT_EQ(page.at(116, 337), QStringLiteral("X"));
    EXPECT_FALSE(page.has(505, 406));
    EXPECT_FALSE(page.has(110, 500));
}

TEST(BuyersGuideForm, TheStockIdShowsOnTheSpanishFrontOnly)
{
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    RecordingPainter spanish;
    BuyersGuideForm::drawFront(spanish, deal->car(), {}, true, 5000);
    EXPECT_EQ(spanish.at(680, 1217), QStringLiteral("A1B2C3"));
    RecordingPainter english;
    BuyersGuideForm::drawFront(english, deal->car(), {}, false, 1100);
    EXPECT_EQ(english.find(QStringLiteral("A1B2C3")), nullptr);
}

TEST(BuyersGuideForm, ListTextsAndPercentages)
{
    EXPECT_TRUE(BuyersGuideForm::entries(QString()).isEmpty());
    const QStringList withEmpty{QStringLiteral("A"), QString(), QStringLiteral("C")};
    EXPECT_EQ(BuyersGuideForm::entries(BuyersGuideForm::listText(withEmpty)), withEmpty);
    EXPECT_EQ(BuyersGuideForm::listText({QStringLiteral("A")}), QStringLiteral("A") + QChar(255));
    for (const auto& [fraction, text] :
         {std::pair{0.5, "50"}, {0.125, "12.5"}, {0.29, "29"}, {0.0, "0"}})
        EXPECT_EQ(BuyersGuideForm::percent(fraction), QString::fromLatin1(text)) << fraction;
}

TEST(BuyersGuideForm, RowsBelowThePageAreLeftOut)
{
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    BuyersGuideForm::Warranty warranty = BuyersGuideFormTesting::limited();
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QStringLiteral("S%1").arg(i);
    warranty.SystemsCovered = BuyersGuideForm::listText(many);
    RecordingPainter page;
    BuyersGuideForm::drawFront(page, deal->car(), warranty, false, 1100);
    EXPECT_TRUE(page.has(110, 500 + 15 * 39));
    EXPECT_FALSE(page.has(110, 500 + 15 * 40));
}

TEST(BuyersGuideForm, TheBackNamesTheLocation)
{
    qevClsDealer dealer;
    FormDeals::fillDealer(dealer);
    RecordingPainter english;
    BuyersGuideForm::drawBack(english, dealer, false);
    EXPECT_EQ(english.at(80, 3864), QStringLiteral("Lone Star Motors"));
    EXPECT_EQ(english.at(80, 4064), QStringLiteral("12 Elm St"));
    EXPECT_EQ(english.at(80, 4264), QStringLiteral("Austin, TX 78701"));
    EXPECT_EQ(english.texts.first().font, BuyersGuideForm::fontC);
    RecordingPainter spanish;
    BuyersGuideForm::drawBack(spanish, dealer, true);
    EXPECT_EQ(spanish.at(580, 3834), QStringLiteral("Lone Star Motors"));
}
