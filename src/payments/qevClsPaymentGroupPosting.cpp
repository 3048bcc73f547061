#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/SchemaOperationReads.h"
#include "db/clsQevDBLocker.h"
#include "deal/DealPostingRoles.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentAccounting.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <cmath>

namespace qevClsPaymentGroupPosting {

constexpr qint32 kPaidOffStatus = 5;

// Makes the payment's lines one line of their sum.
void collapseLines(qevClsPayment& payment)
{
    const auto first = payment.list->first();
    if (!first)
        return;
    first->amount = payment.list->sum();
    for (qint32 position = payment.list->Count(); position >= 2; --position)
        payment.list->Remove(position);
}

// Keyed, as the payment routines build their payments; a payment that
// already holds several lines goes in on its own (a keyed add would drop
// it).
void gather(qevClsPaymentList& working, const qevClsPayment& payment)
{
    working.addPayment(payment, payment.list->Count() > 1);
}

} // namespace qevClsPaymentGroupPosting

bool qevClsPaymentGroup::refused(qevClsErrorMsgs& errmsgs) const
{
    for (const auto& payment : paymentList->NewEnum()) {
        bool finite = std::isfinite(payment->totalPayment);
        bool negative = payment->totalPayment < 0;
        for (const auto& line : payment->list->NewEnum()) {
            finite = finite && std::isfinite(line->amount);
            negative = negative || line->amount < 0;
        }
        if (!finite) {
            errmsgs.Add(QStringLiteral("A payment amount is not a number."));
            return true;
        }
        if (negative) {
            errmsgs.Add(QStringLiteral("Payments must be zero or greater"));
            return true;
        }
    }
    const qint32 type = paymentType->id();
    qevClsDeal& theDeal = *deal;
    if (type == qevClsPaymentType::account) {
        if (paymentList->totalSpecialCredit() > 0 && !theDeal.miscTable().isDDPPaid()) {
            errmsgs.Add(QStringLiteral(
                "Special Credit may not be used until deferred down payment is paid"));
            return true;
        }
        if (theDeal.DealType() == QStringLiteral("Note")) {
            // The misc charges' payments count as well: a note payment may
            // not be dated before money the account has already taken.
            const QDate last = theDeal.getlastActualpaymentDateMade();
            if (last.isValid() && paymentDate < last) {
                errmsgs.Add(QStringLiteral("Payment must be on or after ") +
                            ValueText::fromDate(last));
                return true;
            }
        }
    }
    if (type == qevClsPaymentType::deferredCash ||
        (type == qevClsPaymentType::account && !theDeal.acctTable().Status().Active())) {
        qevClsStatus stored;
        stored.fromStock(theDeal.stocknum());
        if (!stored.Active()) {
            errmsgs.Add(QStringLiteral("Payments cannot be made on closed accounts"));
            return true;
        }
    }
    if (!DealPostingRoles::accountOf(DealPostingRoles::accountsRecievable))
        errmsgs.Add(QStringLiteral("Accounts Recievable not setup."));
    if (type == qevClsPaymentType::noteSale && !clientInfoOnly &&
        !DealPostingRoles::accountOf(PaymentAccounting::soldNoteRole))
        errmsgs.Add(QStringLiteral("Sold Note account not setup."));
    return errmsgs.Count() > 0;
}

bool qevClsPaymentGroup::addToDB(qevClsErrorMsgs& errmsgs)
{
    double lateFee = 0;
    QDate latedate;
    qint32 miscID = -1;
    double overCharge = 0;
    return addToDB(lateFee, latedate, miscID, paidList(), errmsgs, false, overCharge, false);
}

