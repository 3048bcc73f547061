#include "payments/qevClsRefundLine.h"

#include "accounting/qevClsAccount.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "payments/qevClsWayPaid.h"

#include <QDomElement>

qevClsRefundLine::qevClsRefundLine()
    : wayPaid(std::make_shared<qevClsWayPaid>()), fromAccount(std::make_shared<qevClsAccount>())
{}

qevClsRefundLine::~qevClsRefundLine() = default;

QDomElement qevClsRefundLine::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(wayPaid->ExportElement(QStringLiteral("qevClsWayPaid")));
    element.appendChild(fromAccount->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(id)));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("amount"), ValueText::fromDouble(amount)));
    return element;
}

void qevClsRefundLine::ImportElement(const QDomElement& element)
{
    wayPaid = std::make_shared<qevClsWayPaid>();
    const QDomElement way = element.firstChildElement(QStringLiteral("qevClsWayPaid"));
    if (!way.isNull())
        wayPaid->ImportElement(way);
    fromAccount = std::make_shared<qevClsAccount>();
    const QDomElement account = element.firstChildElement(QStringLiteral("qevClsAccount"));
    if (!account.isNull())
        fromAccount->ImportElement(account);
    id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
    amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amount")));
}

QString qevClsRefundLine::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsRefundLine")));
}

void qevClsRefundLine::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
