#include "admin/qevClsCreditCardType.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

void qevClsCreditCardType::copy(const qevClsCreditCardType& source)
{
    id = source.id;
    description = source.description;
}

QDomElement qevClsCreditCardType::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(newTextElement(u"ID"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"Description"_s, description));
    return element;
}

void qevClsCreditCardType::ImportElement(const QDomElement& element)
{
    // A missing element is an account without a card type.
    if (element.isNull())
        return;
    id = ValueText::toLong(fuvModXml::nodeTextOrMinusOne(element, u"ID"_s));
    description = element.firstChildElement(u"Description"_s).text();
}
