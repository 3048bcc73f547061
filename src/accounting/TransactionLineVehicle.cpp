#include "accounting/TransactionLineVehicle.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "inventory/qevClsCar.h"
#include "platform/Recordset.h"

#include <QDomElement>

namespace {

QString vehicleWord(const QString& text)
{
    QString result = text;
    return result.remove(QLatin1Char(' '));
}

QString vehicleText(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : row.text(column);
}

struct TextField {
    const char* name;
    QString TransactionLineVehicle::*field;
};

constexpr TextField textFields[] = {
    {"stockId", &TransactionLineVehicle::stockId},
    {"make", &TransactionLineVehicle::make},
    {"model", &TransactionLineVehicle::model},
    {"body", &TransactionLineVehicle::body},
    {"vin", &TransactionLineVehicle::vin},
    {"plate", &TransactionLineVehicle::plate},
    {"dealtype", &TransactionLineVehicle::dealType},
    {"buyer1First", &TransactionLineVehicle::buyer1First},
    {"buyer1Last", &TransactionLineVehicle::buyer1Last},
    {"buyer1Company", &TransactionLineVehicle::buyer1Company},
    {"buyer2First", &TransactionLineVehicle::buyer2First},
    {"buyer2Last", &TransactionLineVehicle::buyer2Last},
    {"buyer2Company", &TransactionLineVehicle::buyer2Company},
};

} // namespace

QString TransactionLineVehicle::carInfo() const
{
    return stockId + QLatin1Char(' ') + QString::number(year).right(2) + QLatin1Char(' ') +
           vehicleWord(make) + QLatin1Char(' ') + body + QLatin1Char(' ') + vehicleWord(model) +
           QLatin1Char(' ') + vin.right(6);
}

QString TransactionLineVehicle::buyerName() const
{
    const QString name = QString(buyer1First + QLatin1Char(' ') + buyer1Last).trimmed();
    return name.isEmpty() ? buyer1Company : name;
}

QDomElement TransactionLineVehicle::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    const auto add = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    add(QStringLiteral("stockNum"), ValueText::fromLong(stocknum));
    if (stocknum <= 0)
        return element;
    add(QStringLiteral("year"), ValueText::fromLong(year));
    add(QStringLiteral("buyer1Id"), ValueText::fromLong(buyer1Id));
    add(QStringLiteral("isSold"), ValueText::fromBool(isSold));
    for (const TextField& field : textFields)
        add(QLatin1StringView(field.name), this->*field.field);
    return element;
}

void TransactionLineVehicle::ImportElement(const QDomElement& element)
{
    *this = TransactionLineVehicle();
    const auto text = [&element](const QString& name) {
        return element.firstChildElement(name).text();
    };
    if (element.firstChildElement(QStringLiteral("stockNum")).isNull())
        return;
    stocknum = ValueText::toLong(text(QStringLiteral("stockNum")));
    if (!element.firstChildElement(QStringLiteral("year")).isNull())
        year = ValueText::toLong(text(QStringLiteral("year")));
    if (!element.firstChildElement(QStringLiteral("buyer1Id")).isNull())
        buyer1Id = ValueText::toLong(text(QStringLiteral("buyer1Id")));
    // Texts written before the vehicle carried its classification read as
    // a car in stock.
    if (!element.firstChildElement(QStringLiteral("isSold")).isNull())
        isSold = ValueText::toBool(text(QStringLiteral("isSold")));
    for (const TextField& field : textFields)
        this->*field.field = text(QLatin1StringView(field.name));
}

void TransactionLineVehicle::fromRegisterRow(const Recordset& row)
{
    *this = TransactionLineVehicle();
    if (row.isNull(QStringLiteral("stockNum")))
        return;
    stocknum = row.toInt(QStringLiteral("stockNum"));
    stockId = vehicleText(row, QStringLiteral("old_system_id"));
    year = row.isNull(QStringLiteral("year_of_vehicle"))
               ? 0
               : row.toInt(QStringLiteral("year_of_vehicle"));
    make = vehicleText(row, QStringLiteral("make"));
    model = vehicleText(row, QStringLiteral("model"));
    body = vehicleText(row, QStringLiteral("body"));
    vin = vehicleText(row, QStringLiteral("vehicle_identification_number"));
    colors = vehicleText(row, QStringLiteral("colors"));
    plate = vehicleText(row, QStringLiteral("license_plate_number"));
    dealType = vehicleText(row, QStringLiteral("deal_type"));
    buyer1Id =
        row.isNull(QStringLiteral("tblbuyer1.id")) ? -1 : row.toInt(QStringLiteral("tblbuyer1.id"));
    buyer1First = vehicleText(row, QStringLiteral("tblbuyer1.first_name"));
    buyer1Last = vehicleText(row, QStringLiteral("tblbuyer1.last_name"));
    buyer1Company = vehicleText(row, QStringLiteral("tblbuyer1.companyname"));
    buyer2First = vehicleText(row, QStringLiteral("tblbuyer2.first_name"));
    buyer2Last = vehicleText(row, QStringLiteral("tblbuyer2.last_name"));
    buyer2Company = vehicleText(row, QStringLiteral("tblbuyer2.companyname"));
}

TransactionLineVehicle TransactionLineVehicle::ofCar(const qevClsCar& car)
{
    TransactionLineVehicle vehicle;
    vehicle.stocknum = qint32(car.stocknum());
    vehicle.stockId = car.StockId();
    vehicle.year = car.Year();
    vehicle.make = car.Make();
    vehicle.model = car.Model();
    vehicle.body = car.body();
    vehicle.vin = car.Vin();
    vehicle.isSold = car.isSold();
    return vehicle;
}
