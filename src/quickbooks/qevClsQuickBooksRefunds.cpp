// Refunds to the accounting package, an account's balance there and the
// list of its invoices.
#include "accounting/qevClsAccount.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLine.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/MessageBox.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPostingSteps.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksRefunds {

using namespace QbPostingSteps;

constexpr qint32 kRefundDepositType = 10;

void checkRefundAccount(qevClsAccount& account, qevClsErrorMsgs& errmsgs)
{
    if (account.qbid.isEmpty() && account.id != -1)
        account.fromID(-1);
    if (account.qbid.isEmpty())
        errmsgs.Add(u"Account: "_s + account.acctName + u" is not synchronized with quickbooks"_s);
}

} // namespace qevClsQuickBooksRefunds

using namespace qevClsQuickBooksRefunds;

bool qevClsQuickBooks::addRefund(qevClsRefund& refund, qevClsErrorMsgs& errmsgs)
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    errmsgs.Clear();
    checkRefundAccount(*refund.toAccount, errmsgs);
    const qevClsRefundLineList& lines = *refund.list;
    for (qint32 i = 1; i <= lines.Count(); ++i)
        checkRefundAccount(*lines.item(i)->fromAccount, errmsgs);
    qevClsPerson& customer = *refund.cust;
    if (customer.id() != -1) {
        if (customer.qbid().isEmpty())
            customer.fromID(-1);
        if (customer.qbid().isEmpty())
            errmsgs.Add(u"Person: "_s + customer.FullName(false) +
                        u" is not synchronizes with quickbooks"_s);
    }
    qevClsCompany& company = *refund.Company;
    if (company.companyid != -1) {
        if (company.qbid.isEmpty()) {
            qint32 own = -1;
            company.fromID(own);
        }
        if (company.qbid.isEmpty())
            errmsgs.Add(u"Company: "_s + company.companyName +
                        u" is not synchronized with quickbooks"_s);
    }
    if (errmsgs.Count() > 0)
        return false;
    QbRequest& request = set.append(QbRequest::Kind::DepositAdd);
    request.set(QbField::txnDate, dateText(refund.tDate));
    request.set(QbField::accountListId, refund.toAccount->qbid);
    for (qint32 i = 1; i <= lines.Count(); ++i) {
        const qevClsRefundLine& line = *lines.item(i);
        QMap<QString, QString>& sent = request.appendLine();
        sent.insert(QbField::accountListId, line.fromAccount->qbid);
        sent.insert(QbField::amount, centsText(line.amount));
        sent.insert(QbField::paymentMethod, line.wayPaid->description());
        sent.insert(QbField::entityListId, refund.payerQBID());
    }
    set.setOnError(1);
    const QbResponse response = sendRequests().value(0);
    if (response.statusCode != 0) {
        errmsgs.Add(response.statusMessage);
        return false;
    }
    // An earlier posting is the caller's to withdraw; the refund names the
    // deposit just posted. An accepted add without its record is the
    // package's failure: the stored id is left as it was.
    if (!response.hasRecord())
        throw RaisedError(RaisedError::ObjectNotSet, u"Object variable not set"_s);
    refund.qbid = response.record().value(QbField::txnId);
    refund.updateQBID();
    return true;
}

bool qevClsQuickBooks::removeRefund(qevClsRefund& refund, qevClsErrorMsgs& errmsgs)
{
    // The refund keeps its id: its owner decides what it names.
    qevClsTxnItemList deletion;
    deletion.Add(refund.qbid, kRefundDepositType);
    return removeTxn(deletion, errmsgs);
}

std::optional<double> qevClsQuickBooks::getAccountBalance(const QString& listId)
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    set.append(QbRequest::Kind::AccountQuery).listIds.append(listId);
    const QbResponse response = sendRequests().value(0);
    if (response.statusCode != 0 || !response.hasRecord())
        return std::nullopt;
    return response.record().value(QbField::balance).toDouble();
}

void qevClsQuickBooks::invoiceQ()
{
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    set.append(QbRequest::Kind::InvoiceQuery);
    for (const QbRecord& invoice : sendRequests().value(0).records)
        MessageBox::show(invoice.value(QbField::txnId), appName(), MessageBox::Buttons::Ok);
}
