#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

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