bool qevClsPaymentGroup::addToDB(double& lateFee, QDate& latedate, qint32& miscID,
                                 qevClsAccountPaymentList& paidlist, qevClsErrorMsgs& errmsgs,
                                 bool dataConversion, double& overCharge, bool isTrade)
{
    if (refused(errmsgs))
        return false;
    // The group as it came, put back when the posting fails.
    const qint32 idBefore = id;
    const QDate postDateBefore = postDate;
    const std::shared_ptr<qevClsPaymentList> paymentsBefore = paymentList.ptr();
    auto paymentsCopy = std::make_shared<qevClsPaymentList>();
    for (const auto& payment : paymentsBefore->NewEnum())
        paymentsCopy->addPayment(*payment, true);
    paymentList.set(paymentsCopy);
    const qint32 errorsBefore = errmsgs.Count();
    Posted outputs{lateFee, latedate, miscID, overCharge};
    try {
        TransactionScope tx;
        if (postDate == EmptyDates::noDate())
            postDate = QDate::currentDate();
        DbConnection& db = *tx.connection();
        const TransactionScope::Step step(QStringLiteral("posting the payment"));
        probe(Step::GroupRow);
        id = qint32(NextId::insertNext(
            db, QStringLiteral("tblPaymentGroup"), QStringLiteral("id"),
            {QStringLiteral("paymentDate"), QStringLiteral("postDate"), QStringLiteral("cashier"),
             QStringLiteral("placePaid"), QStringLiteral("stocknum"), QStringLiteral("payType"),
             QStringLiteral("cust"), QStringLiteral("removed")},
            {PaymentStamp::stored(paymentDate, paymentTime), postDate, casher->id(), placePaid,
             deal->stocknum(), paymentType->id(), cust->id(), false}));
        if (postPayments(paidlist, errmsgs, dataConversion, isTrade, outputs)) {
            probe(Step::PaymentRows);
            const TransactionScope::Step rows(QStringLiteral("storing the payment lines"));
            if (!paymentList->addToDB(*this)) {
                errmsgs.Add(QStringLiteral("The change given could not be stored."));
            } else if (changeToPaidOff(errmsgs)) {
                probe(Step::Unlock);
                const TransactionScope::Step unlock(
                    QStringLiteral("freeing the account for the other workstations"));
                clsQevDBLocker::instance().unlockBuyerTable(deal->stocknum(), errmsgs, true);
                tx.commit();
                lateFee = outputs.lateFee;
                latedate = outputs.latedate;
                miscID = outputs.miscID;
                overCharge = outputs.overCharge;
                m_posted = outputs;
                return true;
            }
        }
        if (errmsgs.Count() == errorsBefore)
            errmsgs.Add(QStringLiteral("The payment could not be posted."));
    } catch (const DbException&) {
        // Nothing was stored; the group is put back as it came and the
        // error goes on to the caller's handler.
        id = idBefore;
        postDate = postDateBefore;
        paymentList.set(paymentsBefore);
        throw;
    }
    id = idBefore;
    postDate = postDateBefore;
    paymentList.set(paymentsBefore);
    return false;
}

bool qevClsPaymentGroup::postPayments(qevClsAccountPaymentList& paidlist, qevClsErrorMsgs& errmsgs,
                                      bool dataConversion, bool isTrade, Posted& outputs)
{
    using namespace qevClsPaymentGroupPosting;
    qevClsDeal& theDeal = *deal;
    qevClsPaymentList working;
    std::shared_ptr<qevClsTransaction> change;
    std::shared_ptr<qevClsJournalEntry> changeJE;
    qint32 changeWay = -1;
    const qint32 type = paymentType->id();
    const qint32 count = paymentList->Count();
    probe(Step::Payments);
    for (qint32 position = 1; position <= count; ++position) {
        const auto payment = paymentList->item(position);
        if (payment->Change->total() > 0) {
            change = payment->Change.ptr();
            changeJE = payment->changeJE.ptr();
            changeWay = payment->wayPaid->id();
        }
        switch (type) {
        case qevClsPaymentType::account:
            if (!dataConversion && !isTrade) {
                QDate date = paymentDate;
                // The note's own switch decides whether a fee is charged; the
                // late counter moves either way.
                outputs.lateFee = fuvModMath::roundTo(
                    theDeal.calcLateFee(errmsgs, date, theDeal.acctTable().chargeLateFees(),
                                        outputs.miscID, true),
                    2);
                outputs.latedate = theDeal.acctTable().getlastDueDate(QDate::currentDate());
            }
            [[fallthrough]];
        case qevClsPaymentType::deferredCash:
            if (!postAccountPayment(payment, working, paidlist, outputs.overCharge, false, errmsgs))
                return false;
            break;
        case qevClsPaymentType::deposit:
        case qevClsPaymentType::other:
            if (payment->list->Count() > 0 && payment->list->item(1)->invoice()->id == -1) {
                if (!postReceiptInvoice(position, errmsgs))
                    return false;
            }
            gather(working, *payment);
            break;
        case qevClsPaymentType::repair:
            gather(working, *payment);
            break;
        case qevClsPaymentType::noteSale:
            if (clientInfoOnly)
                break;
            if (!postAccountPayment(payment, working, paidlist, outputs.overCharge, true, errmsgs))
                return false;
            break;
        default:
            collapseLines(*payment);
            pointAtSaleInvoice(*payment);
            gather(working, *payment);
            break;
        }
    }
    rebuildPaymentList(working);
    bool changeGiven = false;
    for (const auto& payment : paymentList->NewEnum()) {
        if (!changeGiven && change && payment->wayPaid->id() == changeWay) {
            payment->Change.set(change);
            payment->changeJE.set(changeJE);
            payment->totalPayment = change->total() + payment->total();
            change->setPaymenttoCust(cust.ptr());
            changeGiven = true;
        } else {
            payment->Change.set(std::make_shared<qevClsTransaction>());
            payment->changeJE.set(std::make_shared<qevClsJournalEntry>());
            payment->totalPayment = payment->total();
        }
    }
    return true;
}

