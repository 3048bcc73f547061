#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/SchemaOperationReads.h"
#include "db/clsQevDBLocker.h"
#include "deal/CashSalePrintouts.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsStatus.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "records/qevClsAlertList.h"
#include "service/ReceiptNotice.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"

#include <cmath>
#include <vector>

namespace qevClsVoreClientSales2 {

qint64 cents(double amount)
{
    return std::llround(fuvModMath::roundTo(amount, 2) * 100.0);
}

// An amount as the deposit message writes it: no thousands separator, no
// trailing zeros.
QString plainAmount(double amount)
{
    QString text = QString::number(fuvModMath::roundTo(amount, 2), 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The deposits taken on the car and not removed: how many and their total.
struct DepositHistory {
    qint64 count = 0;
    double total = 0;
};

DepositHistory depositHistory(qint32 stockNumber)
{
    DepositHistory history;
    const QVariant count = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT COUNT(*) FROM tblPaymentGroup WHERE stocknum = ? AND payType = 7 "
                       "AND (removed IS NULL OR removed = ?)"),
        {stockNumber, false});
    history.count = DbValue::isNull(count) ? 0 : count.toLongLong();
    const QVariant total = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT SUM(p.totalPayment) FROM tblPaymentGroup g JOIN tblPayment p ON "
                       "p.paymentGroupID = g.id WHERE g.stocknum = ? AND g.payType = 7 AND "
                       "(g.removed IS NULL OR g.removed = ?)"),
        {stockNumber, false});
    history.total = DbValue::isNull(total) ? 0 : total.toDouble();
    return history;
}

SalePaymentTaker::Request paymentRequest(const qevClsDeal& deal, qint32 user)
{
    SalePaymentTaker::Request request;
    request.user = user;
    request.stockNumber = deal.stocknum();
    request.customer = deal.buyer().Buyer1().FullName(false);
    request.car = deal.car().carInfo();
    request.paymentDate = deal.SellDate();
    return request;
}

// A note sale comes only from the Note Deal button's wizard; a cash sale
// from the bill of sale, which Cash Deal and Drive Out both lead to. A deal
// that names a note either way is taken as one.
std::vector<bool qevClsEmployee::*> saleAccess(const qevClsDeal& deal)
{
    if (deal.DealTypeID() == 3 || deal.DealType() == QStringLiteral("Note"))
        return {&qevClsEmployee::PrivNoteDeal};
    return {&qevClsEmployee::PrivCashDeal, &qevClsEmployee::PrivDriveOut};
}

std::shared_ptr<qevClsPerson> copyOfBuyer1(const qevClsDeal& deal)
{
    auto person = std::make_shared<qevClsPerson>();
    person->copy(deal.buyer().Buyer1());
    return person;
}

} // namespace qevClsVoreClientSales2

