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
#include "deal/qevClsDealList.h"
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
#include "service/HandedBackPayment.h"
#include "service/ReceiptNotice.h"
#include "service/SalePaymentTaker.h"
#include "service/WorkstationSteps.h"
#include "service/qevClsVoreClient.h"

#include <cmath>
#include <vector>

namespace qevClsVoreClientSales2 {

// A note sale comes only from the Note Deal button's wizard; a cash sale
// from the bill of sale, which Cash Deal and Drive Out both lead to. A deal
// that names a note either way is taken as one.
std::vector<bool qevClsEmployee::*> saleAccess(const qevClsDeal& deal)
{
    if (deal.DealTypeID() == 3 || deal.DealType() == QStringLiteral("Note"))
        return {&qevClsEmployee::PrivNoteDeal};
    return {&qevClsEmployee::PrivCashDeal, &qevClsEmployee::PrivDriveOut};
}

} // namespace qevClsVoreClientSales2

bool qevClsVoreClient::addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                               SalePaymentTaker& payments, CashSalePrintouts* printouts,
                               bool& Result)
{
    const Access access = qevClsVoreClientSales2::saleAccess(deal);
    // The payment is asked for before anything is stored, so nobody is kept
    // waiting in the payment window while the database is held.
    if (!mayAct(dealAdder, access, errmsgs))
        return false;
    // No payment handed back yet: the payment window clears the flag when
    // it hands one back through paymentGroup.
    Error_Occurred = true;
    paymentGroup = std::make_shared<qevClsPaymentGroup>();
    HandedBackPayment window(payments, paymentGroup, Error_Occurred);
    if (!WorkstationSteps::takeSalePayment(deal, dealAdder, errmsgs, window, Result))
        return false;
    deal.setLoadAmount(true);
    errmsgs.Clear();
    if (!write(
            dealAdder, access, errmsgs, Change::Deal,
            [&] {
                qevClsDealList closedDeals;
                qevClsPaymentGroupList closedPayments;
                const qevClsPaymentList noPayments;
                return deal.addToDB(closedDeals, errmsgs, closedPayments, false, QString(), -1,
                                    noPayments) == 1;
            },
            [&] { return deal.stocknum(); }))
        return false;
    if (!m_servingDesks)
        WorkstationSteps::printSalePapers(deal, printouts);
    return true;
}

bool qevClsVoreClient::addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                               bool /*printTitleApp*/, bool /*printBG*/, SalePaymentTaker& tForm,
                               CashSalePrintouts* printouts, bool& Result)
{
    return addDeal(deal, dealAdder, errmsgs, tForm, printouts, Result);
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
        // the traded car as much as the tax left on its note; a note deal
        // owes no less than its payoff, what the trade pays to close it.
        const double owed = fuvModMath::roundTo(
            QXVmodReports::getInterestOwed(stockNumber, payoffDate) + deal.invoiceBal(false, true) +
                QXVmodReports::getTaxOwed(stockNumber) + QXVmodReports::getTaxDDPOwed(stockNumber),
            2);
        if (!deal.isNoteDeal())
            return owed;
        QDate day = payoffDate;
        return fuvModMath::maxOf(owed,
                                 fuvModMath::roundTo(deal.calculatePayoff(day, false, false), 2));
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return -1;
    }
}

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
            const double lateFee = deal.calcLateFee(errmsgs, day, deal.acctTable().chargeLateFees(),
                                                    lateMiscId, chargeLateFees);
            if (errmsgs.Count() != before)
                return false;
            if (chargeLateFees && lateMiscId != -1)
                m_lateFeesBookedOnOpening.insert(stockNumber, fuvModMath::roundTo(lateFee, 2));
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
            // (when the note charges late fees) before anything else; a quote
            // that leaves it out would leave the note open by it.
            if (!chargeLateFees) {
                Payoff += lateFee;
                payoffWSC += lateFee;
            }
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
