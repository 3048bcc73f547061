#include "payments/qevClsAccountPaymentList.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "payments/qevClsAccountPayment.h"

#include <QDomElement>

void qevClsAccountPaymentList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

QList<qsizetype> qevClsAccountPaymentList::paymentOrder(const QList<Item>& items,
                                                        const QDate& tDate)
{
    QList<qsizetype> sequence;
    for (qsizetype position = 0; position < items.size(); ++position) {
        const qevClsAccountPayment& item = *items.at(position);
        qsizetype before = -1;
        for (qsizetype member = sequence.size() - 1; member >= 0; --member) {
            if (item.compareTo(*items.at(sequence.at(member)), tDate) != -1)
                break;
            before = member;
        }
        if (before == -1)
            sequence.append(position);
        else
            sequence.insert(before, position);
    }
    return sequence;
}

void qevClsAccountPaymentList::Sort(const QDate& tDate)
{
    if (m_items.isEmpty())
        return;
    const QList<Item> items = m_items;
    m_items.clear();
    for (const qsizetype position : paymentOrder(items, tDate)) {
        const Item& member = items.at(position);
        Add(member->amount, member->DateDue, member->paymentType, member->miscID, member->invoiceID,
            member->description);
    }
}

qevClsAccountPaymentList::Item qevClsAccountPaymentList::Add(double amount, const QDate& DateDue,
                                                             qint32 paymentType, qint16 miscID,
                                                             const QString& invoiceID,
                                                             const QString& description)
{
    auto item = std::make_shared<qevClsAccountPayment>();
    item->amount = amount;
    item->DateDue = DateDue;
    item->paymentType = paymentType;
    item->miscID = miscID;
    item->invoiceID = invoiceID;
    item->description = description;
    m_items.append(item);
    return item;
}

qevClsAccountPaymentList::Item qevClsAccountPaymentList::item(qint32 position) const
{
    return m_items.at(checkedIndex(position));
}

void qevClsAccountPaymentList::Remove(qint32 position)
{
    m_items.removeAt(checkedIndex(position));
}

qsizetype qevClsAccountPaymentList::checkedIndex(qint32 position) const
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                          QStringLiteral("qevClsAccountPaymentList"));
    return position - 1;
}

void qevClsAccountPaymentList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsAccountPayment read;
        read.ImportElement(child);
        Add(read.amount, read.DateDue, read.paymentType, read.miscID, read.invoiceID,
            read.description);
    }
}

QDomElement qevClsAccountPaymentList::ExportElements(const QString& ElementName,
                                                     const QString& ChildName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    for (const Item& item : m_items)
        element.appendChild(item->ExportElement(ChildName));
    return element;
}

QString qevClsAccountPaymentList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(QStringLiteral("qevClsAccountPaymentList"),
                                               QStringLiteral("qevClsAccountPayment")));
}

void qevClsAccountPaymentList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}
