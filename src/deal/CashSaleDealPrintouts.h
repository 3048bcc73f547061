#pragma once

#include "deal/CashSalePrintouts.h"

#include <QObject>
#include <QPointer>

class fuvClsNoteDealPrintouts;

// The papers of a cash sale as this program prints them: the deal's receipt
// and bill of sale in their previews (over the bill-of-sale window when one
// is open) and the title-release letter through the deal letters. The title
// application, the county-of-title-issuance form and the buyers guide are
// the state forms' windows, handed in once they exist; without them nothing
// is printed for those papers.
class CashSaleDealPrintouts final : public CashSalePrintouts {
public:
    void setForms(fuvClsNoteDealPrintouts* forms) { m_forms = forms; }
    void printReceipt(qevClsDeal& deal, const QString& purpose, bool nonRefundable,
                      const std::shared_ptr<qevClsPaymentGroup>& payment) override;
    void printBillOfSale(qevClsDeal& deal) override;
    void printOutOfStateTitleRelease(qevClsDeal& deal) override;
    void printTitleApplication(qevClsDeal& deal) override;
    void printCountyOfTitleIssuance(qevClsDeal& deal) override;
    void printBuyersGuide(qevClsDeal& deal) override;
    void setOwner(QObject* owner) override { m_owner = owner; }

    static QString titleReleaseLetter() { return QStringLiteral("outoftexastitlerelease.ltr"); }

private:
    QPointer<QObject> m_owner;
    fuvClsNoteDealPrintouts* m_forms = nullptr;
};
