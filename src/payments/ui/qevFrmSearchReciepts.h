#pragma once

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class fuvCtlNumberBox;
class qevClsDeal;
class qevClsVoreClient;

// Searches the received payments by dates, amounts, payer, vehicle, payment
// type, way paid and deposit state, and shows the receipts found with their
// total. The search is the facade's.
class qevFrmSearchReciepts : public QDialog {
    Q_OBJECT
public:
    qevFrmSearchReciepts(qevClsVoreClient& client, PaymentDeskNavigator& navigator, qint32 user,
                         QWidget* parent = nullptr);
    ~qevFrmSearchReciepts() override;

    // The chosen vehicle's deal: stock number -1 and no vehicle for none.
    const std::shared_ptr<qevClsDeal>& deal() const { return m_deal; }
    // The deal a vehicle picker hands in; none stands for no vehicle.
    void setDeal(std::shared_ptr<qevClsDeal> deal);
    // The stock number of the chosen vehicle's deal, -1 for none.
    qint32 dealStock() const;

    // The buttons' handlers.
    void getVehicle();
    void search();

protected:
    // Exit and Escape are ignored while the window is busy.
    void done(int result) override;

private:
    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    const qint32 m_user;
    std::shared_ptr<qevClsDeal> m_deal;

    QLineEdit* m_txtDeal = nullptr;
    QComboBox* m_cboPaymentType = nullptr;
    QComboBox* m_cbpwayPaid = nullptr;
    QCheckBox* m_chkUndeposited = nullptr;
    QLineEdit* m_txtFirstName = nullptr;
    QLineEdit* m_txtLastName = nullptr;
    QLineEdit* m_txtCompany = nullptr;
    QCheckBox* m_chkUseDate = nullptr;
    QDateEdit* m_dtpMinDate = nullptr;
    QDateEdit* m_dtpMaxDate = nullptr;
    QCheckBox* m_chkUseAmount = nullptr;
    fuvCtlNumberBox* m_numMinAmount = nullptr;
    fuvCtlNumberBox* m_numMaxAmount = nullptr;
};