bool qevClsVoreClient::addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                               SalePaymentTaker& payments, CashSalePrintouts* printouts,
                               bool& Result)
{
    using namespace qevClsVoreClientSales2;
    const Access access = saleAccess(deal);
    // The payment is asked for before anything is stored, so nobody is kept
    // waiting in the payment window while the database is held.
    if (!mayAct(dealAdder, access, errmsgs))
        return false;
    deal.setClientInfoOnly(false);
    DepositHistory deposits;
    try {
        deposits = depositHistory(deal.stocknum());
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    // The payment is taken straight into the sale's own group (a group's
    // copy does not carry its payments); a new attempt starts it empty.
    qevClsPaymentGroup& taken = deal.dealPayment();
    taken.paymentList->Clear();
    if (deal.DealType() == QStringLiteral("Note")) {
        // Counted in cents: a down payment one cent above the deposits is
        // taken like any other rest of a down payment.
        const qint64 rest = cents(deal.itemized().DownPayment()) - cents(deal.totalDeposits());
        if (rest > 0) {
            SalePaymentTaker::Request request = paymentRequest(deal, dealAdder);
            request.passTo = SalePaymentTaker::PassTo::DownPayment;
            request.amount = double(rest) / 100.0;
            request.option = QStringLiteral("Down");
            request.withoutSpecialCredit = true;
            if (!payments.takePayment(request, taken)) {
                errmsgs.Add(QStringLiteral("Error with down payment, please try again."));
                Result = true;
                return false;
            }
        } else if (rest < 0 && deposits.count > 0) {
            errmsgs.Add(QStringLiteral("Down payment must be at least ") +
                        plainAmount(deposits.total) +
                        QStringLiteral(" due to an outstanding deposit."));
            Result = true;
            return false;
        }
    }
    const double cashOnDelivery = deal.calcCOD();
    if (cents(cashOnDelivery) > 0 && deal.DealTypeID() != 3) {
        SalePaymentTaker::Request request = paymentRequest(deal, dealAdder);
        request.passTo = SalePaymentTaker::PassTo::CashOnDelivery;
        request.amount = fuvModMath::roundTo(cashOnDelivery, 2);
        request.option =
            deal.DealTypeID() == 1 ? QStringLiteral("Retail") : QStringLiteral("Wholesale");
        if (!payments.takePayment(request, taken)) {
            errmsgs.Add(QStringLiteral("Error with cash deal payment, Please try again."));
            Result = true;
            return false;
        }
    }
    deal.setLoadAmount(true);
    errmsgs.Clear();
    if (!write(
            dealAdder, access, errmsgs, Change::Deal,
            [&] {
                QList<qint32> closedDeals;
                qevClsPaymentGroupList closedPayments;
                return deal.addToDB(closedDeals, errmsgs, closedPayments, false, QString(), -1) ==
                       1;
            },
            [&] { return deal.stocknum(); }))
        return false;
    // The sale is stored: what follows only prints, and a receipt that
    // cannot be saved or printed is told as such, never as a failed sale.
    const bool paid = deal.dealPayment().total() > 0;
    if (paid)
        deal.dealPayment().cust.set(copyOfBuyer1(deal));
    qevClsErrorMsgs receiptProblems;
    const bool note = deal.DealType() == QStringLiteral("Note");
    if (!note && deal.isOutOfStateSale() && printouts)
        printouts->printOutOfStateTitleRelease(deal);
    if (paid) {
        try {
            deal.printRecipt(note ? QStringLiteral("down") : QStringLiteral("Cash deal Payment"),
                             note, deal.dealPayment(), receiptProblems);
        } catch (const DbException& failure) {
            receiptProblems.Add(failure.description());
        }
        ReceiptNotice::show(QStringLiteral("The sale is stored."), receiptProblems);
    }
    if (note)
        return true;
    // The bill-of-sale window shows the bill over itself; without one it
    // opens on its own.
    if (printouts)
        printouts->printBillOfSale(deal);
    else
        deal.PrintBillOfSale2();
    return true;
}

double qevClsVoreClient::getTradePayoff(const QString& vin, const QDate& payoffDate, qint32 user,
                                        qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(user)
    try {
        if (QXVmodReports::getPayoffByVin(vin, payoffDate) == -1)
            return -1;
        const QVariant stock = Module1::getDatabase()->scalar(
            QStringLiteral("SELECT MAX(Stock_Number) FROM tblDeal WHERE "
                           "Vehicle_Identification_Number = ?"),
            {vin});
        if (DbValue::isNull(stock))
            return -1;
        const qint32 stockNumber = qint32(stock.toLongLong());
        qevClsDeal deal;
        deal.fromStock(stockNumber, errmsgs, true);
        // The sales tax still to come in a deferred down payment is owed on
        // the traded car as much as the tax left on its note.
        return fuvModMath::roundTo(
            QXVmodReports::getInterestOwed(stockNumber, payoffDate) + deal.invoiceBal(false, true) +
                QXVmodReports::getTaxOwed(stockNumber) + QXVmodReports::getTaxDDPOwed(stockNumber),
            2);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return -1;
    }
}

namespace {

// The late fee a payment posted at the date would charge first (nothing is
// booked and the late counter stays).
double feeOnPosting(qevClsDeal& deal, const QDate& date, qevClsErrorMsgs& errmsgs)
{
    QDate day = date;
    qint32 noMiscRow = -1;
    return deal.calcLateFee(errmsgs, day, true, noMiscRow, false);
}

} // namespace

bool qevClsVoreClient::getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff,
                                      double& notePayment, double& NoteAmtCurrentlyDue,
                                      qevClsMiscRecords& miscList, QDate& futurePaymentDate,
                                      double& futureNoteAmtDue, qint32 user, qevClsArray& warnings,
                                      double& amtbehindahead, double& intTaxCar,
                                      bool chargeLateFees, QDateTime& ServerTime, qint16& paySched,
                                      double& payoffWSC, qevClsErrorMsgs& errmsgs)
{
    const Access access{&qevClsEmployee::PrivMakePayment, &qevClsEmployee::PrivCalculatePayoff,
                        &qevClsEmployee::PrivAddMiscCharge};
    // The late fee, what is due and the payoffs each read the note's rows,
    // its misc rows and its terms again: each is read once, and again only
    // after a write of its table.
    const SchemaOperationReads reads;
    const bool worked = write(
        user, access, errmsgs, Change::BuyerLock,
        [&] {
            const qint32 before = errmsgs.Count();
            qevClsDeal deal;
            deal.fromStock(stockNumber, errmsgs, true);
            if (errmsgs.Count() != before)
                return false;
            if (deal.stocknum() == -1 || deal.DealTypeID() == 0) {
                errmsgs.Add(
                    QStringLiteral("There is no deal with stock number %1.").arg(stockNumber));
                return false;
            }
            if (!deal.acctTable().Status().Active()) {
                errmsgs.Add(QStringLiteral("Payments cannot be made to closed accounts."));
                return false;
            }
            if (!clsQevDBLocker::instance().lockBuyerTable(stockNumber, errmsgs))
                return false;
            QDate day = tDate;
            qint32 lateMiscId = -1;
            // Books the fee owed (and moves the late counter) when the caller
            // asks, as the Receive Payment window does.
            deal.calcLateFee(errmsgs, day, deal.acctTable().chargeLateFees(), lateMiscId,
                             chargeLateFees);
            if (errmsgs.Count() != before)
                return false;
            qevClsMiscRecords futureMisc;
            QDate dueDay = tDate;
            deal.getPaymentDue(dueDay, amtbehindahead, NoteAmtCurrentlyDue, miscList,
                               futurePaymentDate, futureNoteAmtDue, futureMisc);
            warnings = deal.getWarnings();
            qevClsAlertList alerts;
            alerts.stocknum = stockNumber;
            alerts.fillList();
            alerts.AddToWarning(warnings);
            QDate payoffDay = tDate;
            Payoff = fuvModMath::roundTo(deal.calculatePayoff(payoffDay, false, false), 2);
            payoffDay = tDate;
            payoffWSC = fuvModMath::roundTo(deal.calculatePayoff(payoffDay, false, true), 2);
            // A payment posted at that date books the late fee still owed
            // before anything else, whatever the note's own switch says; a
            // quote that leaves it out would leave the note open by it.
            if (!chargeLateFees)
                Payoff += feeOnPosting(deal, tDate, errmsgs);
            ServerTime = QDateTime::currentDateTime();
            paySched = deal.acctTable().PaymentsPerYear();
            notePayment = deal.acctTable().paymentPT();
            intTaxCar =
                fuvModMath::roundTo(deal.acctTable().getIntTaxCar() +
                                        deal.miscTable().calculatePayoff(EmptyDates::noDate()),
                                    2);
            if (futurePaymentDate != EmptyDates::noDate()) {
                NoteAmtCurrentlyDue = 0;
                miscList = futureMisc;
            } else {
                futureNoteAmtDue = 0;
            }
            return true;
        },
        [&] { return stockNumber; });
    return worked;
}
