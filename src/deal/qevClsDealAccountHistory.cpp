#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "records/StockRemarkStore.h"

#include <QLocale>
#include <algorithm>

namespace qevClsDealAccountHistory {

constexpr qsizetype commentPieceLength = 100;
constexpr qint32 depositPayType = 7;

bool isEmptyDate(const QDate& date)
{
    return !date.isValid() || date == EmptyDates::noDate();
}

// The later of two dates where an empty date counts as the earliest.
QDate laterOf(const QDate& a, const QDate& b)
{
    if (isEmptyDate(a))
        return isEmptyDate(b) ? EmptyDates::noDate() : b;
    if (isEmptyDate(b))
        return a;
    return std::max(a, b);
}

// A balance column of the installment row before the first row where it has
// run out (0 or empty); the last row's when it never runs out.
double lastOpenBalance(qint32 stocknum, const QString& column)
{
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT \"%1\" AS balance FROM tblcustaccts WHERE stocknum = ? "
                                  "ORDER BY Number")
                       .arg(column),
                   {stocknum}, Recordset::Access::ReadOnly);
    double previous = 0;
    for (; !rows.eof(); rows.moveNext()) {
        const QVariant balance = rows.value(QStringLiteral("balance"));
        if (balance.isNull() || balance.toDouble() == 0)
            return previous;
        previous = balance.toDouble();
    }
    return previous;
}

} // namespace qevClsDealAccountHistory

qevClsArray qevClsDeal::getWarnings() const
{
    qevClsArray warnings;
    if (!isNoteDeal())
        return warnings;
    const qevClsAccountTable& note = acctTable();
    // An expiry never stored is the calendar's day 0, long past.
    const QDate stored = note.insuranceInfo().ExpirationDate();
    const QDate expires = stored.isValid() ? stored : ValueText::zeroDate();
    if (expires <= QDate::currentDate())
        warnings.AddItem(QString(QStringLiteral("Insurance Expires ") +
                                 ValueText::fromDate(expires)));
    if (note.insuranceInfo().Coverage() != QStringLiteral("Full Coverage"))
        warnings.AddItem(
            QString(QStringLiteral("Insurance is of Coverage ") + note.insuranceInfo().Coverage()));
    const qevClsStatus& status = note.Status();
    if (!status.Active())
        warnings.AddItem(
            QString(QStringLiteral("Account is closed with status ") + status.CurrentStatus()));
    else if (status.StatusID() != 1)
        warnings.AddItem(QString(QStringLiteral("Account has status ") + status.CurrentStatus()));
    return warnings;
}

QDate qevClsDeal::getlastActualpaymentDateMade() const
{
    const QDate last = qevClsDealAccountHistory::laterOf(acctTable().getlastActualpaymentDate(),
                                                         m_miscTable->getlastpaymentDateMade());
    return qevClsDealAccountHistory::isEmptyDate(last) ? m_sellDate : last;
}

QDate qevClsDeal::getlastpaymentDateMade() const
{
    return qevClsDealAccountHistory::laterOf(acctTable().getlastpaymentDateMade(),
                                             m_miscTable->getlastpaymentDateMade());
}

QDate qevClsDeal::getNextAllowablePaymentDate() const
{
    return qevClsDealAccountHistory::laterOf(acctTable().getNextAllowablePaymentDate(),
                                             m_miscTable->getNextAllowablePaymentDate());
}

void qevClsDeal::getDepositHistory(qevClsPaymentGroupList& DepositList) const
{
    // The list finds the car's deposits itself: the stored groups not given
    // back, or with client information only the deposits still waiting to
    // be sent.
    DepositList.stocknum = m_stocknum;
    DepositList.paymentType->setId(qevClsDealAccountHistory::depositPayType);
    DepositList.clientInfoOnly = m_clientInfoOnly;
    DepositList.fillList(false);
}

double qevClsDeal::getUnpaidTax() const
{
    return qevClsDealAccountHistory::lastOpenBalance(m_stocknum, QStringLiteral("total tax"));
}

double qevClsDeal::getUnpaidPrincipal() const
{
    return qevClsDealAccountHistory::lastOpenBalance(m_stocknum, QStringLiteral("principal"));
}

QStringList qevClsDeal::commentPieces(const QString& comment)
{
    using qevClsDealAccountHistory::commentPieceLength;
    QStringList pieces;
    QString rest = comment;
    while (!rest.isEmpty()) {
        qsizetype length = rest.size();
        if (length > commentPieceLength) {
            const qsizetype blank = rest.left(commentPieceLength).lastIndexOf(QLatin1Char(' '));
            length = blank >= 0 ? blank + 1 : commentPieceLength;
        }
        pieces.append(rest.left(length));
        rest.remove(0, length);
    }
    return pieces;
}

void qevClsDeal::addcoment(QString& comment)
{
    // The whole text is cut into its pieces first, so it is empty on
    // return; the pieces make one comment: all of them are stored or none.
    const QStringList pieces = commentPieces(comment);
    comment.clear();
    TransactionScope tx;
    const StockRemarkStore store(StockRemarkStore::Kind::Comment);
    qevClsErrorMsgs lockMessages;
    for (const QString& piece : pieces) {
        if (store.add(m_stocknum, QDateTime(QDate::currentDate(), QTime(0, 0)), piece,
                      lockMessages) == -1)
            return;
    }
    tx.commit();
}
