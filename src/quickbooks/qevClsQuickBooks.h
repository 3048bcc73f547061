#pragma once

#include "admin/qevClsPrintDays.h"
#include "admin/qevClsholidays.h"
#include "quickbooks/QbResponse.h"
#include "service/qevClsMsgQueue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ProgressSink;
class QbLedger;
class QbLinkHost;
class QbRequestSet;
class QbSessionManager;
class QuickBooksSettings;
class TransactionScope;
namespace qevClsQuickBooksLookups {
template <typename T>
struct LookUpSteps;
}
class qevClsAccount;
class qevClsAccountCompareList;
class qevClsAccountDeposit;
class qevClsAccountList;
class qevClsCashedCheck;
class qevClsBankDeposit;
class qevClsBuisnessInvestment;
class qevClsFee;
class qevClsJournalEntryList;
class qevClsTransaction;
class qevClsTransactionList;
class qevClsCar;
class qevClsCompany;
class qevClsClosedAmountList;
class qevClsCompanyList;
class qevClsDeal;
class qevClsDealList;
class qevClsErrorMsgs;
class qevClsInvoice;
class qevClsInvoiceList;
class qevClsJournalEntry;
class qevClsOtherName;
class qevClsOtherNameList;
class qevClsPaymentGroup;
class qevClsPaymentGroupList;
class qevClsPerson;
class qevClsPersonList;
class qevClsRefund;
class qevClsStringList;
class qevClsTxnItemList;

// The link to the accounting package: one session on the recorded company
// file, one request set that every operation clears, fills and sends, the
// list queries and the synchronisation of customers, other names, vendors
// and accounts. The host creates it, calls Loaded once, then the operations;
// no window creates it. Behind the session stands whatever the factory
// makes: the stand-in ledger, since the package's own kit is not part of
// the program.
class qevClsQuickBooks {
public:
    using SessionFactory = std::function<std::unique_ptr<QbSessionManager>()>;

    static QString appName(); // "Trevalin DXM"
    // Sessions on the stand-in ledger.
    static SessionFactory standInFactory(std::shared_ptr<QbLedger> ledger);

    // Loads the settings (tblInitialValues, holidays, print schedule).
    qevClsQuickBooks(SessionFactory factory, QbLinkHost& host, QuickBooksSettings& settings);
    ~qevClsQuickBooks();
    qevClsQuickBooks(const qevClsQuickBooks&) = delete;
    qevClsQuickBooks& operator=(const qevClsQuickBooks&) = delete;

    const QString& QBErrorMsg() const { return m_qbErrorMsg; }
    void setQBErrorMsg(const QString& text) { m_qbErrorMsg = text; }
    qint32 qbStatus() const { return m_qbStatus.value_or(0); }
    void setQbStatus(qint32 status) { m_qbStatus = status; }
    qint32 syncOption() const { return m_syncOption; }
    const QString& qbVersion() const { return m_qbVersion; }
    qevClsMsgQueue& msgQueue() { return m_msgQueue; }
    bool overrideHolidaysAndTimes() const { return m_overrideHolidaysAndTimes; }

    void resetUpdates();
    void loadPrintDefaults();
    // True once the session is open; otherwise the host is told to end the
    // program (after the error page when doPrint) and the result is false.
    bool Loaded(qevClsErrorMsgs& errmsgs, bool& doPrint);
    void clearRequests();
    // Prints the error page unless held back by the holidays, the print
    // schedule or the repeat counters; a printed page ends the program.
    // True when a page was printed.
    bool printErrors(qevClsErrorMsgs& errmsgs, qint16& numberPrinted, qint16& nextNumToPrint,
                     const qevClsCar* car);
    // "Error occured.  Status Code = ..., Status Message = ..., Status Severity = ..."
    static QString statusText(const QbResponse& response);

    // ---- Session plumbing for the operations ----
    QbRequestSet& requestSet();
    // Sends the link's request set; raises RaisedError without a session.
    QList<QbResponse> sendRequests();
    QList<QbResponse> sendSet(const QbRequestSet& set);
    // A new request set of the negotiated version (the version query is
    // asked again); null when the version is refused.
    std::unique_ptr<QbRequestSet> createRequestSet();

