#include "payments/qevClsRefund.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRefundLine.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsRefundList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <QStringList>

qevClsRefund::qevClsRefund()
    : toAccount(std::make_shared<qevClsAccount>()), list(std::make_shared<qevClsRefundLineList>()),
      cust(std::make_shared<qevClsPerson>()), Company(std::make_shared<qevClsCompany>()),
      Transaction(std::make_shared<qevClsTransaction>())
{}

qevClsRefund::~qevClsRefund() = default;

bool qevClsRefund::addToDB(qevClsErrorMsgs& errmsgs)
{
    const qint32 idBefore = id;
    QList<qint32> lineIdsBefore;
    for (const auto& line : list->lines())
        lineIdsBefore.append(line->id);
    const auto restoreIds = [this, idBefore, &lineIdsBefore] {
        id = idBefore;
        for (qint32 index = 0; index < lineIdsBefore.size(); ++index)
            list->lines().at(index)->id = lineIdsBefore.at(index);
    };
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        // The limit counts the other refunds of the transaction: a stored
        // refund written again must not count against itself.
        qevClsRefundList stored;
        stored.transactionID = Transaction->id;
        stored.fillList();
        double others = 0;
        for (qint32 index = 1; index <= stored.Count(); ++index) {
            if (stored.item(index)->id != id)
                others += stored.item(index)->totalRefund();
        }
        // The made payment is measured as it is stored: the copy the refund
        // carries may come from a desk's text, and a refund must not exceed
        // what was really paid out.
        qevClsTransaction paidOut;
        paidOut.fromID(Transaction->id);
        const double paid = paidOut.id == -1 ? 0 : paidOut.total();
        // Compared to the cent: refunds of 0.10 and 0.20 exactly make up a
        // payment of 0.30, however the sums come out in binary.
        if (fuvModMath::roundTo(totalRefund() + others, 2) > fuvModMath::roundTo(paid, 2)) {
            errmsgs.Add(QStringLiteral("Refund cannot be for more than ") +
                        ValueText::fromDouble(fuvModMath::roundTo(paid - others, 2)));
            return false;
        }
        if (id != -1) {
            db.execute(QStringLiteral("DELETE FROM tblRefundLines WHERE refundid = ?"), {id});
            db.execute(QStringLiteral("DELETE FROM tblRefund WHERE id = ?"), {id});
        } else {
            id = qint32(NextId::of(db, QStringLiteral("tblRefund"), QStringLiteral("id")));
        }
        // The QuickBooks id is stored only by the posting (updateQBID): a
        // saved refund is not yet posted, whatever id the object carries.
        db.execute(QStringLiteral("INSERT INTO tblRefund (id, date, toAccount, FromCust, "
                                  "FromCompany, transactionID) VALUES (?, ?, ?, ?, ?, ?)"),
                   {id, tDate, toAccount->id, cust->id() == -1 ? QVariant() : QVariant(cust->id()),
                    Company->companyid == -1 ? QVariant() : QVariant(Company->companyid),
                    Transaction->id});
        qint32 lineId =
            qint32(NextId::of(db, QStringLiteral("tblRefundLines"), QStringLiteral("id")));
        for (const auto& line : list->lines()) {
            line->id = lineId++;
            db.execute(QStringLiteral("INSERT INTO tblRefundLines (id, amount, fromAccount, "
                                      "refundid, waypaid) VALUES (?, ?, ?, ?, ?)"),
                       {line->id, line->amount, line->fromAccount->id, id, line->wayPaid->id()});
        }
        tx.commit();
    } catch (const DbException& error) {
        restoreIds();
        errmsgs.Add(error.message());
        return false;
    }
    return true;
}

bool qevClsRefund::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        // A refund already gone (or never stored) leaves nothing to delete:
        // that is done, not a failure.
        db.execute(QStringLiteral("DELETE FROM tblRefundLines WHERE refundid = ?"), {id});
        db.execute(QStringLiteral("DELETE FROM tblRefund WHERE id = ?"), {id});
        tx.commit();
    } catch (const DbException& error) {
        errmsgs.Add(error.description());
        return false;
    }
    return true;
}

void qevClsRefund::updateQBID()
{
    TransactionScope tx;
    tx.connection()->execute(QStringLiteral("UPDATE tblRefund SET qbid = ? WHERE id = ?"),
                             {qbid.isEmpty() ? QVariant() : QVariant(qbid), id});
    tx.commit();
}

