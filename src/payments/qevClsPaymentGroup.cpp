#include "payments/qevClsPaymentGroup.h"

#include "accounting/qevClsAccount.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentStamp.h"
#include "payments/PaymentXml.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"

#include <QDomElement>

namespace qevClsPaymentGroupProbe {

qevClsPaymentGroup::StepProbe& current()
{
    static qevClsPaymentGroup::StepProbe probe;
    return probe;
}

} // namespace qevClsPaymentGroupProbe

qevClsPaymentGroup::qevClsPaymentGroup() = default;
qevClsPaymentGroup::~qevClsPaymentGroup() = default;

void qevClsPaymentGroup::setStepProbe(StepProbe probe)
{
    qevClsPaymentGroupProbe::current() = std::move(probe);
}

void qevClsPaymentGroup::probe(Step step)
{
    if (qevClsPaymentGroupProbe::current())
        qevClsPaymentGroupProbe::current()(step);
}

qevClsAccountPaymentList& qevClsPaymentGroup::paidList() const
{
    if (!m_paidList)
        m_paidList = std::make_shared<qevClsAccountPaymentList>();
    return *m_paidList;
}

QString qevClsPaymentGroup::wayPaid() const
{
    QStringList names;
    for (const auto& payment : paymentList->NewEnum())
        names.append(payment->wayPaid->description());
    return names.join(QStringLiteral(", "));
}

double qevClsPaymentGroup::total() const
{
    return paymentList->total();
}

QDomElement qevClsPaymentGroup::ExportElement(const QString& ElementName) const
{
    QDomElement element = fuvModXml::newTextElement(ElementName, QString());
    const auto add = [&element](const QString& name, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(name, text));
    };
    element.appendChild(casher->ExportElement(QStringLiteral("qevClsEmployee")));
    element.appendChild(cust->ExportElement(QStringLiteral("qevClsPerson")));
    element.appendChild(deal->car().ExportElement(QStringLiteral("qevClsCar")));
    element.appendChild(paymentList->ExportElements(QStringLiteral("qevClsPaymentList"),
                                                    QStringLiteral("qevClsPayment")));
    element.appendChild(toAccount->ExportElement(QStringLiteral("qevClsAccount")));
    element.appendChild(discountAccount->ExportElement(QStringLiteral("discount")));
    add(QStringLiteral("id"), ValueText::fromLong(id));
    add(QStringLiteral("paymentDate"), PaymentStamp::text(paymentDate, paymentTime));
    add(QStringLiteral("datePosted"), ValueText::fromDate(postDate));
    add(QStringLiteral("payType"), ValueText::fromLong(paymentType->id()));
    add(QStringLiteral("transactionID"), ValueText::fromLong(transactionID));
    add(QStringLiteral("remark"), remark);
    add(QStringLiteral("placePaid"), placePaid);
    return element;
}

void qevClsPaymentGroup::ImportElement(const QDomElement& element)
{
    // An element that cannot be read must change nothing the group holds:
    // it is read into a scratch group first.
    {
        qevClsPaymentGroup scratch;
        scratch.readElement(element);
    }
    readElement(element);
}

void qevClsPaymentGroup::readElement(const QDomElement& element)
{
    // The records are read into the objects the group holds, not into new
    // ones: the payer may be a deal's own buyer and the payment list a
    // window's, and whoever shares them sees what was read.
    const auto text = [&element](const QString& name) {
        return fuvModXml::nodeText(element, name);
    };
    casher->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsEmployee")));
    cust->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsPerson")));
    qevClsCar& car = deal->car();
    car.ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsCar")));
    deal->setStocknum(qint32(car.stocknum()));
    paymentList->ImportElements(
        PaymentXml::requiredChild(element, QStringLiteral("qevClsPaymentList")));
    toAccount->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("qevClsAccount")));
    discountAccount->ImportElement(PaymentXml::requiredChild(element, QStringLiteral("discount")));
    id = ValueText::toLong(text(QStringLiteral("id")));
    PaymentStamp::fromText(text(QStringLiteral("paymentDate")), paymentDate, paymentTime);
    postDate = ValueText::toDate(text(QStringLiteral("datePosted")));
    paymentType->setId(ValueText::toInteger(text(QStringLiteral("payType"))));
    transactionID = ValueText::toLong(text(QStringLiteral("transactionID")));
    remark = text(QStringLiteral("remark"));
    placePaid = text(QStringLiteral("placePaid"));
}

QString qevClsPaymentGroup::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsPaymentGroup")));
}

void qevClsPaymentGroup::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

void qevClsPaymentGroup::takeOver(const qevClsPaymentGroup& found, bool withDiscount)
{
    casher.set(found.casher.ptr());
    clientInfoOnly = found.clientInfoOnly;
    cust.set(found.cust.ptr());
    deal.set(found.deal.ptr());
    id = found.id;
    paymentDate = found.paymentDate;
    paymentTime = found.paymentTime;
    paymentList.set(found.paymentList.ptr());
    paymentType.set(found.paymentType.ptr());
    placePaid = found.placePaid;
    postDate = found.postDate;
    remark = found.remark;
    toAccount.set(found.toAccount.ptr());
    transactionID = found.transactionID;
    if (withDiscount)
        discountAccount.set(found.discountAccount.ptr());
}

void qevClsPaymentGroup::fromID()
{
    if (id == -1)
        return;
    qevClsPaymentGroupList search;
    search.id = id;
    search.fillList(false);
    // The list is emptied in place: whoever shares it with the group sees it empty.
    paymentList->Clear();
    if (search.Count() != 1)
        return;
    takeOver(*search.item(1), false);
}

bool qevClsPaymentGroup::changeStockNum(qint32 newStockNum)
{
    Module1::getDatabase()->execute(
        QStringLiteral("UPDATE tblPaymentGroup SET stocknum = ? WHERE id = ?"), {newStockNum, id});
    return true;
}

void qevClsPaymentGroup::copy(const qevClsPaymentGroup& newpg)
{
    // A copied deal does not take the payment taken at its sale along.
    Q_UNUSED(newpg)
}
