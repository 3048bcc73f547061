#include "payments/qevClsPayment.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentStamp.h"
#include "payments/PaymentXml.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

#include <QDomElement>

qevClsPayment::qevClsPayment() = default;
qevClsPayment::~qevClsPayment() = default;

double qevClsPayment::total() const
{
    return list->sum();
}

QDomElement qevClsPayment::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    const auto add = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    element.appendChild(Change->ExportElement(QStringLiteral("qevClsTransaction")));
    element.appendChild(changeJE->ExportElement(QStringLiteral("qevClsJournalEntry")));
    element.appendChild(list->ExportElements(QStringLiteral("qevClsPaymentLineList"),
                                             QStringLiteral("qevClsPaymentLine")));
    element.appendChild(wayPaid->ExportElement(QStringLiteral("qevClsWayPaid")));
    element.appendChild(discountAccount->ExportElement(QStringLiteral("Discount")));
    element.appendChild(cust->ExportElement(QStringLiteral("qevClsPerson")));
    element.appendChild(deal->car().ExportElement(QStringLiteral("qevClsCar")));
    element.appendChild(casher->ExportElement(QStringLiteral("qevClsEmployee")));
    add(QStringLiteral("payType"), ValueText::fromLong(paymentType->id()));
    add(QStringLiteral("id"), ValueText::fromLong(id));
    add(QStringLiteral("totalPayment"), ValueText::fromDouble(totalPayment));
    add(QStringLiteral("qbid"), qbid);
    add(QStringLiteral("date"), PaymentStamp::text(paymentDate, paymentTime));
    add(QStringLiteral("depositID"), ValueText::fromLong(depositId));
    return element;
}

void qevClsPayment::ImportElement(const QDomElement& element)
{
    const auto text = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    Change->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsTransaction")));
    changeJE->ImportElement(
        PaymentXml::requiredChild(element, QStringLiteral("qevClsJournalEntry")));
    list->ImportElements(
        PaymentXml::requiredChild(element, QStringLiteral("qevClsPaymentLineList")));
    wayPaid->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsWayPaid")));
    cust->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsPerson")));
    deal->car().ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsCar")));
    casher->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsEmployee")));
    paymentType->setId(ValueText::toInteger(text(QStringLiteral("payType"))));
    PaymentStamp::fromText(text(QStringLiteral("date")), paymentDate, paymentTime);
    discountAccount->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("Discount")));
    id = ValueText::toLong(text(QStringLiteral("id")));
    totalPayment = ValueText::toDouble(text(QStringLiteral("totalPayment")));
    const QDomElement qbidChild = fuvModXml::childNode(element, QStringLiteral("qbid")).toElement();
    qbid = qbidChild.isNull() ? QStringLiteral("0") : qbidChild.text();
    depositId = ValueText::toLong(text(QStringLiteral("depositID")));
}

QString qevClsPayment::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsPayment")));
}

void qevClsPayment::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsPayment::fromID()
{
    const auto db = Module1::getDatabase();
    const Recordset row(db,
                        QStringLiteral("SELECT p.qbid, p.WayPaid, p.totalPayment, g.paymentDate "
                                       "FROM tblPayment p JOIN tblPaymentGroup g ON g.id = "
                                       "p.paymentGroupID WHERE p.id = ?"),
                        {id}, Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    list->Clear();
    qbid = row.text(QStringLiteral("qbid"));
    PaymentStamp::read(row.value(QStringLiteral("paymentDate")), paymentDate, paymentTime);
    wayPaid->setId(row.toInt(QStringLiteral("WayPaid")));
    totalPayment = row.toDouble(QStringLiteral("totalPayment"));
}

void qevClsPayment::updateQBID(const QString& tqbid)
{
    if (!tqbid.isEmpty())
        qbid = tqbid;
    Module1::getDatabase()->execute(QStringLiteral("UPDATE tblPayment SET qbid = ? WHERE id = ?"),
                                    {qbid.isEmpty() ? QVariant() : QVariant(qbid), id});
}

bool qevClsPayment::Remove()
{
    try {
        Module1::getDatabase()->execute(
            QStringLiteral("DELETE FROM tblPendingTransactions WHERE Server_Group_ID = ?"), {id});
    } catch (const DbException&) {
        // The queue could not be cleared; the caller is told by the result.
        return false;
    }
    return true;
}