void qevClsPaymentGroup::rebuildPaymentList(const qevClsPaymentList& working)
{
    auto rebuilt = std::make_shared<qevClsPaymentList>();
    for (const auto& payment : working.NewEnum()) {
        const qint32 way = payment->wayPaid->id();
        if (way == qevClsWayPaid::credit || way == qevClsWayPaid::specialCredit)
            payment->discountAccount.set(discountAccount.ptr());
        rebuilt->addPayment(*payment, true);
    }
    paymentList.set(rebuilt);
}

bool qevClsPaymentGroup::postAccountPayment(const std::shared_ptr<qevClsPayment>& payment,
                                            qevClsPaymentList& working,
                                            qevClsAccountPaymentList& paidlist, double& overCharge,
                                            bool noteSale, qevClsErrorMsgs& errmsgs)
{
    qevClsDeal& theDeal = *deal;
    if (paymentType->id() == qevClsPaymentType::deferredCash)
        theDeal.invoice().fromID();
    double misc = 0;
    double note = 0;
    splitMiscAndNote(payment->total(), noteSale, overCharge, misc, note);
    theDeal.invoice().fromID();
    if (noteSale && overCharge > 0) {
        note -= overCharge;
        if (note < 0) {
            misc += note;
            note = 0;
        }
    }
    // Taking the payment back takes off the note's rows what they took.
    double noteBefore = note;
    double otherDeferred = 0;
    probe(Step::DealPayment);
    const TransactionScope::Step step(QStringLiteral("applying the payment to the account"));
    if (!theDeal.makePayment(misc, note, paymentDate, otherDeferred, working, paidlist,
                             payment->wayPaid.ptr(), *this, errmsgs, &noteBefore))
        return false;
    probe(Step::BreakDown);
    const TransactionScope::Step breakDown(QStringLiteral("recording how the payment was split"));
    addPaymentBreakDown(misc, noteBefore, otherDeferred);
    if (noteSale)
        return addOverPaymentAdjustment(*payment, overCharge, working, errmsgs);
    return true;
}

