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
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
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

namespace qevClsServerDispatchParts {

void Answers::addReports(std::map<QString, Answer>& answers)
{
    using F = qevClsVoreClient;
    addReport(answers, "viewAccountSheet", &F::viewAccountSheet);
    addReport(answers, "getbadCreditREport", &F::getbadCreditREport);
    addReport(answers, "getGoodCreditREport", &F::getGoodCreditREport);
    addReport(answers, "getLateREport", &F::getLateREport);
    addReport(answers, "getVehicleSoldReport", &F::getVehicleSoldReport);
    addReport(answers, "getSalesCommisionReport", &F::getSalesCommisionReport);
    addReport(answers, "getSellerFinancedTaxReport", &F::getSellerFinancedTaxReport);
    addReport(answers, "getMonthlyReceiptSummaryByLocationType",
              &F::getMonthlyReceiptSummaryByLocationType);
    addReport(answers, "getInsuranceSummary", &F::getInsuranceSummary);
    addReport(answers, "getNotePrincipalBallanceReport", &F::getNotePrincipalBallanceReport);
    addReport(answers, "getInventoryTaxReport", &F::getInventoryTaxReport);
    addReport(answers, "getCashSalesReport", &F::getCashSalesReport);
    addReport(answers, "getStatusQueryResults", &F::getStatusQueryResults);
    addReport(answers, "getTitleQueryResults", &F::getTitleQueryResults);
    addReport(answers, "getGeneralQueryResults", &F::getGeneralQueryResults);
    answers[QStringLiteral("getLocReport")] = [this](auto& q, auto& r, auto& e) {
        QXVclsLocReportList list;
        list.setRDate(dateArg(q, 1));
        return givenIfDone(m_facade.getLocReport(q.EmployeeID(), list, e), list, r);
    };
    answers[QStringLiteral("getDetailedSummaryReport")] = [this](auto& q, auto& r, auto& e) {
        QXVclsSNReportList list;
        list.setRDate(dateArg(q, 1));
        return givenIfDone(m_facade.getDetailedSummaryReport(q.EmployeeID(), list, e), list, r);
    };
    answers[QStringLiteral("getRepairSummaryReport")] = [this](auto& q, auto& r, auto& e) {
        QXVclsRepairSummary report;
        recordArg(q, 1, report);
        return givenIfDone(m_facade.getRepairSummaryReport(report, e), report, r);
    };
    answers[QStringLiteral("getAccountReport")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(
            m_facade.getAccountReport(dateArg(q, 1), dateArg(q, 2), longArg(q, 3), e), r, e);
    };
    answers[QStringLiteral("getvehicleValueReport")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(
            m_facade.getvehicleValueReport(arg(q, 1), flagArg(q, 2), flagArg(q, 3), e), r, e);
    };
}

// A list is its text, whatever it holds; the facade's reasons go with it.
void Answers::addLists(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("getDepositList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getDepositList(longArg(q, 1), e, nullptr), r, e);
    };
    answers[QStringLiteral("getRefundList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getRefundList(amountArg(q, 1), amountArg(q, 2),
                                                       dateArg(q, 3), dateArg(q, 4), e),
                                r, e);
    };
    answers[QStringLiteral("getRepairList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getRepairList(longArg(q, 1), e), r, e);
    };
    answers[QStringLiteral("getPendingChecks")] = [this](auto&, auto& r, auto& e) {
        return givenWithReasons(m_facade.getPendingChecks(e), r, e);
    };
    addStore(answers, "deleteRefund", &qevClsVoreClient::deleteRefund);
    answers[QStringLiteral("transferDeposit")] = [this](auto& q, auto&, auto& e) {
        qevClsPaymentGroup deposit;
        recordArg(q, 2, deposit);
        return m_facade.transferDeposit(q.EmployeeID(), longArg(q, 1), deposit, e);
    };
}

// The searches take their filters in the order the client sends them;
// the list goes back with the facade's reasons.
void Answers::addSearches(std::map<QString, Answer>& answers)
{
    answers[QStringLiteral("getCarList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getCarList(arg(q, 1), arg(q, 2), arg(q, 3), arg(q, 4),
                                                    ServerArgumentReader::smallWhole(q, 5),
                                                    arg(q, 6), flagArg(q, 7), arg(q, 8), e),
                                r, e);
    };
    answers[QStringLiteral("getJEList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getJEList(e, longArg(q, 1), amountArg(q, 2),
                                                   amountArg(q, 3), dateArg(q, 4), dateArg(q, 5),
                                                   longArg(q, 6), longArg(q, 7), longArg(q, 8)),
                                r, e);
    };
    answers[QStringLiteral("getLaborList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getLaborList(e, arg(q, 1), dateArg(q, 2), dateArg(q, 3),
                                                      amountArg(q, 4), amountArg(q, 5),
                                                      longArg(q, 6)),
                                r, e);
    };
    answers[QStringLiteral("getRecieptList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getRecieptList(e, amountArg(q, 1), amountArg(q, 2),
                                                        dateArg(q, 3), dateArg(q, 4), longArg(q, 5),
                                                        longArg(q, 6), arg(q, 7), longArg(q, 8),
                                                        arg(q, 9), arg(q, 10), flagArg(q, 11)),
                                r, e);
    };
    answers[QStringLiteral("getBankDepositList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(
            m_facade.getBankDepositList(e, longArg(q, 1), longArg(q, 2), amountArg(q, 3),
                                        amountArg(q, 4), dateArg(q, 5), dateArg(q, 6),
                                        longArg(q, 7), longArg(q, 8), longArg(q, 9), nullptr),
            r, e);
    };
    answers[QStringLiteral("getFeeList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getFeeList(e, arg(q, 2), longArg(q, 1), amountArg(q, 5),
                                                    amountArg(q, 3), dateArg(q, 6), dateArg(q, 4)),
                                r, e);
    };
    answers[QStringLiteral("getInvestmentList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.getInvestmentList(
                                    e, longArg(q, 3), longArg(q, 2), longArg(q, 1), amountArg(q, 6),
                                    amountArg(q, 4), dateArg(q, 7), dateArg(q, 5)),
                                r, e);
    };
    answers[QStringLiteral("getAccountDetails")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(
            m_facade.getAccountDetails(e, longArg(q, 1), dateArg(q, 8), dateArg(q, 6),
                                       longArg(q, 3), longArg(q, 9), longArg(q, 4), flagArg(q, 2),
                                       amountArg(q, 7), amountArg(q, 5), arg(q, 10), arg(q, 11),
                                       longArg(q, 12), longArg(q, 13), nullptr),
            r, e);
    };
    // Argument 11, a further id, filters nothing.
    answers[QStringLiteral("gettransactionList")] = [this](auto& q, auto& r, auto& e) {
        return givenWithReasons(m_facade.gettransactionList(
                                    e, longArg(q, 1), amountArg(q, 2), amountArg(q, 3), arg(q, 4),
                                    arg(q, 5), dateArg(q, 6), dateArg(q, 7), longArg(q, 8),
                                    longArg(q, 9), longArg(q, 10), longArg(q, 12), flagArg(q, 13)),
                                r, e);
    };
    answers[QStringLiteral("getDealList")] = [this](auto& q, auto& r, auto& e) {
        r.args.Add(m_facade
                       .getDealList(e, arg(q, 1), arg(q, 2), arg(q, 3), arg(q, 4),
                                    ServerArgumentReader::smallWhole(q, 5), arg(q, 6), arg(q, 7),
                                    arg(q, 8), dateArg(q, 9), dateArg(q, 10), dateArg(q, 11),
                                    dateArg(q, 12), arg(q, 13), arg(q, 14), arg(q, 15),
                                    flagArg(q, 16), flagArg(q, 17), arg(q, 18), flagArg(q, 19),
                                    arg(q, 20), arg(q, 21), flagArg(q, 22), flagArg(q, 23),
                                    flagArg(q, 24), flagArg(q, 25), flagArg(q, 26), flagArg(q, 27),
                                    flagArg(q, 28), flagArg(q, 29), flagArg(q, 30), flagArg(q, 31),
                                    arg(q, 32), arg(q, 33), flagArg(q, 34), arg(q, 35),
                                    flagArg(q, 36), flagArg(q, 37), nullptr)
                       ->ToString(false, flagArg(q, 36)));
        return e.Count() == 0;
    };
}

} // namespace qevClsServerDispatchParts
