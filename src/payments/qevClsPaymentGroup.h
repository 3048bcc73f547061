#pragma once

#include "common/EmptyDates.h"
#include "payments/LazyShared.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

class QDomElement;
class qevClsAccount;
class qevClsAccountPaymentList;
class qevClsDeal;
class qevClsEmployee;
class qevClsErrorMsgs;
class qevClsPayment;
class qevClsPaymentList;
class qevClsPaymentType;
class qevClsPerson;
class qevClsTransaction;
class qevClsWayPaid;

// One received payment, that is one receipt (tblPaymentGroup): who paid,
// who took the money, on which deal, of which pay type, on which dates and
// where, with its payments (one per way paid and receivable account).
class qevClsPaymentGroup {
public:
    // The write steps of a posting and of a removal; a probe sees each one
    // before it runs (the tests make one fail to prove nothing is left).
    enum class Step {
        GroupRow,
        Payments,
        Invoices,
        DealPayment,
        BreakDown,
        PaymentRows,
        StatusChange,
        Unlock,
        Reversal,
        RemovedMark,
        ChangeRows,
        Reopen,
    };
    using StepProbe = std::function<void(Step)>;

    // What a posting hands back besides its result.
    struct Posted {
        double lateFee = 0;
        QDate latedate = EmptyDates::noDate();
        qint32 miscID = -1;
        double overCharge = 0;
    };

    qevClsPaymentGroup();
    ~qevClsPaymentGroup();
    qevClsPaymentGroup(const qevClsPaymentGroup&) = delete;
    qevClsPaymentGroup& operator=(const qevClsPaymentGroup&) = delete;

    LazyShared<qevClsEmployee> casher;
    LazyShared<qevClsPerson> cust;
    LazyShared<qevClsDeal> deal;
    LazyShared<qevClsPaymentType> paymentType;
    LazyShared<qevClsAccount> toAccount;
    LazyShared<qevClsPaymentList> paymentList;
    LazyShared<qevClsAccount> discountAccount;

    QString payerDisplay;
    bool clientInfoOnly = false;
    QString remark;
    QString placePaid;
    qint32 transactionID = 0;
    QDate postDate = EmptyDates::noDate();
    QDate paymentDate = EmptyDates::noDate();
    // The time of day a payment dated the day it was posted was taken at;
    // null for every other payment. Ledger rows take the date alone.
    QTime paymentTime;
    qint32 id = -1;

    // The way-paid names of the payments in list order, joined by ", ".
    QString wayPaid() const;
    // The payment list's total (rounded to cents).
    double total() const;

    // --- record
    QDomElement ExportElement(const QString& ElementName) const;
    // A missing record child raises RaisedError ObjectNotSet; a missing
    // value child reads as 0.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    // Loads the stored group of this id (not removed) with its payments;
    // without one the group keeps its fields with an empty payment list.
    void fromID();
    bool changeStockNum(qint32 newStockNum);
    // Does nothing: a copied deal does not take the payment taken at its
    // sale along.
    void copy(const qevClsPaymentGroup& other);

    // --- posting
    // Posts the group in one transaction: the account checks, the group
    // row, each payment by pay type, the payment rows, status 5 when the
    // account is paid off, and the release of the buyer-row lock. A refusal
    // or a failed step leaves the database as it was and the group with its
    // id, post date and payments as before; the messages are in errmsgs.
    bool addToDB(double& lateFee, QDate& latedate, qint32& miscID,
                 qevClsAccountPaymentList& paidlist, qevClsErrorMsgs& errmsgs, bool dataConversion,
                 double& overCharge, bool isTrade);
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // The desk's posting of a received payment: takes the deal's buyer-row
    // lock (refused when another workstation holds it), loads the deal of
    // the stock number, makes the employee the cashier and posts. On a
    // refusal or failure the lock is released. What the posting handed back
    // is in posted() and paidList().
    bool post(qint32 stocknum, qint32 employeeId, qevClsErrorMsgs& errmsgs);
    const Posted& posted() const { return m_posted; }
    qevClsAccountPaymentList& paidList() const;

