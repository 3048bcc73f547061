#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <memory>

class GridSink;
class qevClsAccountList;

// The account report of the accounting reports window: for one account (or
// all, with -1) its balances at the start and the end of a period and the
// entries of the period, in the chart's tree, with its text form and its
// grid.
class qevClsAccountReport {
public:
    qevClsAccountReport();
    ~qevClsAccountReport();
    qevClsAccountReport(const qevClsAccountReport&) = delete;
    qevClsAccountReport& operator=(const qevClsAccountReport&) = delete;

    // 1/1/1900 when no range is given.
    QDate StartDate = EmptyDates::noDate();
    QDate EndDate = EmptyDates::noDate();
    qint32 acctid = -1;

    // Builds detailedAccounts for the period.
    void createReport();
    qevClsAccountList& detailedAccounts() const { return *m_detailedAccounts; }

    // The XML text of the tree, each account with its entries.
    QString ToString() const;
    void FromString(const QString& text);
    // Heading row, then account by account from row 1: the account with its
    // start balance, its sub-accounts, its entries and its total.
    void addToGrid(GridSink& theGrid) const;

private:
    std::unique_ptr<qevClsAccountList> m_detailedAccounts;
};
