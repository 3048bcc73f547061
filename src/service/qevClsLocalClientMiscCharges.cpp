#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "parties/qevClsPerson.h"
#include "platform/DbException.h"
#include "repairs/qevClsRepair.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

// The ledger changes come under the session the ledger was loaded for
// change with (lockedID); each one sends the rows back as the server then
// holds them.

namespace qevClsLocalClientMiscChargesParts {

// Buyer 1 of the stock number's deal, whom the invoice is made out to; an
// empty person when the deal cannot be read (the server knows the buyer).
std::shared_ptr<qevClsPerson> firstBuyer(qint32 stockNumber)
{
    auto buyer = std::make_shared<qevClsPerson>();
    try {
        qevClsErrorMsgs notLooked;
        qevClsDeal deal;
        deal.setClientInfoOnly(true);
        deal.fromStock(stockNumber, notLooked, false);
        buyer->copy(deal.buyer().Buyer1());
    } catch (const DbException&) {
        // The invoice goes out without its customer: the server names it.
    }
    return buyer;
}

// The first account bound to the posting role; none (with the message) when
// no account is bound or the chart could not be read.
std::shared_ptr<qevClsAccount> roleAccount(qint16 role, const QString& missing,
                                           qevClsErrorMsgs& errmsgs)
{
    try {
        qevClsAccountList accounts;
        accounts.fillList(nullptr, false, false, false, false, false, QDate(), -1, role);
        if (accounts.Count() > 0)
            return accounts.item(1);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return nullptr;
    }
    errmsgs.Add(missing);
    return nullptr;
}

} // namespace qevClsLocalClientMiscChargesParts

bool qevClsLocalClient::editMiscCharge(qint32 user, qint32 stockNumber, qint32 id,
                                       qint32 PaymentNumber, qint32 paymentNumberToAddTo,
                                       qint32 paymentIDtoAddto, double newAmt, const QDate& newDate,
                                       qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("editMiscCharge"),
                    {ValueText::fromLong(stockNumber), ValueText::fromLong(id),
                     ValueText::fromLong(PaymentNumber), ValueText::fromLong(paymentNumberToAddTo),
                     ValueText::fromLong(paymentIDtoAddto), ValueText::fromDouble(newAmt),
                     ValueText::fromDate(newDate)},
                    user, errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, miscAccount, errmsgs);
}

bool qevClsLocalClient::scheduleMiscCharge(qint32 user, qint32 stockNumber, qint32 id,
                                           qint32 PaymentNumber, const qevClsArray& dateArray,
                                           const qevClsArray& amtArray,
                                           qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    return scheduleMiscCharge(user, stockNumber, id, PaymentNumber, dateArray, amtArray,
                              miscAccount, errmsgs, progress);
}

bool qevClsLocalClient::scheduleMiscCharge(qint32 user, qint32 stockNumber, qint32 id,
                                           qint32 PaymentNumber, const qevClsArray& dateArray,
                                           const qevClsArray& amtArray,
                                           qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs,
                                           ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("scheduleMiscCharge"),
                    {ValueText::fromLong(stockNumber), ValueText::fromLong(id),
                     ValueText::fromLong(PaymentNumber), dateArray.ToString(), amtArray.ToString()},
                    user, errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, miscAccount, errmsgs);
}

bool qevClsLocalClient::addMiscCharge(qint32 user, qint32 stockNumber, const QString& description,
                                      double amount, const QDate& dueDate,
                                      qevClsMiscRecords& miscTable, qevClsErrorMsgs& errmsgs)
{
    return addMiscCharge(user, stockNumber, description, amount, dueDate, miscTable, errmsgs,
                         progress);
}

bool qevClsLocalClient::addMiscCharge(qint32 user, qint32 stockNumber, const QString& description,
                                      double amount, const QDate& dueDate,
                                      qevClsMiscRecords& miscTable, qevClsErrorMsgs& errmsgs,
                                      ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    using qevClsLocalClientMiscChargesParts::roleAccount;
    // The books must name where a charge goes before anything is asked.
    const auto receivable =
        roleAccount(17, QStringLiteral("Accounts Recievable not setup."), errmsgs);
    const auto feeAccount =
        roleAccount(5, QStringLiteral("Misc Charge Account not setup"), errmsgs);
    if (errmsgs.Count() > 0 || !receivable || !feeAccount)
        return false;
    qevClsInvoice invoice;
    auto role = std::make_shared<qevClsBucket>();
    role->bucket = 5;
    invoice.invoiceLineList()->Add(amount, feeAccount, role, -1, qevClsMiscTable::MiscFeeForId,
                                   description);
    invoice.tDate = QDate::currentDate();
    invoice.dueDate = dueDate;
    invoice.setAccountTo(receivable);
    invoice.setCust(qevClsLocalClientMiscChargesParts::firstBuyer(stockNumber));
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addMiscCharge"),
                    {ValueText::fromLong(stockNumber), invoice.ToString()}, user,
                    errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, miscTable, errmsgs);
}

bool qevClsLocalClient::removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                                         qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs)
{
    return removeMiscCharge(user, stockNumber, PaymentNum, miscAccount, errmsgs, progress);
}

bool qevClsLocalClient::removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                                         qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs,
                                         ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("removeMiscCharge"),
                    {ValueText::fromLong(stockNumber), ValueText::fromLong(PaymentNum)},
                    user, errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, miscAccount, errmsgs);
}

bool qevClsLocalClient::removeRepair(qint32 user, qint32 PaymentNum, qevClsRepair& repair,
                                     qevClsErrorMsgs& errmsgs)
{
    return removeRepair(user, PaymentNum, repair, errmsgs, progress);
}

bool qevClsLocalClient::removeRepair(qint32 user, qint32 PaymentNum, qevClsRepair& repair,
                                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    const auto* row = qevClsRequestTable::byOperation(QStringLiteral("removeRepair"));
    qevClsCommandRequest request(*this, *row);
    request.setEmployee(user);
    // Under the ledger's session when one is held, else under a new one.
    request.setSessionRequest(lockedID == -1);
    const bool accepted =
        request.run({repair.ToString(), ValueText::fromLong(PaymentNum)}, errmsgs, progress);
    if (request.reply().exchanged)
        currentIDFromServer = -1;
    return accepted;
}
