#include "payments/qevClsPaymentLine.h"

#include "accounting/qevClsInvoice.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "payments/PaymentXml.h"

#include <QDomElement>

qevClsPaymentLine::qevClsPaymentLine() = default;
qevClsPaymentLine::~qevClsPaymentLine() = default;

const std::shared_ptr<qevClsInvoice>& qevClsPaymentLine::invoice() const
{
    if (!m_invoice)
        m_invoice = std::make_shared<qevClsInvoice>();
    return m_invoice;
}

void qevClsPaymentLine::setInvoice(std::shared_ptr<qevClsInvoice> invoice)
{
    m_invoice = std::move(invoice);
}

QDomElement qevClsPaymentLine::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    element.appendChild(invoice()->ExportElement(QStringLiteral("qevClsInvoice")));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(id)));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("amount"), ValueText::fromDouble(amount)));
    return element;
}

void qevClsPaymentLine::ImportElement(const QDomElement& element)
{
    // Read into the invoice the line holds: the lines sharing it see it too.
    invoice()->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsInvoice")));
    id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
    amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amount")));
}

QString qevClsPaymentLine::ToString() const
{
    // A line alone has always written itself under the name of its list.
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsPaymentLineList")));
}

void qevClsPaymentLine::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}
