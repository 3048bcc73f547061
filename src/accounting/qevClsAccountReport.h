#pragma once

#include <QDate>
#include <memory>

class qevClsAccountList;

// The account report of the accounting reports window: for one account (or
// all, with -1) its balances at the start and the end of a period and the
// entries of the period, in the chart's tree. Only the computation the
// facade asks for is here so far.
class qevClsAccountReport {
public:
    qevClsAccountReport();
    ~qevClsAccountReport();
    qevClsAccountReport(const qevClsAccountReport&) = delete;
    qevClsAccountReport& operator=(const qevClsAccountReport&) = delete;

    QDate StartDate;
    QDate EndDate;
    qint32 acctid = -1;

    // Builds detailedAccounts for the period.
    void createReport();
    qevClsAccountList& detailedAccounts() const { return *m_detailedAccounts; }

private:
    std::unique_ptr<qevClsAccountList> m_detailedAccounts;
};
