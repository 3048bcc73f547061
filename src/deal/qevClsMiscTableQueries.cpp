#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "db/Module1.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsClosedAmountList.h"
#include "deal/MiscLedger.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QMap>

using namespace Qt::Literals::StringLiterals;

QDate qevClsMiscTable::getNextAllowablePaymentDate() const
{
    QDate latest = EmptyDates::noDate();
    bool found = false;
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (row.isPaid() && row.paymentDate && (!found || *row.paymentDate > latest)) {
            latest = *row.paymentDate;
            found = true;
        }
    }
    return latest;
}

QDate qevClsMiscTable::getFirstPaymentPaidDate() const
{
    QDate earliest = EmptyDates::noDate();
    bool found = false;
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        const bool counts = (row.isPaid() || !row.amount) && row.forId != LateFeeForId;
        if (counts && row.paymentDate && (!found || *row.paymentDate < earliest)) {
            earliest = *row.paymentDate;
            found = true;
        }
    }
    return earliest;
}

QDate qevClsMiscTable::getlastpaymentDateMade() const
{
    return getNextAllowablePaymentDate();
}

void qevClsMiscTable::buildPaymentDueList(qevClsAccountPaymentList& paymentList) const
{
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (!row.isOpen())
            continue;
        const QDate due = row.dateDue ? row.dateDue->addDays(-6) : ValueText::zeroDate();
        paymentList.Add(row.duePaymentOrZero(), due, MiscPaymentItem::kMiscPaymentType,
                        qint16(row.id), QString(), QString::number(row.forId));
    }
}

void qevClsMiscTable::getMiscDealPayment()
{
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (row.forId == CashDealPaymentForId && row.isCharge()) {
            m_cashDealPaymentDueDate = row.dateDue.value_or(ValueText::zeroDate());
            setCashDealPayment(-row.amountOrZero());
            return;
        }
    }
}

void qevClsMiscTable::addclosedAmts(qevClsClosedAmountList& closedAmts) const
{
    QMap<qint32, double> open;
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        if (row.forId >= LateFeeForId && row.amount)
            open[row.id] += *row.amount;
    }
    // Judged in cents: a sum of stored amounts lands a hair off the cent
    // (-100.00 + 99.99 is -0.0100000000000051), and one cent open is not
    // more than a cent.
    for (auto it = open.cbegin(); it != open.cend(); ++it) {
        const double sum = fuvModMath::roundTo(it.value(), 2);
        if (sum >= -0.01)
            continue;
        auto invoice = std::make_shared<qevClsInvoice>();
        invoice->fromMiscID(m_stocknum, it.key());
        closedAmts.Add(-sum, invoice);
    }
}

bool qevClsMiscTable::isDDPPaid() const
{
    bool any = false;
    double sum = 0;
    for (const MiscLedgerRow& row : MiscLedger::loadRows(m_stocknum)) {
        const bool contract =
            (row.forId >= 1 && row.forId <= 13) || row.forId == TaxOnPaymentsForId;
        if (contract && row.amount) {
            sum += *row.amount;
            any = true;
        }
    }
    return !any || fuvModMath::roundTo(sum, 2) >= 0;
}

bool qevClsMiscTable::deleteTable(qint16& numOfDeleteAttempts)
{
    numOfDeleteAttempts += 1;
    Module1::getDatabase()->execute(u"DELETE FROM tblcustacctsmisc WHERE stocknum = ?"_s,
                                    {m_stocknum});
    return !DoesTableExist();
}

double qevClsMiscTable::getMiscPaid(qint32 groupId) const
{
    const QVariant value = Module1::getDatabase()->scalar(
        u"SELECT b.MiscAmt FROM tblPaymentBreakDown b JOIN tblPaymentGroup g ON g.id = b.GroupID "
        u"WHERE g.id = ? AND (g.removed IS NULL OR g.removed = FALSE) ORDER BY b.ID"_s,
        {groupId});
    return DbValue::isNull(value) ? 0.0 : DbValue::toDouble(value);
}
