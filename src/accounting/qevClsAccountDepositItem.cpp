#include "accounting/qevClsAccountDepositItem.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

QDomElement qevClsAccountDepositItem::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    const auto add = [&](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    add(QStringLiteral("qbid"), qbid);
    add(QStringLiteral("checkMo"), ValueText::fromDouble(checkMo));
    add(QStringLiteral("cash"), ValueText::fromDouble(cash));
    add(QStringLiteral("creditCard"), ValueText::fromDouble(creditCard));
    add(QStringLiteral("payDate"), ValueText::fromDateTime(payDate));
    add(QStringLiteral("wayPaid"), wayPaid);
    add(QStringLiteral("Location"), location);
    add(QStringLiteral("waypaidid"), ValueText::fromLong(waypaidid));
    add(QStringLiteral("takenBy"), takenBy);
    add(QStringLiteral("paymentBy"), paymentBy);
    add(QStringLiteral("stocknum"), stocknum);
    add(QStringLiteral("id"), ValueText::fromLong(id));
    return element;
}

void qevClsAccountDepositItem::ImportElement(const QDomElement& element)
{
    const auto text = [&](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    qbid = text(QStringLiteral("qbid"));
    checkMo = ValueText::toDouble(text(QStringLiteral("checkMo")));
    cash = ValueText::toDouble(text(QStringLiteral("cash")));
    creditCard = ValueText::toDouble(text(QStringLiteral("creditCard")));
    payDate = ValueText::toDateTime(text(QStringLiteral("payDate")));
    wayPaid = text(QStringLiteral("wayPaid"));
    location = text(QStringLiteral("Location"));
    waypaidid = ValueText::toInteger(text(QStringLiteral("waypaidid")));
    takenBy = text(QStringLiteral("takenBy"));
    paymentBy = text(QStringLiteral("paymentBy"));
    stocknum = text(QStringLiteral("stocknum"));
    id = ValueText::toLong(text(QStringLiteral("id")));
}
