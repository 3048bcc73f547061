#pragma once

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;
class fuvCtlNumberBox;
class qevClsRefund;
class MadePayment;
class qevClsVoreClient;
class qevCtrlAcctListCombo;

// Records money that came back against a payment the dealership made, or
// deletes a recorded refund. Saving, searching and deleting go through the
// facade for the logged-in employee.
class qevFrmRefund : public QDialog {
    Q_OBJECT
public:
    qevFrmRefund(qevClsVoreClient& client, PaymentDeskNavigator& navigator, qint32 user,
                 QWidget* parent = nullptr);
    ~qevFrmRefund() override;

    // The made payment the new refund comes back on (id -1 until chosen).
    const MadePayment& Transaction() const { return *m_transaction; }
    // Takes the stored transaction of that id as the made payment.
    void setTransaction(qint32 transactionId);
    // The refund chosen for deletion (id -1 until chosen).
    const qevClsRefund& refund() const { return *m_refund; }

    QWidget* fmeChoose() const { return m_fmeChoose; }
    QWidget* fmeAddRefund() const { return m_fmeAddRefund; }
    QWidget* fmeDeleteRefund() const { return m_fmeDeleteRefund; }

private:
    QWidget* buildAddPage();
    QWidget* buildDeletePage();
    fuvCtlNumberBox* amountBox(const char* name, double max);
    void getMadePayment();
    void showTotal();
    void recordRefund();
    void getRefund();
    void deleteRefund();

    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    const qint32 m_user;
    std::shared_ptr<MadePayment> m_transaction;
    std::shared_ptr<qevClsRefund> m_refund;

    QWidget* m_fmeChoose = nullptr;
    QWidget* m_fmeAddRefund = nullptr;
    QWidget* m_fmeDeleteRefund = nullptr;
    QLineEdit* m_txtMadePayment = nullptr;
    fuvCtlNumberBox* m_numCash = nullptr;
    fuvCtlNumberBox* m_numcheck = nullptr;
    fuvCtlNumberBox* m_numMoneyOrder = nullptr;
    fuvCtlNumberBox* m_numCreditCard = nullptr;
    fuvCtlNumberBox* m_numTotalRefund = nullptr;
    QDateEdit* m_dtpRefundDate = nullptr;
    qevCtrlAcctListCombo* m_cboAccount = nullptr;
    fuvCtlNumberBox* m_numMinAmt = nullptr;
    fuvCtlNumberBox* m_numMaxAmt = nullptr;
    QCheckBox* m_chkUseAmt = nullptr;
    QDateEdit* m_dtpMinDate = nullptr;
    QDateEdit* m_dtpmaxDate = nullptr;
    QCheckBox* m_chkUseDate = nullptr;
    QLineEdit* m_txtRefund = nullptr;
    QPushButton* m_cmdDelete = nullptr;
};
