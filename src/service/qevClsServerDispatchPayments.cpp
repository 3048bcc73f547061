#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsLocationList.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsTax.h"
#include "deal/qevClsVehicleValueReport.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsCarList.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "letters/LatePaymentLetter.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundList.h"
#include "platform/DbConnection.h"
#include "platform/TransactionScope.h"
#include "quickbooks/qevClsAccountCompareList.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "records/qevClsDoc.h"
#include "repairs/QXVclsRepairSummary.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "repairs/qevClsRepair.h"
#include "repairs/qevClsRepairList.h"
#include "reports/QXVclsAccountExplanation.h"
#include "reports/QXVclsBadCreditReport.h"
#include "reports/QXVclsCashSalesReport.h"
#include "reports/QXVclsGeneralQuery.h"
#include "reports/QXVclsGoodCreditReport.h"
#include "reports/QXVclsInsuranceSummary.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/QXVclsLateReport.h"
#include "reports/QXVclsLocReportList.h"
#include "reports/QXVclsNotePrincipalBalReport.h"
#include "reports/QXVclsReceiptByLocationAndType.h"
#include "reports/QXVclsSFTRSingleCounty.h"
#include "reports/QXVclsSNReportList.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "reports/QXVclsStatusQuery.h"
#include "reports/QXVclsTitleQuery.h"
#include "reports/qevClsReportDefaults.h"
#include "service/qevClsCommandRequest.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsRequestTable.h"
#include "service/qevClsServerDispatchAnswers.h"
#include "service/qevClsVoreClient.h"

#include <functional>
#include <map>
#include <memory>

namespace {

// The deal's own warnings: the facade ends the list with the alerts.
qevClsArray dealWarnings(const qevClsArray& all, qint32 alertCount)
{
    qevClsArray own;
    const qint32 kept = qMax(0, all.getUpper() - alertCount);
    for (qint32 i = 0; i < kept; ++i)
        own.AddItem(all.getItemAtIndex(i));
    return own;
}

} // namespace

namespace qevClsServerDispatchParts {

void Answers::addRecords(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("loadLastPayment")] = [this](auto& q, auto& r, auto& e) {
        qevClsPaymentGroup group;
        if (!m_facade.loadLastPayment(longArg(q, 1), group, e))
            return false;
        // Its removal comes under this session.
        m_server.holdSession(q);
        r.args.Add(group.ToString());
        return true;
    };
    answers[QStringLiteral("getDealWarnings")] = [this](auto& q, auto& r, auto& e) {
        qevClsStringList warnings;
        return givenAnyway(m_facade.getDealWarnings(warnings, longArg(q, 1), q.EmployeeID(), e),
                           warnings, r);
    };
    answers[QStringLiteral("addPerson")] = [this](auto& q, auto& r, auto& e) {
        qevClsPerson person;
        recordArg(q, 1, person);
        if (!m_facade.addPerson(q.EmployeeID(), person, e))
            return false;
        r.args.Add(ValueText::fromLong(person.id()));
        return true;
    };
}

void Answers::addPaymentRemoval(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("removepayment")] = [this](auto& q, auto& r, auto& e) {
        return paymentRemoval(q, r, e);
    };
    // The new administrator password comes as the wire carries it and
    // is stored only as the facade's salted hash; the current one is
    // checked as the facade checks it and kept nowhere.
    // A database without one has no password to prove: its first one is
    // set at the program's first start, never by a desk.
    answers[QStringLiteral("updateAdminPwd")] = [this](auto& q, auto&, auto& e) {
        if (Module1::getAdminPassword().isEmpty()) {
            e.Add(QStringLiteral("The administrator password is set at the program's first "
                                 "start on this database, not through the server."));
            return false;
        }
        return m_facade.updateAdminPwd(q.EmployeeID(), arg(q, 2), arg(q, 1), e);
    };
}

