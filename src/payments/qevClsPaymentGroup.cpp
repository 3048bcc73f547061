#include "payments/qevClsPaymentGroup.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <cmath>

qevClsPaymentGroup::qevClsPaymentGroup() = default;
qevClsPaymentGroup::~qevClsPaymentGroup() = default;

qevClsPerson& qevClsPaymentGroup::cust() const
{
    if (!m_cust)
        m_cust = std::make_shared<qevClsPerson>();
    return *m_cust;
}

void qevClsPaymentGroup::setCust(std::shared_ptr<qevClsPerson> person)
{
    if (person)
        m_cust = std::move(person);
}

double qevClsPaymentGroup::total() const
{
    double sum = 0;
    for (const Payment& payment : paymentList)
        sum += payment.totalPayment;
    return sum;
}

void qevClsPaymentGroup::fromID()
{
    const auto db = Module1::getDatabase();
    const Recordset group(db, QStringLiteral("SELECT * FROM tblPaymentGroup WHERE id = ?"), {id},
                          Recordset::Access::ReadOnly);
    if (group.eof())
        return;
    stocknum =
        group.isNull(QStringLiteral("stocknum")) ? -1 : group.toInt(QStringLiteral("stocknum"));
    payType = group.toInt(QStringLiteral("payType"));
    paymentDate = group.toDate(QStringLiteral("paymentDate"));
    postDate = group.toDate(QStringLiteral("postDate"));
    cashier = group.toInt(QStringLiteral("cashier"));
    placePaid = group.text(QStringLiteral("placePaid"));
    removed = group.toBool(QStringLiteral("removed"));
    if (!group.isNull(QStringLiteral("cust")))
        cust().setId(group.toInt(QStringLiteral("cust")));
    paymentList.clear();
    Recordset rows(db,
                   QStringLiteral("SELECT * FROM tblPayment WHERE paymentGroupID = ? ORDER BY id"),
                   {id}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        Payment payment;
        payment.id = rows.toInt(QStringLiteral("id"));
        payment.wayPaid = rows.toInt(QStringLiteral("wayPaid"));
        payment.totalPayment = rows.toDouble(QStringLiteral("totalPayment"));
        payment.fromAccount = rows.toInt(QStringLiteral("fromAccount"));
        payment.toAccount = rows.toInt(QStringLiteral("toAccount"));
        payment.depositId = rows.toInt(QStringLiteral("depositid"));
        payment.qbid = rows.text(QStringLiteral("qbid"));
        paymentList.append(payment);
    }
}

bool qevClsPaymentGroup::addToDB(qevClsErrorMsgs& errmsgs)
{
    if (paymentList.isEmpty()) {
        errmsgs.Add(QStringLiteral("A payment group needs at least one payment."));
        return false;
    }
    for (const Payment& payment : paymentList) {
        if (!std::isfinite(payment.totalPayment)) {
            errmsgs.Add(QStringLiteral("A payment amount is not a number."));
            return false;
        }
    }
    const qint32 idBefore = id;
    QList<Payment> paymentsBefore = paymentList;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        id = qint32(NextId::of(db, QStringLiteral("tblPaymentGroup"), QStringLiteral("id")));
        db.execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, postDate, "
                                  "cashier, placePaid, stocknum, payType, cust, removed) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {id, paymentDate, postDate, cashier, placePaid, stocknum, payType,
                    cust().id() == -1 ? QVariant() : QVariant(cust().id()), false});
        for (Payment& payment : paymentList) {
            payment.id = qint32(NextId::of(db, QStringLiteral("tblPayment"), QStringLiteral("id")));
            db.execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, fromAccount, "
                                      "wayPaid, totalPayment, toAccount, qbid, depositid) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {payment.id, id, payment.fromAccount, payment.wayPaid, payment.totalPayment,
                        payment.toAccount, payment.qbid, payment.depositId});
        }
        tx.commit();
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
        id = idBefore;
        paymentList = paymentsBefore;
        return false;
    }
    return true;
}

bool qevClsPaymentGroup::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        const QVariant deposit = db.scalar(
            QStringLiteral("SELECT MIN(depositid) FROM tblPayment WHERE paymentGroupID = ? "
                           "AND depositid <> 0"),
            {id});
        if (!deposit.isNull()) {
            errmsgs.Add(QStringLiteral("A deposited payment cannot be removed, please remove "
                                       "deposit ") +
                        ValueText::fromLong(deposit.toLongLong()) +
                        QStringLiteral(" and try again."));
            return false;
        }
        db.execute(QStringLiteral("UPDATE tblPaymentGroup SET removed = ? WHERE id = ?"),
                   {true, id});
        db.execute(QStringLiteral("DELETE FROM tblPaymentAccounting WHERE paymentid = ?"), {id});
        db.execute(QStringLiteral("DELETE FROM tblPayment WHERE paymentGroupID = ?"), {id});
        tx.commit();
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
        return false;
    }
    removed = true;
    return true;
}

