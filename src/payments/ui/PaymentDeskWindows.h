#pragma once

#include "app/ui/MainFormFeatures.h"
#include "payments/ui/PaymentDeskNavigator.h"

#include <QPointer>
#include <memory>

class SalePaymentTaker;
class qevFrmMakePayment;
class qevClsVoreClient;

// The payment desk's windows as the program shows them, and the main
// window's ways into them.
class PaymentDeskWindows : public PaymentDeskNavigator {
public:
    explicit PaymentDeskWindows(qevClsVoreClient& client);
    ~PaymentDeskWindows() override;
    PaymentDeskWindows(const PaymentDeskWindows&) = delete;
    PaymentDeskWindows& operator=(const PaymentDeskWindows&) = delete;

    // What the main window's buttons run.
    static MainFormFeatures::Opener receivePaymentOpener();
    static MainFormFeatures::Opener miscChargesOpener();
    static MainFormFeatures::Opener removeLastPaymentOpener();
    static MainFormFeatures::Opener transferDepositOpener();
    // The receipt search of the queries window.
    static void openRecieptSearch(QWidget* parent, qevClsVoreClient& client, qint32 user);
    // The Receive Payment window as the sales take their payment with it.
    static std::unique_ptr<SalePaymentTaker> salePayments(qevClsVoreClient& client);

    std::shared_ptr<qevClsPerson>
    chooseListedCustomer(QWidget* parent, qint32 user,
                         std::shared_ptr<qevClsPersonList> persons) override;
    std::shared_ptr<qevClsRefund> chooseRefund(QWidget* parent, qint32 user,
                                               std::shared_ptr<qevClsRefundList> found) override;
    qint32 chooseNoteDeal(QWidget* parent, qint32 user,
                          std::shared_ptr<qevClsDealList> deals) override;
    std::shared_ptr<qevClsTransaction> findMadePayment(QWidget* parent, qint32 user) override;
    std::shared_ptr<qevClsDeal> findNoteDeal(QWidget* parent, qint32 user) override;
    std::shared_ptr<qevClsDeal> findDeal(QWidget* parent, qint32 user) override;
    qint32 findPaymentCar(QWidget* parent, qint32 user) override;
    std::shared_ptr<qevClsDeal> findSoldDeal(QWidget* parent, qint32 user) override;
    qint32 findDepositCar(QWidget* parent, qint32 user) override;
    std::shared_ptr<qevClsDeal> findStockCar(QWidget* parent, qint32 user) override;
    std::shared_ptr<qevClsPaymentGroup> chooseDeposit(QWidget* parent, qint32 user,
                                                      bool heldOnNoCar) override;
    bool chooseCustomer(QWidget* parent, qint32 user, bool forDeposit,
                        qevClsPerson& payer) override;
    void changeInCash(QWidget* parent, double change, bool& cashChange) override;
    bool scheduleMiscCharge(QWidget* parent, qint32 user, qint32 stockNumber,
                            const qevClsMiscRecord& charge, qevClsMiscRecords& rows) override;
    void showReciepts(QWidget* parent, qint32 user,
                      const std::shared_ptr<qevClsRecieptList>& found) override;
    void loadReceivePayment(QWidget* parent, qint32 user) override;
    void unloadReceivePayment() override;
    void recordRefund(QWidget* parent, qint32 user) override;
    void receiveNotePayment(QWidget* parent, qint32 user,
                            const std::shared_ptr<qevClsPerson>& person,
                            const std::shared_ptr<qevClsDeal>& deal) override;
    void receiveDeposit(QWidget* parent, qint32 user) override;
    void receiveOtherPayment(QWidget* parent, qint32 user) override;

private:
    // The loaded Receive Payment window, loaded first when it is not.
    qevFrmMakePayment& receivePaymentWindow(QWidget* parent, qint32 user);

    // The window belongs to its parent when it has one, else to this object.
    QPointer<qevFrmMakePayment> m_receivePayment;
    std::unique_ptr<qevFrmMakePayment> m_ownReceivePayment;
    // Runs the find-vehicle window under the action code and keeps the deal
    // the results window hands to the given results action.
    std::shared_ptr<class qevClsDeal>
    pickDeal(QWidget* parent, qint32 user, qint32 findAction, qint32 resultsAction,
             const QString& purpose,
             const std::function<void(class qevFrmQueriesFindVehicle&)>& preset);

    qevClsVoreClient& m_client;
};