void qevClsRefund::separateRefund(const qevClsTransaction& transaction, double cash,
                                  double moneyOrder, double check, double creditCard)
{
    qevClsTransactionLineList remaining;
    for (qint32 index = 1; index <= transaction.list().Count(); ++index)
        remaining.addLine(*transaction.list().item(index));
    const QList<std::pair<qint32, double>> amounts{
        {1, cash}, {2, check}, {4, creditCard}, {3, moneyOrder}};
    for (const auto& [code, amount] : amounts) {
        auto wayPaid = std::make_shared<qevClsWayPaid>();
        wayPaid->setId(code);
        double toPlace = amount;
        // The callers keep the amounts within the transaction; a line list
        // that runs out places no more rather than reading past its end.
        // What is left is kept in cents: 10.01 less a line of 10.00 leaves
        // one cent to place, not a shade under it.
        while (toPlace >= 0.01 && remaining.Count() > 0) {
            const auto first = remaining.item(1);
            if (first->amount <= toPlace) {
                list->Add(-1, first->amount, first->account, wayPaid);
                toPlace = fuvModMath::roundTo(toPlace - first->amount, 2);
                remaining.Remove(1);
            } else {
                list->Add(-1, toPlace, first->account, wayPaid);
                first->amount = fuvModMath::roundTo(first->amount - toPlace, 2);
                toPlace = 0;
            }
        }
    }
    if (transaction.PaymentTo().companyid != -1) {
        Company = std::make_shared<qevClsCompany>();
        Company->copy(transaction.PaymentTo());
        Company->qbid = transaction.PaymentTo().qbid;
        Company->EditSequence = transaction.PaymentTo().EditSequence;
    }
    if (transaction.paymenttoCust().id() != -1) {
        cust = std::make_shared<qevClsPerson>();
        cust->copy(transaction.paymenttoCust());
    }
}

double qevClsRefund::totalRefund() const
{
    double sum = 0;
    for (const auto& line : list->lines())
        sum += line->amount;
    return sum;
}

double qevClsRefund::totalOf(qint32 wayPaid) const
{
    double sum = 0;
    for (const auto& line : list->lines()) {
        if (line->wayPaid->id() == wayPaid)
            sum += line->amount;
    }
    return sum;
}

double qevClsRefund::totalCash() const
{
    return totalOf(1);
}

double qevClsRefund::totalCheck() const
{
    return totalOf(2);
}

double qevClsRefund::totalCreditCard() const
{
    return totalOf(4);
}

double qevClsRefund::totalMoneyOrder() const
{
    return totalOf(3);
}

QString qevClsRefund::payer() const
{
    if (cust->id() != -1)
        return cust->FullName(false);
    return Company->companyName;
}

QString qevClsRefund::payerQBID() const
{
    if (cust->id() != -1)
        return cust->qbid();
    return Company->qbid;
}

QString qevClsRefund::allFrom() const
{
    QStringList names;
    for (const auto& line : list->lines())
        names.append(line->fromAccount->acctName);
    return names.join(QStringLiteral(", "));
}

QDomElement qevClsRefund::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(list->ExportElements(QStringLiteral("qevClsRefundLineList"),
                                             QStringLiteral("qevClsRefundLine")));
    element.appendChild(toAccount->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(cust->ExportElement(QStringLiteral("qevClsPerson")));
    element.appendChild(Transaction->ExportElement(QStringLiteral("qevClsTransaction")));
    element.appendChild(Company->ExportElement(QStringLiteral("qevClsCompany")));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(id)));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("qbid"), qbid));
    element.appendChild(
        fuvModXml::newTextElement(QStringLiteral("date"), ValueText::fromDate(tDate)));
    return element;
}

void qevClsRefund::ImportElement(const QDomElement& element)
{
    list = std::make_shared<qevClsRefundLineList>();
    list->ImportElements(element.firstChildElement(QStringLiteral("qevClsRefundLineList")));
    toAccount = std::make_shared<qevClsAccount>();
    if (const QDomElement child = element.firstChildElement(QStringLiteral("qevClsAccount"));
        !child.isNull())
        toAccount->ImportElement(child);
    cust = std::make_shared<qevClsPerson>();
    if (const QDomElement child = element.firstChildElement(QStringLiteral("qevClsPerson"));
        !child.isNull())
        cust->ImportElement(child);
    Transaction = std::make_shared<qevClsTransaction>();
    if (const QDomElement child = element.firstChildElement(QStringLiteral("qevClsTransaction"));
        !child.isNull())
        Transaction->ImportElement(child);
    Company = std::make_shared<qevClsCompany>();
    if (const QDomElement child = element.firstChildElement(QStringLiteral("qevClsCompany"));
        !child.isNull())
        Company->ImportElement(child);
    id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
    const QDomElement qbidElement = element.firstChildElement(QStringLiteral("qbid"));
    qbid = qbidElement.isNull() ? QStringLiteral("0") : qbidElement.text();
    tDate = ValueText::toDate(fuvModXml::nodeText(element, QStringLiteral("date")));
}

QString qevClsRefund::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsRefund")));
}

void qevClsRefund::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
