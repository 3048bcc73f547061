#include "accounting/qevClsClosedAccounting.h"

#include "accounting/qevClsAccount.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "deal/qevClsDeal.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

qevClsClosedAccounting::qevClsClosedAccounting() = default;
qevClsClosedAccounting::~qevClsClosedAccounting() = default;

const std::shared_ptr<qevClsAccount>& qevClsClosedAccounting::toAccount() const
{
    if (!m_to)
        m_to = std::make_shared<qevClsAccount>();
    return m_to;
}

const std::shared_ptr<qevClsAccount>& qevClsClosedAccounting::fromAccount() const
{
    if (!m_from)
        m_from = std::make_shared<qevClsAccount>();
    return m_from;
}

void qevClsClosedAccounting::setToAccount(std::shared_ptr<qevClsAccount> account)
{
    if (account)
        m_to = std::move(account);
}

void qevClsClosedAccounting::setFromAccount(std::shared_ptr<qevClsAccount> account)
{
    if (account)
        m_from = std::move(account);
}

const std::shared_ptr<qevClsDeal>& qevClsClosedAccounting::deal() const
{
    if (!m_deal)
        m_deal = std::make_shared<qevClsDeal>();
    return m_deal;
}

void qevClsClosedAccounting::setDeal(std::shared_ptr<qevClsDeal> deal)
{
    if (deal)
        m_deal = std::move(deal);
}

bool qevClsClosedAccounting::addToDB(qevClsErrorMsgs& errmsgs)
{
    if (!std::isfinite(amount)) {
        errmsgs.Add(u"The amount is not a number."_s);
        return false;
    }
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const qint32 target = qint32(NextId::of(db, u"tblClosedAccounting"_s, u"id"_s));
        db.execute(u"INSERT INTO tblClosedAccounting (id, stock_number, toID, fromID, date, "
                   u"amount) VALUES (?, ?, ?, ?, ?, ?)"_s,
                   {target, deal()->stocknum(), toAccount()->id, fromAccount()->id, tDate, amount});
        tx.commit();
        id = target;
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.message());
        return false;
    }
}

bool qevClsClosedAccounting::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        tx.connection()->execute(u"DELETE FROM tblClosedAccounting WHERE stock_number = ?"_s,
                                 {deal()->stocknum()});
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.message());
        return false;
    }
}

QDomElement qevClsClosedAccounting::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(toAccount()->ExportElement(u"toAccount"_s));
    element.appendChild(fromAccount()->ExportElement(u"fromAccount"_s));
    element.appendChild(deal()->ExportElement(u"qevClsDeal"_s));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"amount"_s, ValueText::fromDouble(amount)));
    element.appendChild(newTextElement(u"Date"_s, ValueText::fromDate(tDate)));
    element.appendChild(newTextElement(u"payQBID"_s, payQBID));
    element.appendChild(newTextElement(u"journalQBID"_s, journalQBID));
    element.appendChild(newTextElement(u"toClose"_s, ValueText::fromBool(toClose)));
    element.appendChild(newTextElement(u"reOpen"_s, ValueText::fromBool(reOpen)));
    return element;
}

void qevClsClosedAccounting::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    const QDomElement to = element.firstChildElement(u"toAccount"_s);
    if (!to.isNull())
        toAccount()->ImportElement(to);
    const QDomElement from = element.firstChildElement(u"fromAccount"_s);
    if (!from.isNull())
        fromAccount()->ImportElement(from);
    const QDomElement dealElement = element.firstChildElement(u"qevClsDeal"_s);
    if (!dealElement.isNull())
        deal()->ImportElement(dealElement);
    id = ValueText::toLong(nodeText(element, u"id"_s));
    amount = ValueText::toDouble(nodeText(element, u"amount"_s));
    // A missing element reads as "0", day 0 of the calendar; an empty one
    // keeps the record's date.
    const QString date = nodeText(element, u"Date"_s);
    if (!date.trimmed().isEmpty())
        tDate = ValueText::toDate(date);
    payQBID = nodeText(element, u"payQBID"_s);
    journalQBID = nodeText(element, u"journalQBID"_s);
    toClose = ValueText::toBool(nodeText(element, u"toClose"_s));
    reOpen = ValueText::toBool(nodeText(element, u"reOpen"_s));
}

QString qevClsClosedAccounting::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsClosedAccounting"_s));
}

void qevClsClosedAccounting::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
