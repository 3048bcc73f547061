#pragma once

#include "app/ui/MainFormFeatures.h"
#include "payments/ui/PaymentDeskNavigator.h"

class qevClsVoreClient;

// The payment desk's windows as the program shows them. Windows of the desk
// that are not part of the program yet answer that they are not available.
class PaymentDeskWindows : public PaymentDeskNavigator {
public:
    explicit PaymentDeskWindows(qevClsVoreClient& client) : m_client(client) {}

    // What the main window's Receive Payment button runs.
    static MainFormFeatures::Opener receivePaymentOpener();
    // What the main window's Misc Charges button runs.
    static MainFormFeatures::Opener miscChargesOpener();

    int chooseRow(QWidget* parent, const QString& caption, const GridFill& fill) override;
    qint32 findMadePayment(QWidget* parent) override;
    bool canFindVehicles() const override { return false; }
    qint32 findNoteDeal(QWidget* parent, qint32 user) override;
    qint32 findDeal(QWidget* parent, qint32 user) override;
    bool canScheduleMiscCharges() const override { return false; }
    bool scheduleMiscCharge(QWidget* parent, qint32 user, qint32 stockNumber,
                            qint32 chargeNumber) override;
    void recordRefund(QWidget* parent, qint32 user) override;
    void receiveNotePayment(QWidget* parent, qint32 user,
                            const std::shared_ptr<qevClsPerson>& person,
                            qint32 stockNumber) override;
    void receiveDeposit(QWidget* parent, qint32 user) override;
    void receiveOtherPayment(QWidget* parent, qint32 user) override;

private:
    qevClsVoreClient& m_client;
};
