#include "accounting/qevClsAccountReport.h"

#include "accounting/qevClsAccountList.h"

qevClsAccountReport::qevClsAccountReport()
    : m_detailedAccounts(std::make_unique<qevClsAccountList>())
{}

qevClsAccountReport::~qevClsAccountReport() = default;

void qevClsAccountReport::createReport()
{
    m_detailedAccounts->fillWithDetail(StartDate, EndDate, acctid);
}