bool qevClsPaymentGroup::postReceiptInvoice(qint32 position, qevClsErrorMsgs& errmsgs)
{
    qevClsDeal& theDeal = *deal;
    const auto payment = paymentList->item(position);
    const auto first = payment->list->first();
    const std::shared_ptr<qevClsInvoice> invoice = first->invoice();
    const bool isDeposit = paymentType->id() == qevClsPaymentType::deposit;
    const double amount = paymentList->total();
    bool built = false;
    if (isDeposit) {
        theDeal.setClientInfoOnly(clientInfoOnly);
        built = invoice->addDeposit(amount, QStringLiteral("Deposit"), errmsgs);
    } else {
        built = invoice->addMiscFee(amount, QStringLiteral("Other"), errmsgs);
    }
    if (!built)
        return false;
    invoice->dueDate = paymentDate;
    invoice->tDate = paymentDate;
    invoice->setCust(cust.ptr());
    invoice->setAccountTo(PaymentAccounting::accountOfRole(DealPostingRoles::accountsRecievable));
    qevClsPaymentGroupPosting::collapseLines(*payment);
    probe(Step::Invoices);
    if (!invoice->addToDB(theDeal.stocknum(), errmsgs))
        return false;
    for (qint32 later = 2; later <= paymentList->Count(); ++later) {
        if (const auto line = paymentList->item(later)->list->first())
            line->setInvoice(invoice);
    }
    if (isDeposit && !theDeal.updateSalesman(casher->id(), errmsgs))
        return false;
    return true;
}

void qevClsPaymentGroup::pointAtSaleInvoice(qevClsPayment& payment) const
{
    const auto first = payment.list->first();
    if (!first)
        return;
    const qevClsInvoice& sale = deal->invoice();
    auto invoice = std::make_shared<qevClsInvoice>();
    invoice->id = sale.id;
    invoice->accountTo()->id = sale.accountTo()->id;
    invoice->fromID();
    first->setInvoice(invoice);
}

bool qevClsPaymentGroup::addOverPaymentAdjustment(const qevClsPayment& from, double overCharge,
                                                  qevClsPaymentList& working,
                                                  qevClsErrorMsgs& errmsgs)
{
    // Built on every note sale, of nothing when the buyer paid no more
    // than the payoff: the sale always shows its Sold Note line.
    auto invoice = std::make_shared<qevClsInvoice>();
    invoice->setAccountTo(PaymentAccounting::accountOfRole(DealPostingRoles::accountsRecievable));
    auto bucket = std::make_shared<qevClsBucket>();
    bucket->bucket = PaymentAccounting::soldNoteRole;
    invoice->invoiceLineList()->Add(
        overCharge, PaymentAccounting::accountOfRole(PaymentAccounting::soldNoteRole), bucket, -1,
        -1, QString());
    invoice->dueDate = paymentDate;
    invoice->tDate = paymentDate;
    invoice->setCust(cust.ptr());
    probe(Step::Invoices);
    if (!invoice->addToDB(deal->stocknum(), errmsgs))
        return false;
    qevClsPayment adjustment;
    adjustment.wayPaid.set(from.wayPaid.ptr());
    adjustment.paymentDate = from.paymentDate;
    adjustment.casher.set(from.casher.ptr());
    adjustment.paymentType->setId(qevClsPaymentType::noteSale);
    adjustment.fromAccount.set(invoice->accountTo());
    adjustment.list->Add(-1, overCharge, invoice, false);
    qevClsPaymentGroupPosting::gather(working, adjustment);
    return true;
}

void qevClsPaymentGroup::splitMiscAndNote(double amount, bool keepOverCharge, double& overCharge,
                                          double& misc, double& note)
{
    qevClsDeal& theDeal = *deal;
    QDate date = paymentDate;
    const double payoff = theDeal.calculatePayoff(date, false, false);
    const double over = fuvModMath::roundTo(amount - payoff, 2);
    if (over > 0) {
        overCharge = over;
        if (!keepOverCharge) {
            const TransactionScope::Step step(
                QStringLiteral("charging the amount paid above the payoff as a fee"));
            // What goes wrong here is the posting's own concern: the share
            // computed below then leaves the amount to the note, which
            // refuses more than its payoff.
            qevClsErrorMsgs quiet;
            qevClsInvoice fee;
            if (fee.addMiscFee(over, overPaymentDescription(), quiet)) {
                fee.dueDate = paymentDate;
                fee.tDate = paymentDate;
                fee.setCust(cust.ptr());
                theDeal.miscTable().postChargeToMisc(fee, quiet);
            }
        }
    }
    misc = theDeal.getMiscPaymentDue(amount, paymentDate);
    // The note's part is what is left in cents: a payment the charges take
    // whole leaves the note nothing, not the fraction of a cent that
    // subtracting their sum can leave (the note would book it as a payment
    // that could never be found to take back).
    const double rest = fuvModMath::roundTo(amount - misc, 2);
    if (rest > 0) {
        note = rest;
        misc = fuvModMath::roundTo(amount - rest, 2);
    } else {
        misc = amount;
        note = 0;
    }
}

