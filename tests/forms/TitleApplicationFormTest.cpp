#include "forms/TitleApplicationForm.h"

#include "FormDeals.h"
#include "RecordingPainter.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsMiscTable.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"

#include <gtest/gtest.h>

// What the title application writes where, and its tax figures.

namespace TitleApplicationFormTesting {

RecordingPainter drawn(TitleApplicationForm& form, const qevClsDeal& deal, double rate = 0.0625,
                       const QStringList& colours = {QStringLiteral("Red")})
{
    RecordingPainter painter;
    form.draw(painter, deal, rate, colours);
    return painter;
}

} // namespace TitleApplicationFormTesting

using TitleApplicationFormTesting::drawn;

TEST(TitleApplicationForm, APersonIsWrittenAt540AndACompanyAt670)
{
    TitleApplicationForm form;
    form.ApplicantCounty = QStringLiteral("Travis");
    auto person = FormDeals::sale(10000, QStringLiteral("Retail"), true);
    RecordingPainter page = drawn(form, *person);
    EXPECT_EQ(page.at(90, 540), QStringLiteral("Dana"));
    EXPECT_EQ(page.at(900, 540), QStringLiteral("Rivera"));
    EXPECT_EQ(page.at(90, 675), QStringLiteral("4 Oak Rd"));
    EXPECT_EQ(page.at(1250, 675), QStringLiteral("Travis"));
    EXPECT_FALSE(page.has(100, 540));

    auto company = FormDeals::sale(10000, QStringLiteral("Retail"), false);
    page = drawn(form, *company);
    EXPECT_EQ(page.at(100, 540), QStringLiteral("Rivera Hauling"));
    EXPECT_EQ(page.at(100, 670), QStringLiteral("4 Oak Rd"));
    EXPECT_EQ(page.at(1200, 670), QStringLiteral("Travis"));
    EXPECT_FALSE(page.has(90, 540));
    EXPECT_FALSE(page.has(1250, 675));
}

TEST(TitleApplicationForm, BuyerTwoOnlyWithAnSsnAndMarkedForTheTitle)
{
    TitleApplicationForm form;
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    auto second = std::make_shared<qevClsPerson>();
    second->setFirstName(QStringLiteral("Sam"));
    second->setLastName(QStringLiteral("Ortiz Vega"));
    second->setSSN(QStringLiteral("987-65-4321"));
    deal->buyer().setBuyer2(second);
    EXPECT_FALSE(drawn(form, *deal).has(100, 600));
    deal->setBuyer2OnTitle(true);
    const RecordingPainter page = drawn(form, *deal);
    EXPECT_EQ(page.at(100, 600), QStringLiteral("Sam"));
    EXPECT_EQ(page.at(900, 600), QStringLiteral("Ortiz Vega"));
}

TEST(TitleApplicationForm, TradeInsFillTheirRowAndTheMoreThanOneMark)
{
    struct Case {
        int tradeIns;
        const char* mark;
        const char* credit;
    };
    for (const Case& c :
         {Case{0, "No", "0.00"}, Case{1, "No", "1,000.00"}, Case{2, "Yes", "3,000.00"}}) {
        TitleApplicationForm form;
        auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
        for (int i = 1; i <= c.tradeIns; ++i)
            FormDeals::addTradeIn(*deal, QStringLiteral("2G1WT58K0690000%1").arg(i), 1000.0 * i, 0);
        const RecordingPainter page = drawn(form, *deal);
        EXPECT_EQ(page.at(1550, 1240), QString::fromLatin1(c.mark)) << c.tradeIns;
        EXPECT_EQ(page.at(750, 1380), QString::fromLatin1(c.credit)) << c.tradeIns;
        EXPECT_EQ(page.has(600, 1300), c.tradeIns > 0) << c.tradeIns;
        if (c.tradeIns > 0) {
            EXPECT_EQ(page.at(600, 1300), QStringLiteral("2G1WT58K06900001"));
            EXPECT_EQ(page.at(270, 1300), QStringLiteral("1999"));
        }
    }
}

TEST(TitleApplicationForm, TenPercentPenaltyLessTaxPaidElsewhere)
{
    TitleApplicationForm form;
    form.lateTaxPenalty10 = true;
    form.TaxAlreadyPAid = 100;
    auto deal = FormDeals::sale(9600, QStringLiteral("Retail"));
    const RecordingPainter page = drawn(form, *deal, 0.0625);
    EXPECT_EQ(page.at(750, 1490), QStringLiteral("600.00"));
    EXPECT_EQ(page.at(750, 1515), QStringLiteral("60.00"));
    EXPECT_EQ(page.at(750, 1540), QStringLiteral("100.00"));
    EXPECT_EQ(page.at(750, 1590), QStringLiteral("560.00"));
    EXPECT_NEAR(form.TaxPlusPenalty, 560.0, 0.005);
    EXPECT_TRUE(page.find(QStringLiteral("560.00"))->right);
    // The five percent wins when both are set.
    form.LateTaxPEnalty5 = true;
    EXPECT_NEAR(form.taxFigures(*deal, 0.0625).penalty, 30.0, 0.005);
}

