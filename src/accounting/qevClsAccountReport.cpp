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

QString qevClsAccountReport::ToString() const
{
    return m_detailedAccounts->ToString();
}

void qevClsAccountReport::FromString(const QString& text)
{
    m_detailedAccounts = std::make_unique<qevClsAccountList>();
    m_detailedAccounts->FromString(text);
}

void qevClsAccountReport::addToGrid(GridSink& theGrid) const
{
    qint32 currentRow = 1;
    m_detailedAccounts->AddToGridDetailed(theGrid, nullptr, false, currentRow, 0);
}