    // ---- List queries ----
    std::shared_ptr<qevClsPersonList> getPersonList(qevClsErrorMsgs& errmsgs,
                                                    const QString& startWith,
                                                    const QString& endWith, qint32 numRet,
                                                    const QString& FullName);
    std::shared_ptr<qevClsOtherNameList> getOtherNameList(qevClsErrorMsgs& errmsgs,
                                                          const QString& startWith,
                                                          const QString& endWith, qint32 numRet,
                                                          const QString& FullName);
    std::shared_ptr<qevClsCompanyList> getcompanyList(qevClsErrorMsgs& errmsgs,
                                                      const QString& startWith,
                                                      const QString& endWith, qint32 numRet,
                                                      const QString& FullName);
    std::shared_ptr<qevClsAccountList> getAccountList(qevClsErrorMsgs& errmsgs, const QString& id,
                                                      bool ignoreParent);
    // Nothing (unset) when the comparison could not run.
    std::optional<bool> getUnsychronizedAccounts(std::shared_ptr<qevClsAccountList>& qbAccountList,
                                                 qevClsAccountList& accountlist,
                                                 qevClsAccountCompareList& compareList,
                                                 qevClsAccountCompareList& forcedRelations,
                                                 qevClsErrorMsgs& errmsgs);

    // ---- Names to the package ----
    bool addCustomer(qevClsPersonList& list, qevClsErrorMsgs& errmsgs);
    void fixCusts();
    bool addOtherNAme(qevClsOtherNameList& list, qevClsErrorMsgs& errmsgs);
    bool addcompany(qevClsCompanyList& list, qevClsErrorMsgs& errmsgs);
    bool addaccount(qevClsAccountList& accountlist, qevClsErrorMsgs& errmsgs);
    bool addAccountingInfo(qint16 printnum, qint16 nextToPrint, qevClsErrorMsgs& errmsgs,
                           bool noprint);

    // ---- Removals ----
    void removeBills();
    void removeAllQBCust();
    bool removeCustomer(qevClsPersonList& customerList, qevClsErrorMsgs& errmsgs);

