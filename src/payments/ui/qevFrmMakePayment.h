#pragma once

#include "payments/PaymentEntryCheck.h"

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class PaymentKindFrame;
class PaymentStateFrames;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class WayPaidFrame;
class qevClsDeal;
class qevClsMiscRecords;
class qevClsPaymentGroup;
class qevClsPerson;
class qevClsVoreClient;

// The cashier's window on which every customer payment is taken: a payment
// on a note account, a deposit on a car, another payment, or the payment a
// sale needs (handed back to the sale instead of posted here).
class qevFrmMakePayment : public QDialog {
    Q_OBJECT
public:
    using Kind = PaymentEntryCheck::Kind;

    qevFrmMakePayment(qevClsVoreClient& client, PaymentDeskNavigator& navigator, qint32 user,
                      QWidget* parent = nullptr);
    ~qevFrmMakePayment() override;

    // Who opened the window: 0 the desk (the window posts), 1 a repair,
    // 2 a down payment, 3 a cash sale (the group is handed back). The
    // required amount is set first; the caption names it.
    void setPassedAmt(double amount) { m_passedAmt = amount; }
    void setPassTo(int code);
    int passTo() const { return m_passTo; }
    void setVisibleFrame(int code);
    int visibleFrame() const;
    // Ticks the kind's option in the hidden payment-type frame.
    void setKind(Kind kind);
    // The sale's payment: who pays, for which car, on which day (fixed).
    void setSale(const QString& customer, const QString& car, const QDate& paymentDate,
                 bool withoutSpecialCredit);

    // Prepares the window for a payment on the customer's note account (on
    // the deal of the stock number when it is not -1); false when it is not
    // to be shown. doNote shows it modally when it is ready.
    bool prepareNote(const std::shared_ptr<qevClsPerson>& person, qint32 stockNumber);
    // The customer chosen in the Customer Search window, and the deal when a
    // vehicle was chosen there (stock number -1 otherwise), set before
    // doNote.
    std::shared_ptr<qevClsPerson>& person() { return m_person; }
    std::shared_ptr<qevClsDeal>& deal() { return m_deal; }
    // The note payment for person (on deal when one was chosen): shown
    // modally when it is ready, closed otherwise.
    void doNote();
    // Another payment and a deposit: the window asks for the customer and
    // the vehicle and is shown modally when it is ready, closed otherwise.
    void doOther();
    void doDeposit();
    bool prepareOther();
    bool prepareDeposit();

    // The buttons' handlers.
    void receivePayment();
    void calculatePayoff();
    void removeLastPayment();
    // Show the deal's saved receipt again: the note receipt after a note
    // payment, the other receipt after any other kind; the last note
    // receipt before a payment.
    void printReciept();
    void printLastReciept();

    // The group handed back to the operation that opened the window.
    const std::shared_ptr<qevClsPaymentGroup>& handedBack() const { return m_handedBack; }
    bool tableLocked() const { return m_tableLocked; }
    // How the customer takes change: in cash (true) or by check; false until
    // the change question is first answered, then the last answer.
    bool CashChange() const { return m_CashChange; }
    qint32 postedGroupId() const { return m_postedGroupId; }
    WayPaidFrame* wayPaid() const { return m_wayPaid; }
    PaymentStateFrames* frames() const { return m_frames; }

protected:
    void done(int result) override;

private:
    void setSpanishCaptions();
    bool confirmDeal();
    // The deal, or its car, of the stock number read into the window's
    // deal; false, the failure told, when the database cannot give it.
    bool loadDeal(qint32 stock);
    bool loadCar(qint32 stock);
    void fillPosition(double nextPayment, const QDate& nextDueDate, double balance,
                      double contractPayment, double behindAhead, const qevClsMiscRecords& misc,
                      bool removal);
    bool buildGroup(qevClsPaymentGroup& group, qevClsErrorMsgs& errors);
    void releaseAccount();
    void showDepositHistory();

    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    const qint32 m_user;
    int m_passTo = 0;
    double m_passedAmt = 0;
    std::shared_ptr<qevClsDeal> m_deal;
    std::shared_ptr<qevClsPerson> m_payer;
    std::shared_ptr<qevClsPerson> m_person;
    std::unique_ptr<qevClsMiscRecords> m_miscListBeforePayment;
    bool m_tableLocked = false;
    bool m_CashChange = false;
    qint32 m_postedGroupId = -1;
    qint32 m_paymentType = -1;
    double m_contractPayment = 0;
    std::shared_ptr<qevClsPaymentGroup> m_handedBack;

    QLineEdit* m_txtCustomerInformation = nullptr;
    QLineEdit* m_txtAcctInfo = nullptr;
    QDateEdit* m_dtpPaymentDate = nullptr;
    QLabel* m_lblSalesperson = nullptr;
    QComboBox* m_cboSalesPerson = nullptr;
    WayPaidFrame* m_wayPaid = nullptr;
    PaymentStateFrames* m_frames = nullptr;
    PaymentKindFrame* m_fmePaymentType = nullptr;
    QPushButton* m_cmdMakePayment = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdCalculatePayoff = nullptr;
    QLineEdit* m_txtPayoff = nullptr;
    QLineEdit* m_txtPayoffWSC = nullptr;
    QPushButton* m_cmdRemoveLastPayment = nullptr;
    QPushButton* m_cmdPrintReciept = nullptr;
};
