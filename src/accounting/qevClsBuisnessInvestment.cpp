#include "accounting/qevClsBuisnessInvestment.h"

#include "accounting/NullableValue.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString investmentRowStatement =
    u"SELECT ID, amount, date, toAccount, fromAccount, custInvestor, "
    u"compInvestor, qbid, Locked_By FROM tblInvestments WHERE ID = ?"_s;
}

qevClsBuisnessInvestment::qevClsBuisnessInvestment() = default;
qevClsBuisnessInvestment::~qevClsBuisnessInvestment() = default;

const std::shared_ptr<qevClsAccount>& qevClsBuisnessInvestment::toAccount() const
{
    if (!m_toAccount)
        m_toAccount = std::make_shared<qevClsAccount>();
    return m_toAccount;
}

void qevClsBuisnessInvestment::setToAccount(std::shared_ptr<qevClsAccount> account)
{
    m_toAccount = std::move(account);
}

const std::shared_ptr<qevClsAccount>& qevClsBuisnessInvestment::fromAccount() const
{
    if (!m_fromAccount)
        m_fromAccount = std::make_shared<qevClsAccount>();
    return m_fromAccount;
}

void qevClsBuisnessInvestment::setFromAccount(std::shared_ptr<qevClsAccount> account)
{
    m_fromAccount = std::move(account);
}

const std::shared_ptr<qevClsPerson>& qevClsBuisnessInvestment::custInvestor() const
{
    if (!m_custInvestor)
        m_custInvestor = std::make_shared<qevClsPerson>();
    return m_custInvestor;
}

void qevClsBuisnessInvestment::setCustInvestor(std::shared_ptr<qevClsPerson> person)
{
    m_custInvestor = std::move(person);
}

const std::shared_ptr<qevClsCompany>& qevClsBuisnessInvestment::compInvestor() const
{
    if (!m_compInvestor)
        m_compInvestor = std::make_shared<qevClsCompany>();
    return m_compInvestor;
}

void qevClsBuisnessInvestment::setCompInvestor(std::shared_ptr<qevClsCompany> company)
{
    m_compInvestor = std::move(company);
}

bool qevClsBuisnessInvestment::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    if (!custInvestor()->verifyClass(false, errmsgs, true, false, false, false, false, false, false,
                                     false))
        return false;
    if (!compInvestor()->verifyClass(errmsgs, u"Investor"_s, false))
        return false;
    if (custInvestor()->id() == -1 && compInvestor()->companyid == -1) {
        errmsgs.Add(u"Investor is missing."_s);
        return false;
    }
    bool valid = true;
    if (toAccount()->id == -1) {
        errmsgs.Add(qevModMessages::missingMessage(u"Account"_s, u"Investment"_s));
        valid = false;
    }
    if (!(amount > 0)) {
        errmsgs.Add(qevModMessages::greaterThanMessage(u"Investment"_s, u"0"_s));
        valid = false;
    }
    if (investmentDate == EmptyDates::noDate()) {
        errmsgs.Add(qevModMessages::missingMessage(u"Investment Date"_s, QString()));
        valid = false;
    }
    return valid;
}

bool qevClsBuisnessInvestment::addToDB(qevClsErrorMsgs& errmsgs, bool remove)
{
    try {
        TransactionScope tx;
        qevClsAccountList roleAccounts;
        roleAccounts.fillList(nullptr, false, false, false, false, false, QDate(), -1,
                              investmentRole);
        if (roleAccounts.Count() == 0) {
            errmsgs.Add(u"No investment account is setup."_s);
            return false;
        }
        if (remove) {
            removeStored();
            tx.commit();
            return true;
        }
        DbConnection& db = *tx.connection();
        const qint32 target = id == -1 ? qint32(NextId::of(db, u"tblInvestments"_s, u"ID"_s)) : id;
        if (db.scalar(u"SELECT COUNT(*) FROM tblInvestments WHERE ID = ?"_s, {target})
                .toLongLong() == 0)
            db.execute(u"INSERT INTO tblInvestments (ID) VALUES (?)"_s, {target});
        Recordset row(tx.connection(), investmentRowStatement, {target});
        const auto roleAccount = roleAccounts.item(1);
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs))
            return false;
        row.edit();
        row.setValue(u"amount"_s, amount);
        row.setValue(u"date"_s, investmentDate);
        row.setValue(u"toAccount"_s, toAccount()->id);
        row.setValue(u"fromAccount"_s, roleAccount->id);
        // The side without an investor is stored as Null, so an investor
        // changed from a person to a company (or back) does not leave the
        // old one behind.
        row.setValue(u"custInvestor"_s, NullableValue::id(custInvestor()->id()));
        row.setValue(u"compInvestor"_s, NullableValue::id(compInvestor()->companyid));
        if (!qbid.isEmpty())
            row.setValue(u"qbid"_s, qbid);
        row.update();
        locker.unLockCurrentRecord(row, errmsgs, true);
        tx.commit();
        id = target;
        setFromAccount(roleAccount);
        return true;
    } catch (const DbException& e) {
        // A removal tells what failed, as the removal itself does.
        errmsgs.Add(remove ? e.description() : e.message());
        return false;
    }
}

