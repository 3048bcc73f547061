#include "quickbooks/qevClsTxnItemList.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "quickbooks/qevClsTxnItem.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void raiseAbsent()
{
    throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s,
                      u"qevClsTxnItemList"_s);
}

// A position outside the list: the collection's error for a position.
[[noreturn]] void raiseOutOfRange()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s,
                      u"qevClsTxnItemList"_s);
}

} // namespace

QString qevClsTxnItemList::keyOf(const QString& qbid, qint32 txnType)
{
    return qbid + u' ' + QString::number(txnType);
}

void qevClsTxnItemList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

qevClsTxnItemList::Item qevClsTxnItemList::AddItem(const qevClsTxnItem& item)
{
    return Add(item.qbid, item.txnType, item.depositId, item.invoiceqbid);
}

qevClsTxnItemList::Item qevClsTxnItemList::Add(const QString& qbid, qint32 txnType,
                                               const QString& depositId, const QString& invoiceqbid)
{
    if (indexOfKey(keyOf(qbid, txnType)) >= 0)
        return nullptr;
    auto created = std::make_shared<qevClsTxnItem>();
    created->qbid = qbid;
    created->txnType = txnType;
    created->depositId = depositId;
    created->invoiceqbid = invoiceqbid;
    m_items.append(created);
    return created;
}

qevClsTxnItemList::Item qevClsTxnItemList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        raiseOutOfRange();
    return m_items.at(position - 1);
}

qevClsTxnItemList::Item qevClsTxnItemList::item(const QString& key) const
{
    const qsizetype index = indexOfKey(key);
    if (index < 0)
        raiseAbsent();
    return m_items.at(index);
}

void qevClsTxnItemList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        raiseOutOfRange();
    m_items.removeAt(position - 1);
}

void qevClsTxnItemList::Remove(const QString& key)
{
    const qsizetype index = indexOfKey(key);
    if (index < 0)
        raiseAbsent();
    m_items.removeAt(index);
}

void qevClsTxnItemList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        qevClsTxnItem read;
        read.ImportElement(node.toElement());
        AddItem(read);
    }
}

QDomElement qevClsTxnItemList::ExportElements(const QString& ElementName,
                                              const QString& ChildName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    for (const Item& entry : m_items)
        element.appendChild(entry->ExportElement(ChildName));
    return element;
}

QString qevClsTxnItemList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsTxnItemList"_s, u"qevClsTxnItem"_s));
}

void qevClsTxnItemList::FromString(const QString& tStr)
{
    Clear();
    if (tStr.isEmpty())
        return;
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

qsizetype qevClsTxnItemList::indexOfKey(const QString& key) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (keyOf(m_items.at(i)->qbid, m_items.at(i)->txnType) == key)
            return i;
    return -1;
}