void qevClsPaymentGroup::copy(const qevClsPaymentGroup& other)
{
    id = other.id;
    stocknum = other.stocknum;
    payType = other.payType;
    paymentDate = other.paymentDate;
    postDate = other.postDate;
    cashier = other.cashier;
    placePaid = other.placePaid;
    remark = other.remark;
    removed = other.removed;
    paymentList = other.paymentList;
    cust().copy(other.cust());
}

QDomElement qevClsPaymentGroup::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    const auto add = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    add(QStringLiteral("id"), ValueText::fromLong(id));
    add(QStringLiteral("stocknum"), ValueText::fromLong(stocknum));
    add(QStringLiteral("payType"), ValueText::fromLong(payType));
    add(QStringLiteral("paymentDate"),
        paymentDate.isValid() ? ValueText::fromDate(paymentDate) : QString());
    add(QStringLiteral("postDate"), postDate.isValid() ? ValueText::fromDate(postDate) : QString());
    add(QStringLiteral("cashier"), ValueText::fromLong(cashier));
    add(QStringLiteral("placePaid"), placePaid);
    QDomElement payments = fuvModXml::newTextElement(QStringLiteral("payments"), QString());
    for (const Payment& payment : paymentList) {
        QDomElement one = fuvModXml::newTextElement(QStringLiteral("payment"), QString());
        one.setAttribute(QStringLiteral("wayPaid"), ValueText::fromLong(payment.wayPaid));
        one.setAttribute(QStringLiteral("amount"), ValueText::fromDouble(payment.totalPayment));
        one.setAttribute(QStringLiteral("fromAccount"), ValueText::fromLong(payment.fromAccount));
        one.setAttribute(QStringLiteral("toAccount"), ValueText::fromLong(payment.toAccount));
        payments.appendChild(one);
    }
    element.appendChild(payments);
    element.appendChild(cust().ExportElement(QStringLiteral("cust")));
    return element;
}

void qevClsPaymentGroup::ImportElement(const QDomElement& element)
{
    // Everything is read before anything is kept, so a bad value changes nothing.
    const auto text = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    const qint32 newId =
        ValueText::toLong(fuvModXml::nodeTextOrMinusOne(element, QStringLiteral("id")));
    const qint32 newStock =
        ValueText::toLong(fuvModXml::nodeTextOrMinusOne(element, QStringLiteral("stocknum")));
    const qint32 newType = ValueText::toLong(text(QStringLiteral("payType")));
    const QDomElement paymentDateChild =
        fuvModXml::childNode(element, QStringLiteral("paymentDate")).toElement();
    const QDate newPaymentDate =
        paymentDateChild.text().isEmpty() ? QDate() : ValueText::toDate(paymentDateChild.text());
    const QDomElement postDateChild =
        fuvModXml::childNode(element, QStringLiteral("postDate")).toElement();
    const QDate newPostDate =
        postDateChild.text().isEmpty() ? QDate() : ValueText::toDate(postDateChild.text());
    const qint32 newCashier = ValueText::toLong(text(QStringLiteral("cashier")));
    QList<Payment> newPayments;
    const QDomElement payments =
        fuvModXml::childNode(element, QStringLiteral("payments")).toElement();
    for (QDomElement one = payments.firstChildElement(QStringLiteral("payment")); !one.isNull();
         one = one.nextSiblingElement(QStringLiteral("payment"))) {
        Payment payment;
        payment.wayPaid =
            ValueText::toLong(one.attribute(QStringLiteral("wayPaid"), QStringLiteral("1")));
        payment.totalPayment =
            ValueText::toDouble(one.attribute(QStringLiteral("amount"), QStringLiteral("0")));
        payment.fromAccount =
            ValueText::toLong(one.attribute(QStringLiteral("fromAccount"), QStringLiteral("0")));
        payment.toAccount =
            ValueText::toLong(one.attribute(QStringLiteral("toAccount"), QStringLiteral("0")));
        newPayments.append(payment);
    }
    id = newId;
    stocknum = newStock;
    payType = newType;
    paymentDate = newPaymentDate;
    postDate = newPostDate;
    cashier = newCashier;
    const QDomElement place =
        fuvModXml::childNode(element, QStringLiteral("placePaid")).toElement();
    placePaid = place.isNull() ? QString() : place.text();
    paymentList = newPayments;
    const QDomElement customer = fuvModXml::childNode(element, QStringLiteral("cust")).toElement();
    if (!customer.isNull())
        cust().ImportElement(customer);
}
