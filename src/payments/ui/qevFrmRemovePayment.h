#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class fuvCtlNumberBox;
class qevClsDeal;
class qevClsPaymentGroup;
class qevClsVoreClient;

// Shows the newest payment of a deal and takes it back after a
// confirmation. The account's rows, taken when the payment was loaded, are
// given back once whichever way the window closes.
class qevFrmRemovePayment : public QDialog {
    Q_OBJECT
public:
    qevFrmRemovePayment(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFrmRemovePayment() override;

    // Set by the opener: the deal, its last payment group (record id -1 when
    // none was loaded) and whether the account's rows were taken for the
    // removal (given back when the window closes while still set).
    std::shared_ptr<qevClsDeal> deal;
    std::shared_ptr<qevClsPaymentGroup> paymentGroup;
    bool tableLocked = false;
    // The employee at the desk (hidden).
    fuvCtlNumberBox* numUser() const { return m_numUser; }
    // True while the removal is at work.
    bool disabled() const;

    // Takes the deal, its last payment group and the lock as the payment was
    // loaded, and shows them.
    void setPayment(std::shared_ptr<qevClsDeal> chosen, std::shared_ptr<qevClsPaymentGroup> group,
                    bool locked);

    // The button's Click.
    void removePayment();

protected:
    void done(int result) override;

private:
    void setSpanishCaptions();
    qint32 user() const;

    qevClsVoreClient& m_client;
    fuvCtlNumberBox* m_numUser = nullptr;

    QLineEdit* m_txtpaymentFrom = nullptr;
    QLineEdit* m_txtCarDescription = nullptr;
    QLineEdit* m_txtPaymentFor = nullptr;
    QLineEdit* m_txtPaymentDate = nullptr;
    QListWidget* m_lstPayment = nullptr;
    QGroupBox* m_fmeChange = nullptr;
    QLineEdit* m_txtAccount = nullptr;
    fuvCtlNumberBox* m_numChangeAmount = nullptr;
    QRadioButton* m_optVoid = nullptr;
    QRadioButton* m_optREmove = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