bool qevClsBuisnessInvestment::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        removeStored();
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.description());
        return false;
    }
}

void qevClsBuisnessInvestment::removeStored()
{
    // Removal takes no row lock: the row goes whoever last marked it.
    TransactionScope::ambientConnection()->execute(u"DELETE FROM tblInvestments WHERE ID = ?"_s,
                                                   {id});
}

QString qevClsBuisnessInvestment::investor() const
{
    if (compInvestor()->companyid != -1)
        return compInvestor()->companyName;
    return custInvestor()->FullName(false);
}

QString qevClsBuisnessInvestment::investorQBID() const
{
    if (compInvestor()->companyid == -1)
        return custInvestor()->qbid();
    return compInvestor()->qbid;
}

void qevClsBuisnessInvestment::updateQBID() const
{
    // A failure reaches the posting that asked: the investment is in
    // QuickBooks, and only that caller can tell its id was not kept.
    TransactionScope tx;
    // Written as it is: an empty id is the empty text.
    tx.connection()->execute(u"UPDATE tblInvestments SET qbid = ? WHERE ID = ?"_s,
                             {qbid.isNull() ? u""_s : qbid, id});
    tx.commit();
}

void qevClsBuisnessInvestment::fromID()
{
    if (id == -1)
        return;
    qevClsBuisnessInvestmentList found;
    found.id = id;
    found.fillList();
    if (found.Count() != 1)
        return;
    const auto stored = found.item(1);
    amount = stored->amount;
    setCompInvestor(stored->compInvestor());
    setCustInvestor(stored->custInvestor());
    id = stored->id;
    investmentDate = stored->investmentDate;
    qbid = stored->qbid;
    // The role account stays the object's own: every save sets it afresh.
    setToAccount(stored->toAccount());
}

QDomElement qevClsBuisnessInvestment::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(toAccount()->ExportElement(u"toAccount"_s));
    element.appendChild(fromAccount()->ExportElement(u"fromAccount"_s));
    element.appendChild(custInvestor()->ExportElement(u"qevClsPerson"_s));
    element.appendChild(compInvestor()->ExportElement(u"qevClsCompany"_s));
    element.appendChild(newTextElement(u"amount"_s, ValueText::fromDouble(amount)));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(id)));
    element.appendChild(newTextElement(u"date"_s, ValueText::fromDate(investmentDate)));
    element.appendChild(newTextElement(u"qbid"_s, qbid));
    return element;
}

void qevClsBuisnessInvestment::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    toAccount()->ImportElement(element.firstChildElement(u"toAccount"_s));
    fromAccount()->ImportElement(element.firstChildElement(u"fromAccount"_s));
    custInvestor()->ImportElement(element.firstChildElement(u"qevClsPerson"_s));
    compInvestor()->ImportElement(element.firstChildElement(u"qevClsCompany"_s));
    amount = ValueText::toDouble(nodeText(element, u"amount"_s));
    qbid = nodeText(element, u"qbid"_s);
    investmentDate = ValueText::toDate(nodeText(element, u"date"_s));
    id = ValueText::toLong(nodeText(element, u"id"_s));
}

QString qevClsBuisnessInvestment::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsBuisnessInvestment"_s));
}

void qevClsBuisnessInvestment::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
