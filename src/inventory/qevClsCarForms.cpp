// The vehicle record's validation, coded cost, XML and text forms and the
// filling from a grid row.

#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "inventory/VehicleDates.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/qevClsTitle.h"
#include "inventory/qevClsVehicleFeatures.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/GridSink.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int maxVin = 17;
constexpr int maxPlate = 7;
constexpr int maxStockId = 10;
// The body style that stands for "none chosen" in older databases.
constexpr qint64 placeholderBodyId = 13;

QString word(const QString& english, const QString& spanish)
{
    return LanguageSwitch::isSpanish() ? spanish : english;
}

// The marker letters of the coded cost.
const QString firstMarker = u"K"_s;
const QString secondMarker = u"P"_s;
const QString closingMarker = u"Z"_s;

// One source's own check, made into a list of its own: its messages reach
// the car's list only when the source is a stored party.
struct SourceCheck {
    bool valid = true;
    qevClsErrorMsgs messages;

    bool reportInto(qevClsErrorMsgs& errors, bool reported) const
    {
        if (valid || !reported)
            return true;
        for (const auto& message : messages.NewEnum())
            errors.Add(message->ErrorMsg());
        return false;
    }
};

} // namespace

bool qevClsCar::verifyClass(bool vinRequired, qevClsErrorMsgs& errors, bool buyerRequired) const
{
    if (m_vin.isEmpty() && !vinRequired)
        return true;
    bool valid = true;
    const auto fail = [&](const QString& message) {
        errors.Add(message);
        valid = false;
    };
    const QString vehicle = word(u"Vehicle"_s, u"Vehículo"_s);

    if (m_vin.isEmpty())
        fail(qevModMessages::missingMessage(u"VIN"_s, QString()));
    if (m_vin.size() > maxVin)
        fail(qevModMessages::tooLongMessage(u"VIN"_s, QString::number(maxVin)));
    if (m_location.isEmpty() || m_location == u"NA"_s)
        fail(qevModMessages::missingMessage(u"Location"_s, vehicle));
    if (m_mileage == 0 && QDate(m_year + 10, 1, 1) > QDate::currentDate())
        fail(qevModMessages::missingMessage(word(u"Mileage"_s, u"Millas"_s), QString()));
    if (!m_licensePlateNumber.isEmpty() && m_plateExpiration == EmptyDates::noDate())
        fail(qevModMessages::missingMessage(
            word(u"Plate Expiration Date"_s, u"Vencimiento de Placas"_s), QString()));
    if (m_body.isEmpty() || m_body == u"N/A"_s || m_bodyid == -1 || m_bodyid == placeholderBodyId)
        fail(qevModMessages::missingMessage(word(u"Body"_s, u"Carroceria"_s), QString()));
    if (m_licensePlateNumber.size() > maxPlate)
        fail(qevModMessages::tooLongMessage(word(u"License Plate Number"_s, u"Numero de Placas"_s),
                                            QString::number(maxPlate)));
    if (m_makeid == -1)
        fail(qevModMessages::missingMessage(word(u"Make"_s, u"Marca"_s), QString()));
    if (m_modelid == -1)
        fail(qevModMessages::missingMessage(word(u"Model"_s, u"Modelo"_s), QString()));
    if (m_year == 0)
        fail(qevModMessages::missingMessage(word(u"Year"_s, u"Año"_s), vehicle));
    if (!color().verifyClass(errors))
        valid = false;
    if (m_buyDate == EmptyDates::noDate())
        fail(qevModMessages::missingMessage(word(u"Buy Date"_s, u"Fecha de Compra"_s), vehicle));
    if (m_stockId.size() > maxStockId)
        fail(qevModMessages::tooLongMessage(word(u"Stock ID"_s, u"Numero de Almacenaje"_s),
                                            QString::number(maxStockId)));
    if (buyerRequired && boughtBy().id() == -1)
        fail(qevModMessages::missingMessage(word(u"Buyer"_s, u"Comprador"_s), vehicle));

    SourceCheck individual;
    individual.valid = IndividualSource().verifyClass(false, individual.messages, true, false,
                                                      false, false, false, false, true, false);
    SourceCheck dealer;
    dealer.valid = DealerSource().verifyClass(dealer.messages, u"Dealer"_s, false);
    SourceCheck auction;
    auction.valid = auctionSource().verifyClass(auction.messages, u"Auction"_s, false);

    if (IndividualSource().SSN().isEmpty() && DealerSource().companyid < 2)
        fail(qevModMessages::missingMessage(u"Vehicle Source"_s, QString()));
    // Companies 0 and 1 stand for none and for the dealership itself.
    if (!individual.reportInto(errors, IndividualSource().id() != -1))
        valid = false;
    if (!dealer.reportInto(errors, DealerSource().companyid > 1))
        valid = false;
    if (!auction.reportInto(errors, auctionSource().companyid > 1))
        valid = false;
    if (!individual.valid && !dealer.valid && !auction.valid)
        valid = false;
    if (!Title().verifyClass(errors))
        valid = false;
    return valid;
}

QString qevClsCar::CodedBuyAmount() const
{
    const double cost = fuvModMath::roundTo(m_buyAmount, 2);
    // Only the whole units are coded; the cents are dropped.
    QString digits = QString::number(cost, 'f', 2);
    if (const qsizetype point = digits.indexOf(QLatin1Char('.')); point >= 0)
        digits.truncate(point);
    // A negative cost (a refund on a purchase) is marked before the code.
    QString sign;
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = u"N"_s;
        digits.remove(0, 1);
    }
    const qsizetype n = digits.size();
    const QString last = digits.right(1);
    if (n >= 5)
        return sign + firstMarker + digits.left(n - 4) + secondMarker + digits.mid(n - 4, 3) +
               u"-"_s + last + closingMarker;
    if (n >= 2)
        return sign + secondMarker + digits.left(n - 1) + u"-"_s + last + closingMarker;
    return sign + u"-"_s + last + closingMarker;
}

