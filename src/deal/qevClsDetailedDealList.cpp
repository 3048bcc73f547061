#include "deal/qevClsDetailedDealList.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealDetailList.h"

#include <QDomElement>

qint16 qevClsDetailedDealList::linecount() const
{
    qint32 lines = 0;
    for (const Item& detailed : m_items)
        lines += detailed->details().Count() + 1;
    return qint16(lines);
}

qevClsDetailedDealList::Item
qevClsDetailedDealList::Add(std::shared_ptr<qevClsDealDetailList> details,
                            std::shared_ptr<qevClsDeal> deal)
{
    auto detailed = std::make_shared<qevClsDetailedDeal>();
    detailed->setDetails(std::move(details));
    detailed->setDeal(std::move(deal));
    m_items.append(detailed);
    return detailed;
}

qevClsDetailedDealList::Item qevClsDetailedDealList::AddItem(qevClsDetailedDeal& item)
{
    return Add(item.sharedDetails(), item.sharedDeal());
}

qevClsDetailedDeal& qevClsDetailedDealList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return *m_items.at(position - 1);
}

void qevClsDetailedDealList::Remove(qint32 position)
{
    item(position);
    m_items.removeAt(position - 1);
}

QDomElement qevClsDetailedDealList::ExportElements(const QString& name,
                                                   const QString& childName) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    for (const Item& detailed : m_items)
        element.appendChild(detailed->ExportElement(childName));
    return element;
}

void qevClsDetailedDealList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsDetailedDeal detailed;
        detailed.ImportElement(child);
        AddItem(detailed);
    }
}

QString qevClsDetailedDealList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsDetailedDealList"),
                                               QStringLiteral("qevClsDetailedDeal")));
}

void qevClsDetailedDealList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