TEST(TitleApplicationForm, EmissionsSurchargesAreDrawnOnly)
{
    TitleApplicationForm form;
    form.ChargeEmissionsFee25 = true;
    auto deal = FormDeals::sale(20000, QStringLiteral("Retail"));
    RecordingPainter page = drawn(form, *deal);
    EXPECT_EQ(page.at(1440, 1460), QStringLiteral("500.00"));
    EXPECT_FALSE(page.has(1440, 1485));
    EXPECT_EQ(page.at(750, 1590), QStringLiteral("1,250.00"));
    form.ChargeEmissionsFee25 = false;
    form.ChargeEmissionsFee10 = true;
    page = drawn(form, *deal);
    EXPECT_EQ(page.at(1440, 1485), QStringLiteral("200.00"));
}

TEST(TitleApplicationForm, FairMarketValueDeductionLowersTheTaxableAmountNotBelowZero)
{
    TitleApplicationForm form;
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    FormDeals::addTradeIn(*deal, QStringLiteral("2G1WT58K069000001"), 2000, 0);
    form.FairMktValDeduction = 1000;
    EXPECT_NEAR(form.taxFigures(*deal, 0.05).taxable, 7000.0, 0.005);
    EXPECT_NEAR(form.taxFigures(*deal, 0.05).tax, 350.0, 0.005);
    form.FairMktValDeduction = 9000;
    EXPECT_NEAR(form.taxFigures(*deal, 0.05).taxable, 0.0, 0.005);
    EXPECT_NEAR(form.taxFigures(*deal, 0.05).tax, 0.0, 0.005);
}

TEST(TitleApplicationForm, SellerFinancedNoteIsExemptWithTheLocationsTaxNumber)
{
    TitleApplicationForm form;
    FormDeals::fillDealer(form.dealer());
    auto note = FormDeals::sale(10000, QStringLiteral("Note"));
    form.setExemptionFrom(*note);
    RecordingPainter page = drawn(form, *note);
    EXPECT_EQ(page.at(850, 1540), QStringLiteral("Seller Financed 3-456"));
    EXPECT_EQ(page.at(750, 1490), QStringLiteral("0.00"));

    note->setTaxAdvanced(true);
    form.setExemptionFrom(*note);
    page = drawn(form, *note);
    EXPECT_FALSE(page.has(850, 1540));
    EXPECT_EQ(page.at(750, 1490), QStringLiteral("625.00"));

    auto retail = FormDeals::sale(10000, QStringLiteral("Retail"));
    form.setExemptionFrom(*retail);
    page = drawn(form, *retail);
    EXPECT_FALSE(page.has(850, 1540));
}

TEST(TitleApplicationForm, WordsOfTypedFieldsGoToTheirOwnPlaces)
{
    TitleApplicationForm form;
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    form.LienHolderName = QStringLiteral("First Bank");
    form.LienHolderCityStZip = QStringLiteral("San Marcos TX 78666");
    form.RegistrantName = QStringLiteral("Ann Lee Smith");
    form.PhysicalVehicleLocation = QStringLiteral("Austin");
    RecordingPainter page = drawn(form, *deal);
    EXPECT_EQ(page.at(750, 1150), QStringLiteral("San"));
    EXPECT_EQ(page.at(1090, 1150), QStringLiteral("Marcos"));
    EXPECT_EQ(page.at(1250, 1150), QStringLiteral("TX"));
    EXPECT_EQ(page.at(100, 810), QStringLiteral("Ann"));
    EXPECT_EQ(page.at(900, 810), QStringLiteral("Lee"));
    EXPECT_EQ(page.at(580, 1010), QStringLiteral("Austin"));
    EXPECT_FALSE(page.has(900, 1010));
    EXPECT_TRUE(page.has(1300, 1080));
    form.LienHolderName.clear();
    EXPECT_FALSE(drawn(form, *deal).has(1300, 1080));
}

TEST(TitleApplicationForm, OdometerExemptOrMileageButNeverZero)
{
    TitleApplicationForm form;
    auto deal = FormDeals::sale(10000, QStringLiteral("Retail"));
    EXPECT_EQ(drawn(form, *deal).at(360, 315), QStringLiteral("81234"));
    deal->car().setMileage(0);
    EXPECT_FALSE(drawn(form, *deal).has(360, 315));
    form.OdoExempt = true;
    EXPECT_EQ(drawn(form, *deal).at(360, 315), QStringLiteral("Exempt"));
}

TEST(TitleApplicationForm, LienHolderForANoteAndNoneForACashDealWithNothingOwed)
{
    auto note = FormDeals::sale(10000, QStringLiteral("Note"));
    TitleApplicationForm noteForm;
    FormDeals::fillDealer(noteForm.dealer());
    noteForm.setLienHolderFrom(*note);
    EXPECT_EQ(noteForm.LienHolderName, QStringLiteral("Lone Star Motors"));
    EXPECT_EQ(noteForm.LienHolderAddress, QStringLiteral("12 Elm St"));
    EXPECT_EQ(noteForm.LienHolderCityStZip, QStringLiteral("Austin, TX 78701"));
    EXPECT_EQ(noteForm.LienDate, QDate(2026, 3, 5));

    auto cash = FormDeals::sale(10000, QStringLiteral("Retail"));
    TitleApplicationForm cashForm;
    FormDeals::fillDealer(cashForm.dealer());
    cashForm.setLienHolderFrom(*cash);
    EXPECT_TRUE(cashForm.LienHolderName.isEmpty());

    cash->miscTable().setCashDealPayment(500);
    cashForm.setLienHolderFrom(*cash);
    EXPECT_EQ(cashForm.LienHolderName, QStringLiteral("Lone Star Motors"));
}
