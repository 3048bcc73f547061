#include "repairs/RepairPaymentGroup.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement RepairPaymentGroup::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(id)));
    return element;
}

void RepairPaymentGroup::ImportElement(const QDomElement& element)
{
    id = ValueText::toLong(fuvModXml::nodeTextOrMinusOne(element, QStringLiteral("id")));
}
