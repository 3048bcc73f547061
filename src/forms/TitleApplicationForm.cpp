#include "forms/TitleApplicationForm.h"

#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTax.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "forms/FormTexts.h"
#include "forms/ScannedFormBlank.h"
#include "forms/ScannedFormPainter.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"

namespace TitleApplicationFormParts {

const QString sellerFinanced = QStringLiteral("Seller Financed");

const qevClsAddress& addressOf(const qevClsPerson& person)
{
    static const qevClsAddress none;
    return person.address() ? *person.address() : none;
}

ScannedFormBlank makeBlank()
{
    using Field = ScannedFormBlank::Field;
    const auto box = [](const char* caption, int x, int y, int width) {
        return Field{QString::fromLatin1(caption), QRect(x - 6, y - 4, width, 40)};
    };
    return ScannedFormBlank(
        QStringLiteral("Application for Title and Registration"), QSize(1700, 2200),
        {box("Vehicle identification number", 90, 240, 490),
         box("Year", 590, 240, 130),
         box("Make", 730, 240, 160),
         box("Body", 900, 240, 150),
         box("Model", 1060, 240, 130),
         box("Colours", 1200, 240, 300),
         box("Plate", 100, 315, 250),
         box("Odometer", 360, 315, 300),
         box("Empty weight", 1060, 315, 190),
         box("Carrying capacity", 1260, 315, 240),
         box("Applicant", 90, 540, 1400),
         box("Additional applicant", 100, 600, 1390),
         box("Applicant address, city, state, ZIP and county", 90, 670, 1400),
         box("Dealer, city and state, dealer number, unit number", 100, 740, 1400),
         box("Registrant", 100, 810, 1400),
         box("Registrant address", 100, 880, 1400),
         box("Vehicle location", 580, 1010, 910),
         box("Lien date", 1300, 1080, 200),
         box("First lien holder", 80, 1150, 1420),
         box("Retailer's permit number", 550, 1215, 600),
         box("More than one trade-in", 1550, 1240, 100),
         box("Trade-in year, make and VIN", 270, 1300, 900),
         box("Rebate", 90, 1350, 280),
         box("Previous state", 1200, 1350, 300),
         box("Sales price, trade-in, deduction, taxable, tax, penalty, paid, due", 480, 1350, 280),
         box("Emissions surcharge", 1200, 1460, 250),
         box("State paid to, exemption", 250, 1540, 500)});
}

} // namespace TitleApplicationFormParts

TitleApplicationForm::TitleApplicationForm() = default;
TitleApplicationForm::~TitleApplicationForm() = default;

const ScannedFormBlank& TitleApplicationForm::blank()
{
    static const ScannedFormBlank form = TitleApplicationFormParts::makeBlank();
    return form;
}

qevClsDealer& TitleApplicationForm::dealer() const
{
    if (!m_dealer)
        m_dealer = std::make_unique<qevClsDealer>();
    return *m_dealer;
}

void TitleApplicationForm::loadDealer(const qevClsDeal& deal)
{
    dealer().fromID(deal.location());
}

void TitleApplicationForm::setLienHolderFrom(const qevClsDeal& deal)
{
    if (deal.miscTable().cashDealPayment() == 0 && deal.DealType() != u"Note")
        return;
    const qevClsAddress& place = dealer().address();
    LienHolderName = dealer().companyName();
    LienHolderAddress = place.Street();
    LienHolderCityStZip = FormTexts::cityLine(place);
    LienDate = deal.SellDate();
}

void TitleApplicationForm::setExemptionFrom(const qevClsDeal& deal)
{
    ExemptionReason = deal.taxAdvanced() ? QStringLiteral("Dealer Financed")
                                         : TitleApplicationFormParts::sellerFinanced;
}

void TitleApplicationForm::readStoredOdometer(const qevClsDeal& deal)
{
    m_storedOdometerStock = -1;
    m_storedOdometer = 0;
    const qevClsCar& car = deal.car();
    if (car.Mileage() != 0 || car.stocknum() <= 0)
        return;
    qevClsCar stored;
    stored.fromStock(car.stocknum());
    m_storedOdometerStock = car.stocknum();
    m_storedOdometer = stored.Mileage();
}

