#include "payments/qevClsWayPaid.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "platform/ComboSink.h"

#include <QDomElement>

QString qevClsWayPaid::nameOf(qint32 code)
{
    switch (code) {
    case cash:
        return QStringLiteral("Cash");
    case check:
        return QStringLiteral("Check");
    case moneyOrder:
        return QStringLiteral("Money Order");
    case creditCard:
        return QStringLiteral("Credit Card");
    case credit:
        return QStringLiteral("Credit");
    case specialCredit:
        return QStringLiteral("Special Credit");
    case unknown:
        return QStringLiteral("Unknown");
    default:
        return QString();
    }
}

QString qevClsWayPaid::description(qint32 code)
{
    if (code != -1)
        m_id = code;
    return nameOf(m_id);
}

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

QString qevClsWayPaid::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsWayPaid")));
}

void qevClsWayPaid::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsWayPaid::fillCombo(ComboSink& cbo, bool skipSC)
{
    cbo.clear();
    QList<qint32> codes{cash, check, credit, creditCard, moneyOrder};
    if (!skipSC)
        codes.append(specialCredit);
    for (const qint32 code : codes) {
        cbo.addItem(nameOf(code), code);
        m_id = code;
    }
}
