#pragma once

#include "deal/MiscPaymentSeam.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsMiscRecords.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <memory>

class qevClsAccountPaymentList;
class qevClsClosedAmountList;
class qevClsPaymentList;

class MiscLedger;
class QDomElement;
class qevClsArray;
class qevClsErrorMsgs;
class qevClsInvoice;
class qevClsWayPaid;

// A deal's handle on its misc-charge ledger (tblcustacctsmisc): the charges
// outside the note (deferred contract charges, a cash deal's later-due
// payment, late, misc and repossession fees, repair bills), their
// instalments and the payments against them. The object holds only the
// stock number, the deferred charges and the cash deal's payment; every
// operation reads the rows afresh, and every change runs in one
// transaction, so a refused or failed change leaves the ledger as it was.
class qevClsMiscTable : public QObject {
    Q_OBJECT

public:
    explicit qevClsMiscTable(QObject* parent = nullptr);

    // For ID codes the ledger itself uses.
    enum ForIdCode : qint32 {
        OtherDeferredForId = 0,
        TaxOnPaymentsForId = 19,
        LateFeeForId = 21,
        CashDealPaymentForId = 22,
        MiscFeeForId = 23,
        RepoFeeForId = 24,
        RepairForId = 25,
    };

    qevClsDeferredCharges& deferredCharges() { return m_deferredCharges; }
    const qevClsDeferredCharges& deferredCharges() const { return m_deferredCharges; }
    bool loadmisc() const { return m_loadmisc; }
    void setLoadmisc(bool value) { m_loadmisc = value; }
    const QDate& cashDealPaymentDueDate() const { return m_cashDealPaymentDueDate; }
    void setCashDealPaymentDueDate(const QDate& date) { m_cashDealPaymentDueDate = date; }
    double cashDealPayment() const { return m_cashDealPayment; }
    // Raises Change on every call.
    void setCashDealPayment(double amount);
    qint32 stocknum() const { return m_stocknum; }
    void setStocknum(qint32 stockNumber) { m_stocknum = stockNumber; }

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    void fromStock(qint32 stockNumber);
    void copy(const qevClsMiscTable& source);

    // --- the ledger's rows and look-ups
    qevClsMiscRecords getMiscTable(qevClsErrorMsgs& errors, bool noRepair) const;
    bool DoesTableExist() const;
    static QString getItemizedDescription(qint32 itemizedId);
    // The stop row for a new row due on the date (the ledger must have rows).
    qint32 getNumberForDueDate(const QDate& date) const;
    double getDDPTotal() const;
    QDate getDDPDueDate() const;

    // --- row steps, each a change of its own; a database failure raises
    // DbException
    void subtractPayment(double amount, qint32 number);
    void AddNewPaymentToMisc(double remaining, qint32 number);

    // --- charges
    // Writes one charge row per invoice line (a repair invoice: one row for
    // its total) at the place its due date calls for, then stores the
    // invoice. An invoice totalling 0 or less posts nothing and succeeds; a
    // refused posting leaves the ledger and the invoice as they were.
    bool postChargeToMisc(qevClsInvoice& invoice, qevClsErrorMsgs& errors);
    // The deal's save: posts the deferred charges and a cash deal's later
    // payment, then stores the deferred charges.
    bool addToDB(qevClsErrorMsgs& errors, const QDate& postDate);
    bool scheduleMiscCharge(qint32 number, qint32 id, const qevClsArray& amounts,
                            const qevClsArray& dates, qevClsErrorMsgs& errors);
    // Moves a row to another due date. Takes the buyer-table lock and leaves
    // it held. The id, the row to add to and the amount are not used.
    bool editMiscCharge(qint32 number, qint32 id, qint32 paymentNumberToAddTo,
                        qint32 paymentIDtoAddto, double newAmt, const QDate& newDate,
                        qevClsErrorMsgs& errors);
    qint32 getidFromNum(qint32 number, qevClsErrorMsgs& errors, bool check) const;
    // Removes every row of the charge and the charge's invoice rows (their
    // lines stay); qbid receives the invoice's QuickBooks id.
    bool removeMiscCharge(qint32 id, qevClsErrorMsgs& errors, QString& qbid);
    // Removes a charge a payment posted, once that payment is taken back:
    // the later rows' running sums go back down by what the posting raised
    // them, instead of being worked out anew.
    bool removePostedCharge(qint32 id, qevClsErrorMsgs& errors, QString& qbid);

