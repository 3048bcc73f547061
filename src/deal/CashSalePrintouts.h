#pragma once

#include <QString>
#include <memory>

class QObject;
class qevClsDeal;
class qevClsPaymentGroup;

// The papers of a sale: receipts, the bill of sale, the title application,
// the county-of-title-issuance form, the buyers guide and the title-release
// letter of an out-of-state sale.
class CashSalePrintouts {
public:
    virtual ~CashSalePrintouts() = default;
    virtual void printReceipt(qevClsDeal& deal, const QString& purpose, bool nonRefundable,
                              const std::shared_ptr<qevClsPaymentGroup>& payment) = 0;
    virtual void printBillOfSale(qevClsDeal& deal) = 0;
    virtual void printOutOfStateTitleRelease(qevClsDeal& deal) = 0;
    virtual void printTitleApplication(qevClsDeal& deal) = 0;
    virtual void printCountyOfTitleIssuance(qevClsDeal& deal) = 0;
    virtual void printBuyersGuide(qevClsDeal& deal) = 0;
    // The window the previews open over (modal); nullptr when none is open.
    virtual void setOwner(QObject* owner) { Q_UNUSED(owner) }
};
