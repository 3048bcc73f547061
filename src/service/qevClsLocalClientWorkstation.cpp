#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContractWizCfg.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRefund.h"
#include "platform/DbException.h"
#include "records/qevClsDoc.h"
#include "repairs/qevClsRepair.h"
#include "service/SalePaymentTaker.h"
#include "service/WorkstationSteps.h"
#include "service/HandedBackPayment.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

#include <QThread>

namespace qevClsLocalClientWorkstationParts {

constexpr qint32 repossessedStatus = 7;

// The bill's request to the payment window.
SalePaymentTaker::Request repairPaymentRequest(const qevClsRepair& repair,
                                               const std::shared_ptr<qevClsPerson>& payer,
                                               qint32 user)
{
    SalePaymentTaker::Request request;
    request.passTo = SalePaymentTaker::PassTo::Repair;
    request.amount = fuvModMath::roundTo(repair.total(), 2);
    request.option = QStringLiteral("Repair");
    request.user = user;
    request.stockNumber = repair.stocknum;
    request.customer = payer ? payer->FullName(false) : QString();
    request.car = repair.description;
    request.paymentDate = repair.repairDate;
    return request;
}

// The payment handed back, completed for the bill.
void completeRepairPayment(qevClsPaymentGroup& group, const qevClsRepair& repair,
                           const std::shared_ptr<qevClsPerson>& payer, const QString& location)
{
    if (payer)
        group.cust.set(payer);
    group.paymentDate = repair.PickUpDate;
    group.placePaid = location;
    group.paymentType->setId(qevClsPaymentType::repair);
    // The deal's stock number is its vehicle's too.
    group.deal->setStocknum(repair.stocknum);
}

// A sale's result codes besides 1 (stored).
constexpr qint32 stoppedSale = -1;
constexpr qint32 lostSale = -2;

// A refused sale: argument 2 of -1 is the server's word that the sale is
// lost as if no server had been reached; anything else (none, another
// number or no number at all) is a refusal.
qint32 refusalCode(const qevClsCommandRequest::Reply& reply)
{
    bool whole = false;
    const qint16 told = reply.arg(2).trimmed().toShort(&whole);
    return whole && told == -1 ? lostSale : stoppedSale;
}

} // namespace qevClsLocalClientWorkstationParts

bool qevClsLocalClient::addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                                SalePaymentTaker& payments, CashSalePrintouts* printouts,
                                bool& Result)
{
    qint32 code = 1;
    return sell(deal, dealAdder, errmsgs, payments, printouts, code, Result);
}

bool qevClsLocalClient::addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                                SalePaymentTaker& payments, CashSalePrintouts* printouts,
                                qint32& Result, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    bool stoppedAtDesk = false;
    return sell(deal, dealAdder, errmsgs, payments, printouts, Result, stoppedAtDesk);
}

bool qevClsLocalClient::sell(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                             SalePaymentTaker& payments, CashSalePrintouts* printouts, qint32& code,
                             bool& stoppedAtDesk)
{
    using qevClsLocalClientWorkstationParts::lostSale;
    using qevClsLocalClientWorkstationParts::stoppedSale;
    code = 1;
    // No payment handed back yet.
    paymentGroup = std::make_shared<qevClsPaymentGroup>();
    Error_Occurred = true;
    // The payment is taken here before anything is sent; a sale the server
    // then refuses keeps it only in the deal in memory.
    // The deposits counted here are the desk's own history of the car (those
    // still waiting to be sent); the server's sale checks the book's.
    qevClsPaymentGroupList deposits;
    try {
        deal.setClientInfoOnly(true);
        deal.getDepositHistory(deposits);
        deal.setClientInfoOnly(false);
    } catch (const DbException& failure) {
        deal.setClientInfoOnly(false);
        errmsgs.Add(failure.description());
        code = stoppedSale;
        return false;
    }
    const WorkstationSteps::SaleDeposits taken{deposits.Count(), deposits.total()};
    HandedBackPayment window(payments, paymentGroup, Error_Occurred);
    if (!WorkstationSteps::takeSalePayment(deal, dealAdder, errmsgs, window, stoppedAtDesk,
                                           taken)) {
        code = stoppedSale;
        return false;
    }
    // The deal's text carries its payment group with it.
    deal.setLoadAmount(true);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("addDeal"), {deal.ToString()}, dealAdder, errmsgs,
                  reply)) {
        code = reply.exchanged ? qevClsLocalClientWorkstationParts::refusalCode(reply) : lostSale;
        return false;
    }
    // Argument 1 tells the sale stored; the papers print from the deal as
    // it was sent.
    WorkstationSteps::printSalePapers(deal, printouts);
    return true;
}

