#include "common/qevClsString.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement qevClsString::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("val"), m_value));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(m_id)));
    return element;
}

void qevClsString::ImportElement(const QDomElement& element)
{
    setValue(fuvModXml::nodeText(element, QStringLiteral("val")));
    setId(ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id"))));
}

QString qevClsString::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsString")));
}

void qevClsString::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}
