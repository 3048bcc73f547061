#include "payments/qevClsPaymentAmountList.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "payments/qevClsPaymentAmount.h"
#include "payments/qevClsWayPaid.h"

#include <QDomElement>

void qevClsPaymentAmountList::addAmount(const qevClsPaymentAmount& payAmount)
{
    Add(payAmount.amount, payAmount.wayPaid.ptr());
}

void qevClsPaymentAmountList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

qevClsPaymentAmountList::Item qevClsPaymentAmountList::Add(double amount,
                                                           std::shared_ptr<qevClsWayPaid> wayPaid)
{
    auto item = std::make_shared<qevClsPaymentAmount>();
    item->amount = amount;
    item->wayPaid.set(std::move(wayPaid));
    m_items.append(item);
    return item;
}

qevClsPaymentAmountList::Item qevClsPaymentAmountList::item(qint32 position) const
{
    return m_items.at(checkedIndex(position));
}

void qevClsPaymentAmountList::Remove(qint32 position)
{
    m_items.removeAt(checkedIndex(position));
}

qsizetype qevClsPaymentAmountList::checkedIndex(qint32 position) const
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                          QStringLiteral("qevClsPaymentAmountList"));
    return position - 1;
}

void qevClsPaymentAmountList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsPaymentAmount read;
        read.ImportElement(child);
        addAmount(read);
    }
}

QDomElement qevClsPaymentAmountList::ExportElements(const QString& ElementName,
                                                    const QString& ChildName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    for (const Item& item : m_items)
        element.appendChild(item->ExportElement(ChildName));
    return element;
}

QString qevClsPaymentAmountList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsPaymentAmountList"),
                                               QStringLiteral("qevClsPaymentAmount")));
}

void qevClsPaymentAmountList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}
