#include "deal/qevClsDetailedDeal.h"

#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealDetailList.h"

#include <QDomElement>

qevClsDeal& qevClsDetailedDeal::deal()
{
    return *sharedDeal();
}

qevClsDealDetailList& qevClsDetailedDeal::details()
{
    return *sharedDetails();
}

const std::shared_ptr<qevClsDeal>& qevClsDetailedDeal::sharedDeal()
{
    if (!m_deal)
        m_deal = std::make_shared<qevClsDeal>();
    return m_deal;
}

const std::shared_ptr<qevClsDealDetailList>& qevClsDetailedDeal::sharedDetails()
{
    if (!m_details)
        m_details = std::make_shared<qevClsDealDetailList>();
    return m_details;
}

QDomElement qevClsDetailedDeal::ExportElement(const QString& name)
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(deal().ExportElement(QStringLiteral("qevClsDeal")));
    element.appendChild(details().ExportElements(QStringLiteral("qevClsDealDetailList"),
                                                 QStringLiteral("qevClsDealDetail")));
    return element;
}

void qevClsDetailedDeal::ImportElement(const QDomElement& element)
{
    deal().ImportElement(element.firstChildElement(QStringLiteral("qevClsDeal")));
    details().ImportElements(element.firstChildElement(QStringLiteral("qevClsDealDetailList")));
}

QString qevClsDetailedDeal::ToString()
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsDetailedDeal")));
}

void qevClsDetailedDeal::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
