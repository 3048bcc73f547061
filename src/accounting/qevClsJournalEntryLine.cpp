#include "accounting/qevClsJournalEntryLine.h"

#include "accounting/qevClsAccount.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qevClsJournalEntryLine::qevClsJournalEntryLine() = default;
qevClsJournalEntryLine::~qevClsJournalEntryLine() = default;

const std::shared_ptr<qevClsAccount>& qevClsJournalEntryLine::account() const
{
    if (!m_account)
        m_account = std::make_shared<qevClsAccount>();
    return m_account;
}

void qevClsJournalEntryLine::setAccount(std::shared_ptr<qevClsAccount> account)
{
    m_account = std::move(account);
}

const std::shared_ptr<qevClsPerson>& qevClsJournalEntryLine::cust() const
{
    if (!m_cust)
        m_cust = std::make_shared<qevClsPerson>();
    return m_cust;
}

void qevClsJournalEntryLine::setCust(std::shared_ptr<qevClsPerson> person)
{
    m_cust = std::move(person);
}

const std::shared_ptr<qevClsCompany>& qevClsJournalEntryLine::vend() const
{
    if (!m_vend)
        m_vend = std::make_shared<qevClsCompany>();
    return m_vend;
}

void qevClsJournalEntryLine::setVend(std::shared_ptr<qevClsCompany> company)
{
    m_vend = std::move(company);
}

void qevClsJournalEntryLine::copy(const qevClsJournalEntryLine& newline)
{
    account()->copy(*newline.account());
    cust()->copy(*newline.cust());
    vend()->copy(*newline.vend());
    amount = newline.amount;
    id = newline.id;
    subtracted = newline.subtracted;
    memo = newline.memo;
}

QDomElement qevClsJournalEntryLine::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(account()->ExportElement(u"qevClsAccount"_s));
    element.appendChild(cust()->ExportElement(u"qevClsPerson"_s));
    element.appendChild(vend()->ExportElement(u"qevClsCompany"_s));
    element.appendChild(newTextElement(u"Amount"_s, ValueText::fromDouble(amount)));
    element.appendChild(newTextElement(u"ID"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"subtracted"_s, ValueText::fromBool(subtracted)));
    element.appendChild(newTextElement(u"memo"_s, memo));
    return element;
}

void qevClsJournalEntryLine::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    const QDomElement accountElement = element.firstChildElement(u"qevClsAccount"_s);
    if (!accountElement.isNull())
        account()->ImportElement(accountElement);
    const QDomElement person = element.firstChildElement(u"qevClsPerson"_s);
    if (!person.isNull())
        cust()->ImportElement(person);
    const QDomElement company = element.firstChildElement(u"qevClsCompany"_s);
    if (!company.isNull())
        vend()->ImportElement(company);
    amount = ValueText::toDouble(nodeText(element, u"Amount"_s));
    id = ValueText::toLong(nodeText(element, u"ID"_s));
    subtracted = ValueText::toBool(nodeText(element, u"subtracted"_s));
    memo = nodeText(element, u"memo"_s);
}

QString qevClsJournalEntryLine::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsJournalEntryLine"_s));
}

void qevClsJournalEntryLine::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
