#include "common/qevClsErrorMsg.h"

#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement qevClsErrorMsg::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("error"), m_errorMsg));
    return element;
}

void qevClsErrorMsg::ImportElement(const QDomElement& element)
{
    setErrorMsg(fuvModXml::nodeText(element, QStringLiteral("error")));
}

QString qevClsErrorMsg::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsErrorMsg")));
}

void qevClsErrorMsg::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}
