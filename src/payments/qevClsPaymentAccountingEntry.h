#pragma once

#include "common/EmptyDates.h"
#include "payments/LazyShared.h"

#include <QDate>

class qevClsAccount;
class qevClsPerson;

// One accounting entry of a received payment as an older database keeps it
// (tblPaymentAccounting): an amount moved from one account to another for a
// payer on a date. Read only.
class qevClsPaymentAccountingEntry {
public:
    qevClsPaymentAccountingEntry();
    ~qevClsPaymentAccountingEntry();

    LazyShared<qevClsPerson> payer;
    LazyShared<qevClsAccount> toAccount;
    LazyShared<qevClsAccount> fromAccount;
    QDate tDate = EmptyDates::noDate();
    double amount = 0;
};