bool qevClsLocalClient::addRepair(qint32 user, qevClsRepair& repair,
                                  const std::shared_ptr<qevClsPerson>& payer,
                                  qevClsErrorMsgs& errmsgs, SalePaymentTaker& payments,
                                  ProgressSink* prgProgress)
{
    using namespace qevClsLocalClientWorkstationParts;
    const ProgressScope shown(*this, prgProgress);
    if (repair.salesReciept) {
        // The payment window hands a payment back through paymentGroup and
        // clears Error_Occurred; a cancelled window hands nothing back.
        Error_Occurred = true;
        HandedBackPayment window(payments, paymentGroup, Error_Occurred);
        qevClsPaymentGroup taken;
        window.takePayment(repairPaymentRequest(repair, payer, user), taken);
        if (Error_Occurred) {
            errmsgs.Add(QStringLiteral("Error with payment, please try again."));
            return false;
        }
        repair.setPayment(paymentGroup);
        completeRepairPayment(*paymentGroup, repair, payer, currentLocation());
    }
    return addRepair(user, repair, errmsgs);
}

bool qevClsLocalClient::addRepair(qint32 user, qevClsRepair& repair, qevClsErrorMsgs& errmsgs)
{
    // A bill paid on the spot carries the payment its window took.
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("addRepair"), {repair.ToString()}, user, errmsgs,
                  reply))
        return false;
    // Argument 1 tells the bill stored; nothing else of the reply is read.
    if (repair.salesReciept)
        WorkstationSteps::showRepairReceipt(repair.Payment());
    return true;
}

bool qevClsLocalClient::addRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs)
{
    return addRefund(user, refund, errmsgs, progress);
}

bool qevClsLocalClient::addRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("addRefund"), {refund.ToString()}, user, errmsgs,
                  reply))
        return false;
    // Argument 1 tells the refund stored; nothing else of the reply is read.
    WorkstationSteps::showRefundReceipt(refund, WorkstationSteps::RefundLines::KeyedPayments);
    return true;
}

bool qevClsLocalClient::changeStatus(qint32 stockNumber, qint32 newStatus, bool restock,
                                     double repoFee, const QDate& newPlateExpiration,
                                     const QDate& newInspectionExpiration, const QString& newPlates,
                                     const QString& newLocation, qint32 newMileage,
                                     const QString& StockId, qint32 user, bool giveBack,
                                     const QDate& StatusDate, qevClsErrorMsgs& errmsgs,
                                     double BlueBookVal)
{
    return changeStatus(stockNumber, newStatus, restock, repoFee, newPlateExpiration,
                        newInspectionExpiration, newPlates, newLocation, newMileage, StockId, user,
                        giveBack, StatusDate, errmsgs, BlueBookVal, progress);
}

