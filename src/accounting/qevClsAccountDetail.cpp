#include "accounting/qevClsAccountDetail.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qint16 qevClsAccountDetail::compareTo(const qevClsAccountDetail& other) const
{
    if (tDate < other.tDate)
        return -1;
    if (tDate > other.tDate)
        return 1;
    const int numbers = QString::compare(Number, other.Number, Qt::CaseSensitive);
    if (numbers < 0)
        return -1;
    if (numbers > 0)
        return 1;
    if (tType < other.tType)
        return -1;
    if (tType > other.tType)
        return 1;
    return 0;
}

QDomElement qevClsAccountDetail::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"type"_s, ValueText::fromLong(tType)));
    element.appendChild(newTextElement(u"account"_s, account));
    element.appendChild(newTextElement(u"deposit"_s, ValueText::fromDouble(Deposit)));
    element.appendChild(newTextElement(u"number"_s, Number));
    element.appendChild(newTextElement(u"payee"_s, Payee));
    element.appendChild(newTextElement(u"payment"_s, ValueText::fromDouble(Payment)));
    element.appendChild(newTextElement(u"date"_s, ValueText::fromDateTime(tDate)));
    return element;
}

void qevClsAccountDetail::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    id = ValueText::toLong(nodeText(element, u"id"_s));
    tType = ValueText::toInteger(nodeText(element, u"type"_s));
    account = nodeText(element, u"account"_s);
    Deposit = ValueText::toDouble(nodeText(element, u"deposit"_s));
    Number = nodeText(element, u"number"_s);
    Payee = nodeText(element, u"payee"_s);
    Payment = ValueText::toDouble(nodeText(element, u"payment"_s));
    tDate = ValueText::toDateTime(nodeText(element, u"date"_s));
}

QString qevClsAccountDetail::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsAccountDetail"_s));
}

void qevClsAccountDetail::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