// Only the desk holding the buyer rows frees them, or an
// administrator's desk, which frees them for their holder.
bool Answers::unlockBuyerRows(qint32 stockNumber, qevClsErrorMsgs& e)
{
    const qevClsMainServer::Desk* desk = m_server.currentDesk();
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    const qint32 own = locker.id();
    if (desk && desk->administrator) {
        bool held = false;
        const qint32 holder =
            Module1::getDatabase()
                ->scalar(
                    QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE Stock_Number = ?"),
                    {stockNumber})
                .toString()
                .trimmed()
                .toInt(&held);
        if (held)
            locker.setId(holder);
    }
    const bool unlocked = m_facade.unlockBuyerTable(stockNumber, e);
    locker.setId(own);
    return unlocked;
}

bool Answers::lateInfo(const Msg& q, Msg& r, qevClsErrorMsgs& e)
{
    double behind = 0, nextAmount = 0;
    QDate lastDue, nextDue;
    if (!m_facade.getLateInfo(longArg(q, 1), dateArg(q, 2), behind, lastDue, nextDue, nextAmount, e,
                              flagArg(q, 3)))
        return false;
    r.args.Add(money(behind));
    r.args.Add(ValueText::fromDate(lastDue));
    r.args.Add(money(nextAmount));
    r.args.Add(ValueText::fromDate(nextDue));
    return true;
}

bool Answers::owedForDeal(const Msg& q, Msg& r, qevClsErrorMsgs& e)
{
    double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
           payoffWsc = 0;
    qevClsMiscRecords misc;
    QDate futureDate;
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    if (!m_facade.getOwedForDeal(longArg(q, 1), dateArg(q, 2), payoff, installment, dueNow, misc,
                                 futureDate, futureDue, q.EmployeeID(), warnings, behind, balance,
                                 flagArg(q, 3), serverTime, perYear, payoffWsc, e))
        return false;
    // The payment that follows comes under this session.
    m_server.holdSession(q);
    // The stock number's alerts travel in an argument of their own: the
    // desk adds them after the deal's warnings.
    qevClsAlertList alerts;
    alerts.stocknum = longArg(q, 1);
    alerts.fillList();
    for (const QString& text : {money(payoff), money(installment), money(dueNow), misc.ToString(),
                                dealWarnings(warnings, alerts.Count()).ToString(), money(futureDue),
                                ValueText::fromDate(futureDate), money(behind), money(balance),
                                ValueText::fromDateTime(serverTime), ValueText::fromLong(perYear),
                                alerts.ToString(), money(payoffWsc)})
        r.args.Add(text);
    return true;
}

// A request that creates a record comes again when its answer was lost on
// the way or the desk could not tell it arrived: it carries the permanent id
// it was first sent with, and the server stores each id once. The id is
// kept in the same unit of work as what the request stores, so a
// request that fails leaves no id behind.
bool Answers::storedOnce(const Msg& q, qevClsErrorMsgs& e, const std::function<bool()>& store)
{
    if (q.permLocID().isEmpty())
        return store();
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    const QVariant seen =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblServerRequests WHERE Location = ? AND "
                                 "PermID = ?"),
                  {q.location(), q.permLocID()});
    if (seen.toInt() > 0) {
        e.Add(qevClsCommandRequest::kAlreadyStored);
        return false;
    }
    db.execute(QStringLiteral("INSERT INTO tblServerRequests (Location, PermID, Command) "
                              "VALUES (?, ?, ?)"),
               {q.location(), q.permLocID(), q.Command()});
    if (!store())
        return false;
    tx.commit();
    return true;
}