QDomElement qevClsCar::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());

    element.appendChild(auctionSource().ExportElement(u"auctionSource"_s));
    element.appendChild(DealerSource().ExportElement(u"dealerSource"_s));
    element.appendChild(IndividualSource().ExportElement(u"individualSource"_s));
    element.appendChild(color().ExportElements(u"qevClsColorList"_s, u"qevClsColor"_s));
    element.appendChild(Title().ExportElement(u"qevClsTitle"_s));
    element.appendChild(
        Features().ExportElements(u"qevClsVehicleFeatureList"_s, u"qevClsVehicleFeature"_s));

    const QList<std::pair<QString, QString>> fields{
        {u"body"_s, m_body},
        {u"acv"_s, ValueText::fromDouble(m_acv)},
        {u"buyAmount"_s, ValueText::fromDouble(m_buyAmount)},
        {u"buyDate"_s, ValueText::fromDate(m_buyDate)},
        {u"insExp"_s, ValueText::fromDate(m_inspectionExpiration)},
        {u"make"_s, m_make},
        {u"mileage"_s, ValueText::fromLong(m_mileage)},
        {u"Model"_s, m_model},
        {u"plateExp"_s, ValueText::fromDate(m_plateExpiration)},
        {u"location"_s, m_location},
        {u"stockNum"_s, ValueText::fromLong(m_stocknum)},
        {u"vin"_s, m_vin},
        {u"year"_s, ValueText::fromLong(m_year)},
        {u"plates"_s, m_licensePlateNumber},
        {u"clientInfoOnly"_s, ValueText::fromBool(m_clientInfoOnly)},
        {u"chargeINVTax"_s, ValueText::fromBool(m_chargeInvTax)},
        {u"bodyID"_s, ValueText::fromLong(m_bodyid)},
        {u"makeID"_s, ValueText::fromLong(m_makeid)},
        {u"modelID"_s, ValueText::fromLong(m_modelid)},
        {u"stockID"_s, m_stockId},
        {u"boughtByID"_s, ValueText::fromLong(boughtBy().id())},
        {u"boughtByDisplay"_s, boughtBy().Display_ID()},
        {u"isSold"_s, ValueText::fromBool(isSold())},
        {u"SurchargeRate"_s, ValueText::fromDouble(SurchargeRate)},
    };
    for (const auto& [name, text] : fields)
        element.appendChild(newTextElement(name, text));
    return element;
}

void qevClsCar::ImportElement(const QDomElement& element)
{
    using fuvModXml::childNode;
    using fuvModXml::nodeText;
    const auto text = [&element](const QString& name) {
        return nodeText(element, name);
    };
    const auto number = [&text](const QString& name) {
        return ValueText::toLong(text(name));
    };
    const auto date = [&text](const QString& name) {
        return VehicleDates::fromText(text(name), EmptyDates::noDate());
    };

    auctionSource().ImportElement(element.firstChildElement(u"auctionSource"_s));
    DealerSource().ImportElement(element.firstChildElement(u"dealerSource"_s));
    IndividualSource().ImportElement(element.firstChildElement(u"individualSource"_s));
    color().ImportElements(element.firstChildElement(u"qevClsColorList"_s));
    Title().ImportElement(element.firstChildElement(u"qevClsTitle"_s));
    Features().ImportElements(element.firstChildElement(u"qevClsVehicleFeatureList"_s));

    m_acv = ValueText::toDouble(text(u"acv"_s));
    m_body = text(u"body"_s);
    m_buyAmount = ValueText::toDouble(text(u"buyAmount"_s));
    m_buyDate = date(u"buyDate"_s);
    m_inspectionExpiration = date(u"insExp"_s);
    m_make = text(u"make"_s);
    m_mileage = number(u"mileage"_s);
    m_model = text(u"Model"_s);
    m_plateExpiration = date(u"plateExp"_s);
    m_location = text(u"location"_s);
    m_stocknum = number(u"stockNum"_s);
    m_vin = text(u"vin"_s);
    setYear(ValueText::toInteger(text(u"year"_s)));
    m_licensePlateNumber = text(u"plates"_s);
    setClientInfoOnly(ValueText::toBool(text(u"clientInfoOnly"_s)));
    setChargeInvTax(ValueText::toBool(text(u"chargeINVTax"_s)));
    m_bodyid = number(u"bodyID"_s);
    m_makeid = number(u"makeID"_s);
    m_modelid = number(u"modelID"_s);
    m_stockId = text(u"stockID"_s);
    boughtBy().setId(number(u"boughtByID"_s));
    boughtBy().setDisplay_ID(text(u"boughtByDisplay"_s));
    m_isSold = ValueText::toBool(text(u"isSold"_s));
    SurchargeRate = ValueText::toDouble(text(u"SurchargeRate"_s));
}

QString qevClsCar::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsCar"_s));
}

void qevClsCar::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

void qevClsCar::fromGrid(const GridSink& grid)
{
    const int row = grid.currentRow();
    m_stocknum = ValueText::toLong(grid.text(row, 0));
    m_vin = grid.text(row, 1);
    setYear(ValueText::toInteger(grid.text(row, 2)));
    m_make = grid.text(row, 3);
    m_model = grid.text(row, 4);
    m_location = grid.text(row, 6);
}