    // --- amounts due
    double calcMiscPayment(qevClsMiscRecords& rows, QDate& date) const;
    double calculatePayoff(const QDate& date) const;
    QDate getNextPaymentDateAfterToday(QDate& date) const;

    // --- payments
    // Applies the misc share of a payment: late fees first, then the open
    // rows in Number order. The sums grow by what was paid on the contract
    // charges (codes 1 to 13, 19) and on code 0. Rows without an invoice of
    // their own are paid on dealInvoice (an empty invoice when null); each
    // payment is paid the way given. A database failure, or a stored value
    // that cannot be read, raises DbException.
    void makePayment(double amount, const QDate& paymentDate, double& contractChargeSum,
                     double& code0Sum, qevClsPaymentList& payments,
                     qevClsAccountPaymentList& paidItems,
                     const std::shared_ptr<qevClsInvoice>& dealInvoice,
                     const std::shared_ptr<qevClsWayPaid>& wayPaid);
    // What one payment paid on each charge billed on an invoice of its own
    // (late, misc and repossession fees, repairs), by the charge's ID, as
    // its payment lines on those invoices show it.
    using OwnInvoiceShares = QHash<qint32, double>;
    // Takes back the paid rows of that day that make up the amount. Several
    // payments of one day can pay rows of the same amounts: given what the
    // payment paid on the charges with an invoice of their own, only its
    // rows of those charges (and none of the others of those kinds) are
    // taken back, so another payment's rows stay paid.
    bool removepayment(double amt, const QDate& tPaymentDate, qevClsErrorMsgs& errors,
                       const OwnInvoiceShares* ownInvoiceShares = nullptr);
    // A one-line printed notice of a failed removal (error code 1 only); the
    // print job is ended in every case, and a printing failure is silent.
    void PrintMiscErrorReport(qint32 errCode, double amt) const;

    // --- queries
    QDate getNextAllowablePaymentDate() const;
    QDate getFirstPaymentPaidDate() const;
    QDate getlastpaymentDateMade() const;
    // Adds the open rows to the list, as items of the pay type Misc.
    void buildPaymentDueList(qevClsAccountPaymentList& paymentList) const;
    void getMiscDealPayment();
    void addclosedAmts(qevClsClosedAmountList& closedAmts) const;
    bool isDDPPaid() const;
    bool deleteTable(qint16& numOfDeleteAttempts);
    double getMiscPaid(qint32 groupId) const;

signals:
    void Change();

private:
    bool applyPayment(MiscLedger& ledger, double amount, const QDate& paymentDate,
                      double& contractChargeSum, double& code0Sum, qevClsPaymentList& payments,
                      qevClsAccountPaymentList& paidItems,
                      const std::shared_ptr<qevClsInvoice>& dealInvoice,
                      const std::shared_ptr<qevClsWayPaid>& wayPaid) const;
    // The Numbers of the paid rows of the day that the removal of the
    // amount takes back; empty when none make it up.
    QList<qint32> paidRowsToTakeBack(const MiscLedger& ledger, double amt,
                                     const QDate& tPaymentDate,
                                     const OwnInvoiceShares* ownInvoiceShares) const;
    void reversePayment(MiscLedger& ledger, qint32 number) const;
    bool removeChargeRows(qint32 id, bool undoPosting, qevClsErrorMsgs& errors, QString& qbid);

    qevClsDeferredCharges m_deferredCharges;
    double m_cashDealPayment = 0;
    QDate m_cashDealPaymentDueDate;
    qint32 m_stocknum = 0;
    bool m_loadmisc = false;
};
