#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/DealPostingRoles.h"
#include "deal/NotePaymentCents.h"
#include "deal/NotePaymentFigures.h"
#include "deal/NoteRows.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscTable.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/TransactionScope.h"

#include <cmath>

namespace qevClsDealAccountingPayments {

double r(double value)
{
    return fuvModMath::roundTo(value, 2);
}

// One payment of one line, added keyed (merged by way paid and account).
void addOneLinePayment(qevClsPaymentList& paymentList, const std::shared_ptr<qevClsWayPaid>& way,
                       const std::shared_ptr<qevClsInvoice>& invoice, double amount)
{
    qevClsPayment payment;
    payment.wayPaid.set(way);
    payment.fromAccount.set(invoice->accountTo());
    payment.list->Add(-1, amount, invoice, false);
    paymentList.addPayment(payment, false);
}

// Takes the misc tax off the sale-invoice lines of this way paid, in list
// order, until it is spent.
void moveMiscTaxOffSaleInvoice(qevClsPaymentList& paymentList, qint32 wayPaid, qint32 saleId,
                               double miscTax)
{
    double rest = r(miscTax);
    for (const auto& payment : paymentList.NewEnum()) {
        if (rest < 0.01)
            break;
        if (payment->wayPaid->id() != wayPaid)
            continue;
        for (qint32 position = 1; position <= payment->list->Count() && rest >= 0.01;) {
            const auto line = payment->list->item(position);
            if (line->invoice()->id != saleId) {
                ++position;
                continue;
            }
            if (line->amount > rest) {
                line->amount = r(line->amount - rest);
                rest = 0;
                ++position;
            } else {
                rest = r(rest - line->amount);
                payment->list->Remove(position);
            }
        }
    }
    for (qint32 position = paymentList.Count(); position >= 1; --position) {
        if (paymentList.item(position)->list->Count() == 0)
            paymentList.Remove(position);
    }
}

// The principal and tax the note's rows still hold, in cents.
NotePaymentCents::Left rowsLeft(qint32 stockNumber)
{
    const NoteRows notes(Module1::getDatabase(), stockNumber);
    if (notes.isEmpty())
        return {};
    const NoteRow& last = notes.rows()[notes.lastPaid()];
    return NotePaymentCents::left(last.principal, last.totalTax);
}

// The payment that paid the note off pays the principal the sale invoice
// still shows: the rows' principal in cents can be a cent short of it (the
// invoice holds the financed amount less the tax in cents, the rows their
// exact parts), and that cent would be owed on a note with nothing left.
// It comes out of the interest, then the tax, of the same payment.
void payOpenPrincipal(double openPrincipal, double& principal, double& interest, double& tax)
{
    double shortBy = r(openPrincipal - principal);
    if (!(shortBy > 0))
        return;
    const double fromInterest = fuvModMath::minOf(shortBy, r(interest));
    interest = r(interest - fromInterest);
    shortBy = r(shortBy - fromInterest);
    const double fromTax = fuvModMath::minOf(shortBy, r(tax));
    tax = r(tax - fromTax);
    principal = r(principal + fromInterest + fromTax);
}

} // namespace qevClsDealAccountingPayments

void qevClsDeal::splitNotePart(double notePart, double openPrincipal, double openTax,
                               double openInterest, double& principal, double& interest,
                               double& tax)
{
    using qevClsDealAccountingPayments::r;
    const double N = notePart;
    const double Bp = openPrincipal;
    const double Bt = r(openTax) < 0 ? 0 : r(openTax);
    double P = r(N - r(tax) - r(interest));
    double I = interest;
    double T = tax;
    if (r(Bp - P) < 0.001) {
        const double E = P - Bp;
        P = Bp;
        if (Bt - (E + T) > 0.001) {
            T = r(E + T);
        } else {
            T = Bt;
            I = r(N - P - Bt);
        }
    } else if (Bt - T < 0 && T >= 0.01) {
        const double E = r(T - Bt);
        T = Bt;
        if (Bp - (E + P) > 0.001) {
            P = r(E + P);
        } else {
            P = Bp;
            I = r(N - P - T);
        }
    } else if (openInterest - I < 0 && I >= 0.01) {
        const double E = r(I - openInterest);
        I = openInterest;
        if (Bp - (E + P) > 0.001) {
            P = r(E + P);
        } else {
            P = Bp;
            T = r(N - P - r(I));
        }
    }
    principal = P;
    interest = I;
    tax = T;
}

void qevClsDeal::takeMiscTaxOff(qevClsPaymentList& paymentList, qint32 wayPaid, qint32 saleId,
                                double miscTax)
{
    qevClsDealAccountingPayments::moveMiscTaxOffSaleInvoice(paymentList, wayPaid, saleId, miscTax);
}

