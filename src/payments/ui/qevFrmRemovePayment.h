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

    // The deal and its last payment group, as the payment was loaded; shows
    // them.
    void setPayment(std::shared_ptr<qevClsDeal> deal, std::shared_ptr<qevClsPaymentGroup> group,
                    bool tableLocked);
    const qevClsPaymentGroup& paymentGroup() const { return *m_group; }
    bool tableLocked() const { return m_tableLocked; }

    // The button's Click.
    void removePayment();

protected:
    void done(int result) override;

private:
    qevClsVoreClient& m_client;
    const qint32 m_user;
    std::shared_ptr<qevClsDeal> m_deal;
    std::shared_ptr<qevClsPaymentGroup> m_group;
    bool m_tableLocked = false;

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
