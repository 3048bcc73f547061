#pragma once

#include <QString>
#include <memory>

class qevClsAccount;

// One split line of a register transaction: an amount on one account.
class qevClsTransactionLine {
public:
    qevClsTransactionLine();
    ~qevClsTransactionLine();
    qevClsTransactionLine(const qevClsTransactionLine&) = delete;
    qevClsTransactionLine& operator=(const qevClsTransactionLine&) = delete;

    double amount = 0;
    QString memo;
    qint32 stockNum = 0;
    // Shared with the lines copied from this one.
    std::shared_ptr<qevClsAccount> account;
};
