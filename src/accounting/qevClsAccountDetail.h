#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>

// One line of an account's register: what produced it (its kind and the key
// of that record) and what the register shows of it.
class qevClsAccountDetail {
public:
    // The kinds of record a line comes from.
    enum Kind : qint32 {
        AccountDeposit = 1,
        Investment = 2,
        JournalEntry = 3,
        Transaction = 4,
        BankDeposit = 5,
        PaymentGroup = 6,
        CashedCheck = 7,
    };

    qint32 tType = 0;
    qint32 id = -1;
    // Lines of receivable invoices share kind 5 with misc bank deposits; this
    // tells them apart, so an invoice line never opens a deposit.
    bool fromInvoice = false;
    QDate tDate = EmptyDates::noDate();
    QString Number;
    QString Payee;
    QString account;
    double Payment = 0;
    double Deposit = 0;
};
