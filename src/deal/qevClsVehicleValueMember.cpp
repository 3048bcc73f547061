#include "deal/qevClsVehicleValueMember.h"

#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealDetailList.h"
#include "deal/qevClsDetailedDealList.h"

#include <QDomElement>

qevClsDetailedDealList& qevClsVehicleValueMember::detailedDeals()
{
    return *sharedDetailedDeals();
}

const std::shared_ptr<qevClsDetailedDealList>& qevClsVehicleValueMember::sharedDetailedDeals()
{
    if (!m_deals)
        m_deals = std::make_shared<qevClsDetailedDealList>();
    return m_deals;
}

QDateTime qevClsVehicleValueMember::firstDetailDate()
{
    QDateTime date(QDate(2075, 1, 1), QTime(0, 0));
    for (const auto& stay : detailedDeals().NewEnum()) {
        for (const auto& line : stay->details().NewEnum())
            date = line->tDate();
    }
    return date;
}

qint32 qevClsVehicleValueMember::firststock()
{
    qint32 stock = 99999;
    for (const auto& stay : detailedDeals().NewEnum())
        stock = stay->deal().stocknum();
    return stock;
}

qint32 qevClsVehicleValueMember::compare(qevClsVehicleValueMember& other)
{
    const QDateTime mine = firstDetailDate();
    const QDateTime theirs = other.firstDetailDate();
    if (mine != theirs)
        return mine < theirs ? -1 : 1;
    const qint32 myStock = firststock();
    const qint32 theirStock = other.firststock();
    return myStock < theirStock ? -1 : (myStock > theirStock ? 1 : 0);
}

QDomElement qevClsVehicleValueMember::ExportElement(const QString& name)
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(detailedDeals().ExportElements(QStringLiteral("qevClsDetailedDealList"),
                                                       QStringLiteral("qevClsDetailedDeal")));
    return element;
}

void qevClsVehicleValueMember::ImportElement(const QDomElement& element)
{
    detailedDeals().ImportElements(
        element.firstChildElement(QStringLiteral("qevClsDetailedDealList")));
}

QString qevClsVehicleValueMember::ToString()
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsVehicleValueMember")));
}

void qevClsVehicleValueMember::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
