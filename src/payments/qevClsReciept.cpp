#include "payments/qevClsReciept.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement qevClsReciept::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("date"), ValueText::fromDateTime(tDate)));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("amount"), ValueText::fromDouble(amount)));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("for"), paymentFor));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("waypaid"), wayPaid));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("payer"), payer));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("carinfo"), carInfo));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(id)));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("stocknum"), ValueText::fromLong(StockNumber)));
    return element;
}

void qevClsReciept::ImportElement(const QDomElement& element)
{
    // A text written empty reads back empty; one whose element is missing
    // reads as "0", like every value of the XML form.
    const auto plain = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    tDate = ValueText::toDateTime(fuvModXml::nodeText(element, QStringLiteral("date")));
    amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amount")));
    paymentFor = plain(QStringLiteral("for"));
    wayPaid = plain(QStringLiteral("waypaid"));
    payer = plain(QStringLiteral("payer"));
    carInfo = plain(QStringLiteral("carinfo"));
    id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
    StockNumber = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("stocknum")));
}

QString qevClsReciept::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsReciept")));
}

void qevClsReciept::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
