#include "payments/qevClsWayPaid.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement qevClsWayPaid::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(m_id)));
    return element;
}

void qevClsWayPaid::ImportElement(const QDomElement& element)
{
    m_id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
}
