#include "payments/qevClsAccountPayment.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

namespace qevClsAccountPaymentOrder {

constexpr qint32 kMiscType = 2;

bool isMiscDueBy(const qevClsAccountPayment& item, const QDate& tDate)
{
    return item.paymentType == kMiscType && item.DateDue <= tDate;
}

} // namespace qevClsAccountPaymentOrder

qint32 qevClsAccountPayment::compareTo(const qevClsAccountPayment& otherAccountPayment,
                                       const QDate& tDate) const
{
    const qevClsAccountPayment& other = otherAccountPayment;
    if (description == QStringLiteral("21"))
        return -1;
    if (other.description == QStringLiteral("21"))
        return 1;
    if (description == QStringLiteral("24"))
        return -1;
    if (other.description == QStringLiteral("24"))
        return 1;
    if (qevClsAccountPaymentOrder::isMiscDueBy(*this, tDate))
        return -1;
    if (qevClsAccountPaymentOrder::isMiscDueBy(other, tDate))
        return 1;
    if (DateDue < other.DateDue)
        return -1;
    if (DateDue > other.DateDue)
        return 1;
    if (paymentType == other.paymentType)
        return 0;
    return paymentType == qevClsAccountPaymentOrder::kMiscType ? -1 : 1;
}

QDomElement qevClsAccountPayment::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    const auto add = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    add(QStringLiteral("Amount"), ValueText::fromDouble(amount));
    add(QStringLiteral("dateDue"), ValueText::fromDate(DateDue));
    add(QStringLiteral("description"), description);
    add(QStringLiteral("paymentType"), ValueText::fromLong(paymentType));
    add(QStringLiteral("invoiceID"), invoiceID);
    add(QStringLiteral("miscid"), ValueText::fromLong(miscID));
    return element;
}

void qevClsAccountPayment::ImportElement(const QDomElement& element)
{
    const auto text = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    amount = ValueText::toDouble(text(QStringLiteral("Amount")));
    DateDue = ValueText::toDate(text(QStringLiteral("dateDue")));
    description = text(QStringLiteral("description"));
    paymentType = ValueText::toInteger(text(QStringLiteral("paymentType")));
    invoiceID = text(QStringLiteral("invoiceID"));
    // Read as a whole number, then as a 16-bit one: an id beyond that range
    // fails to read rather than wrapping round.
    miscID = ValueText::toInteger(text(QStringLiteral("miscid")));
}

QString qevClsAccountPayment::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsAccountPayment")));
}

void qevClsAccountPayment::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}
