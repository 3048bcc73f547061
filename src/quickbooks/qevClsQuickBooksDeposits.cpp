// Bank deposits of received payments and cashed checks, and the cashed
// checks themselves, to the accounting package.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItem.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevClsTransaction.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbLedger.h"
#include "quickbooks/QbPostingSteps.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksDeposits {

using namespace QbPostingSteps;

constexpr qint32 kBankDepositTxn = 10;
constexpr qint32 kSalesReceiptTxn = 19;
constexpr qint32 kCashedCheckTxn = 6;
constexpr qint32 kCashedCheckItem = 12;
constexpr qint16 kClearingRole = 15;

void surplusLine(QbRequest& request, const qevClsAccount& surplus, double difference)
{
    QMap<QString, QString>& line = request.appendLine();
    line.insert(QbField::accountListId, surplus.qbid);
    line.insert(QbField::amount, centsText(difference));
}

} // namespace qevClsQuickBooksDeposits

using namespace qevClsQuickBooksDeposits;

bool qevClsQuickBooks::depositMoney(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs)
{
    errmsgs.Clear();
    qevClsAccount& depositTo = deposit.depositTo();
    if (!accountSynchronized(depositTo))
        errmsgs.Add(accountNotSynchronized(depositTo));
    const double cashDifference = deposit.ActualCashDeposited - deposit.totalCash();
    const double cardDifference = deposit.actualCreditCardDeposited - deposit.totalCreditCard();
    // A deposit without a surplus account is not checked: a difference then
    // goes without an account and the package's answer decides.
    qevClsAccount& surplus = deposit.surplusFunds();
    if (surplus.id != -1 && !accountSynchronized(surplus))
        errmsgs.Add(accountNotSynchronized(surplus));
    if (errmsgs.Count() > 0)
        return false;
    // The earlier posting goes first; one the package no longer holds does
    // not keep the deposit out.
    if (!deposit.qbid.isEmpty())
        removeDeposit(deposit, errmsgs);
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    QbRequest& request = set.append(QbRequest::Kind::DepositAdd);
    request.set(QbField::accountListId, depositTo.qbid);
    request.set(QbField::txnDate, dateText(deposit.DepositDate));
    const qevClsAccountDepositItemList& receipts = deposit.reciepts();
    for (qint32 i = 1; i <= receipts.Count(); ++i)
        request.appendLine().insert(QbField::paymentTxnId, receipts.item(i)->qbid);
    const qevClsCashedChecks& checks = deposit.cashedChecks();
    for (qint32 i = 1; i <= checks.Count(); ++i)
        request.appendLine().insert(QbField::paymentTxnId, checks.item(i)->salesQBID);
    // One surplus line: the cash difference when the cash was miscounted,
    // else the card difference.
    if (deposit.ActualCashDeposited != deposit.totalCash())
        surplusLine(request, surplus, cashDifference);
    else if (deposit.actualCreditCardDeposited != deposit.totalCreditCard())
        surplusLine(request, surplus, cardDifference);
    set.setOnError(1);
    for (const QbResponse& response : sendRequests()) {
        if (response.statusCode != 0) {
            errmsgs.Add(response.statusMessage);
            return false;
        }
        if (response.hasRecord() &&
            response.record().value(QbField::objectType) == QbLedger::kDepositObjectType) {
            deposit.qbid = response.record().value(QbField::txnId);
            deposit.updateQBID();
        }
    }
    return true;
}

bool qevClsQuickBooks::removeDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs)
{
    // The stored id stays: the deposit's owner decides what it names.
    qevClsTxnItemList deletion;
    if (!deposit.qbid.isEmpty())
        deletion.Add(deposit.qbid, kBankDepositTxn);
    return removeTxn(deletion, errmsgs);
}

bool qevClsQuickBooks::addCashedCheck(qevClsCashedCheck& check, qevClsErrorMsgs& errmsgs)
{
    qevClsQBItemList items;
    items.fillList(false, nullptr, false, kCashedCheckItem);
    if (items.Count() == 0) {
        errmsgs.Add(u"Item Cashed Check not yet setup."_s);
        return false;
    }
    qevClsPerson& casher = check.custCasher();
    if (casher.qbid().isEmpty())
        casher.fromID(-1);
    if (casher.qbid().isEmpty()) {
        qevClsPersonList toAdd;
        toAdd.addPerson(casher, QString());
        if (!addCustomer(toAdd, errmsgs))
            return false;
        if (toAdd.Count() == 0 || toAdd.item(1)->qbid().isEmpty()) {
            errmsgs.Add(u"Person: "_s + casher.FullName(false) +
                        u" is not synchronized with quickbooks."_s);
            return false;
        }
        check.setCustCasher(toAdd.item(1));
    }
    // The earlier receipt and check go first; their withdrawal does not
    // decide the posting.
    if (!check.salesQBID.isEmpty())
        removeCashedCheck(check, errmsgs);
    qevClsAccountList clearing;
    clearing.fillList(nullptr, false, false, false, false, false, QDate(), -1, kClearingRole);
    if (clearing.Count() == 0) {
        errmsgs.Add(u"Clearing Account has not been setup."_s);
        return false;
    }
    qevClsAccount& paying = check.Transaction().account();
    if (!accountSynchronized(paying)) {
        errmsgs.Add(u"Account "_s + paying.acctName + u" Not in sync with quickbooks"_s);
        return false;
    }
    const QString casherId = check.custCasher().qbid();
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    QbRequest& receipt = set.append(QbRequest::Kind::SalesReceiptAdd);
    receipt.set(QbField::refNumber, check.CheckNumber);
    receipt.set(QbField::customerListId, casherId);
    receipt.set(QbField::dueDate, dateText(check.CashedCheckDate().date()));
    receipt.set(QbField::paymentMethod, u"Check"_s);
    receipt.set(QbField::txnDate, dateText(check.CashedCheckDate().date()));
    QMap<QString, QString>& item = receipt.appendLine();
    item.insert(QbField::amount, centsText(check.amount()));
    item.insert(QbField::itemFullName, items.item(1)->qbName);
    item.insert(QbField::quantity, u"1"_s);
    QbRequest& paid = set.append(QbRequest::Kind::CheckAdd);
    paid.set(QbField::accountListId, paying.qbid);
    paid.set(QbField::payeeListId, casherId);
    QMap<QString, QString>& expense = paid.appendLine();
    expense.insert(QbField::accountListId, clearing.item(1)->qbid);
    expense.insert(QbField::amount, centsText(check.amount()));
    set.setOnError(1);
    // A refused half is told; what was accepted is kept and the result stays true.
    for (const QbResponse& response : sendRequests()) {
        if (response.statusCode != 0) {
            errmsgs.Add(response.statusMessage);
            continue;
        }
        if (!response.hasRecord())
            continue;
        const QString posted = response.record().value(QbField::txnId);
        if (response.record().value(QbField::objectType) == QbLedger::kSalesReceiptObjectType)
            check.salesQBID = posted;
        else
            check.journalQBID = posted;
    }
    check.updateQBID();
    return true;
}

bool qevClsQuickBooks::removeCashedCheck(qevClsCashedCheck& check, qevClsErrorMsgs& errmsgs)
{
    // The ids and the row stay: the cashed check's owner decides what they
    // name.
    qevClsTxnItemList deletion;
    deletion.Add(check.salesQBID, kSalesReceiptTxn);
    deletion.Add(check.journalQBID, kCashedCheckTxn);
    return removeTxn(deletion, errmsgs);
}