    // ---- Postings ----
    // Deletes every transaction of the list in one exchange; each refusal's
    // message goes into the error list. False when the list then holds any
    // message. The records' own stored ids are the callers' to clear.
    bool removeTxn(qevClsTxnItemList& list, qevClsErrorMsgs& errmsgs);
    // removeTxn judged on its own refusals alone (those go into the error
    // list too): true when the package confirmed every deletion, so the
    // caller may forget the ids.
    bool deleteConfirmed(qevClsTxnItemList& list, qevClsErrorMsgs& errmsgs);
    // Appends an invoice add request, each line on the item mapped to its
    // posting role and described for the deal (none: no descriptions).
    // False, with nothing left in the request set, when the receivable
    // account is not synchronised, a role has no item or the error list
    // already held a message.
    bool addInvoice(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs,
                    const qevClsDeal* deal = nullptr);
    // Empties the error list, then appends a journal entry add request; an
    // entry whose lines are all 0 posts nothing and is accepted. False, with
    // nothing left in the request set, for an unsynchronised account or line
    // customer.
    bool addJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs);
    // Sends what addInvoice and addJournalEntry appended, keeps the ids the
    // package accepted and writes them to the rows. Half a stored pair that
    // was posted alone is deleted again. True when nothing was refused or
    // withdrawn (and for an empty request set).
    bool doRequest(qevClsErrorMsgs& errmsgs, qevClsInvoice& invoice, qevClsJournalEntry& entry);

    // ---- Register transactions ----
    // Posts each transaction of the list (except those kept out of the
    // package) as a check when drawn on a bank account, else as a card
    // charge. A transaction posted before is re-posted: the new one is added
    // first, then the old one and its change entry are deleted. False at the
    // first transaction refused.
    bool addTransactions(qevClsTransactionList& transactions, qevClsErrorMsgs& errmsgs);
    // Posts one transaction, then re-posts the journal entries it changed.
    bool addTransaction(qevClsTransaction& transaction, qevClsJournalEntryList& changedJEs,
                        qevClsErrorMsgs& errmsgs);
    bool voidTransaction(qevClsTransaction& transaction, qevClsJournalEntryList& changedJEs,
                         qevClsErrorMsgs& errmsgs);
    bool removeTransaction(qevClsTransaction& transaction, qevClsJournalEntryList& changedJEs,
                           qevClsErrorMsgs& errmsgs);
    // Deletes the entry's posted transaction; the entry keeps its id.
    bool removeJE(qevClsJournalEntry& journalEntry, qevClsErrorMsgs& errmsgs);
    // Selling a vehicle posts nothing of its own: always false.
    bool sellDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs);

    // ---- Payments ----
    // Posts the group: the payer as a customer, every invoice paid that the
    // package does not hold, one received payment per payment (ids stored)
    // and the change handed back. A refused payment, change credit or change
    // transaction is told in the error list and leaves the result true; false
    // when a check fails, a missing invoice or the change's entry cannot be
    // posted, or an unexpected error stops it.
    bool addPayment(qevClsPaymentGroup& group, qevClsErrorMsgs& errmsgs);
    // Deletes what addPayment posted for the group; the payments' ids are
    // cleared once the package confirmed.
    bool removepayment(qevClsPaymentGroup& group, qevClsErrorMsgs& errmsgs);

    // ---- Deals ----
    // Closing: open invoices, the buyer, the closing entries and their
    // credits against the open invoices. Reopening: deletes the closing
    // entries and the invoices the closing added; the invoices' rows go
    // whatever the package answers.
    bool changeStatus(qevClsDeal& deal, qevClsClosedAmountList& closedAmts,
                      qevClsErrorMsgs& errmsgs);
    // Posts the deposit entry of the deal and applies it to the sale invoice.
    bool applyDeposits(qevClsDeal& deal, qevClsErrorMsgs& errmsgs);
    // Deletes every transaction of a removed deal and of the trade-ins it
    // reopened.
    bool removeDeal(qevClsDeal& deal, qevClsDealList& tradeDeals, qevClsTxnItemList& dealDelete,
                    qevClsInvoiceList& removedInvoices, qevClsErrorMsgs& errmsgs);
    // Posts a whole sale, in order: buyers, the groups and closings handed
    // over, the sale invoice with its cost entry, the trade-in entries and
    // credit, the down payment, the deposits. False when any step failed.
    bool addDeal(qevClsDeal& deal, qevClsDealList& dealList, qevClsPaymentGroupList& groups,
                 qevClsErrorMsgs& errmsgs);

    // ---- Deposits and cashed checks ----
    // Posts the bank deposit of received payments and cashed checks, with
    // the difference between the money counted and expected (the cash one,
    // else the card one) on the surplus account; a deposit posted before is
    // withdrawn first.
    bool depositMoney(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs);
    bool removeDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs);
    // Posts the check taken in as a sales receipt and the money paid out as
    // a check on the paying account; a posting before is withdrawn first.
    bool addCashedCheck(qevClsCashedCheck& check, qevClsErrorMsgs& errmsgs);
    bool removeCashedCheck(qevClsCashedCheck& check, qevClsErrorMsgs& errmsgs);

    // ---- Refunds and balances ----
    // Posts the refund as a deposit; one posted before is the caller's to
    // withdraw.
    bool addRefund(qevClsRefund& refund, qevClsErrorMsgs& errmsgs);
    bool removeRefund(qevClsRefund& refund, qevClsErrorMsgs& errmsgs);
    // The account's own balance in the package; nothing when the package
    // does not hold the account or refused the query.
    std::optional<double> getAccountBalance(const QString& listId);
    // Shows the id of every invoice the package holds, one box each.
    void invoiceQ();

    // ---- Investments, bank deposits, charges and fees ----
    bool addInvestment(qevClsBuisnessInvestment& investment, qevClsErrorMsgs& errmsgs);
    bool removeInvestment(qevClsBuisnessInvestment& investment, qevClsErrorMsgs& errmsgs);
    bool addBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs);
    bool removeBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs);
    bool addCharge(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs);
    bool removeCharge(const QString& invoiceQbid, qevClsErrorMsgs& errmsgs);
    bool addFee(qevClsFee& fee, qevClsErrorMsgs& errmsgs);
    bool removeFee(qevClsFee& fee, qevClsErrorMsgs& errmsgs);

    // ---- Reconciliation with the package ----
    // Each compares the rows that name a posted transaction with what the
    // package holds, one look-up per row and then the package's whole list,
    // and reports every difference in a box of its own. The bar shows the
    // look-ups.
    void validatePayments(ProgressSink& prg);
    // -1: every invoice; else the invoice of that stock number's deal.
    void validateInvoices(ProgressSink& prg, qint32& stocknum);
    void validateJournalEntries(ProgressSink& prg);
    // The next two leave on the clipboard the step they are at, and take out
    // of the program a check or entry whose look-up QuickBooks answers with
    // an error.
    // Also imports into the register the package's checks it does not know.
    void validateChecks(ProgressSink& prg);
    // Differences go into "jes.txt" of the data folder too.
    void validateJE(ProgressSink& prg);
    // Takes the stock number's account payments out of the database and out
    // of the package (also a group the database keeps), listed in
    // "payments.txt" of the data folder.
    void removeAllPayments(qint32 stocknum);

