#include "accounting/qevClsInvoiceLineList.h"

#include "accounting/qevClsInvoiceLine.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

void qevClsInvoiceLineList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsInvoiceLineList::addLine(const qevClsInvoiceLine& line)
{
    Add(line.amount, line.account(), line.bucket(), line.id, line.ForID, line.description);
}

qevClsInvoiceLineList::Item
qevClsInvoiceLineList::Add(double amount, const std::shared_ptr<qevClsAccount>& account,
                           const std::shared_ptr<qevClsBucket>& bucket, qint32 id, qint32 forID,
                           const QString& description)
{
    auto line = std::make_shared<qevClsInvoiceLine>();
    line->amount = amount;
    line->setAccount(account);
    line->setBucket(bucket);
    line->id = id;
    line->ForID = qint16(forID);
    line->description = description;
    m_items.append(line);
    return line;
}

qevClsInvoiceLineList::Item qevClsInvoiceLineList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1);
}

void qevClsInvoiceLineList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsInvoiceLineList::copy(const qevClsInvoiceLineList& newList)
{
    const QList<Item> source = newList.m_items; // the list may be this one
    Clear();
    for (const Item& line : source) {
        qevClsInvoiceLine copied;
        copied.copy(*line);
        addLine(copied);
    }
}

void qevClsInvoiceLineList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsInvoiceLine line;
        line.ImportElement(child);
        addLine(line);
    }
}

QDomElement qevClsInvoiceLineList::ExportElements(const QString& ElementName,
                                                  const QString& ChildName) const
{
    return XmlListForm::listElement(ElementName, ChildName, m_items);
}

QString qevClsInvoiceLineList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsInvoiceLineList"_s, u"qevClsInvoiceLine"_s));
}

void qevClsInvoiceLineList::FromString(const QString& tStr)
{
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}
