#include "accounting/RegisterLineDeal.h"

#include "common/ValueText.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsPerson.h"
#include "platform/Recordset.h"

#include <QDomElement>

namespace {

QString vehicleText(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : row.text(column);
}

// The names of one buyer as the register's texts carry them.
struct BuyerNames {
    QString first;
    QString last;
    QString company;
};

void setNames(qevClsPerson& person, const BuyerNames& names)
{
    person.setFirstName(names.first);
    person.setLastName(names.last);
    person.setCompanyName(names.company);
}

} // namespace

std::shared_ptr<qevClsDeal> RegisterLineDeal::none()
{
    auto deal = std::make_shared<qevClsDeal>();
    // The deal's reader and copy put the note's contract date on the sale
    // date; a new deal starts that way too, so a line's text form reads
    // back as it was written.
    deal->setSellDate(deal->SellDate());
    return deal;
}

std::shared_ptr<qevClsDeal> RegisterLineDeal::ofStock(qint32 stockNum)
{
    auto deal = none();
    deal->setStocknum(stockNum);
    return deal;
}

std::shared_ptr<qevClsDeal> RegisterLineDeal::ofCar(const qevClsCar& car)
{
    auto deal = none();
    deal->car().copy(car);
    deal->setStocknum(qint32(car.stocknum()));
    deal->car().setIsSold(car.isSold());
    return deal;
}

bool RegisterLineDeal::hasVehicle(const qevClsDeal& deal)
{
    return deal.stocknum() > 0;
}

QString RegisterLineDeal::buyerName(const qevClsDeal& deal)
{
    const qevClsPerson& first = deal.buyer().Buyer1();
    const QString name = QString(first.FirstName() + QLatin1Char(' ') + first.LastName()).trimmed();
    return name.isEmpty() ? first.companyName() : name;
}

void RegisterLineDeal::fromRegisterRow(qevClsDeal& deal, const Recordset& row)
{
    if (row.isNull(QStringLiteral("stockNum"))) {
        deal.setStocknum(-1);
        return;
    }
    deal.setStocknum(row.toInt(QStringLiteral("stockNum")));
    qevClsCar& car = deal.car();
    car.setStockId(vehicleText(row, QStringLiteral("old_system_id")));
    car.setYear(row.isNull(QStringLiteral("year_of_vehicle"))
                    ? qint16(0)
                    : qint16(row.toInt(QStringLiteral("year_of_vehicle"))));
    car.setMake(vehicleText(row, QStringLiteral("make")));
    car.setModel(vehicleText(row, QStringLiteral("model")));
    car.setBody(vehicleText(row, QStringLiteral("body")));
    car.setVin(vehicleText(row, QStringLiteral("vehicle_identification_number")));
    car.color().setColors(vehicleText(row, QStringLiteral("colors")));
    car.setLicensePlateNumber(vehicleText(row, QStringLiteral("license_plate_number")));
    deal.setDealType(vehicleText(row, QStringLiteral("deal_type")));
    qevClsPerson& first = deal.buyer().Buyer1();
    first.setId(row.isNull(QStringLiteral("tblbuyer1.id"))
                    ? -1
                    : row.toInt(QStringLiteral("tblbuyer1.id")));
    setNames(first, {vehicleText(row, QStringLiteral("tblbuyer1.first_name")),
                     vehicleText(row, QStringLiteral("tblbuyer1.last_name")),
                     vehicleText(row, QStringLiteral("tblbuyer1.companyname"))});
    setNames(deal.buyer().Buyer2(), {vehicleText(row, QStringLiteral("tblbuyer2.first_name")),
                                     vehicleText(row, QStringLiteral("tblbuyer2.last_name")),
                                     vehicleText(row, QStringLiteral("tblbuyer2.companyname"))});
}

bool RegisterLineDeal::isShortElement(const QDomElement& element)
{
    return element.firstChildElement(QStringLiteral("qevClsCar")).isNull();
}

void RegisterLineDeal::readShortElement(qevClsDeal& deal, const QDomElement& element)
{
    const auto text = [&element](const QString& name) {
        return element.firstChildElement(name).text();
    };
    const auto has = [&element](const QString& name) {
        return !element.firstChildElement(name).isNull();
    };
    deal.setStocknum(
        has(QStringLiteral("stockNum")) ? ValueText::toLong(text(QStringLiteral("stockNum"))) : -1);
    qevClsCar& car = deal.car();
    car.setYear(has(QStringLiteral("year"))
                    ? qint16(ValueText::toLong(text(QStringLiteral("year"))))
                    : qint16(0));
    // Texts written before the line carried its classification read as a
    // car in stock.
    car.setIsSold(has(QStringLiteral("isSold")) &&
                  ValueText::toBool(text(QStringLiteral("isSold"))));
    car.setStockId(text(QStringLiteral("stockId")));
    car.setMake(text(QStringLiteral("make")));
    car.setModel(text(QStringLiteral("model")));
    car.setBody(text(QStringLiteral("body")));
    car.setVin(text(QStringLiteral("vin")));
    car.setLicensePlateNumber(text(QStringLiteral("plate")));
    deal.setDealType(text(QStringLiteral("dealtype")));
    qevClsPerson& first = deal.buyer().Buyer1();
    first.setId(
        has(QStringLiteral("buyer1Id")) ? ValueText::toLong(text(QStringLiteral("buyer1Id"))) : -1);
    setNames(first, {text(QStringLiteral("buyer1First")), text(QStringLiteral("buyer1Last")),
                     text(QStringLiteral("buyer1Company"))});
    setNames(deal.buyer().Buyer2(),
             {text(QStringLiteral("buyer2First")), text(QStringLiteral("buyer2Last")),
              text(QStringLiteral("buyer2Company"))});
}
