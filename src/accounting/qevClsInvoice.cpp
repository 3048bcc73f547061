#include "accounting/qevClsInvoice.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "parties/qevClsPerson.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qevClsInvoice::qevClsInvoice() = default;
qevClsInvoice::~qevClsInvoice() = default;

const std::shared_ptr<qevClsPerson>& qevClsInvoice::cust() const
{
    if (!m_cust)
        m_cust = std::make_shared<qevClsPerson>();
    return m_cust;
}

void qevClsInvoice::setCust(std::shared_ptr<qevClsPerson> person)
{
    m_cust = std::move(person);
}

const std::shared_ptr<qevClsAccount>& qevClsInvoice::accountTo() const
{
    if (!m_accountTo)
        m_accountTo = std::make_shared<qevClsAccount>();
    return m_accountTo;
}

void qevClsInvoice::setAccountTo(std::shared_ptr<qevClsAccount> account)
{
    m_accountTo = std::move(account);
}

const std::shared_ptr<qevClsInvoiceLineList>& qevClsInvoice::invoiceLineList() const
{
    if (!m_lines)
        m_lines = std::make_shared<qevClsInvoiceLineList>();
    return m_lines;
}

void qevClsInvoice::setInvoiceLineList(std::shared_ptr<qevClsInvoiceLineList> lines)
{
    m_lines = std::move(lines);
}

double qevClsInvoice::total() const
{
    double sum = 0;
    for (const auto& line : invoiceLineList()->NewEnum())
        sum += line->amount;
    return sum;
}

bool qevClsInvoice::hasRole(qint32 role) const
{
    for (const auto& line : invoiceLineList()->NewEnum())
        if (line->bucket()->bucket == role)
            return true;
    return false;
}

bool qevClsInvoice::isRepair() const
{
    return hasRole(12);
}

bool qevClsInvoice::isInterest() const
{
    return hasRole(11);
}

bool qevClsInvoice::isNotePrinc() const
{
    return invoiceLineList()->Count() > 1 && !isRepair();
}

bool qevClsInvoice::isTax() const
{
    return !isNotePrinc() && hasRole(2);
}

void qevClsInvoice::copy(const qevClsInvoice& newInvoice)
{
    accountTo()->copy(*newInvoice.accountTo());
    cust()->copy(*newInvoice.cust());
    invoiceLineList()->copy(*newInvoice.invoiceLineList());
    id = newInvoice.id;
    tDate = newInvoice.tDate;
    dueDate = newInvoice.dueDate;
    miscID = newInvoice.miscID;
    groupID = newInvoice.groupID;
    qbid = newInvoice.qbid;
    isDeal = newInvoice.isDeal;
    doNotAdd = newInvoice.doNotAdd;
    dateToAdd = newInvoice.dateToAdd;
}

QDomElement qevClsInvoice::ExportElement(const QString& ElementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(ElementName, QString());
    element.appendChild(
        invoiceLineList()->ExportElements(u"qevClsInvoiceLineList"_s, u"qevClsInvoiceLine"_s));
    element.appendChild(cust()->ExportElement(u"qevClsPerson"_s));
    element.appendChild(accountTo()->ExportElement(u"qevClsAccount"_s));
    element.appendChild(newTextElement(u"qbid"_s, qbid));
    element.appendChild(newTextElement(u"Date"_s, ValueText::fromDate(tDate)));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"miscID"_s, ValueText::fromLong(miscID)));
    element.appendChild(newTextElement(u"dueDate"_s, ValueText::fromDate(dueDate)));
    element.appendChild(newTextElement(u"isDeal"_s, ValueText::fromBool(isDeal)));
    element.appendChild(newTextElement(u"groupID"_s, ValueText::fromLong(groupID)));
    element.appendChild(newTextElement(u"added"_s, ValueText::fromBool(addedFromStatChange)));
    return element;
}

void qevClsInvoice::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    // A missing date reads as "0", day 0; an empty one is no date.
    auto date = [&element](const QString& name) {
        const QString text = nodeText(element, name);
        return text.isEmpty() ? EmptyDates::noDate() : ValueText::toDate(text);
    };
    invoiceLineList()->ImportElements(element.firstChildElement(u"qevClsInvoiceLineList"_s));
    const QDomElement person = element.firstChildElement(u"qevClsPerson"_s);
    if (!person.isNull())
        cust()->ImportElement(person);
    const QDomElement account = element.firstChildElement(u"qevClsAccount"_s);
    if (!account.isNull())
        accountTo()->ImportElement(account);
    qbid = nodeText(element, u"qbid"_s);
    tDate = date(u"Date"_s);
    id = ValueText::toLong(nodeText(element, u"id"_s));
    miscID = ValueText::toLong(nodeText(element, u"miscID"_s));
    dueDate = date(u"dueDate"_s);
    isDeal = ValueText::toBool(nodeText(element, u"isDeal"_s));
    groupID = ValueText::toLong(nodeText(element, u"groupID"_s));
    addedFromStatChange = ValueText::toBool(nodeText(element, u"added"_s));
}

QString qevClsInvoice::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsInvoice"_s));
}

void qevClsInvoice::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}
