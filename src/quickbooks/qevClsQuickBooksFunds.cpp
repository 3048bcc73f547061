// Owner investments, misc bank deposits, charge invoices and bank fees to
// the accounting package, and their withdrawal.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLine.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPostingSteps.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/qevClsQuickBooks.h"
#include "quickbooks/qevClsTxnItemList.h"

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksFunds {

using namespace QbPostingSteps;

constexpr qint32 kDepositType = 10;
constexpr qint32 kInvoiceType = 13;
constexpr qint32 kFeeEntryType = 15;

struct ChargeItem {
    qint32 role;
    qint32 itemType;
    const char16_t* missing;
};

// The items a charge invoice's lines are sold under, by posting role.
const ChargeItem kChargeItems[] = {
    {2, 2, u"Item for sales tax not setup."},    {4, 3, u"Item for repair tax not setup."},
    {5, 6, u"Item for Misc charges not setup."}, {9, 5, u"Item for Late Fee not setup."},
    {10, 4, u"Item for Repo Fee not setup."},    {11, 9, u"Item for interest not setup."},
    {12, 11, u"Item for repair not setup."},
};

constexpr qint32 kRepairRole = 12;

void checkAccount(qevClsAccount& account, qevClsErrorMsgs& errmsgs)
{
    if (!accountSynchronized(account))
        errmsgs.Add(accountNotSynchronized(account));
}

void checkPerson(qevClsPerson& person, qevClsErrorMsgs& errmsgs)
{
    if (person.qbid().isEmpty())
        person.fromID(-1);
    if (person.qbid().isEmpty())
        errmsgs.Add(u"Person "_s + person.FullName(false) +
                    u" is not synchronized in quickbooks."_s);
}

void checkCompany(qevClsCompany& company, qevClsErrorMsgs& errmsgs)
{
    if (company.qbid.isEmpty()) {
        qint32 own = -1;
        company.fromID(own);
    }
    if (company.qbid.isEmpty())
        errmsgs.Add(u"Company "_s + company.companyName + u" is not synchronized in quickbooks."_s);
}

void checkOtherName(qevClsOtherName& other, qevClsErrorMsgs& errmsgs)
{
    if (other.qbid().isEmpty())
        other.fromID(other.id());
    if (other.qbid().isEmpty())
        errmsgs.Add(u"Other Name "_s + other.FullName(false) +
                    u" is not synchronzied in quickbooks."_s);
}

// The package's answer to the one request just sent: its new transaction
// id, or empty with the refusal in the error list.
QString postedId(const QbResponse& response, qevClsErrorMsgs& errmsgs)
{
    if (response.statusCode != 0) {
        errmsgs.Add(response.statusMessage);
        return {};
    }
    return response.hasRecord() ? response.record().value(QbField::txnId) : QString();
}

} // namespace qevClsQuickBooksFunds

using namespace qevClsQuickBooksFunds;

bool qevClsQuickBooks::addInvestment(qevClsBuisnessInvestment& investment, qevClsErrorMsgs& errmsgs)
{
    if (investment.investorQBID().isEmpty()) {
        if (investment.compInvestor()->companyid != -1)
            checkCompany(*investment.compInvestor(), errmsgs);
        else
            checkPerson(*investment.custInvestor(), errmsgs);
    }
    checkAccount(*investment.fromAccount(), errmsgs);
    checkAccount(*investment.toAccount(), errmsgs);
    if (errmsgs.Count() > 0)
        return false;
    // The earlier posting goes first; one the package no longer holds does
    // not keep the investment out.
    if (!investment.qbid.isEmpty())
        removeInvestment(investment, errmsgs);
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    QbRequest& request = set.append(QbRequest::Kind::DepositAdd);
    request.set(QbField::accountListId, investment.toAccount()->qbid);
    request.set(QbField::txnDate, dateText(investment.investmentDate));
    QMap<QString, QString>& line = request.appendLine();
    line.insert(QbField::accountListId, investment.fromAccount()->qbid);
    line.insert(QbField::amount, centsText(investment.amount));
    line.insert(QbField::entityListId, investment.investorQBID());
    set.setOnError(1);
    const QString posted = postedId(sendRequests().value(0), errmsgs);
    if (posted.isEmpty())
        return false;
    investment.qbid = posted;
    investment.updateQBID();
    return true;
}

bool qevClsQuickBooks::removeInvestment(qevClsBuisnessInvestment& investment,
                                        qevClsErrorMsgs& errmsgs)
{
    // The stored id stays: the investment's owner decides what it names.
    qevClsTxnItemList deletion;
    deletion.Add(investment.qbid, kDepositType);
    return removeTxn(deletion, errmsgs);
}

