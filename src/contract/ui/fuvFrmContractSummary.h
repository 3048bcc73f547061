#pragma once

#include "contract/fuvClsContractSummaryPage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"

#include <QMetaObject>

class QLabel;
class QLineEdit;

// Page 7 of the contract wizard: the whole contract on one screen for a last
// review, with the seller's lines editable in place; Submit hands the
// contract to the controller.
class fuvFrmContractSummary : public fuvFrmWizardPageWindow<fuvClsContractSummaryPage> {
public:
    explicit fuvFrmContractSummary(QWidget* parent = nullptr);
    ~fuvFrmContractSummary() override;

    void showSubmitted(bool submitted) override;
    // The summary has no read-only mode.
    void setReadOnly(bool) override {}

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;

private:
    QLabel* valueLabel(const QString& name);
    void rebuild();
    void reprintReciept() const;
    void setSpanish();
    void sellerEdited(QLineEdit* box);

    QSharedPointer<fuvClsContract> m_watched;
    QMetaObject::Connection m_changeConnection;
    bool m_ownEdit = false;

    QLabel* numContractApr = nullptr;
    QLabel* numFinanceCharge = nullptr;
    QLabel* numAmountFinanced = nullptr;
    QLabel* numTotalOfPayments = nullptr;
    QLabel* numTotalSalePrice = nullptr;
    QLabel* lblPaymentPeriod = nullptr;
    QLabel* lblContractDate = nullptr;
    QLabel* numCashDownpayment = nullptr;
    QLabel* lblDeferredDate = nullptr;
    QLabel* numDeferredDownpayment = nullptr;
    QLabel* lblPayment1Date = nullptr;
    QLabel* lblPaymentNDate = nullptr;
    QLabel* lblBuyerName = nullptr;
    QLabel* lblBuyerStreet = nullptr;
    QLabel* lblBuyerCityState = nullptr;
    QLineEdit* lblSellerName = nullptr;
    QLineEdit* lblSellerStreet = nullptr;
    QLineEdit* lblSellerCityState = nullptr;
    QLabel* lblVehicleInfo = nullptr;
    QLabel* lblVehicleVinInfo = nullptr;
    QLabel* lblVehiclePlatesInfo = nullptr;
    QLabel* numCashPrice = nullptr;
    QLabel* lblTradeInInfo = nullptr;
    QLabel* lblTradeInVinInfo = nullptr;
    QLabel* lblTradeInPlatesInfo = nullptr;
    QLabel* numNetTradeInCredit = nullptr;
    QPushButton* cmdReprintReciept = nullptr;
    QPushButton* cmdRemoveContract = nullptr;
    QPushButton* cmdPrintSample = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdBack = nullptr;
};