qint64 TitleApplicationForm::odometerOf(const qevClsDeal& deal) const
{
    const qevClsCar& car = deal.car();
    if (car.Mileage() == 0 && car.stocknum() > 0 && car.stocknum() == m_storedOdometerStock)
        return m_storedOdometer;
    return car.Mileage();
}

bool TitleApplicationForm::exempt(const qevClsDeal& deal) const
{
    return deal.DealType() != u"Retail" &&
           ExemptionReason == TitleApplicationFormParts::sellerFinanced;
}

TitleApplicationForm::Tax TitleApplicationForm::taxFigures(const qevClsDeal& deal,
                                                           double rate) const
{
    Tax figures;
    figures.taxable =
        qMax(0.0, deal.Price() - deal.TradeIn().TradeInCredit() - FairMktValDeduction);
    figures.tax = exempt(deal) ? 0 : rate * figures.taxable;
    if (lateTaxPenalty10)
        figures.penalty = figures.tax * 0.1;
    if (LateTaxPEnalty5)
        figures.penalty = figures.tax * 0.05;
    figures.due = figures.tax + figures.penalty - TaxAlreadyPAid;
    return figures;
}

double TitleApplicationForm::currentTaxRate()
{
    qevClsTax tax;
    tax.setTypeOfTax(1);
    tax.loadFromCurrentTax();
    return tax.TaxRate();
}

QStringList TitleApplicationForm::coloursOf(const QString& vin)
{
    qevClsColorList colours;
    colours.fromVin(vin);
    QStringList names;
    for (qint32 i = 1; i <= colours.Count(); ++i)
        names << colours.item(i)->color();
    return names;
}

void TitleApplicationForm::draw(ScannedFormPainter& painter, const qevClsDeal& deal, double rate,
                                const QStringList& colours)
{
    painter.setFontHeight(fontHeight);
    painter.setRightAligned(false);
    drawVehicle(painter, deal, colours);
    drawApplicant(painter, deal);
    drawParties(painter);
    drawTradeIn(painter, deal);
    const Tax figures = taxFigures(deal, rate);
    TaxPlusPenalty = figures.due;
    drawMoney(painter, deal, figures);
    painter.setRightAligned(false);
}

void TitleApplicationForm::drawVehicle(ScannedFormPainter& painter, const qevClsDeal& deal,
                                       const QStringList& colours) const
{
    const qevClsCar& car = deal.car();
    painter.drawText(90, 240, car.Vin());
    painter.drawText(590, 240, QString::number(car.Year()));
    painter.drawText(730, 240, car.Make());
    painter.drawText(900, 240, car.body());
    painter.drawText(1060, 240, car.Model());
    if (OdoExempt)
        painter.drawText(360, 315, QStringLiteral("Exempt"));
    else if (const qint64 odometer = odometerOf(deal); odometer != 0)
        painter.drawText(360, 315, QString::number(odometer));
    painter.drawText(1060, 315, emptyWeight);
    painter.drawText(1260, 315, CarryingCap);
    painter.drawText(100, 315, car.LicensePlateNumber());
    if (!colours.isEmpty())
        painter.drawText(1200, 240, colours.first());
    if (colours.size() > 1)
        painter.drawText(1350, 240, colours.at(1));
    painter.drawText(1250, 740, VehicleUnitNo);
}

void TitleApplicationForm::drawApplicant(ScannedFormPainter& painter, const qevClsDeal& deal) const
{
    using TitleApplicationFormParts::addressOf;
    const qevClsPerson& first = deal.buyer().Buyer1();
    const qevClsAddress& home = addressOf(first);
    if (!first.SSN().isEmpty()) {
        painter.drawText(90, 540, first.FirstName());
        painter.drawText(900, 540, first.LastName());
        painter.drawText(90, 675, home.Street());
        painter.drawText(580, 675, home.City());
        painter.drawText(900, 675, home.State());
        painter.drawText(1100, 675, home.zip());
        painter.drawText(1250, 675, ApplicantCounty);
        const qevClsPerson& second = deal.buyer().Buyer2();
        if (!second.SSN().isEmpty() && deal.buyer2OnTitle()) {
            painter.drawText(100, 600, second.FirstName());
            painter.drawText(900, 600, second.LastName());
        }
        return;
    }
    painter.drawText(100, 540, first.companyName());
    painter.drawText(100, 670, home.Street());
    painter.drawText(580, 670, home.City());
    painter.drawText(900, 670, home.State());
    painter.drawText(1100, 670, home.zip());
    painter.drawText(1200, 670, ApplicantCounty);
}

