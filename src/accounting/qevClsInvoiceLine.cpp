#include "accounting/qevClsInvoiceLine.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qevClsInvoiceLine::qevClsInvoiceLine() = default;
qevClsInvoiceLine::~qevClsInvoiceLine() = default;

const std::shared_ptr<qevClsAccount>& qevClsInvoiceLine::account() const
{
    if (!m_account)
        m_account = std::make_shared<qevClsAccount>();
    return m_account;
}

void qevClsInvoiceLine::setAccount(std::shared_ptr<qevClsAccount> account)
{
    m_account = std::move(account);
}

const std::shared_ptr<qevClsBucket>& qevClsInvoiceLine::bucket() const
{
    if (!m_bucket)
        m_bucket = std::make_shared<qevClsBucket>();
    return m_bucket;
}

void qevClsInvoiceLine::setBucket(std::shared_ptr<qevClsBucket> bucket)
{
    m_bucket = std::move(bucket);
}

QDomElement qevClsInvoiceLine::ExportElement(const QString& ElementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(ElementName, QString());
    element.appendChild(account()->ExportElement(u"qevClsAccount"_s));
    element.appendChild(bucket()->ExportElement(u"qevClsBucket"_s));
    element.appendChild(newTextElement(u"amount"_s, ValueText::fromDouble(amount)));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"forID"_s, ValueText::fromLong(ForID)));
    element.appendChild(newTextElement(u"description"_s, description));
    return element;
}

void qevClsInvoiceLine::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    const QDomElement accountElement = element.firstChildElement(u"qevClsAccount"_s);
    if (!accountElement.isNull())
        account()->ImportElement(accountElement);
    const QDomElement bucketElement = element.firstChildElement(u"qevClsBucket"_s);
    if (!bucketElement.isNull())
        bucket()->ImportElement(bucketElement);
    amount = ValueText::toDouble(nodeText(element, u"amount"_s));
    id = ValueText::toLong(nodeText(element, u"id"_s));
    ForID = ValueText::toInteger(nodeText(element, u"forID"_s));
    description = nodeText(element, u"description"_s);
}

QString qevClsInvoiceLine::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsInvoiceLine"_s));
}

void qevClsInvoiceLine::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsInvoiceLine::copy(const qevClsInvoiceLine& newline)
{
    account()->copy(*newline.account());
    bucket()->bucket = newline.bucket()->bucket;
    amount = newline.amount;
    description = newline.description;
    ForID = newline.ForID;
    id = newline.id;
}
