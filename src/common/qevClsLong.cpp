#include "common/qevClsLong.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

qint16 qevClsLong::compare(const qevClsLong& other) const
{
    if (m_value < other.m_value)
        return -1;
    if (m_value > other.m_value)
        return 1;
    return 0;
}

QDomElement qevClsLong::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("Value"), ValueText::fromLong(m_value)));
    return element;
}

void qevClsLong::ImportElement(const QDomElement& element)
{
    setValue(ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("Value"))));
}

QString qevClsLong::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsLong")));
}

void qevClsLong::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}
