#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsVehicleValueReport.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbException.h"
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
#include "reports/SellerFinancedCounties.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientReportsRun {

// Runs a report's calculation; a failure is told in the list, never handed
// back as a short report.
bool calculate(qevClsErrorMsgs& errmsgs, const std::function<void()>& calculation)
{
    try {
        calculation();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    } catch (const RaisedError& failure) {
        errmsgs.Add(failure.description());
    }
    return false;
}

} // namespace qevClsVoreClientReportsRun

std::unique_ptr<qevClsAccountReport>
qevClsVoreClient::getAccountReport(const QDate& startDate, const QDate& endDate, qint32 accountId,
                                   qevClsErrorMsgs& errmsgs) const
{
    auto report = std::make_unique<qevClsAccountReport>();
    report->StartDate = startDate;
    report->EndDate = endDate;
    report->acctid = accountId;
    try {
        report->createReport();
        // The chart's standard order: by type, numbered accounts first,
        // numbers as numbers, then by name; sub-accounts under parents.
        report->detailedAccounts().Sort(0);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    return report;
}

std::unique_ptr<qevClsVehicleValueReport>
qevClsVoreClient::getvehicleValueReport(const QString& vin, bool details, bool inInventoryOnly,
                                        qevClsErrorMsgs& errmsgs) const
{
    auto report = std::make_unique<qevClsVehicleValueReport>();
    report->Vin = vin;
    report->detailed = details;
    report->inINV = inInventoryOnly;
    qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report->fill(); });
    return report;
}

bool qevClsVoreClient::getLocReport(qint32 user, QXVclsLocReportList& list,
                                    qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&list] { list.CalculateAll(); });
}

bool qevClsVoreClient::getDetailedSummaryReport(qint32 user, QXVclsSNReportList& list,
                                                qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&list] { list.CalculateAll(); });
}

bool qevClsVoreClient::getCashSalesReport(qint32 user, QXVclsCashSalesReport& report,
                                          qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalculateAll(); });
}

bool qevClsVoreClient::getMonthlyReceiptSummaryByLocationType(
    qint32 user, QXVclsReceiptByLocationAndType& report, qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalulateAll(); });
}

bool qevClsVoreClient::getSalesCommisionReport(qint32 user, QXVclsSalesCommissionReport& report,
                                               qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalulateAll(); });
}

bool qevClsVoreClient::getVehicleSoldReport(qint32 user, QXVclsSalesCommissionReport& report,
                                            qevClsErrorMsgs& errmsgs) const
{
    return getSalesCommisionReport(user, report, errmsgs);
}

bool qevClsVoreClient::getInsuranceSummary(qint32 user, QXVclsInsuranceSummary& report,
                                           qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalculateAll(); });
}

bool qevClsVoreClient::getNotePrincipalBallanceReport(qint32 user,
                                                      QXVclsNotePrincipalBalReport& report,
                                                      qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalculateAll(); });
}

bool qevClsVoreClient::getbadCreditREport(qint32 user, QXVclsBadCreditReport& report,
                                          qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalculateAll(); });
}

bool qevClsVoreClient::getGoodCreditREport(qint32 user, QXVclsGoodCreditReport& report,
                                           qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalculateAll(); });
}

bool qevClsVoreClient::getLateREport(qint32 user, QXVclsLateReport& report,
                                     qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalculateAll(); });
}

bool qevClsVoreClient::viewAccountSheet(qint32 user, QXVclsAccountExplanation& explanation,
                                        qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivViewAccount, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs,
                                                 [&explanation] { explanation.CalculateAll(); });
}

bool qevClsVoreClient::getSellerFinancedTaxReport(qint32 user, QXVclsSFTRSingleCounty& county,
                                                  qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&county] { county.CalculateAll(); });
}

bool qevClsVoreClient::getInventoryTaxReport(qint32 user, QXVclsInventoryTaxReport& report,
                                             qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&report] { report.CalculateAll(); });
}

bool qevClsVoreClient::getSellerFinancedCounties(qint32 user, SellerFinancedCounties& counties,
                                                 qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivReports, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&counties] { counties.CalculateAll(); });
}

bool qevClsVoreClient::getStatusQueryResults(qint32 user, QXVclsStatusQuery& query,
                                             qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivQueries, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&query] { query.CalculateAll(); });
}

bool qevClsVoreClient::getTitleQueryResults(qint32 user, QXVclsTitleQuery& query,
                                            qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivQueries, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&query] { query.CalculateAll(); });
}

bool qevClsVoreClient::getGeneralQueryResults(qint32 user, QXVclsGeneralQuery& query,
                                              qevClsErrorMsgs& errmsgs) const
{
    if (!mayAct(user, &qevClsEmployee::PrivQueries, errmsgs))
        return false;
    return qevClsVoreClientReportsRun::calculate(errmsgs, [&query] { query.CalculateAll(); });
}
