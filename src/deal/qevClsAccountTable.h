#pragma once

#include "common/ValueText.h"
#include "db/SchemaDefinition.h"
#include "deal/NotePaymentFigures.h"
#include "deal/qevClsInsuranceInfo.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsStatus.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class NoteDealFigures;
class qevClsAccountPaymentList;
class QDomElement;
class qevClsErrorMsgs;

// The in-house note of one note deal, keyed by stock number: its terms and
// late settings (tblNote), the late handler, account status and insurance it
// owns, and its installment table (tblcustaccts). Every question about what
// the customer owes on the note is answered from that table.
class qevClsAccountTable {
public:
    qevClsLateHandler& lateHandler() { return m_lateHandler; }
    qevClsStatus& Status() { return m_status; }
    const qevClsStatus& Status() const { return m_status; }
    qevClsInsuranceInfo& insuranceInfo() { return m_insurance; }
    const qevClsInsuranceInfo& insuranceInfo() const { return m_insurance; }

    bool chargeLateFees() const { return m_chargeLateFees; }
    void setChargeLateFees(bool value) { m_chargeLateFees = value; }
    double minLateAmount() const { return m_minLateAmount; }
    void setMinLateAmount(double value) { m_minLateAmount = value; }
    double lateRate() const { return m_lateRate; }
    void setLateRate(double value) { m_lateRate = value; }
    qint16 minLateDays() const { return m_minLateDays; }
    void setMinLateDays(qint16 value) { m_minLateDays = value; }
    qint32 FrequencyID() const { return m_frequencyId; }
    void setFrequencyID(qint32 value) { m_frequencyId = value; }
    double remainingPrincipal() const { return m_remainingPrincipal; }
    void setRemainingPrincipal(double value) { m_remainingPrincipal = value; }
    bool loadAcct() const { return m_loadAcct; }
    void setLoadAcct(bool value) { m_loadAcct = value; }
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value);
    double AmountFinanced() const { return m_amountFinanced; }
    void setAmountFinanced(double value) { m_amountFinanced = value; }
    QDate ContractDate() const { return m_contractDate; }
    void setContractDate(const QDate& value) { m_contractDate = value; }
    double Payment() const { return m_payment; }
    void setPayment(double value) { m_payment = value; }
    double paymentPT() const { return m_paymentPT; }
    void setPaymentPT(double value) { m_paymentPT = value; }
    qint16 PaymentsPerYear() const { return m_paymentsPerYear; }
    void setPaymentsPerYear(qint16 value) { m_paymentsPerYear = value; }
    QDate SecondPaymentDate() const { return m_secondPaymentDate; }
    void setSecondPaymentDate(const QDate& value) { m_secondPaymentDate = value; }
    qint16 NumberOfPayments() const { return m_numberOfPayments; }
    void setNumberOfPayments(qint16 value) { m_numberOfPayments = value; }
    QDate firstPaymentDate() const { return m_firstPaymentDate; }
    void setFirstPaymentDate(const QDate& value) { m_firstPaymentDate = value; }
    double Apr() const { return m_apr; }
    void setApr(double value) { m_apr = value; }
    double AddOn() const { return m_addOn; }
    void setAddOn(double value) { m_addOn = value; }
    double AprPT() const { return m_aprPT; }
    void setAprPT(double value) { m_aprPT = value; }
    qint32 stocknum() const { return m_stocknum; }
    void setStocknum(qint32 value);

    // Where the deal-start figures come from (the deal hands them in).
    void setDealFigures(std::shared_ptr<const NoteDealFigures> figures);

    void copy(const qevClsAccountTable& newAcct);
    // Loads the insurance, then the terms of the stored note; a note that is
    // not stored, or whose frequency id names no frequency row, leaves the
    // rest as it was. An empty term other than the second due date raises
    // RaisedError 94.
    void fromStock(qint32 tStockNum);
    // The read of the note's terms (one value: the stock number); others
    // that need a term use it too, so within one operation it runs once.
    static QString termsStatement();
    bool verifyClass(qevClsErrorMsgs& errors, bool verifyLateInfo);
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    // Saves the note: a new note (editOnly False) rebuilds its installment
    // table and replaces its tblNote row; an edit writes the late settings
    // and the insurance. All in one unit of work.
    bool addToDB(double down, double totalDeferred, double totalItemized, double salesTax,
                 qevClsErrorMsgs& errors, bool editOnly);

    // Schedule queries and the late fee.
    QDate getlastPaymentDate() const;
    QDate getlastpaymentDateMade() const;
    QDate getlastActualpaymentDate() const;
    double getIntTaxCar() const;
    QDate getNextPaymentDateAfterToday(QDate& date) const;
    double calculateLateFee(QDate& paymentDate, bool charge, bool save);
    double getAmountBehindAhead(QDate& date, bool lastPayment) const;
    double calcNotePayment(const QDate& date) const;
    qint32 getNextToLastStatus() const;

    // Payoff at a date (1/1/1900 = today, handed back) and undoing the last
    // payment.
    double calculatePayoff(QDate& payoffDate, bool fullAmount, bool specialCredit) const;
    bool UndoPayment(double amount, qevClsErrorMsgs& errors);

    // Applies the note part of a received payment. Refuses (False, a
    // message, nothing written) a negative amount, a date before the last
    // payment, an amount beyond the payoff or beyond what the installments
    // left can take. The four paid figures (car principal, itemized
    // principal, interest, tax) are added to; the deferred tax is set.
    bool makePayment(double noteAmount, QDate& paymentDate, double deferredFeesPaid,
                     double otherDeferredPaid, double& carPrincipalPaid,
                     double& itemizedPrincipalPaid, double& interestPaid, double& taxPaid,
                     bool specialCredit, double& deferredTax, qevClsErrorMsgs& errors);
    // The worker behind makePayment: the same application of the payment
    // (its excess included) with the date taken by value, leaving the late
    // counter where it is.
    bool makePaymentWithformat(double noteAmount, QDate paymentDate, double deferredFeesPaid,
                               double otherDeferredPaid, double& carPrincipalPaid,
                               double& itemizedPrincipalPaid, double& interestPaid, double& taxPaid,
                               bool specialCredit, double& deferredTax, qevClsErrorMsgs& errors);

    // Opening balances.
    double GetCarPrincBalStart() const;
    double GetItemPrincBalStart() const;
    double GetInvTaxBalStart() const;
    double GetIntBalStart() const;
    double GetTaxBalStart() const;
    void getAccountsRecAmt(bool isClosed, double& tax, double& interest, double& princ,
                           double& item) const;
    void BeakdownDownPAyment(double thePmtAmt, double& CarPrincAmt, double& ItemPrincAmt,
                             double intAmt, double& taxAmt, double SalesTaxRate) const;

    // Table queries.
    bool DoesTableExist() const;
    QDate getNextAllowablePaymentDate() const;
    bool deleteTable(qint16& numOfDeleteAttempts);
    // Creates the older layout's table of this note (named after the stock
    // number; see LegacyStockTable). Answers whether the note has installment
    // rows in the shared table, as the older layout's routine did.
    bool CreateAccountTable(qevClsErrorMsgs& errmsgs);
    QDate getFirstPaymentPaidDate() const;
    bool addAccountTable(double down, double totalDeferred, double totalItemized, double salesTax,
                         qevClsErrorMsgs& errors);
    double getAmountFinanced() const;
    void removeLastStatus();
    QDate getSecondPaymentDate() const;
    QString getOldID() const;
    double getRemainingPrincipal() const;
    QDate getlastDueDate(const QDate& compareDate) const;
    // Appends the open installments as note items of the due list: the first
    // with what is still owed on it, each later one with the installment.
    void buildPaymentDueList(qevClsAccountPaymentList& paymentList) const;
    double getRemainingInterest(const QDate& tDate) const;
    void AddPaymentToAcct(qint16 x, double shortAmount);
    double getBallance() const;

    // Whether the note carries sales tax in its installments.
    bool chargesTaxOnPayments() const;
    // The deal-start figures handed in by the deal.
    const NoteDealFigures& dealFigures() const;

