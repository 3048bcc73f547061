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
class fuvCtlNumberBox;
class qevClsDeal;
class qevClsDealList;
class qevClsMiscRecords;
class qevClsPaymentGroup;
class qevClsPaymentList;
class qevClsPaymentType;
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

    // The employee at the desk, copied in by the opener (hidden).
    fuvCtlNumberBox* numUser() const { return m_numUser; }

    // The customer paying, the note deals of the customer's search, the
    // amount a sale requires (set before setPassTo), whether the customer
    // takes change in cash (false until the change question is first
    // answered, then the last answer), whether the account's rows are held
    // for this desk, and the pay type of the last payment built.
    std::shared_ptr<qevClsPerson> payer;
    std::shared_ptr<qevClsDealList> deallist;
    double PassedAmt = 0;
    bool CashChange = false;
    bool tableLocked = false;
    std::shared_ptr<qevClsPaymentType> paymentType;
    // The customer chosen in the Customer Search window, and the deal when a
    // vehicle was chosen there (stock number -1 otherwise), set before
    // doNote.
    std::shared_ptr<qevClsPerson> person;
    std::shared_ptr<qevClsDeal> deal;

    // The way-paid lines entered.
    qevClsPaymentList& paymentList() const;
    // True while a handler of the window is at work.
    bool disabled() const;

    // Who opened the window: 0 the desk (the window posts), 1 a repair,
    // 2 a down payment, 3 a cash sale (the group is handed back). The
    // required amount is set first; the caption names it.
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
    bool prepareNote(const std::shared_ptr<qevClsPerson>& customer, qint32 stockNumber);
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
    // The new group's id after a posting without messages, in the hidden
    // boxes txtGroupIDFromServer and txtgroupid; -1 before.
    qint32 postedGroupId() const;
    WayPaidFrame* wayPaid() const { return m_wayPaid; }
    PaymentStateFrames* frames() const { return m_frames; }

protected:
    void done(int result) override;

private:
    static constexpr int frameUnableToConnect = 0;
    static constexpr int frameWaiting = 1;
    static constexpr int framePaymentDue = 2;
    static constexpr int frameResults = 3;
    static constexpr int frameDepositHistory = 4;
    static constexpr int frameOther = 5;

    static double numberIn(const QLineEdit* box);
    static QString confirmTitle();
    static bool askYesNo(const QString& text, const QString& title);

    qint32 user() const;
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
    // The car's deposits, read by the deal: all those held on it, or only
    // those still waiting to be sent.
    void showDepositHistory(bool clientInfoOnly);

    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    int m_passTo = 0;
    std::unique_ptr<qevClsMiscRecords> m_miscListBeforePayment;
    double m_contractPayment = 0;
    std::shared_ptr<qevClsPaymentGroup> m_handedBack;

    fuvCtlNumberBox* m_numUser = nullptr;
    QLineEdit* m_txtGroupIDFromServer = nullptr;
    QLineEdit* m_txtgroupid = nullptr;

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