bool qevClsQuickBooks::addBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs)
{
    const qevClsBankDepositLineList& lines = *deposit.list;
    for (qint32 i = 1; i <= lines.Count(); ++i) {
        qevClsBankDepositLine& line = *lines.item(i);
        if (line.cust->id() != -1)
            checkPerson(*line.cust, errmsgs);
        if (line.vend->companyid != -1)
            checkCompany(*line.vend, errmsgs);
        if (line.other->id() != -1)
            checkOtherName(*line.other, errmsgs);
        checkAccount(*line.account, errmsgs);
    }
    checkAccount(*deposit.account, errmsgs);
    if (errmsgs.Count() > 0)
        return false;
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    QbRequest& request = set.append(QbRequest::Kind::DepositAdd);
    request.set(QbField::accountListId, deposit.account->qbid);
    request.set(QbField::txnDate, dateText(deposit.tDate));
    for (qint32 i = 1; i <= lines.Count(); ++i) {
        const qevClsBankDepositLine& line = *lines.item(i);
        QMap<QString, QString>& sent = request.appendLine();
        sent.insert(QbField::accountListId, line.account->qbid);
        sent.insert(QbField::amount, centsText(line.amount));
        // One received-from field: the last party that is set wins.
        if (line.cust->id() != -1)
            sent.insert(QbField::entityListId, line.cust->qbid());
        if (line.vend->companyid != -1)
            sent.insert(QbField::entityListId, line.vend->qbid);
        if (line.other->id() != -1)
            sent.insert(QbField::entityListId, line.other->qbid());
    }
    set.setOnError(1);
    const QString posted = postedId(sendRequests().value(0), errmsgs);
    if (posted.isEmpty())
        return false;
    // An earlier posting is the caller's to withdraw: the lines now name
    // the deposit just posted.
    deposit.qbid = posted;
    deposit.updateQBID();
    return true;
}

bool qevClsQuickBooks::removeBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs)
{
    // The lines keep their id: the deposit's owner decides what it names.
    qevClsTxnItemList deletion;
    deletion.Add(deposit.qbid, kDepositType);
    return removeTxn(deletion, errmsgs);
}

bool qevClsQuickBooks::addCharge(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs)
{
    errmsgs.Clear();
    qevClsPerson& customer = *invoice.cust();
    if (customer.qbid().isEmpty())
        customer.fromID(-1);
    if (customer.qbid().isEmpty()) {
        qevClsPersonList toAdd;
        toAdd.addPerson(customer, QString());
        addCustomer(toAdd, errmsgs);
        if (toAdd.Count() >= 1 && !toAdd.item(1)->qbid().isEmpty()) {
            invoice.setCust(toAdd.item(1));
        } else {
            errmsgs.Add(u"Customer "_s + customer.FullName(false) +
                        u" is not synchronized with quickbooks"_s);
            return false;
        }
    }
    for (const auto& line : invoice.invoiceLineList()->NewEnum())
        checkAccount(*line->account(), errmsgs);
    checkAccount(*invoice.accountTo(), errmsgs);
    if (errmsgs.Count() > 0)
        return false;
    QbRequestSet& set = requestSet();
    set.clear();
    QbRequest& request = set.append(QbRequest::Kind::InvoiceAdd);
    request.set(QbField::customerListId, invoice.cust()->qbid());
    // A charge is dated by when it falls due, in the package as on the account.
    request.set(QbField::dueDate, dateText(invoice.dueDate));
    request.set(QbField::txnDate, dateText(invoice.dueDate));
    request.set(QbField::accountListId, invoice.accountTo()->qbid);
    for (const auto& line : invoice.invoiceLineList()->NewEnum()) {
        QMap<QString, QString>& sent = request.appendLine();
        sent.insert(QbField::amount, centsText(line->amount));
        const qint32 role = line->bucket()->bucket;
        const ChargeItem* charge = nullptr;
        for (const ChargeItem& entry : kChargeItems)
            if (entry.role == role)
                charge = &entry;
        qevClsQBItemList items;
        if (charge != nullptr)
            items.fillList(false, nullptr, false, charge->itemType);
        if (items.Count() == 0) {
            errmsgs.Add(charge != nullptr
                            ? QString::fromUtf16(charge->missing)
                            : u"No QuickBooks item belongs to the posting role %1."_s.arg(role));
            set.clear();
            return false;
        }
        if (role == kRepairRole)
            sent.insert(QbField::description, line->description);
        sent.insert(QbField::itemFullName, items.item(1)->qbName);
        sent.insert(QbField::quantity, u"1"_s);
    }
    set.setOnError(1);
    const QString posted = postedId(sendRequests().value(0), errmsgs);
    if (posted.isEmpty())
        return false;
    invoice.qbid = posted;
    invoice.updateQBID();
    return true;
}

bool qevClsQuickBooks::removeCharge(const QString& invoiceQbid, qevClsErrorMsgs& errmsgs)
{
    qevClsTxnItemList deletion;
    deletion.Add(invoiceQbid, kInvoiceType);
    return removeTxn(deletion, errmsgs);
}

bool qevClsQuickBooks::addFee(qevClsFee& fee, qevClsErrorMsgs& errmsgs)
{
    // The old entry leaves the package before the new one is posted: when the
    // package keeps it, nothing new is posted, so the fee is never there twice.
    qevClsJournalEntry& entry = *fee.journalEntry();
    clearRequests();
    if (!entry.qbid.isEmpty()) {
        if (!removeJE(entry, errmsgs))
            return false;
        // Gone from the package: should the new entry be refused, a fee still
        // naming the old one could never be posted again, its withdrawal
        // being refused from then on.
        entry.qbid.clear();
    }
    clearRequests();
    if (!addJournalEntry(entry, errmsgs))
        return false;
    qevClsInvoice none;
    return doRequest(errmsgs, none, entry);
}

bool qevClsQuickBooks::removeFee(qevClsFee& fee, qevClsErrorMsgs& errmsgs)
{
    qevClsTxnItemList deletion;
    deletion.Add(fee.journalEntry()->qbid, kFeeEntryType);
    return removeTxn(deletion, errmsgs);
}