void TitleApplicationForm::drawParties(ScannedFormPainter& painter) const
{
    using FormTexts::word;
    painter.drawText(100, 810, word(RegistrantName, 0));
    painter.drawText(900, 810, word(RegistrantName, 1));
    painter.drawText(100, 880, RegistrantAddress);
    painter.drawText(580, 880, word(RegistrantCityStZip, 0));
    painter.drawText(900, 880, word(RegistrantCityStZip, 1));
    painter.drawText(1200, 880, word(RegistrantCityStZip, 2));
    painter.drawText(580, 1010, word(PhysicalVehicleLocation, 0));
    painter.drawText(900, 1010, word(PhysicalVehicleLocation, 1));
    painter.drawText(1200, 1010, word(PhysicalVehicleLocation, 2));
    const qevClsDealer& seller = dealer();
    painter.drawText(100, 740, seller.companyName());
    painter.drawText(580, 740, seller.address().City());
    painter.drawText(900, 740, seller.address().State());
    painter.drawText(80, 1150, LienHolderName);
    painter.drawText(390, 1150, LienHolderAddress);
    painter.drawText(750, 1150, word(LienHolderCityStZip, 0));
    painter.drawText(1090, 1150, word(LienHolderCityStZip, 1));
    painter.drawText(1250, 1150, word(LienHolderCityStZip, 2));
    if (!LienHolderName.isEmpty())
        painter.drawText(1300, 1080, FormTexts::shortDate(LienDate));
    painter.drawText(990, 745, seller.DealerNumber());
    painter.drawText(550, 1215, MotorVehicleRetailersNo);
}

void TitleApplicationForm::drawTradeIn(ScannedFormPainter& painter, const qevClsDeal& deal) const
{
    const qevClsTradeInList& trades = deal.TradeIn();
    if (trades.Count() > 0) {
        const qevClsCar& traded = trades.item(1)->theTradeIn();
        painter.drawText(270, 1300, QString::number(traded.Year()));
        painter.drawText(440, 1300, traded.Make());
        painter.drawText(600, 1300, traded.Vin());
    }
    painter.drawText(1550, 1240, trades.Count() > 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
    painter.drawText(250, 1540, StateTaxPaidTo);
    painter.drawText(1200, 1350, NewResPrevState);
    if (exempt(deal))
        painter.drawText(850, 1540, ExemptionReason + QLatin1Char(' ') + dealer().TaxNumber());
}

void TitleApplicationForm::drawMoney(ScannedFormPainter& painter, const qevClsDeal& deal,
                                     const Tax& tax) const
{
    using FormTexts::standard;
    painter.setRightAligned(true);
    const double credit = deal.TradeIn().TradeInCredit();
    painter.drawText(360, 1350, standard(Rebate));
    painter.drawText(750, 1350, standard(deal.Price()));
    painter.drawText(750, 1380, standard(credit));
    painter.drawText(750, 1430, standard(FairMktValDeduction));
    painter.drawText(750, 1460, standard(deal.Price() - credit));
    painter.drawText(750, 1490, standard(tax.tax));
    painter.drawText(750, 1515, standard(tax.penalty));
    painter.drawText(750, 1540, standard(TaxAlreadyPAid));
    painter.drawText(750, 1590, standard(tax.due));
    if (ChargeEmissionsFee25)
        painter.drawText(1440, 1460, standard(deal.Price() * 0.025));
    if (ChargeEmissionsFee10)
        painter.drawText(1440, 1485, standard(deal.Price() * 0.01));
}
