#pragma once

#include <QGroupBox>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class fuvCtlNumberBox;
class qevClsAccount;
class qevClsPaymentList;
class qevCtrlAcctListCombo;

// The Receive Payment window's "Way Paid" frame: the way-paid lines the
// cashier enters, the total applied to the account, and the change worked
// out of what was handed over, with the accounts the change and a discount
// are taken from.
class WayPaidFrame : public QGroupBox {
    Q_OBJECT
public:
    // Asks whether the change is handed back in cash (true) or by check.
    using ChangeWayQuestion = std::function<bool(double change)>;
    // Whether the window shows a payoff (Calculate Payoff was pressed) and
    // its two payoff figures; used when special credit is added.
    struct PayoffShown {
        std::function<bool()> shown;
        std::function<double()> payoff;
        std::function<double()> payoffWithSpecialCredit;
        std::function<void(bool withSpecialCredit)> show;
    };

    WayPaidFrame(ChangeWayQuestion changeWay, PayoffShown payoff, QWidget* parent = nullptr);
    ~WayPaidFrame() override;

    const std::shared_ptr<qevClsPaymentList>& paymentList() const { return m_paymentList; }
    void setWaysPaid(bool withSpecialCredit);

    // The handlers of the frame's buttons; Calculate Change waits while the
    // window is busy.
    void add();
    void calculateChange();
    void reset();

    double applied() const;
    double cashChange() const;
    double checkChange() const;
    double changeTotal() const;
    bool wayPaidChosen() const;
    std::shared_ptr<qevClsAccount> changeAccount() const;
    std::shared_ptr<qevClsAccount> discountAccount() const;
    // The smallest non-zero cash, check or money-order total of the lines.
    double smallestTotal() const;

    QComboBox* cboWayPaid() const { return m_cboWayPaid; }
    fuvCtlNumberBox* numAmount() const { return m_numAmount; }
    fuvCtlNumberBox* numTotal() const { return m_numTotal; }
    QListWidget* lstPayments() const { return m_lstPayments; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshTotals();
    void refillList();
    void clearChange();
    void showChange(bool show);
    void showChangeAccounts();

    ChangeWayQuestion m_changeWay;
    PayoffShown m_payoff;
    std::shared_ptr<qevClsPaymentList> m_paymentList;
    bool m_calculatingChange = false;

    QComboBox* m_cboWayPaid = nullptr;
    fuvCtlNumberBox* m_numAmount = nullptr;
    QListWidget* m_lstPayments = nullptr;
    fuvCtlNumberBox* m_numTotal = nullptr;
    QPushButton* m_cmdCalculateChange = nullptr;
    QLabel* m_lblCashChange = nullptr;
    fuvCtlNumberBox* m_numCashChange = nullptr;
    QLabel* m_lblCheckChange = nullptr;
    fuvCtlNumberBox* m_numCheckChange = nullptr;
    fuvCtlNumberBox* m_numChangeTotal = nullptr;
    QLabel* m_LblAccount = nullptr;
    qevCtrlAcctListCombo* m_cboAccount = nullptr;
    QLabel* m_lblDiscountAccount = nullptr;
    qevCtrlAcctListCombo* m_cboDiscountAccount = nullptr;
};
