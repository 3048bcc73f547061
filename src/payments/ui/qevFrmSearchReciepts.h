#pragma once

#include <QDialog>

class PaymentDeskNavigator;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class fuvCtlNumberBox;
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

    // The stock number of the chosen vehicle's deal, -1 for none.
    qint32 dealStock() const { return m_stock; }

    // The buttons' handlers.
    void getVehicle();
    void search();

private:
    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    const qint32 m_user;
    qint32 m_stock = -1;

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
