#include "deal/qevClsMiscTable.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "deal/MiscLedger.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qevClsMiscTable::qevClsMiscTable(QObject* parent)
    : QObject(parent), m_cashDealPaymentDueDate(ValueText::zeroDate())
{}

void qevClsMiscTable::setCashDealPayment(double amount)
{
    m_cashDealPayment = amount;
    emit Change();
}

QDomElement qevClsMiscTable::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(m_deferredCharges.ExportElement(u"qevClsDeferredCharges"_s));
    element.appendChild(
        fuvModXml::newTextElement(u"cashDealPayment"_s, ValueText::fromDouble(m_cashDealPayment)));
    element.appendChild(fuvModXml::newTextElement(u"cashDealPaymentDueDate"_s,
                                                  ValueText::fromDate(m_cashDealPaymentDueDate)));
    return element;
}

void qevClsMiscTable::ImportElement(const QDomElement& element)
{
    m_deferredCharges.ImportElement(
        fuvModXml::childNode(element, u"qevClsDeferredCharges"_s).toElement());
    setCashDealPayment(ValueText::toDouble(fuvModXml::nodeText(element, u"cashDealPayment"_s)));
    const QString due = fuvModXml::nodeText(element, u"cashDealPaymentDueDate"_s);
    m_cashDealPaymentDueDate = due == u"0"_s ? ValueText::zeroDate() : ValueText::toDate(due);
}

QString qevClsMiscTable::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsMiscTable"_s));
}

void qevClsMiscTable::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

void qevClsMiscTable::fromStock(qint32 stockNumber)
{
    m_stocknum = stockNumber;
    m_deferredCharges.fromStock(stockNumber);
    setCashDealPayment(getDDPTotal());
    m_cashDealPaymentDueDate = getDDPDueDate();
}

void qevClsMiscTable::copy(const qevClsMiscTable& source)
{
    setCashDealPayment(source.m_cashDealPayment);
    m_cashDealPaymentDueDate = source.m_cashDealPaymentDueDate;
    m_deferredCharges.copy(source.m_deferredCharges);
    m_stocknum = source.m_stocknum;
}

qevClsMiscRecords qevClsMiscTable::getMiscTable(qevClsErrorMsgs& /*errors*/, bool noRepair) const
{
    qevClsMiscRecords list;
    if (!DoesTableExist())
        return list;
    list.stocknum = m_stocknum;
    const QDate none = ValueText::zeroDate();
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (noRepair && row.forId == RepairForId)
            continue;
        // An instalment or open row shows as a charge of what is due on it.
        const double amount =
            row.amountOrZero() == 0 ? -row.duePaymentOrZero() : row.amountOrZero();
        list.Add(amount, row.number, row.forText, row.dateDue.value_or(none),
                 row.datePosted.value_or(none), row.forId, row.id, row.dueSumOrZero(),
                 row.paymentDate.value_or(none));
    }
    return list;
}

bool qevClsMiscTable::DoesTableExist() const
{
    if (m_stocknum == -1)
        return false;
    // The ledger's own read: within one operation it was read already.
    return !Module1::getDatabase()->readRows(MiscLedger::statement(), {m_stocknum}).isEmpty();
}

QString qevClsMiscTable::getItemizedDescription(qint32 itemizedId)
{
    return DbValue::toText(Module1::getDatabase()->scalar(
        u"SELECT Description FROM tblItemizedCodes WHERE ID = ?"_s, {itemizedId}));
}

qint32 qevClsMiscTable::getNumberForDueDate(const QDate& date) const
{
    return MiscLedger::load(m_stocknum).getNumberForDueDate(date);
}

double qevClsMiscTable::getDDPTotal() const
{
    double sum = 0;
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (row.forId == CashDealPaymentForId && row.isCharge())
            sum -= row.amountOrZero();
    }
    return sum;
}

QDate qevClsMiscTable::getDDPDueDate() const
{
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (row.forId == CashDealPaymentForId && row.isCharge())
            return row.dateDue.value_or(ValueText::zeroDate());
    }
    return ValueText::zeroDate();
}
