#include "accounting/qevClsAccountReport.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsVehicleValueReport.h"
#include "repairs/QXVclsRepairSummary.h"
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
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

template <typename Record>
bool qevClsLocalClient::roundTrip(const QString& operation, qint32 employee, Record& record,
                                  qevClsErrorMsgs& errmsgs)
{
    qevClsCommandRequest::Reply reply;
    if (!exchange(operation, {record.ToString()}, employee, errmsgs, reply))
        return false;
    return qevClsReplyReader::into(reply, 1, record, errmsgs);
}

std::unique_ptr<qevClsAccountReport>
qevClsLocalClient::getAccountReport(const QDate& startDate, const QDate& endDate, qint32 accountId,
                                    qevClsErrorMsgs& errmsgs) const
{
    qevClsCommandRequest::Reply reply;
    self().exchange(QStringLiteral("getAccountReport"),
                    {ValueText::fromDate(startDate), ValueText::fromDate(endDate),
                     ValueText::fromLong(accountId)},
                    0, errmsgs, reply);
    if (!reply.exchanged)
        return nullptr;
    // A reply without a report gives an empty one, with the server's reasons.
    if (reply.args.isEmpty())
        return std::make_unique<qevClsAccountReport>();
    return qevClsReplyReader::fresh<qevClsAccountReport>(reply, 1, errmsgs);
}

std::unique_ptr<qevClsVehicleValueReport>
qevClsLocalClient::getvehicleValueReport(const QString& vin, bool details, bool inInventoryOnly,
                                         qevClsErrorMsgs& errmsgs) const
{
    qevClsCommandRequest::Reply reply;
    if (!self().exchange(QStringLiteral("getvehicleValueReport"),
                         {vin, ValueText::fromBool(details), ValueText::fromBool(inInventoryOnly)},
                         0, errmsgs, reply))
        return nullptr;
    return qevClsReplyReader::fresh<qevClsVehicleValueReport>(reply, 1, errmsgs);
}

bool qevClsLocalClient::getLocReport(qint32 user, QXVclsLocReportList& list,
                                     qevClsErrorMsgs& errmsgs) const
{
    // The wait is known before the session is asked for.
    const float wait = currentLocationsWait();
    qevClsCommandRequest::Reply reply;
    if (!self().exchange(QStringLiteral("getLocReport"), {ValueText::fromDate(list.RDate())}, user,
                         errmsgs, reply, wait))
        return false;
    return qevClsReplyReader::into(reply, 1, list, errmsgs);
}

bool qevClsLocalClient::getDetailedSummaryReport(qint32 user, QXVclsSNReportList& list,
                                                 qevClsErrorMsgs& errmsgs) const
{
    qevClsCommandRequest::Reply reply;
    if (!self().exchange(QStringLiteral("getDetailedSummaryReport"),
                         {ValueText::fromDate(list.RDate())}, user, errmsgs, reply))
        return false;
    // A reply without a summary leaves the list as it was.
    return reply.args.isEmpty() || qevClsReplyReader::into(reply, 1, list, errmsgs);
}

bool qevClsLocalClient::getCashSalesReport(qint32 user, QXVclsCashSalesReport& report,
                                           qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getCashSalesReport"), user, report, errmsgs);
}

bool qevClsLocalClient::getSalesCommisionReport(qint32 user, QXVclsSalesCommissionReport& report,
                                                qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getSalesCommisionReport"), user, report, errmsgs);
}

bool qevClsLocalClient::getVehicleSoldReport(qint32 user, QXVclsSalesCommissionReport& report,
                                             qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getVehicleSoldReport"), user, report, errmsgs);
}

bool qevClsLocalClient::getInsuranceSummary(qint32 user, QXVclsInsuranceSummary& report,
                                            qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getInsuranceSummary"), user, report, errmsgs);
}

bool qevClsLocalClient::getNotePrincipalBallanceReport(qint32 user,
                                                       QXVclsNotePrincipalBalReport& report,
                                                       qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getNotePrincipalBallanceReport"), user, report,
                            errmsgs);
}

bool qevClsLocalClient::getMonthlyReceiptSummaryByLocationType(
    qint32 user, QXVclsReceiptByLocationAndType& report, qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getMonthlyReceiptSummaryByLocationType"), user, report,
                            errmsgs);
}

bool qevClsLocalClient::getbadCreditREport(qint32 user, QXVclsBadCreditReport& report,
                                           qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getbadCreditREport"), user, report, errmsgs);
}

bool qevClsLocalClient::getGoodCreditREport(qint32 user, QXVclsGoodCreditReport& report,
                                            qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getGoodCreditREport"), user, report, errmsgs);
}

bool qevClsLocalClient::getLateREport(qint32 user, QXVclsLateReport& report,
                                      qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getLateREport"), user, report, errmsgs);
}

bool qevClsLocalClient::viewAccountSheet(qint32 user, QXVclsAccountExplanation& explanation,
                                         qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("viewAccountSheet"), user, explanation, errmsgs);
}

bool qevClsLocalClient::getSellerFinancedTaxReport(qint32 user, QXVclsSFTRSingleCounty& county,
                                                   qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getSellerFinancedTaxReport"), user, county, errmsgs);
}

