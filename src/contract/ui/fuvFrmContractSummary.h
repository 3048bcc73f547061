#pragma once

#include "contract/fuvClsContractSummaryPage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"

#include <QMetaObject>
#include <functional>

class QLabel;
class fuvClsAmountFinanced;
class fuvClsCompany;
class fuvClsContractWizDb;
class fuvClsPaymentSchedule;
class fuvClsPerson;
class fuvClsTradeIn;
class fuvClsVehicle;
class qevClsDeal;
class QLineEdit;

// Page 7 of the contract wizard: the whole contract on one screen for a last
// review, with the seller's lines editable in place; Submit hands the
// contract to the controller.
class fuvFrmContractSummary : public fuvFrmWizardPageWindow<fuvClsContractSummaryPage> {
public:
    explicit fuvFrmContractSummary(QWidget* parent = nullptr);
    ~fuvFrmContractSummary() override;

    // Builds the deal a contract was stored as: the main window's
    // dealfromContractWizard. Without one (the stand-alone host) the deal
    // takes the workstation's current location.
    using DealMaker = std::function<void(qevClsDeal&, const fuvClsContractWizDb&)>;
    void setDealMaker(DealMaker maker) { m_dealMaker = std::move(maker); }

    void setSubmitted(bool submitted) override;
    // The summary has no read-only mode.
    void setReadOnly(bool) override {}

    // Shortcuts into the contract; null while it has none.
    QSharedPointer<fuvClsCompany> Seller() const;
    QSharedPointer<fuvClsPerson> Buyer1() const;
    QSharedPointer<fuvClsPerson> Buyer2() const;
    QSharedPointer<fuvClsVehicle> vehicle() const;
    // The contract's first trade-in.
    QSharedPointer<fuvClsTradeIn> TradeIn() const;
    QSharedPointer<fuvClsAmountFinanced> AmountFinanced() const;
    QSharedPointer<fuvClsPaymentSchedule> PaymentSchedule() const;

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* valueLabel(const QString& name);
    void rebuild();
    void reprintReciept() const;
    void setSpanish();
    void sellerEdited(QLineEdit* box);
    // Runs a move of the controller with the navigation locked, so that a
    // second click cannot start another move (or a second submit) meanwhile.
    void withNavigationLocked(const std::function<void(fuvClsContractWizDb&)>& move);

    DealMaker m_dealMaker;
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
