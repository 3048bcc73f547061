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
class qevClsTransaction;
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

    // The made payment the new refund comes back on: empty (id -1) until the
    // transaction finder hands the picked one in.
    std::shared_ptr<qevClsTransaction> Transaction;
    // The refund chosen for deletion: empty (id -1) until a search finds one
    // or the results window hands the chosen one in.
    std::shared_ptr<qevClsRefund> refund;
    // True while "OK" or "Get Refund" is at work.
    bool disabled() const;

    QWidget* fmeChoose() const { return m_fmeChoose; }
    QWidget* fmeAddRefund() const { return m_fmeAddRefund; }
    QWidget* fmeDeleteRefund() const { return m_fmeDeleteRefund; }

private:
    QWidget* buildAddPage();
    QWidget* buildDeletePage();
    fuvCtlNumberBox* amountBox(const char* name, double max);
    void getMadePayment();
    void showMadePayment();
    void showTotal();
    void recordRefund();
    void getRefund();
    void deleteRefund();

    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    const qint32 m_user;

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