bool qevClsDeal::makePayment(double miscAmount, double& acctAmount, const QDate& paymentDate,
                             double& otherDeferred, qevClsPaymentList& paymentList,
                             qevClsAccountPaymentList& paidlist,
                             const std::shared_ptr<qevClsWayPaid>& wayPaid,
                             const qevClsPaymentGroup& paymentGroup, qevClsErrorMsgs& errmsgs,
                             double* notePartOnRows)
{
    using qevClsDealAccountingPayments::r;
    const QDate dueDate = paymentGroup.paymentDate;
    const auto notesAccount = DealPostingRoles::accountOf(DealPostingRoles::notesRecievable);
    if (!notesAccount) {
        errmsgs.Add(QStringLiteral("Notes Recievable account not setup."));
        return false;
    }
    otherDeferred = 0;
    const bool specialCredit = wayPaid->id() == qevClsWayPaid::specialCredit;
    // A payoff that reaches the sale invoice's principal only with the cent
    // beyond the note pays that cent on the invoice, past the rows.
    const double beyond = payoffBeyondNote(acctAmount, paymentDate, specialCredit);
    double contractFeesPaid = 0;
    auto sale = std::make_shared<qevClsInvoice>();
    sale->copy(invoice());
    // The lines tell the sale invoice's principal apart; a deal loaded
    // without them has only the id.
    if (sale->id != -1 && sale->invoiceLineList()->Count() == 0)
        sale->fromID();
    {
        const TransactionScope::Step step(
            QStringLiteral("applying the payment to the misc charges"));
        m_miscTable->makePayment(miscAmount, paymentDate, contractFeesPaid, otherDeferred,
                                 paymentList, paidlist, sale, wayPaid);
    }
    const double noteAmount = r(acctAmount - beyond);
    if (notePartOnRows)
        *notePartOnRows = noteAmount;
    const bool onRows = isNoteDeal() && noteAmount > 0 && acctTable().DoesTableExist();
    const NotePaymentCents::Left before =
        onRows ? qevClsDealAccountingPayments::rowsLeft(m_stocknum) : NotePaymentCents::Left{};
    NotePaymentFigures figures;
    QDate date = paymentDate;
    {
        const TransactionScope::Step step(QStringLiteral("applying the payment to the note"));
        if ((isNoteDeal() || noteAmount != 0) &&
            !acctTable().makePayment(noteAmount, date, contractFeesPaid, otherDeferred,
                                     figures.carPrincipalPaid, figures.itemizedPrincipalPaid,
                                     figures.interestPaid, figures.taxPaid, specialCredit,
                                     figures.deferredTax, errmsgs))
            return false;
    }
    double interest = figures.interestPaid;
    double tax = figures.taxPaid;
    bool paidOff = false;
    if (onRows) {
        const NotePaymentCents::Left after = qevClsDealAccountingPayments::rowsLeft(m_stocknum);
        paidOff = after.paidOff;
        const NotePaymentCents::Parts parts =
            NotePaymentCents::between(before, after, noteAmount, figures.taxPaid);
        tax = parts.tax;
        interest = parts.interest;
    }
    const double miscTax = figures.deferredTax;
    const double openPrincipal =
        r(invoiceBal(true, false) - (paymentList.totalPrincipal() - miscTax) - beyond);
    double principal = 0;
    splitNotePart(noteAmount, openPrincipal, taxBal(), intBal(), principal, interest, tax);
    if (paidOff)
        qevClsDealAccountingPayments::payOpenPrincipal(openPrincipal, principal, interest, tax);
    principal = r(principal + beyond);
    acctAmount = principal;

    const TransactionScope::Step step(QStringLiteral("billing the note's interest and tax"));
    const auto book = [&](double amount, bool isTax) {
        auto billed = std::make_shared<qevClsInvoice>();
        billed->setCust(paymentGroup.cust.ptr());
        billed->tDate = paymentGroup.paymentDate;
        billed->accountTo()->id = notesAccount->id;
        const bool built =
            isTax ? billed->addTax(amount, errmsgs) : billed->addInterest(amount, errmsgs);
        if (!built)
            return false;
        billed->dueDate = dueDate;
        if (!billed->addToDB(m_stocknum, errmsgs))
            return false;
        qevClsDealAccountingPayments::addOneLinePayment(paymentList, wayPaid, billed, amount);
        return true;
    };
    if (miscTax >= 0.01) {
        takeMiscTaxOff(paymentList, wayPaid->id(), sale->id, miscTax);
        if (!book(r(miscTax), true))
            return false;
    }
    if (principal > 0)
        qevClsDealAccountingPayments::addOneLinePayment(paymentList, wayPaid, sale, principal);
    if (interest >= 0.01 && !book(r(interest), false))
        return false;
    if (tax >= 0.01 && !book(r(tax), true))
        return false;
    return true;
}

double qevClsDeal::principalBeyondNote(double notePayoff) const
{
    if (!isNoteDeal() || !acctTable().DoesTableExist())
        return 0;
    return NotePaymentCents::principalBeyond(
        invoiceBal(true, false), qevClsDealAccountingPayments::rowsLeft(m_stocknum).principal,
        notePayoff);
}

double qevClsDeal::payoffBeyondNote(double notePart, const QDate& paymentDate,
                                    bool specialCredit) const
{
    if (!isNoteDeal() || !(notePart > 0) || !acctTable().DoesTableExist())
        return 0;
    QDate day = paymentDate;
    const double notePayoff =
        qevClsDealAccountingPayments::r(acctTable().calculatePayoff(day, false, specialCredit));
    const double beyond = principalBeyondNote(notePayoff);
    return beyond > 0 && !(qevClsDealAccountingPayments::r(notePart) <
                           qevClsDealAccountingPayments::r(notePayoff + beyond))
               ? beyond
               : 0;
}

bool qevClsDeal::removepayment(double acctAmt, double miscAmt, const QDate& paymentDate,
                               qevClsErrorMsgs& errmsgs)
{
    const bool miscTaken = m_miscTable->removepayment(miscAmt, paymentDate, errmsgs);
    const bool noteTaken = acctTable().UndoPayment(acctAmt, errmsgs);
    return miscTaken && noteTaken;
}
