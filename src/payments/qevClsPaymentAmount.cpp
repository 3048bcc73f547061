#include "payments/qevClsPaymentAmount.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "payments/PaymentXml.h"
#include "payments/qevClsWayPaid.h"

#include <QDomElement>

qevClsPaymentAmount::qevClsPaymentAmount() = default;
qevClsPaymentAmount::~qevClsPaymentAmount() = default;

QDomElement qevClsPaymentAmount::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    element.appendChild(wayPaid->ExportElement(QStringLiteral("qevClsWayPaid")));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("Amount"), ValueText::fromDouble(amount)));
    return element;
}

void qevClsPaymentAmount::ImportElement(const QDomElement& element)
{
    wayPaid->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsWayPaid")));
    amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("Amount")));
}

QString qevClsPaymentAmount::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsPaymentAmount")));
}

void qevClsPaymentAmount::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}
