#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientMiscCharges {

// The ledger rows of the stock number, repair rows included, as the misc
// charge windows show them.
qevClsMiscRecords ledgerRows(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    try {
        qevClsMiscTable table;
        table.setStocknum(stockNumber);
        return table.getMiscTable(errmsgs, false);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return {};
    }
}

} // namespace qevClsVoreClientMiscCharges

qevClsMiscRecords qevClsVoreClient::getMiscAccount(qint32 stockNumber,
                                                   qevClsErrorMsgs& errmsgs) const
{
    return qevClsVoreClientMiscCharges::ledgerRows(stockNumber, errmsgs);
}

bool qevClsVoreClient::editMiscCharge(qint32 user, qint32 stockNumber, qint32 id,
                                      qint32 PaymentNumber, qint32 paymentNumberToAddTo,
                                      qint32 paymentIDtoAddto, double newAmt, const QDate& newDate,
                                      qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    // The ledger moves a charge to another due date; the other values of
    // the window's call have never changed anything.
    Q_UNUSED(id)
    Q_UNUSED(paymentNumberToAddTo)
    Q_UNUSED(paymentIDtoAddto)
    Q_UNUSED(newAmt)
    qevClsMiscTable table;
    table.setStocknum(stockNumber);
    if (!write(
            user, Access{&qevClsEmployee::PrivAddMiscCharge}, errmsgs, Change::MiscCharge,
            [&] { return table.editMiscCharge(PaymentNumber, newDate, errmsgs); },
            [&] { return stockNumber; }))
        return false;
    miscAccount = qevClsVoreClientMiscCharges::ledgerRows(stockNumber, errmsgs);
    return true;
}

bool qevClsVoreClient::removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                                        qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    qevClsMiscTable table;
    table.setStocknum(stockNumber);
    const bool removed = write(
        user, Access{&qevClsEmployee::PrivAddMiscCharge}, errmsgs, Change::MiscCharge,
        [&] {
            // Paid charges, repairs and the contract's charges are refused
            // by the ledger with its own message.
            const qint32 rowId = table.getidFromNum(PaymentNum, errmsgs, true);
            QString qbid;
            return rowId != -1 && table.removeMiscCharge(rowId, errmsgs, qbid);
        },
        [&] { return stockNumber; });
    miscAccount = qevClsVoreClientMiscCharges::ledgerRows(stockNumber, errmsgs);
    return removed;
}
