#include "FormDeals.h"

#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"

namespace FormDeals {

std::unique_ptr<qevClsDeal> sale(double price, const QString& type, bool person)
{
    auto deal = std::make_unique<qevClsDeal>();
    deal->setStocknum(7);
    deal->setPrice(price);
    deal->setDealType(type);
    deal->setSellDate(QDate(2026, 3, 5));
    deal->setLocation(QStringLiteral("01"));
    qevClsCar& car = deal->car();
    car.setVin(QStringLiteral("1FTEX15H1RKA00002"));
    car.setYear(2004);
    car.setMake(QStringLiteral("Gamma"));
    car.setModel(QStringLiteral("Wagon"));
    car.setBody(QStringLiteral("Coupe"));
    car.setMileage(81234);
    car.setLicensePlateNumber(QStringLiteral("ABC123"));
    car.setStockId(QStringLiteral("A1B2C3D4E5"));
    auto buyer = std::make_shared<qevClsPerson>();
    if (person) {
        buyer->setFirstName(QStringLiteral("Dana"));
        buyer->setLastName(QStringLiteral("Rivera"));
        buyer->setSSN(QStringLiteral("123-45-6789"));
    } else {
        buyer->setCompanyName(QStringLiteral("Rivera Hauling"));
    }
    auto home = std::make_shared<qevClsAddress>();
    home->setStreet(QStringLiteral("4 Oak Rd"));
    home->setCity(QStringLiteral("Waco"));
    home->setState(QStringLiteral("TX"));
    home->setZip(QStringLiteral("76701"));
    buyer->setAddress(home);
    deal->buyer().setBuyer1(buyer);
    return deal;
}

void addTradeIn(qevClsDeal& deal, const QString& vin, double credit, double payoff)
{
    auto car = std::make_shared<qevClsCar>();
    car.get()->setVin(vin);
    car->setYear(1999);
    car->setMake(QStringLiteral("Delta"));
    car->setModel(QStringLiteral("Pickup"));
    deal.TradeIn().Add(credit, true, false, car, payoff, 0, 0, 0, 0, -1, -1);
}

void fillDealer(qevClsDealer& dealer)
{
    dealer.setCompanyName(QStringLiteral("Lone Star Motors"));
    dealer.address().setStreet(QStringLiteral("12 Elm St"));
    dealer.address().setCity(QStringLiteral("Austin"));
    dealer.address().setState(QStringLiteral("TX"));
    dealer.address().setZip(QStringLiteral("78701"));
    dealer.setDealerNumber(QStringLiteral("P12345"));
    dealer.setTaxNumber(QStringLiteral("3-456"));
    dealer.Phone1().setNumber(QStringLiteral("(512) 555-0100"));
}

} // namespace FormDeals
