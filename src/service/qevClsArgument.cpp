#include "service/qevClsArgument.h"

#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement qevClsArgument::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::sharedDocument().createElement(elementName);
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("arg"), m_arg));
    return element;
}

void qevClsArgument::ImportElement(const QDomElement& element)
{
    m_arg = fuvModXml::nodeText(element, QStringLiteral("arg"));
}

QString qevClsArgument::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsArgument")));
}

void qevClsArgument::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}
