#include "quickbooks/qevClsTxnItem.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

QDomElement qevClsTxnItem::ExportElement(const QString& ElementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(ElementName, QString());
    element.appendChild(newTextElement(u"DepositID"_s, depositId));
    element.appendChild(newTextElement(u"qbid"_s, qbid));
    element.appendChild(newTextElement(u"txnType"_s, ValueText::fromLong(txnType)));
    element.appendChild(newTextElement(u"invoiceQBID"_s, invoiceqbid));
    return element;
}

void qevClsTxnItem::ImportElement(const QDomElement& element)
{
    depositId = fuvModXml::nodeText(element, u"DepositID"_s);
    qbid = fuvModXml::nodeText(element, u"qbid"_s);
    txnType = ValueText::toInteger(fuvModXml::nodeText(element, u"txnType"_s));
    invoiceqbid = fuvModXml::nodeText(element, u"invoiceQBID"_s);
}

QString qevClsTxnItem::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsTxnItem"_s));
}

void qevClsTxnItem::FromString(const QString& tStr)
{
    // No test for an empty or unreadable text: a missing element reads as
    // missing fields, "0" each.
    ImportElement(fuvModXml::elementFromString(tStr));
}
