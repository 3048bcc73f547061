#include "accounting/qevClsTransaction.h"

#include "accounting/qevClsAccount.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <cmath>

qevClsTransaction::qevClsTransaction() = default;
qevClsTransaction::~qevClsTransaction() = default;

qevClsAccount& qevClsTransaction::account() const
{
    if (!m_account)
        m_account = std::make_shared<qevClsAccount>();
    return *m_account;
}

qevClsPerson& qevClsTransaction::paymenttoCust() const
{
    if (!m_payee)
        m_payee = std::make_shared<qevClsPerson>();
    return *m_payee;
}

void qevClsTransaction::setPaymenttoCust(std::shared_ptr<qevClsPerson> person)
{
    m_payee = std::move(person);
}

bool qevClsTransaction::addToDB(qevClsErrorMsgs& errmsgs)
{
    if (!std::isfinite(amount)) {
        errmsgs.Add(QStringLiteral("The transaction amount is not a number."));
        return false;
    }
    if (account().id == -1) {
        errmsgs.Add(QStringLiteral("The transaction has no account."));
        return false;
    }
    try {
        const auto db = Module1::getDatabase();
        id =
            qint32(NextId::of(*db, QStringLiteral("tblTransactionRegister"), QStringLiteral("ID")));
        const qint32 payee = paymenttoCust().id();
        db->execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, "
                                   "payment_to_person, transaction_Date, void, memo, noQB, "
                                   "toprint) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {id, account().id, payee == -1 ? QVariant() : QVariant(payee), transactionDate,
                     false, memo, false, toPrint});
        db->execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, memo, amount, "
                                   "accountid) VALUES (?, ?, ?, ?)"),
                    {id, memo, amount, lineAccountID});
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        id = -1;
        return false;
    }
    return true;
}

bool qevClsTransaction::removeTransaction(qevClsErrorMsgs& errmsgs, qint32 tid)
{
    const qint32 which = tid == -1 ? id : tid;
    try {
        const auto db = Module1::getDatabase();
        db->execute(QStringLiteral("DELETE FROM tblTransactionLines WHERE transactionID = ?"),
                    {which});
        db->execute(QStringLiteral("DELETE FROM tblTransactionRegister WHERE ID = ?"), {which});
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return true;
}

bool qevClsTransaction::voidTransaction(qevClsErrorMsgs& errmsgs, qint32 tid)
{
    const qint32 which = tid == -1 ? id : tid;
    try {
        const auto db = Module1::getDatabase();
        db->execute(QStringLiteral("UPDATE tblTransactionLines SET amount = ? WHERE "
                                   "transactionID = ?"),
                    {0.0, which});
        // A void check is not printed any more.
        db->execute(
            QStringLiteral("UPDATE tblTransactionRegister SET void = ?, toprint = ? WHERE ID = ?"),
            {true, false, which});
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return true;
}

void qevClsTransaction::fromID(qint32 tid)
{
    if (tid == -1)
        return;
    const auto db = Module1::getDatabase();
    const Recordset row(db, QStringLiteral("SELECT * FROM tblTransactionRegister WHERE ID = ?"),
                        {tid}, Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    id = tid;
    account().id =
        row.isNull(QStringLiteral("AccountID")) ? -1 : row.toInt(QStringLiteral("AccountID"));
    if (!row.isNull(QStringLiteral("payment_to_person")))
        paymenttoCust().setId(row.toInt(QStringLiteral("payment_to_person")));
    transactionDate = row.isNull(QStringLiteral("transaction_Date"))
                          ? EmptyDates::noDate()
                          : row.toDate(QStringLiteral("transaction_Date"));
    memo = row.text(QStringLiteral("memo"));
    toPrint = row.toBool(QStringLiteral("toprint"));
    const Recordset lines(db,
                          QStringLiteral("SELECT SUM(amount) AS total, MIN(accountid) AS acct "
                                         "FROM tblTransactionLines WHERE transactionID = ?"),
                          {tid}, Recordset::Access::ReadOnly);
    amount = lines.isNull(QStringLiteral("total")) ? 0 : lines.toDouble(QStringLiteral("total"));
    lineAccountID = lines.isNull(QStringLiteral("acct")) ? -1 : lines.toInt(QStringLiteral("acct"));
}

QDomElement qevClsTransaction::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    const auto add = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    add(QStringLiteral("id"), ValueText::fromLong(id));
    element.appendChild(account().ExportElement(QStringLiteral("qevClsAccount")));
    add(QStringLiteral("amount"), ValueText::fromDouble(amount));
    add(QStringLiteral("lineAccountID"), ValueText::fromLong(lineAccountID));
    add(QStringLiteral("transactionDate"), ValueText::fromDate(transactionDate));
    add(QStringLiteral("memo"), memo);
    add(QStringLiteral("payee"), ValueText::fromLong(paymenttoCust().id()));
    return element;
}

void qevClsTransaction::ImportElement(const QDomElement& element)
{
    const QDomElement accountElement =
        fuvModXml::childNode(element, QStringLiteral("qevClsAccount")).toElement();
    if (!accountElement.isNull())
        account().ImportElement(accountElement);
    id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
    amount = ValueText::toDouble(fuvModXml::nodeText(element, QStringLiteral("amount")));
    lineAccountID =
        ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("lineAccountID")));
    transactionDate =
        ValueText::toDate(fuvModXml::nodeText(element, QStringLiteral("transactionDate")));
    memo = fuvModXml::nodeText(element, QStringLiteral("memo"));
    paymenttoCust().setId(ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("payee"))));
}
