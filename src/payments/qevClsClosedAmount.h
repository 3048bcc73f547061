#pragma once

#include <memory>

class qevClsInvoice;

// An amount still open on an account, with the receivable invoice it is
// owed on (the invoice's accountTo is the receivable it sits on).
class qevClsClosedAmount {
public:
    double amount = 0;
    std::shared_ptr<qevClsInvoice> invoice;
};
