#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/DealPostingRoles.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentAccounting.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

namespace qevClsPaymentGroupFigures {

constexpr qint32 kSoldNoteStatus = 13;

} // namespace qevClsPaymentGroupFigures

bool qevClsPaymentGroup::getInitial(double& CashChange, double CheckChange,
                                    qevClsErrorMsgs& errmsgs,
                                    const std::shared_ptr<qevClsTransaction>& Transaction,
                                    const std::shared_ptr<qevClsAccount>& tdiscountAccount)
{
    discountAccount.set(tdiscountAccount);
    const auto clearing = PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole);
    const auto undeposited =
        PaymentAccounting::accountOfRole(PaymentAccounting::undepositedFundsRole);
    payerDisplay = cust->FullName(false);
    qevClsBuyer& buyer = deal->buyer();
    if (buyer.Buyer1().id() != -1) {
        cust.set(std::shared_ptr<qevClsPerson>(deal.ptr(), &buyer.Buyer1()));
        payerDisplay = buyer.FullBuyer();
    }
    if (!undeposited)
        errmsgs.Add(QStringLiteral("Undeposited funds account has not been setup."));
    if (!clearing)
        errmsgs.Add(QStringLiteral("Clearing account has not been setup."));
    if (errmsgs.Count() > 0)
        return false;
    toAccount.set(undeposited);
    const double change = Transaction ? Transaction->total() : 0;
    const auto first = paymentList->Count() > 0 ? paymentList->item(1) : nullptr;
    if (first && first->wayPaid->id() == qevClsWayPaid::cash && Transaction &&
        Transaction->account().id == undeposited->id) {
        const auto line = first->list->first();
        if (line && line->amount < change) {
            errmsgs.Add(QStringLiteral("Cash taken must be greater than cash returned if using "
                                       "Undeposited Funds, please use a different cash account."));
            return false;
        }
        if (line)
            line->amount -= change;
        CashChange = 0;
    }
    if (!(CheckChange > 0) && !(CashChange > 0))
        return true;
    const qint16 giver = paymentList->smallestTotalIndex();
    if (giver == -1) {
        errmsgs.Add(QStringLiteral(
            "Change can only be given with cash, check or moneyorder payment methods."));
        return false;
    }
    const auto payment = paymentList->item(giver);
    // The change transaction is the caller's, lines and memo as given.
    payment->Change.set(Transaction);
    qevClsJournalEntry& entry = *payment->changeJE;
    entry.tDate = paymentDate;
    entry.list()->Clear();
    entry.list()->Add(-1, change, true, clearing, nullptr, nullptr, QString());
    entry.list()->Add(-1, change, false, std::make_shared<qevClsAccount>(), payment->cust.ptr(),
                      nullptr, QString());
    if (const auto line = payment->list->first())
        line->amount -= change;
    return true;
}

double qevClsPaymentGroup::TotalWayPaid(const qevClsWayPaid& wayPaid) const
{
    double sum = 0;
    for (const auto& payment : paymentList->NewEnum()) {
        if (payment->wayPaid->id() == wayPaid.id())
            sum += payment->total();
    }
    return sum;
}

double qevClsPaymentGroup::smallestTotal() const
{
    double smallest = 0;
    for (const qint32 code :
         {qevClsWayPaid::cash, qevClsWayPaid::check, qevClsWayPaid::moneyOrder}) {
        qevClsWayPaid way;
        way.setId(code);
        const double amount = TotalWayPaid(way);
        if (amount != 0 && (smallest == 0 || amount < smallest))
            smallest = amount;
    }
    return smallest;
}

bool qevClsPaymentGroup::isDeposited(qint32& depositId) const
{
    if (id == -1)
        return false;
    qevClsPaymentGroupList search;
    search.id = id;
    search.deposited = true;
    search.fillList(false);
    if (search.Count() == 0)
        return false;
    for (const auto& payment : search.item(1)->paymentList->NewEnum()) {
        if (payment->depositId != 0) {
            depositId = payment->depositId;
            break;
        }
    }
    return true;
}

void qevClsPaymentGroup::getPaymentBreakDown(double& misc, double& note) const
{
    const Recordset sums(Module1::getDatabase(),
                         QStringLiteral("SELECT SUM(MiscAmt) AS misc, SUM(NoteAmt) AS note FROM "
                                        "tblPaymentBreakDown WHERE GroupID = ?"),
                         {id}, Recordset::Access::ReadOnly);
    if (!sums.isNull(QStringLiteral("misc")))
        misc = sums.toDouble(QStringLiteral("misc"));
    if (!sums.isNull(QStringLiteral("note")))
        note = sums.toDouble(QStringLiteral("note"));
}

void qevClsPaymentGroup::loadDown(qint32 stocknum)
{
    qevClsPaymentGroupList search;
    search.stocknum = stocknum;
    search.paymentType->setId(qevClsPaymentType::down);
    search.fillList(false);
    paymentList->Clear();
    if (search.Count() == 1)
        takeOver(*search.item(1), false);
}

bool qevClsPaymentGroup::sellNote(qevClsErrorMsgs& errmsgs)
{
    deal->fromStock(deal->stocknum(), errmsgs, true);
    if (deal->DealTypeID() != 3) {
        errmsgs.Add(QStringLiteral("You can only sell Financed Deals."));
        return false;
    }
    try {
        // The posting and the closing status are one operation: a status
        // that cannot be changed leaves no note-sale payment behind.
        TransactionScope tx;
        double lateFee = 0;
        QDate latedate;
        qint32 miscID = -1;
        double overCharge = 0;
        qevClsAccountPaymentList itemsPaid;
        if (!addToDB(lateFee, latedate, miscID, itemsPaid, errmsgs, false, overCharge, false))
            return false;
        qevClsDeal::StatusChange change = PaymentAccounting::statusChange(
            qevClsPaymentGroupFigures::kSoldNoteStatus, paymentDate, casher->id(), 0, true);
        qevClsPaymentGroup closingGroup;
        change.closedPaymentGroup = &closingGroup;
        change.Payoff = -1;
        change.extraOver = overCharge;
        qint32 newStock = -1;
        if (!deal->ChangeAccountStatus(change, newStock, errmsgs))
            return false;
        tx.commit();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.message());
        return false;
    }
    return true;
}
