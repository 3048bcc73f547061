#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransaction.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "service/WorkstationSteps.h"
#include "service/qevClsVoreClient.h"

#include <QTime>
#include <optional>

namespace qevClsVoreClientDesk {

constexpr qint32 depositPayType = 7;

// Runs a search into a list the caller owns from then on; a database failure
// is told in the error list and leaves the list empty.
template <typename List>
std::unique_ptr<List> searched(std::unique_ptr<List> list, qevClsErrorMsgs& errmsgs)
{
    try {
        list->fillList();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        list->Clear();
    }
    return list;
}

} // namespace qevClsVoreClientDesk

bool qevClsVoreClient::addRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs)
{
    if (!write(
            user, Access{&qevClsEmployee::PrivMakePayment}, errmsgs, Change::Account,
            [&] { return refund.addToDB(errmsgs); }, [&] { return qint64(refund.id); }))
        return false;
    if (!m_servingDesks)
        WorkstationSteps::showRefundReceipt(refund, WorkstationSteps::RefundLines::OnePaymentEach);
    return true;
}

bool qevClsVoreClient::deleteRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, Access{&qevClsEmployee::PrivMakePayment}, errmsgs, Change::Account,
        [&] { return refund.removeFromDB(errmsgs); }, [&] { return qint64(refund.id); });
}

std::unique_ptr<qevClsRefundList>
qevClsVoreClient::getRefundList(double minAmount, double maxAmount, const QDate& minDate,
                                const QDate& maxDate, qevClsErrorMsgs& errmsgs) const
{
    auto list = std::make_unique<qevClsRefundList>();
    list->minAmt = minAmount;
    list->maxAmt = maxAmount;
    list->minDate = minDate;
    list->maxDate = maxDate;
    return qevClsVoreClientDesk::searched(std::move(list), errmsgs);
}

std::unique_ptr<qevClsRecieptList> qevClsVoreClient::getRecieptList(
    qevClsErrorMsgs& errmsgs, double minAmount, double maxAmount, const QDate& fromDate,
    const QDate& toDate, qint32 wayPaid, qint32 payType, const QString& companyName,
    qint32 stockNumber, const QString& lastName, const QString& firstName, bool undeposited) const
{
    auto list = std::make_unique<qevClsRecieptList>();
    list->minAmount = minAmount;
    list->maxAmount = maxAmount;
    list->minDate = QDateTime(fromDate, QTime(0, 0));
    // The to date takes in the whole of its day.
    list->maxDate = toDate == EmptyDates::noDate() ? QDateTime(toDate, QTime(0, 0))
                                                   : QDateTime(toDate, QTime(23, 59, 59));
    list->waypaidid = wayPaid;
    list->payID = payType;
    list->companyName = companyName;
    list->stocknum = stockNumber;
    list->LastName = lastName;
    list->FirstName = firstName;
    list->undeposited = undeposited;
    return qevClsVoreClientDesk::searched(std::move(list), errmsgs);
}

bool qevClsVoreClient::transferDeposit(qint32 user, qint32 targetStockNumber,
                                       const qevClsPaymentGroup& deposit, qevClsErrorMsgs& errmsgs)
{
    const qint32 depositGroupId = deposit.id;
    return write(
        user, Access{&qevClsEmployee::PrivTransferDeposit}, errmsgs, Change::Deal,
        [&] {
            const auto db = Module1::getDatabase();
            const Recordset group(db,
                                  QStringLiteral("SELECT payType, removed, stocknum FROM "
                                                 "tblPaymentGroup WHERE id = ?"),
                                  {depositGroupId}, Recordset::Access::ReadOnly);
            if (group.eof() ||
                group.toInt(QStringLiteral("payType")) != qevClsVoreClientDesk::depositPayType ||
                group.toBool(QStringLiteral("removed"))) {
                errmsgs.Add(
                    QStringLiteral("There is no customer deposit with id %1.").arg(depositGroupId));
                return false;
            }
            // The sale of the car the deposit is held on credited it to the
            // buyer; moved, it would be credited a second time.
            const qint32 heldOn = group.toInt(QStringLiteral("stocknum"));
            if (heldOn != 0 &&
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal WHERE Stock_Number = ? "
                                          "AND COALESCE(Sale_Type, 0) <> 0"),
                           {heldOn})
                        .toInt() > 0) {
                errmsgs.Add(QStringLiteral("The deposit was credited in the sale of stock number "
                                           "%1; it cannot be moved.")
                                .arg(heldOn));
                return false;
            }
            // Moving the money onto a stock number that names no vehicle
            // would leave it where no window can find it again.
            if (targetStockNumber != 0 &&
                DbValue::isNull(db->scalar(
                    QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE Stock_Number = ?"),
                    {targetStockNumber}))) {
                errmsgs.Add(QStringLiteral("There is no vehicle with stock number %1.")
                                .arg(targetStockNumber));
                return false;
            }
            qevClsPaymentGroup moved;
            moved.id = depositGroupId;
            return moved.changeStockNum(targetStockNumber);
        },
        [&] { return qint64(targetStockNumber); });
}

QString qevClsVoreClient::loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) const
{
    try {
        return qevClsTransaction::getNextCheckNum(accountId);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return {};
    }
}

bool qevClsVoreClient::deletePendingCheck(qint32 user, qint32 pendingCheckId,
                                          qevClsErrorMsgs& errmsgs)
{
    return write(
        user, Access{}, errmsgs, Change::Account,
        [&] { return qevClsPendingCheck().removeFromDB(errmsgs, pendingCheckId); },
        [&] { return qint64(pendingCheckId); });
}
