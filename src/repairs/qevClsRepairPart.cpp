#include "repairs/qevClsRepairPart.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement qevClsRepairPart::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(QStringLiteral("partName"), m_partName));
    element.appendChild(newTextElement(QStringLiteral("partNumber"), m_partNumber));
    element.appendChild(
        newTextElement(QStringLiteral("price"), ValueText::fromDouble(m_partprice)));
    element.appendChild(
        newTextElement(QStringLiteral("quantity"), ValueText::fromLong(m_quantity)));
    return element;
}

void qevClsRepairPart::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    m_partName = nodeText(element, QStringLiteral("partName"));
    m_partNumber = nodeText(element, QStringLiteral("partNumber"));
    m_partprice = ValueText::toDouble(nodeText(element, QStringLiteral("price")));
    m_quantity = ValueText::toLong(nodeText(element, QStringLiteral("quantity")));
}

QString qevClsRepairPart::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsRepairPart")));
}

void qevClsRepairPart::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