private:
    // The posting behind both payment entries: the figures are gathered for
    // it and handed back one by one, also when it refuses or fails.
    bool postPayment(bool moveLateCounter, double noteAmount, QDate& paymentDate,
                     double deferredFeesPaid, double otherDeferredPaid, double& carPrincipalPaid,
                     double& itemizedPrincipalPaid, double& interestPaid, double& taxPaid,
                     bool specialCredit, double& deferredTax, qevClsErrorMsgs& errors);
    friend class qevClsAccountTableTestPeer;

    // The terms of the stock number's stored tblNote row, 0 (the zero day)
    // without a row.
    double getAprPlusTax() const;
    double getPaymentPlusTax() const;
    QDate getFirstPaymentDate() const;
    qint16 getPaymentFrequency() const;
    qint16 getNumberOfPayments() const;
    double getPaymentAmount() const;
    double getApr() const;
    double getAddOnRate() const;
    // The id of the first frequency row of that many payments a year; -1
    // when there is none.
    qint32 lookupFrequencyID(qint16 paymentsPerYear) const;
    // What is paid on installment n and its extra rows.
    double sumPaymentsBetween(qint32 n) const;

    // Writes the new note's rows 0 to N: the opening balances and each
    // installment's due date.
    void buildScheduleRows(double down, double totalDeferred, double totalItemized,
                           double salesTax, qevClsErrorMsgs& errors);
    // Fills the ideal columns of the installments; false with a message when
    // the terms cannot give them.
    bool computeIdealInterest(qevClsErrorMsgs& errors);
    void addNumberIndex();
    void addTableField(const QString& fieldName, ColumnType fieldType, bool allowZeroLength);
    bool saveNewNote(double down, double totalDeferred, double totalItemized, double salesTax,
                     qevClsErrorMsgs& errors);
    bool saveEdit(qevClsErrorMsgs& errors);
    double itemizedStartOrZero() const;

    qevClsLateHandler m_lateHandler;
    qevClsStatus m_status;
    qevClsInsuranceInfo m_insurance;
    std::shared_ptr<const NoteDealFigures> m_figures;

    bool m_chargeLateFees = false;
    double m_minLateAmount = 0;
    double m_lateRate = 0;
    qint16 m_minLateDays = 0;
    qint32 m_frequencyId = 0;
    double m_remainingPrincipal = 0;
    bool m_loadAcct = false;
    bool m_clientInfoOnly = false;
    double m_amountFinanced = 0;
    // A date not given yet is the zero day, as the file forms read it.
    QDate m_contractDate = ValueText::zeroDate();
    double m_payment = 0;
    double m_paymentPT = 0;
    qint16 m_paymentsPerYear = 0;
    QDate m_secondPaymentDate = ValueText::zeroDate();
    qint16 m_numberOfPayments = 0;
    QDate m_firstPaymentDate = ValueText::zeroDate();
    double m_apr = 0;
    double m_addOn = 0;
    double m_aprPT = 0;
    qint32 m_stocknum = 0;
};
