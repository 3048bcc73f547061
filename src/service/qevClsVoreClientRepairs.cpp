#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/clsQevDBLocker.h"
#include "deal/DealPostingRoles.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsStatus.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
#include "quickbooks/qevClsTxnItemList.h"
#include "repairs/QXVclsRepairSummary.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "repairs/qevClsRepairParts.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientRepairs {

// The account checks made before a bill is stored; every failing check adds
// its message, so one answer names all the problems.
bool billFitsTheAccount(const qevClsRepair& repair, const qevClsDeal& deal,
                        qevClsErrorMsgs& errmsgs)
{
    const qint32 before = errmsgs.Count();
    repair.verifyTexts(errmsgs);
    // A bill paid at once is settled on the spot: no note limits its date.
    const bool paidAtOnce = repair.salesReciept && repair.stocknum == 0;
    const bool sold = deal.stocknum() > 0 && deal.DealTypeID() != 0;
    const QDate lastDue = sold ? deal.acctTable().getlastPaymentDate() : ValueText::zeroDate();
    if (repair.charge && !paidAtOnce && repair.repairDate > lastDue)
        errmsgs.Add(QStringLiteral("Repair bill must be due before last payment due date."));
    if (sold && !deal.acctTable().Status().Active())
        errmsgs.Add(QStringLiteral("Repair bills cannot be added to closed accounts, reopen this "
                                   "account and try again."));
    if (sold && repair.repairDate < deal.SellDate())
        errmsgs.Add(QStringLiteral("Repair bills must be due after the vehicle was sold: ") +
                    ValueText::fromDate(deal.SellDate()));
    return errmsgs.Count() == before;
}

// The money a bill spends on the vehicle waits as checks to be written:
// one for each of the parts, the outside work (to the outside repairer) and
// the towing that cost anything, each line naming the car it was spent on.
// Money on a sold vehicle is a cost of the sale; on a vehicle in stock it
// adds to the inventory value. A chart without that account still gets the
// check, its line left for the clerk to put on an account in the check
// writer.
bool queueRepairChecks(const qevClsRepair& repair, bool sold, qevClsErrorMsgs& errmsgs)
{
    auto lineAccount = DealPostingRoles::accountOf(sold ? DealPostingRoles::costOfGoods
                                                        : DealPostingRoles::inventory);
    if (!lineAccount)
        lineAccount = std::make_shared<qevClsAccount>();
    qevClsCar car;
    car.fromStock(repair.stocknum);
    const QString memo = car.carInfo();
    struct Cost {
        double amount;
        std::shared_ptr<qevClsCompany> payee;
    };
    const Cost costs[] = {
        {repair.parts()->total(), nullptr},
        {repair.outSideCost, repair.outsideRepairMan()},
        {repair.towingCost, nullptr},
    };
    for (const Cost& cost : costs) {
        const double amount = fuvModMath::roundTo(cost.amount, 2);
        if (!(amount > 0))
            continue;
        qevClsPendingCheck pending;
        qevClsTransaction& check = pending.check();
        if (cost.payee)
            check.setPaymentTo(cost.payee);
        check.transactiondate = repair.repairDate.startOfDay();
        check.toPrint = true;
        check.list().Add(amount, memo, lineAccount, repair.stocknum);
        if (!pending.addToDB(errmsgs))
            return false;
    }
    return true;
}

} // namespace qevClsVoreClientRepairs

bool qevClsVoreClient::addRepair(qint32 user, qevClsRepair& repair,
                                 const std::shared_ptr<qevClsPerson>&, qevClsErrorMsgs& errmsgs)
{
    return addRepair(user, repair, errmsgs);
}

bool qevClsVoreClient::addRepair(qint32 user, qevClsRepair& repair, qevClsErrorMsgs& errmsgs)
{
    if (!mayAct(user, &qevClsEmployee::PrivAddRepair, errmsgs))
        return false;
    bool sold = false;
    try {
        qevClsDeal deal;
        const qint32 before = errmsgs.Count();
        deal.fromStock(repair.stocknum, errmsgs, false);
        if (errmsgs.Count() != before ||
            !qevClsVoreClientRepairs::billFitsTheAccount(repair, deal, errmsgs))
            return false;
        sold = deal.stocknum() > 0 && deal.DealTypeID() != 0;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    // The checks are queued with the bill: a bill whose checks cannot be
    // queued is not stored either.
    const bool stored = inOneTransaction(errmsgs, [&] {
        return repair.addToDB(errmsgs) &&
               qevClsVoreClientRepairs::queueRepairChecks(repair, sold, errmsgs);
    });
    // Posting the charge takes the buyer rows; they are given back whether
    // the bill was stored or not. A bill that is not charged never took
    // them, and another desk may hold them meanwhile.
    if (repair.charge && repair.stocknum != 0) {
        try {
            clsQevDBLocker::instance().unlockBuyerTable(repair.stocknum, errmsgs, false);
        } catch (const DbException& failure) {
            errmsgs.Add(failure.description());
        }
    }
    if (stored)
        emit changed(Change::Repair, repair.stocknum);
    return stored;
}

bool qevClsVoreClient::removeRepair(qint32 user, qint32 PaymentNum, qevClsRepair& repair,
                                    qevClsErrorMsgs& errmsgs)
{
    return write(
        user, Access{&qevClsEmployee::PrivAddRepair}, errmsgs, Change::Repair,
        [&] {
            repair.invoice()->fromID();
            return repair.removeFromDB(PaymentNum, qevClsTxnItemList(), errmsgs);
        },
        [&] { return repair.stocknum; });
}

std::unique_ptr<qevClsRepairList> qevClsVoreClient::getRepairList(qint32 stockNumber,
                                                                  qevClsErrorMsgs& errmsgs) const
{
    auto list = std::make_unique<qevClsRepairList>();
    list->stocknum = stockNumber;
    try {
        list->fillRepairList(-1);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    return list;
}

bool qevClsVoreClient::getRepairSummaryReport(QXVclsRepairSummary& report,
                                              qevClsErrorMsgs& errmsgs) const
{
    try {
        report.CalculateAll();
        return true;
    } catch (const DbException& failure) {
        // A report that could not be read is not handed back as an empty one.
        errmsgs.Add(failure.description());
        return false;
    }
}