    // --- set-up and figures
    bool getInitial(double& CashChange, double CheckChange, qevClsErrorMsgs& errmsgs,
                    const std::shared_ptr<qevClsTransaction>& Transaction,
                    const std::shared_ptr<qevClsAccount>& tdiscountAccount);
    double TotalWayPaid(const qevClsWayPaid& wayPaid) const;
    double smallestTotal() const;
    bool isDeposited(qint32& depositId) const;
    void getPaymentBreakDown(double& misc, double& note) const;
    void loadDown(qint32 stocknum);
    bool sellNote(qevClsErrorMsgs& errmsgs);

    // --- removal and the last payment
    bool loadLastPayment(qint32 stocknum, qevClsErrorMsgs& errmsgs);
    // Takes the group back in one transaction; a refusal or failure leaves
    // the database as it was. The change check handed out with it is
    // deleted, or with voidChange kept in the register as a void check.
    bool removeFromDB(qevClsErrorMsgs& errmsgs, bool voidChange = false);
    // The text of the misc fee an account payment charges for what it pays
    // above the payoff (stored as the ledger has always spelt it).
    static QString overPaymentDescription() { return QStringLiteral("OverPayemntAdjustment"); }

    // --- pending-transaction queue of the networked mode
    qint32 addPending(qevClsErrorMsgs& errmsgs, qint32 Command, qint32 serverGroupID,
                      const QString& permID, bool isVoid, bool Remove, bool update,
                      bool markCommited);
    void upDatePending(bool commited, qint32 serverGroupID, qint32 payerID);
    void setPendingTransactionID(qint32 transID, bool& undo, qint32& serverid, qint32& tStockNum,
                                 QString& perlocID);
    bool outstandingTransaction() const;
    // A queued request whose answer is still awaited, as it was stored.
    struct WaitingRequest {
        qint32 id = -1;
        qint32 command = 0;
        qint32 serverGroupID = -1;
        qint32 stockNumber = 0;
        QString permID;
        QString payment;
        bool isVoid = false;
        bool remove = false;
    };
    // The payments and removals still waiting to be taken by the server,
    // in the order they were queued; only those with a permanent id, by
    // which the server knows one it has taken already.
    static std::vector<WaitingRequest> waitingRequests();
    // The queued request waits for the server's answer again (one the
    // server could not be reached for); a request the server took stays so.
    static void awaitAnswer(qint32 pendingID);

    // Tests only: sees every write step before it runs.
    static void setStepProbe(StepProbe probe);

private:
    bool refused(qevClsErrorMsgs& errmsgs) const;
    bool postPayments(qevClsAccountPaymentList& paidlist, qevClsErrorMsgs& errmsgs,
                      bool dataConversion, bool isTrade, Posted& outputs);
    bool postAccountPayment(const std::shared_ptr<qevClsPayment>& payment,
                            qevClsPaymentList& working, qevClsAccountPaymentList& paidlist,
                            double& overCharge, bool noteSale, qevClsErrorMsgs& errmsgs);
    bool postReceiptInvoice(qint32 position, qevClsErrorMsgs& errmsgs);
    void pointAtSaleInvoice(qevClsPayment& payment) const;
    bool addOverPaymentAdjustment(const qevClsPayment& from, double overCharge,
                                  qevClsPaymentList& working, qevClsErrorMsgs& errmsgs);
    void splitMiscAndNote(double amount, bool keepOverCharge, double& overCharge, double& misc,
                          double& note);
    void addPaymentBreakDown(double misc, double note, double otherDeferred);
    void rebuildPaymentList(const qevClsPaymentList& working);
    bool changeToPaidOff(qevClsErrorMsgs& errmsgs);
    void removeWrittenInvoices(bool notePayment);
    void takeOver(const qevClsPaymentGroup& found, bool withDiscount);
    void readElement(const QDomElement& element);
    static void probe(Step step);

    Posted m_posted;
    mutable std::shared_ptr<qevClsAccountPaymentList> m_paidList;
};
