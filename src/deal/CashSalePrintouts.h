#pragma once

#include <QString>

class qevClsDeal;
class qevClsPaymentGroup;

// The papers of a sale: receipts, the bill of sale, the title application,
// the county-of-title-issuance form, the buyers guide and the title-release
// letter of an out-of-state sale. The printing windows implement it; until
// they do, the program has none and nothing is printed.
class CashSalePrintouts {
public:
    virtual ~CashSalePrintouts() = default;
    virtual void printReceipt(const qevClsDeal& deal, const QString& purpose, bool nonRefundable,
                              const qevClsPaymentGroup& payment) = 0;
    virtual void printBillOfSale(const qevClsDeal& deal) = 0;
    virtual void printOutOfStateTitleRelease(const qevClsDeal& deal) = 0;
    virtual void printTitleApplication(const qevClsDeal& deal) = 0;
    virtual void printCountyOfTitleIssuance(const qevClsDeal& deal) = 0;
    virtual void printBuyersGuide(const qevClsDeal& deal) = 0;
};
