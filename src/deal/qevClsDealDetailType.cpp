#include "deal/qevClsDealDetailType.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

QString qevClsDealDetailType::description() const
{
    switch (id) {
    case 4:
        return QStringLiteral("Check");
    case 5:
        return QStringLiteral("Charge");
    case 6:
        return QStringLiteral("Repair");
    case 7:
        return QStringLiteral("Labor");
    case 8:
        return QStringLiteral("Recieved Payment");
    default:
        return {};
    }
}

qint32 qevClsDealDetailType::compare(const qevClsDealDetailType& other) const
{
    return id < other.id ? -1 : (id > other.id ? 1 : 0);
}

QDomElement qevClsDealDetailType::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(id)));
    return element;
}

void qevClsDealDetailType::ImportElement(const QDomElement& element)
{
    id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
}

QString qevClsDealDetailType::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsDealDetailType")));
}

void qevClsDealDetailType::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