bool qevClsLocalClient::changeStatus(qint32 stockNumber, qint32 newStatus, bool restock,
                                     double repoFee, const QDate& newPlateExpiration,
                                     const QDate& newInspectionExpiration, const QString& newPlates,
                                     const QString& newLocation, qint32 newMileage,
                                     const QString& StockId, qint32 user, bool giveBack,
                                     const QDate& StatusDate, qevClsErrorMsgs& errmsgs,
                                     double BlueBookVal, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    const bool accepted = exchange(
        QStringLiteral("changeStatus"),
        {ValueText::fromLong(stockNumber), ValueText::fromLong(newStatus),
         ValueText::fromDate(StatusDate), ValueText::fromLong(user), ValueText::fromBool(restock),
         ValueText::fromDouble(repoFee), ValueText::fromDate(newPlateExpiration),
         ValueText::fromDate(newInspectionExpiration), newPlates, newLocation,
         ValueText::fromLong(newMileage), ValueText::fromBool(giveBack), StockId,
         ValueText::fromDouble(BlueBookVal)},
        user, errmsgs, reply);
    // The status change gives the server a further moment after its reply,
    // refused or not, before the reply is judged and the letters go out; the
    // desk waits it out without handling anything else.
    if (reply.exchanged && m_settings.pauseMs > 0)
        QThread::msleep(ulong(m_settings.pauseMs));
    if (!accepted)
        return false;
    // The change is stored. The ten-day letter states what is owed, which
    // the reply carries; without it that letter cannot be made.
    double payoff = 0;
    if (newStatus == qevClsLocalClientWorkstationParts::repossessedStatus &&
        !qevClsReplyReader::read(
            errmsgs, [&] { payoff = ValueText::toDouble(qevClsReplyReader::needed(reply, 2)); }))
        return true;
    WorkstationSteps::printStatusLetters(stockNumber, newStatus, payoff, repoFee);
    return true;
}

bool qevClsLocalClient::updateContractSettings(qint32 user, const fuvClsContractWizCfg& settings,
                                               qevClsErrorMsgs& errmsgs)
{
    return updateContractSettings(user, settings, errmsgs, progress);
}

bool qevClsLocalClient::updateContractSettings(qint32 user, const fuvClsContractWizCfg& settings,
                                               qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    // This workstation's printer settings are kept here before the server
    // is asked; they stay when the request then fails.
    if (!WorkstationSteps::saveContractSettings(settings, errmsgs))
        return false;
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("updateContractSettings"), {settings.ToString()},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::forceUpdate(qevClsErrorMsgs& errmsgs) const
{
    return forceUpdate(errmsgs, progress);
}

bool qevClsLocalClient::forceUpdate(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    // The location's own server is asked, under no session: the request
    // carries the id -1 it starts with.
    // It names employee 0: the server acts for the desk's own.
    qevClsCommandRequest request(self(),
                                 *qevClsRequestTable::byOperation(QStringLiteral("forceUpdate")));
    request.sendUnder(-1);
    const bool accepted = request.run({}, errmsgs, progress);
    if (accepted)
        return true;
    if (!request.reply().exchanged && errmsgs.Count() == 0)
        errmsgs.Add(qevClsCommandRequest::kUnableToConnect);
    return false;
}

bool qevClsLocalClient::addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                                    qevClsErrorMsgs& errmsgs)
{
    return addDocument(docType, stockNumber, user, errmsgs, progress, {});
}

bool qevClsLocalClient::addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                                    qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                                    const QString& sizeStr)
{
    // The size text is not used: the document's own bytes tell its size.
    Q_UNUSED(sizeStr)
    const ProgressScope shown(*this, prgProgress);
    // The document's permanent id is drawn before the user is asked
    // anything: a scan stopped on the way uses it up all the same.
    const QString drawn = permLocID(errmsgs);
    if (drawn.isEmpty())
        return false;
    qevClsDoc document;
    if (!WorkstationSteps::documentOfType(docType, stockNumber, document, errmsgs) ||
        !WorkstationSteps::scanDocument(document, errmsgs) || !document.Load(errmsgs))
        return false;
    return sendDocument(document, user, errmsgs, progress, drawn);
}