bool qevClsLocalClient::getInventoryTaxReport(qint32 user, QXVclsInventoryTaxReport& report,
                                              qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getInventoryTaxReport"), user, report, errmsgs);
}

bool qevClsLocalClient::getStatusQueryResults(qint32 user, QXVclsStatusQuery& query,
                                              qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getStatusQueryResults"), user, query, errmsgs);
}

bool qevClsLocalClient::getTitleQueryResults(qint32 user, QXVclsTitleQuery& query,
                                             qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getTitleQueryResults"), user, query, errmsgs);
}

bool qevClsLocalClient::getGeneralQueryResults(qint32 user, QXVclsGeneralQuery& query,
                                               qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getGeneralQueryResults"), user, query, errmsgs);
}

bool qevClsLocalClient::getRepairSummaryReport(QXVclsRepairSummary& report,
                                               qevClsErrorMsgs& errmsgs) const
{
    return self().roundTrip(QStringLiteral("getRepairSummaryReport"), loggedInEmployee, report,
                            errmsgs);
}

// The reports with the caller's progress bar; they name no employee.
std::unique_ptr<qevClsAccountReport>
qevClsLocalClient::getAccountReport(const QDate& StartDate, const QDate& EndDate, qint32 acctid,
                                    qevClsErrorMsgs& errs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getAccountReport(StartDate, EndDate, acctid, errs);
}

std::unique_ptr<qevClsVehicleValueReport>
qevClsLocalClient::getvehicleValueReport(const QString& Vin, bool showDetails, bool showinv,
                                         qevClsErrorMsgs& errs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getvehicleValueReport(Vin, showDetails, showinv, errs);
}

void qevClsLocalClient::getLocReport(QXVclsLocReportList& LocReports, qevClsErrorMsgs& errmsgs,
                                     ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    getLocReport(0, LocReports, errmsgs);
}

bool qevClsLocalClient::getRepairSummaryReport(QXVclsRepairSummary& report,
                                               qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getRepairSummaryReport(report, errmsgs);
}

bool qevClsLocalClient::getDetailedSummaryReport(QXVclsSNReportList& DetailedReport,
                                                 qevClsErrorMsgs& errmsgs,
                                                 ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getDetailedSummaryReport(0, DetailedReport, errmsgs);
}

bool qevClsLocalClient::getbadCreditREport(QXVclsBadCreditReport& badCreditReport,
                                           qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getbadCreditREport(0, badCreditReport, errmsgs);
}

bool qevClsLocalClient::getGoodCreditREport(QXVclsGoodCreditReport& goodCreditReport,
                                            qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getGoodCreditREport(0, goodCreditReport, errmsgs);
}

bool qevClsLocalClient::getLateREport(QXVclsLateReport& lateReport, qevClsErrorMsgs& errmsgs,
                                      ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getLateREport(0, lateReport, errmsgs);
}

bool qevClsLocalClient::getVehicleSoldReport(QXVclsSalesCommissionReport& report,
                                             qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getVehicleSoldReport(0, report, errmsgs);
}

bool qevClsLocalClient::getSalesCommisionReport(QXVclsSalesCommissionReport& report,
                                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getSalesCommisionReport(0, report, errmsgs);
}

bool qevClsLocalClient::getSellerFinancedTaxReport(QXVclsSFTRSingleCounty& report,
                                                   qevClsErrorMsgs& errmsgs,
                                                   ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getSellerFinancedTaxReport(0, report, errmsgs);
}

bool qevClsLocalClient::getMonthlyReceiptSummaryByLocationType(
    QXVclsReceiptByLocationAndType& report, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getMonthlyReceiptSummaryByLocationType(0, report, errmsgs);
}

bool qevClsLocalClient::getInsuranceSummary(QXVclsInsuranceSummary& report,
                                            qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getInsuranceSummary(0, report, errmsgs);
}

bool qevClsLocalClient::getNotePrincipalBallanceReport(QXVclsNotePrincipalBalReport& report,
                                                       qevClsErrorMsgs& errmsgs,
                                                       ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getNotePrincipalBallanceReport(0, report, errmsgs);
}

bool qevClsLocalClient::getInventoryTaxReport(QXVclsInventoryTaxReport& report,
                                              qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getInventoryTaxReport(0, report, errmsgs);
}

bool qevClsLocalClient::getCashSalesReport(QXVclsCashSalesReport& report, qevClsErrorMsgs& errmsgs,
                                           ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getCashSalesReport(0, report, errmsgs);
}

bool qevClsLocalClient::getStatusQueryResults(QXVclsStatusQuery& report, qevClsErrorMsgs& errmsgs,
                                              ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getStatusQueryResults(0, report, errmsgs);
}

bool qevClsLocalClient::getTitleQueryResults(QXVclsTitleQuery& report, qevClsErrorMsgs& errmsgs,
                                             ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getTitleQueryResults(0, report, errmsgs);
}

bool qevClsLocalClient::getGeneralQueryResults(QXVclsGeneralQuery& report, qevClsErrorMsgs& errmsgs,
                                               ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return getGeneralQueryResults(0, report, errmsgs);
}

bool qevClsLocalClient::viewAccountSheet(QXVclsAccountExplanation& sheet, qevClsErrorMsgs& errmsgs,
                                         ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    return viewAccountSheet(0, sheet, errmsgs);
}