void qevClsPaymentGroup::addPaymentBreakDown(double misc, double note, double otherDeferred)
{
    Module1::getDatabase()->execute(
        QStringLiteral("INSERT INTO tblPaymentBreakDown (GroupID, NoteAmt, MiscAmt, PaymentDate, "
                       "otherDeferred) VALUES (?, ?, ?, ?, ?)"),
        {id, note, misc, paymentDate, otherDeferred});
}

bool qevClsPaymentGroup::changeToPaidOff(qevClsErrorMsgs& errmsgs)
{
    const qint32 type = paymentType->id();
    if (type != qevClsPaymentType::account && type != qevClsPaymentType::wholesale &&
        type != qevClsPaymentType::retail)
        return true;
    QDate date = paymentDate;
    if (!deal->AccountPaidOff(date))
        return true;
    const TransactionScope::Step step(QStringLiteral("closing the paid-off account"));
    probe(Step::StatusChange);
    const qevClsDeal::StatusChange change = PaymentAccounting::statusChange(
        qevClsPaymentGroupPosting::kPaidOffStatus, paymentDate, casher->id(), 999999, false);
    qint32 newStock = -1;
    return deal->ChangeAccountStatus(change, newStock, errmsgs);
}

bool qevClsPaymentGroup::post(qint32 stocknum, qint32 employeeId, qevClsErrorMsgs& errmsgs)
{
    // The posting's routines ask for the note's rows, the deal's rates and
    // the posting accounts many times over: each is read once (again only
    // after a write of its table).
    const SchemaOperationReads reads;
    const clsQevDBLocker& locker = clsQevDBLocker::instance();
    const qint32 type = paymentType->id();
    const bool accountPayment =
        type == qevClsPaymentType::account || type == qevClsPaymentType::deferredCash;
    qevClsErrorMsgs lockErrors;
    if (!locker.lockBuyerTable(stocknum, lockErrors)) {
        // A car still in stock has no buyer rows to lock; a deposit or a
        // sale payment on it goes on. Rows held by another workstation stop
        // every payment.
        const bool noRows = lockErrors.Count() == 1 && lockErrors.item(1)->ErrorMsg() ==
                                                           QStringLiteral("Table does not exist");
        if (accountPayment || !noRows) {
            for (qint32 i = 1; i <= lockErrors.Count(); ++i)
                errmsgs.Add(lockErrors.item(i)->ErrorMsg());
            return false;
        }
    }
    bool posted = false;
    try {
        auto loaded = std::make_shared<qevClsDeal>();
        loaded->fromStock(stocknum, errmsgs, true);
        if (loaded->stocknum() == -1) {
            loaded->setStocknum(stocknum);
            loaded->car().setStocknum(stocknum);
        }
        deal.set(loaded);
        casher->setId(employeeId);
        // What the desk's set-up gives a group when the caller skipped it:
        // the deal's first buyer pays, into the undeposited funds.
        if (cust->id() == -1 && loaded->buyer().Buyer1().id() != -1)
            cust.set(std::shared_ptr<qevClsPerson>(loaded, &loaded->buyer().Buyer1()));
        if (toAccount->id == -1)
            if (auto undeposited =
                    PaymentAccounting::accountOfRole(PaymentAccounting::undepositedFundsRole))
                toAccount.set(undeposited);
        paidList().Clear();
        double lateFee = 0;
        QDate latedate = EmptyDates::noDate();
        qint32 miscID = -1;
        double overCharge = 0;
        posted = errmsgs.Count() == 0 &&
                 addToDB(lateFee, latedate, miscID, paidList(), errmsgs, false, overCharge, false);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.message());
    }
    if (!posted) {
        qevClsErrorMsgs unlockErrors;
        locker.unlockBuyerTable(stocknum, unlockErrors, false);
    }
    return posted;
}