private:
    // The name synchronisations merge a changed record through the look-ups;
    // the tests ask them directly.
    friend class QbCustomerSync;
    friend class QbOtherNameSync;
    friend class QbVendorSync;
    friend class QbNameLookupAccess;

    // ---- Look-ups of a changed record, merged by the synchronisation option ----
    std::shared_ptr<qevClsPerson> findCustomerBySSN(const QString& ssn, qevClsErrorMsgs& errmsgs);
    std::shared_ptr<qevClsOtherName> findOtherName(const qevClsOtherName& otherName,
                                                   qevClsErrorMsgs& errmsgs);
    std::shared_ptr<qevClsCompany> findVendorByName(const QString& companyName,
                                                    qevClsErrorMsgs& errmsgs);

    void loadSettings();
    void setInitialized();
    void connectFirstTime(qevClsErrorMsgs& errmsgs);
    bool openSession(qevClsErrorMsgs& errmsgs);
    void closeSession();
    QString getHighestVersion();
    void endProgram(const QString& reason);
    bool linkFailed(qevClsErrorMsgs& errmsgs) const;
    bool syncOptionRefused(qevClsErrorMsgs& errmsgs) const;
    QbResponse lookUp(qint32 queryKind, const QString& listId);
    // True when the collection holds the key, letter case aside.
    static bool keyExists(const QStringList& collection, const QString& key);
    // Deletes the entry's earlier transaction, then posts it anew; nothing
    // is posted when the deletion is refused.
    bool repostJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs);
    // applyDeposits with the notes receivable account already read (null:
    // no account carries the role).
    bool applyDepositsWith(qevClsDeal& deal, const std::shared_ptr<qevClsAccount>& notes,
                           qevClsErrorMsgs& errmsgs);
    bool postDeal(qevClsDeal& deal, qevClsDealList& dealList, qevClsPaymentGroupList& groups,
                  qevClsErrorMsgs& errmsgs);
    // Commits the sale's unit of work, or writes its ids anew one by one.
    void keepIds(std::optional<TransactionScope>& unit, qevClsDeal& deal, qevClsDealList& dealList,
                 qevClsPaymentGroupList& groups);
    // The package's answer to a query of that kind for one transaction, or
    // for all of them with an empty id.
    QbResponse queryTransactions(qint32 queryKind, const QString& txnId);
    // Looks each listed transaction up on its own, the bar at its position:
    // a refused look-up goes to refused, one the package does not hold is
    // boxed as missingNoun, its id and " is not in qb", and every record
    // found goes to compare; both are given the listed record's id.
    void lookUpEach(ProgressSink& prg, const qevClsStringList& list, qint32 queryKind,
                    const QString& missingNoun,
                    const std::function<void(const QbResponse&, qint32)>& refused,
                    const std::function<void(const QbRecord&, qint32)>& compare);
    // The balance the invoice should still have open.
    double checkDealInvoiceAmounts(qint32& invoiceId);
    void compareInvoices(ProgressSink& prg, qint32 stocknum, bool balances);
    void importCheck(const QbRecord& check, qevClsErrorMsgs& errmsgs);
    template <typename T>
    std::shared_ptr<T> lookUpAndMerge(const qevClsQuickBooksLookups::LookUpSteps<T>& steps,
                                      qevClsErrorMsgs& errmsgs);

    SessionFactory m_factory;
    QbLinkHost& m_host;
    QuickBooksSettings& m_settings;
    qevClsMsgQueue m_msgQueue;
    std::unique_ptr<QbSessionManager> m_sessionManager;
    bool m_qbInitialized = false;
    bool m_sessionOpen = false;
    std::unique_ptr<QbRequestSet> m_requestSet;
    QString m_qbVersion;
    qint32 m_syncOption = 0;
    qevClsholidays m_holidays;
    qevClsPrintDays m_printDays;
    bool m_overrideHolidaysAndTimes = false;
    std::optional<qint32> m_qbStatus;
    QString m_qbErrorMsg;
    bool m_ended = false;
};