bool Answers::payment(const Msg& q, Msg& r, qevClsErrorMsgs& e)
{
    qevClsPaymentGroup group;
    recordArg(q, 1, group);
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords after;
    if (!m_facade.makePayment(q.EmployeeID(), group, position, after, qevClsMiscRecords(), 0, e))
        return false;
    // The late date the desk's letter names: the note's last due date on or
    // before the payment, as the letter of a stand-alone program names it.
    QString lateDate = ValueText::fromDate(group.posted().latedate);
    if (LatePaymentLetter::isDue(group.posted().lateFee))
        lateDate = LatePaymentLetter::request(group.deal->stocknum(), group.posted().lateFee,
                                              group.paymentDate)
                       .options.value(1);
    // The late fee goes as the desk reads it: a fee charged is a figure
    // below zero, and the desk's letter turns its sign back.
    for (const QString& text :
         {group.ToString(), money(position.balance), money(position.nextPayment), after.ToString(),
          ValueText::fromDate(position.nextDueDate), ValueText::fromDate(group.paymentDate),
          ValueText::fromBool(position.paidOff), money(position.behindAhead), money(0),
          money(-group.posted().lateFee), lateDate, group.paidList().ToString()})
        r.args.Add(text);
    return true;
}

bool Answers::paymentRemoval(const Msg& q, Msg& r, qevClsErrorMsgs& e)
{
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords misc;
    // Until the removal is made the account's rows stay as they were.
    bool locked = true;
    if (!m_facade.removepayment(q.EmployeeID(), longArg(q, 2), longArg(q, 1), position, misc,
                                locked, flagArg(q, 4), flagArg(q, 5), e)) {
        r.args.Add(ValueText::fromBool(locked));
        return false;
    }
    // The lock taken when the payment was loaded went with the removal.
    m_server.releaseSession(q, q.id());
    for (const QString& text :
         {QString(), QString(), money(position.balance), money(position.contractPayment),
          money(position.nextPayment), misc.ToString(), ValueText::fromDate(position.nextDueDate),
          ValueText::fromDate(ValueText::zeroDate()), ValueText::fromBool(position.paidOff),
          money(position.behindAhead), ValueText::fromBool(locked)})
        r.args.Add(text);
    return true;
}

void Answers::addSettings(std::map<QString, Answer>& answers)
{
    addStore(answers, "editLateInfo", &qevClsVoreClient::editLateInfo);
    answers[QStringLiteral("updateReportDefaults")] = [this](auto& q, auto&, auto& e) {
        qevClsReportDefaults thresholds;
        recordArg(q, 1, thresholds);
        return m_facade.updateReportDefaults(q.EmployeeID(), thresholds, e);
    };
    answers[QStringLiteral("updateErrorPrintingInfo")] = [this](auto& q, auto&, auto& e) {
        qevClsPrintDays schedule;
        recordArg(q, 1, schedule);
        return m_facade.updateErrorPrintingInfo(q.EmployeeID(), schedule, flagArg(q, 2),
                                                flagArg(q, 3), e);
    };
    answers[QStringLiteral("getEditPreferenceInfo")] = [this](auto& q, auto& r, auto& e) {
        qevClsLateHandler late;
        qevClsLocationList locations;
        qevClsholidays holidays;
        qevClsPrintDays schedule;
        bool overrides = false;
        if (!m_facade.getEditPreferenceInfo(late, locations, holidays, schedule, overrides,
                                            q.EmployeeID(), e))
            return false;
        // A location's password stays on the server.
        for (qint32 i = 1; i <= locations.Count(); ++i)
            locations.item(i)->setPassword({});
        for (const QString& text : {late.ToString(), locations.ToString(), holidays.ToString(),
                                    schedule.ToString(), ValueText::fromBool(overrides)})
            r.args.Add(text);
        return true;
    };
    answers[QStringLiteral("editDeal")] = [this](auto& q, auto&, auto& e) {
        qevClsDeal deal;
        recordArg(q, 1, deal);
        return m_facade.editDeal(deal, arg(q, 2), longArg(q, 3), q.EmployeeID(), e);
    };
    answers[QStringLiteral("getDetailedDeal")] = [this](auto& q, auto& r, auto& e) {
        qevClsDeal deal;
        deal.setStocknum(longArg(q, 1));
        return givenIfDone(m_facade.getDetailedDeal(deal, e, nullptr), deal, r);
    };
}

} // namespace qevClsServerDispatchParts
