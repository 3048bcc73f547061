#pragma once

#include "service/FrameReceiver.h"
#include "service/qevClsCommandRequest.h"
#include "service/qevClsHuffman.h"
#include "service/qevClsMsgQueue.h"
#include "service/qevClsVoreOperations.h"

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ProgressSink;
class QSettings;
class QSslSocket;
class QVariant;
class qevClsEmployee;
class qevClsEmployeeList;
class qevClsErrorMsgs;
class qevClsArray;
class qevClsDeal;
class qevClsDoc;
class qevClsMiscRecords;
class qevClsPaymentGroup;
class qevClsPerson;
class qevClsRepair;

// The networked implementation of the facade's operations: each one is a
// command message sent to a server over a TLS connection this client owns
// (to the server whose certificate fingerprint the settings pin),
// and the server's reply read from the reply queue. Every wait runs the
// event loop, so the socket's replies (and the windows) are served while a
// request waits; only one request may wait at a time.
//
// After every new connection the client logs on with its location's
// password, which it keeps in the workstation's private settings (the
// database holds only its hash), and then proves the desk's employee with
// the employee's own password, which it holds in memory only.
class qevClsLocalClient : public QObject, public qevClsVoreOperations {
    Q_OBJECT
public:
    // Kinds of server.
    enum Provider : qint32 { LocalServer = 1, MainServer = 2 };

    struct Settings {
        // The password the location logs on with.
        QString locationPassword;
        // The pause after a reply, the session reply and a log-on, which
        // gives an older server time to settle; 0 in tests.
        int pauseMs = 1000;
        // Longest frame accepted from a server.
        qint64 maxFrameBytes = qevClsHuffman::kDefaultMaxLength;
        // How long a connection attempt runs before the user is asked.
        int connectSeconds = 60;
        // The SHA-256 fingerprint of the server's certificate that the
        // server printed at its start: no other server is talked to.
        QString serverFingerprint;
        // Plain frames without TLS, only for a server set to speak them.
        bool plainFrames = false;

        // "Network/LocationPassword", "Network/PauseMs",
        // "Network/MaxFrameBytes", "Network/ConnectSeconds",
        // "Network/ServerFingerprint" and "Network/PlainFrames".
        static Settings read(const QSettings& settings);
    };

    explicit qevClsLocalClient(const Settings& settings, QObject* parent = nullptr);
    ~qevClsLocalClient() override;

    // The fields other operations share.
    qint32 currentIDFromServer = -1;
    qevClsMsgQueue msgFromServer;
    qevClsHuffman Huffman;
    qint32 lockedID = -1;
    bool Error_Occurred = false;
    std::shared_ptr<qevClsPaymentGroup> paymentGroup;

    bool SendCompleted() const { return m_sendCompleted; }
    void setSendCompleted(bool completed) { m_sendCompleted = completed; }

    // Closes the connection, forgets the session and empties the queue.
    void closeMe();
    // Whether a connection to that kind of server can be made (a new one
    // logs on); the connection is closed again. False for another kind.
    bool isConnected(qint32 provider);
    // Sends one message and waits for the reply with the expected command,
    // which is then first in msgFromServer. Waits timeOutTime seconds and
    // then asks whether to go on; isPayment words that question for the
    // account balance. With ignoreResponse it returns false once sent.
    bool sendData(const QString& message, qint32 expectedReply, const QString& address, qint32 port,
                  float timeOutTime, bool isPayment, bool ignoreResponse, qevClsErrorMsgs& errmsgs,
                  ProgressSink* prgProgress, bool disconnect);

    // The location's password (from the private settings).
    QString getPassword() const { return m_settings.locationPassword; }
    QString getDocPath() const;
    QString getRECpath() const;
    QString getUnsubmittedContractPath() const;

    // Fills the employee (by its id) from the main server.
    void GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // The employees from the main server; none when the exchange fails.
    std::unique_ptr<qevClsEmployeeList> GetEmployeeList(qevClsErrorMsgs& errmsgs,
                                                        ProgressSink* prgProgress);

    // The next permanent record id shared by all workstations, -1 (with
    // the reason) when the database could not give one.
    qint32 getNextPermID(qevClsErrorMsgs& errmsgs);
    // The permanent id of a new record: the next id followed by the
    // location id ("1234" at location "7" gives "12347"); empty on failure.
    QString permLocID(qevClsErrorMsgs& errmsgs);
    // Asks the main server for a session id (command 0).
    bool getSessionID(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress, bool disconnect);
    // Connects unless already connected to that address and port; a new
    // connection sends the log-on message.
    bool connectToServer(const QString& address, qint32 port);

    QString getMainServerIP() const;
    QString getMainServerPort() const;
    QString getLocationIP() const;
    QString getLocationPort() const;
    // The wait of the requests whose server works once per current
    // location: 90 seconds for each row marked current.
    static float currentLocationsWait();
    // The current location id, read once from the database.
    QString currentLocation() const;

    // The replies' road: bytes received on the connection become messages,
    // and those for this client (its location, a command, its session) are
    // queued. A stream that cannot be read closes the connection.
    void receiveBytes(const QByteArray& bytes);

    // The employee logged in on this workstation: a write whose request
    // names no employee of its own is made, and checked, for them.
    qint32 loggedInEmployee = 0;
    // The employee the desk logs on for from now on, with the password
    // typed at the log-in window (kept in memory, never stored); an open
    // connection logged on for another is closed.
    void setEmployeeLogOn(qint32 employee, const QString& password);

    // Any operation of the request table by its name, with its argument
    // texts in order, judged as its row says; the reply, when one came, in
    // reply. False (with the reason) for a name the table does not hold.
    bool call(const QString& operation, const QStringList& arguments, qint32 user,
              qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
              qevClsCommandRequest::Reply* reply = nullptr);

    // The operations whose replies carry figures or records.
    bool removeInvestment(qint32 investmentID, qint32 user, qevClsErrorMsgs& errmsgs,
                          ProgressSink* prgProgress);
    bool unlockBuyerTable(const qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                          ProgressSink* prgProgress);
    bool getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                     QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress, bool useLastpaymentdate,
                     bool secondOption);
    bool getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff, double& notePayment,
                        double& NoteAmtCurrentlyDue, qevClsMiscRecords& miscList,
                        QDate& futurePaymentDate, double& futureNoteAmtDue, qint32 user,
                        qevClsArray& warnings, double& amtbehindahead, double& intTaxCar,
                        bool chargeLateFees, QDateTime& ServerTime, qint16& paySched,
                        double& payoffWSC, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // The figures a payment's reply brings back.
    struct PaymentFigures {
        double nextPayment = 0;
        QDate nextDate;
        double balance = 0;
        bool paidOff = false;
        double behindAhead = 0;
        // What the receipt and the late-payment letter need of the server's
        // answer; answered stays false while the payment waits pending.
        bool answered = false;
        QDate lastPaymentDate;
        double paidOnMisc = 0;
        double lateFee = 0;
        // The date the late-payment letter names.
        QDate lateDate;
        QString itemsPaid;
    };
    // Stores the payment as pending, then sends it to the location's
    // server; when that cannot be reached the payment stays pending, the
    // result is True and the caller's list says so.
    bool makePayment(qint32 user, qevClsPaymentGroup& group, PaymentFigures& figures,
                     qevClsMiscRecords& miscAfter, qevClsErrorMsgs& errmsgs,
                     ProgressSink* prgProgress);
    // Takes a stored payment group back on the location's server, under
    // the session held in lockedID (a new one, kept there, when none is
    // held), after storing the request as pending. When that server cannot
    // be reached the removal stays pending, the result is True and the
    // caller's list says so. tableLocked tells whether the account's rows
    // are still held after the server's answer.
    bool removepayment(qint32 user, qint32 groupId, qint32 stockNumber, PaymentFigures& figures,
                       double& installment, qevClsMiscRecords& miscList, bool& tableLocked,
                       bool voidFlag, bool removeFlag, qevClsErrorMsgs& errmsgs,
                       ProgressSink* prgProgress);
    // Sends the document's bytes (addDocument after its scan), with the
    // permanent id drawn for it before the scan, or a new one when none is given.
    bool sendDocument(const qevClsDoc& document, qint32 user, qevClsErrorMsgs& errmsgs,
                      ProgressSink* prgProgress, const QString& drawnPermLocID = {});
    bool getDoc(qint32 stockNumber, qint32 docType, qevClsDoc& doc, qevClsErrorMsgs& errmsgs,
                ProgressSink* prgProgress);
    // Takes twelve inputs, reads none of them, sends nothing and gives
    // nothing back.
    template <typename... Inputs>
    static std::shared_ptr<qevClsPaymentGroup> getPayment(const Inputs&...)
    {
        static_assert(sizeof...(Inputs) == 12, "getPayment takes twelve inputs");
        return nullptr;
    }

    // The progress bar the facade's operations, which take none, show their
    // waits on; none by default.
    ProgressSink* progress = nullptr;

    // ---- the facade's operations, one request each
    // (qevClsLocalClient<Area>.cpp) ----
    // Reports and queries: the caller's report object carries the settings in and the result back.
    std::unique_ptr<qevClsAccountReport> getAccountReport(const QDate& startDate,
                                                          const QDate& endDate, qint32 accountId,
                                                          qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsVehicleValueReport>
    getvehicleValueReport(const QString& vin, bool details, bool inInventoryOnly,
                          qevClsErrorMsgs& errmsgs) const override;
    bool getLocReport(qint32 user, QXVclsLocReportList& list,
                      qevClsErrorMsgs& errmsgs) const override;
    bool getDetailedSummaryReport(qint32 user, QXVclsSNReportList& list,
                                  qevClsErrorMsgs& errmsgs) const override;
    bool getCashSalesReport(qint32 user, QXVclsCashSalesReport& report,
                            qevClsErrorMsgs& errmsgs) const override;
    bool getSalesCommisionReport(qint32 user, QXVclsSalesCommissionReport& report,
                                 qevClsErrorMsgs& errmsgs) const override;
    bool getVehicleSoldReport(qint32 user, QXVclsSalesCommissionReport& report,
                              qevClsErrorMsgs& errmsgs) const override;
    bool getInsuranceSummary(qint32 user, QXVclsInsuranceSummary& report,
                             qevClsErrorMsgs& errmsgs) const override;
    bool getNotePrincipalBallanceReport(qint32 user, QXVclsNotePrincipalBalReport& report,
                                        qevClsErrorMsgs& errmsgs) const override;
    bool getMonthlyReceiptSummaryByLocationType(qint32 user, QXVclsReceiptByLocationAndType& report,
                                                qevClsErrorMsgs& errmsgs) const override;
    bool getbadCreditREport(qint32 user, QXVclsBadCreditReport& report,
                            qevClsErrorMsgs& errmsgs) const override;
    bool getGoodCreditREport(qint32 user, QXVclsGoodCreditReport& report,
                             qevClsErrorMsgs& errmsgs) const override;
    bool getLateREport(qint32 user, QXVclsLateReport& report,
                       qevClsErrorMsgs& errmsgs) const override;
    bool viewAccountSheet(qint32 user, QXVclsAccountExplanation& explanation,
                          qevClsErrorMsgs& errmsgs) const override;
    bool getSellerFinancedTaxReport(qint32 user, QXVclsSFTRSingleCounty& county,
                                    qevClsErrorMsgs& errmsgs) const override;
    bool getInventoryTaxReport(qint32 user, QXVclsInventoryTaxReport& report,
                               qevClsErrorMsgs& errmsgs) const override;
    bool getStatusQueryResults(qint32 user, QXVclsStatusQuery& query,
                               qevClsErrorMsgs& errmsgs) const override;
    bool getTitleQueryResults(qint32 user, QXVclsTitleQuery& query,
                              qevClsErrorMsgs& errmsgs) const override;
    bool getGeneralQueryResults(qint32 user, QXVclsGeneralQuery& query,
                                qevClsErrorMsgs& errmsgs) const override;
    bool getRepairSummaryReport(QXVclsRepairSummary& report,
                                qevClsErrorMsgs& errmsgs) const override;

    // The same requests with the caller's progress bar: the report's own
    // inputs, the error list, then the progress bar or none.
    std::unique_ptr<qevClsAccountReport> getAccountReport(const QDate& StartDate,
                                                          const QDate& EndDate, qint32 acctid,
                                                          qevClsErrorMsgs& errs,
                                                          ProgressSink* prgProgress);
    std::unique_ptr<qevClsVehicleValueReport> getvehicleValueReport(const QString& Vin,
                                                                    bool showDetails, bool showinv,
                                                                    qevClsErrorMsgs& errs,
                                                                    ProgressSink* prgProgress);
    // No value: a failure shows only in the error list and the list left as it was.
    void getLocReport(QXVclsLocReportList& LocReports, qevClsErrorMsgs& errmsgs,
                      ProgressSink* prgProgress);
    bool getRepairSummaryReport(QXVclsRepairSummary& report, qevClsErrorMsgs& errmsgs,
                                ProgressSink* prgProgress);
    bool getDetailedSummaryReport(QXVclsSNReportList& DetailedReport, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* prgProgress);
    bool getbadCreditREport(QXVclsBadCreditReport& badCreditReport, qevClsErrorMsgs& errmsgs,
                            ProgressSink* prgProgress);
    bool getGoodCreditREport(QXVclsGoodCreditReport& goodCreditReport, qevClsErrorMsgs& errmsgs,
                             ProgressSink* prgProgress);
    bool getLateREport(QXVclsLateReport& lateReport, qevClsErrorMsgs& errmsgs,
                       ProgressSink* prgProgress);
    bool getVehicleSoldReport(QXVclsSalesCommissionReport& report, qevClsErrorMsgs& errmsgs,
                              ProgressSink* prgProgress);
    bool getSalesCommisionReport(QXVclsSalesCommissionReport& report, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* prgProgress);
    bool getSellerFinancedTaxReport(QXVclsSFTRSingleCounty& report, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress);
    bool getMonthlyReceiptSummaryByLocationType(QXVclsReceiptByLocationAndType& report,
                                                qevClsErrorMsgs& errmsgs,
                                                ProgressSink* prgProgress);
    bool getInsuranceSummary(QXVclsInsuranceSummary& report, qevClsErrorMsgs& errmsgs,
                             ProgressSink* prgProgress);
    bool getNotePrincipalBallanceReport(QXVclsNotePrincipalBalReport& report,
                                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool getInventoryTaxReport(QXVclsInventoryTaxReport& report, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress);
    bool getCashSalesReport(QXVclsCashSalesReport& report, qevClsErrorMsgs& errmsgs,
                            ProgressSink* prgProgress);
    bool getStatusQueryResults(QXVclsStatusQuery& report, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress);
    bool getTitleQueryResults(QXVclsTitleQuery& report, qevClsErrorMsgs& errmsgs,
                              ProgressSink* prgProgress);
    bool getGeneralQueryResults(QXVclsGeneralQuery& report, qevClsErrorMsgs& errmsgs,
                                ProgressSink* prgProgress);
    bool viewAccountSheet(QXVclsAccountExplanation& sheet, qevClsErrorMsgs& errmsgs,
                          ProgressSink* prgProgress);

    // The check register, journal entries, refunds and bank fees.
    bool addTransaction(qint32 user, qevClsTransaction& transaction,
                        qevClsTransactionList& unprinted, QString& nextNumber,
                        qevClsErrorMsgs& errmsgs) override;
    bool voidTransaction(qint32 user, qevClsTransaction& transaction,
                         qevClsTransactionList& unprinted, QString& nextNumber,
                         qevClsErrorMsgs& errmsgs) override;
    bool voidTransaction(qint32 user, qevClsTransaction& transaction,
                         qevClsTransactionList& unprinted, QString& nextNumber,
                         qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool deleteTransaction(qint32 user, qevClsTransaction& transaction,
                           qevClsTransactionList& unprinted, qevClsErrorMsgs& errmsgs) override;
    bool updateChecks(qint32 user, qevClsTransactionList& checks,
                      qevClsErrorMsgs& errmsgs) override;
    bool updateChecks(qint32 user, qevClsTransactionList& checks, qevClsErrorMsgs& errmsgs,
                      ProgressSink* prgProgress);
    bool deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs) override;
    bool deleteRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs) override;
    bool deleteRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs,
                      ProgressSink* prgProgress);
    bool addFee(qint32 user, qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove) override;

    // Investments and single records loaded for viewing or change.
    bool addInvestment(qevClsBuisnessInvestment& investment, bool remove, qint32 user,
                       qevClsErrorMsgs& errmsgs) override;
    bool loadInvestment(qint32 investmentId, qevClsBuisnessInvestment& investment,
                        qevClsErrorMsgs& errmsgs) const override;
    bool loadJE(qint32 entryId, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsTransaction> loadCheck(qint32 transactionId,
                                                 qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsTransaction> LoadNextCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs,
                                                     qint32 transactionId) const override;
    std::unique_ptr<qevClsTransaction> LoadNextCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs, qint32 transactionId,
                                                     ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsTransaction> loadPrevCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs,
                                                     qint32 transactionId) const override;
    std::unique_ptr<qevClsTransaction> loadPrevCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs, qint32 transactionId,
                                                     ProgressSink* prgProgress) const;
    bool loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs,
                         ProgressSink* prgProgress) const override;
    QString loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) const override;
    QString loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs,
                             ProgressSink* prgProgress) const;
    bool loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                         qevClsErrorMsgs& errmsgs) override;
    bool loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group, qevClsErrorMsgs& errmsgs,
                         ProgressSink* prgProgress);

    // Lists and searches: a new list, never a null one from the facade.
    std::unique_ptr<qevclsAccountDetailList> getAccountDetails(qevClsErrorMsgs& errmsgs,
                                                               qint32 accountId) const override;
    std::unique_ptr<qevclsAccountDetailList>
    getAccountDetails(qevClsErrorMsgs& errmsgs, qint32 accountId, const QDate& earliest,
                      const QDate& latest, qint32 customerId, qint32 vendorId,
                      qint32 otherAccountId, bool checksOnly, double minAmount, double maxAmount,
                      const QString& lowestNumber, const QString& highestNumber, qint32 stockNumber,
                      qint32 otherNameId, ProgressSink* prgProgress) const override;
    std::unique_ptr<qevClsPaymentGroupList>
    getDepositList(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                   ProgressSink* prgProgress) const override;
    std::unique_ptr<qevClsRefundList> getRefundList(double minAmount, double maxAmount,
                                                    const QDate& minDate, const QDate& maxDate,
                                                    qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsRefundList> getRefundList(double minAmount, double maxAmount,
                                                    const QDate& minDate, const QDate& maxDate,
                                                    qevClsErrorMsgs& errmsgs,
                                                    ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsRepairList> getRepairList(qint32 stockNumber,
                                                    qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsRepairList> getRepairList(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                                                    ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsAccountDeposits>
    getaccountDepositList(qevClsErrorMsgs& errmsgs, bool creditCardOnly, bool cashOnly,
                          const QString& location, ProgressSink* prgProgress) const override;
    std::unique_ptr<qevClsBankDepositList>
    getBankDepositList(qevClsErrorMsgs& errmsgs, qint32 acctId, qint32 intoId, double minAmt,
                       double maxAmt, const QDate& minDate, const QDate& maxDate, qint32 custId,
                       qint32 vendId, qint32 otherId, ProgressSink* prgProgress) const override;
    std::unique_ptr<qevClsPendingCheckList>
    getPendingChecks(qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsPendingCheckList> getPendingChecks(qevClsErrorMsgs& errmsgs,
                                                             ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsDealList>
    getDealList(qevClsErrorMsgs& errmsgs, const QString& location, const QString& Vin,
                const QString& Make, const QString& Model, qint16 Year, const QString& Plates,
                const QString& color, const QString& body, const QDate& soldBefore,
                const QDate& soldAfter, const QDate& boughtBefore, const QDate& boughtAfter,
                const QString& IndividualSource, const QString& DealerSource,
                const QString& auctionSource, bool inInventory, bool isSold, const QString& ExcelID,
                bool showCurrent, const QString& BuyerFirstName, const QString& BuyerLastName,
                bool ignoreZero, bool showNoteDealsOnly, bool isTradeIn, bool lessThan10SinceRepo,
                bool noTitle, bool unTransfered, bool upForRepo, bool withLoanPrincipal,
                bool isOpen, bool useAllColors, const QString& Feature, const QString& DealType,
                bool hasDeposit, const QString& buyer, bool fillTradeIN, bool giveBack,
                ProgressSink* prgProgress) const override;
    std::unique_ptr<qevClsTransactionList>
    gettransactionList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                       double maxAmount, const QString& minNumber, const QString& maxNumber,
                       const QDate& earliest, const QDate& latest, qint32 companyId,
                       qint32 customerId, qint32 stockNumber, qint32 lineAccountId,
                       bool fundTransfersOnly) const override;
    std::unique_ptr<qevClsTransactionList>
    // ForID, a further id, is sent as the text of its value.
    gettransactionList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                       double maxAmount, const QString& minNumber, const QString& maxNumber,
                       const QDate& earliest, const QDate& latest, qint32 companyId,
                       qint32 customerId, qint32 stockNumber, const QVariant& ForID,
                       qint32 lineAccountId, bool fundTransfersOnly,
                       ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsJournalEntryList> getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId,
                                                      double minAmount, double maxAmount,
                                                      const QDate& minDate, const QDate& maxDate,
                                                      qint32 companyId, qint32 customerId,
                                                      qint32 stockNumber) const override;
    std::unique_ptr<qevClsJournalEntryList>
    getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount, double maxAmount,
              const QDate& minDate, const QDate& maxDate, qint32 companyId, qint32 customerId,
              qint32 stockNumber, ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsLaborTrackingList>
    getLaborList(qevClsErrorMsgs& errmsgs, const QString& employee, const QDate& minDate,
                 const QDate& maxDate, double minAmount, double maxAmount,
                 qint32 stockNumber) const override;
    std::unique_ptr<qevClsRecieptList>
    getRecieptList(qevClsErrorMsgs& errmsgs, double minAmount, double maxAmount,
                   const QDate& fromDate, const QDate& toDate, qint32 wayPaid, qint32 payType,
                   const QString& companyName, qint32 stockNumber, const QString& lastName,
                   const QString& firstName, bool undeposited) const override;
    std::unique_ptr<qevClsRecieptList>
    getRecieptList(qevClsErrorMsgs& errmsgs, double minAmount, double maxAmount,
                   const QDate& fromDate, const QDate& toDate, qint32 wayPaid, qint32 payType,
                   const QString& companyName, qint32 stockNumber, const QString& lastName,
                   const QString& firstName, bool undeposited, ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsBuisnessInvestmentList>
    getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId, qint32 accountId,
                      double minAmount, double maxAmount, const QDate& minDate,
                      const QDate& maxDate) const override;
    std::unique_ptr<qevClsBuisnessInvestmentList>
    getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId, qint32 accountId,
                      double minAmount, double maxAmount, const QDate& minDate,
                      const QDate& maxDate, ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsFeeList> getFeeList(qevClsErrorMsgs& errmsgs, const QString& description,
                                              qint32 accountId, double minAmount, double maxAmount,
                                              const QDate& minDate,
                                              const QDate& maxDate) const override;
    std::unique_ptr<qevClsFeeList> getFeeList(qevClsErrorMsgs& errmsgs, const QString& description,
                                              qint32 accountId, double minAmount, double maxAmount,
                                              const QDate& minDate, const QDate& maxDate,
                                              ProgressSink* prgProgress) const;
    std::shared_ptr<qevClsPersonCompareList>
    getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress = nullptr) const override;
    std::shared_ptr<qevClsOtherNameCompareList>
    getUnsynchronizedothername(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress = nullptr) const override;
    std::shared_ptr<qevClsCompanyCompareList>
    getUnsynchronizedCompanies(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress = nullptr) const override;

    // Reference data, accounts and journal entries.
    bool addTaxJurisdiction(qint32 user, qevClsTaxJurisdiction& jurisdiction,
                            qevClsErrorMsgs& errmsgs) override;
    bool addTaxJurisdiction(qint32 user, qevClsTaxJurisdiction& jurisdiction,
                            qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addCounty(qint32 user, qevClsCounty& county, qevClsErrorMsgs& errmsgs) override;
    bool addCounty(qint32 user, qevClsCounty& county, qevClsErrorMsgs& errmsgs,
                   ProgressSink* prgProgress);
    bool addLocation(qint32 user, qevClsDealer& location, qevClsErrorMsgs& errmsgs) override;
    bool addaccount(qint32 user, qevClsAccount& account, qevClsErrorMsgs& errmsgs) override;
    bool associateAccountAndBucket(qint32 user, qevClsBucket& role, qevClsBucketList& roles,
                                   qevClsErrorMsgs& errmsgs) override;
    bool associateItem(qint32 user, qevClsQBItem& item, qevClsQBItemList& items,
                       qevClsErrorMsgs& errmsgs) override;
    bool addEmployee(qint32 user, qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) override;
    bool addEmployee(qint32 user, qevClsEmployee& employee, qevClsErrorMsgs& errmsgs,
                     ProgressSink* prgProgress);
    bool addMake(qint32 user, const QString& make, qint64& makeId,
                 qevClsErrorMsgs& errmsgs) override;
    bool addMake(qint32 user, const QString& make, qint64& makeId, qevClsErrorMsgs& errmsgs,
                 ProgressSink* prgProgress);
    bool addModel(qint32 user, const QString& model, qint64& modelId,
                  qevClsErrorMsgs& errmsgs) override;
    bool addModel(qint32 user, const QString& model, qint64& modelId, qevClsErrorMsgs& errmsgs,
                  ProgressSink* prgProgress);
    bool addMakeModelCombo(qint32 user, qint64 makeId, qint64 modelId, qint64& makeModelId,
                           qevClsErrorMsgs& errmsgs) override;
    bool addMakeModelCombo(qint32 user, qint64 makeId, qint64 modelId, qint64& makeModelId,
                           qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addJournalEntry(qint32 user, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) override;
    bool addbody(qint32 user, const QString& body, qint64& bodyId,
                 qevClsErrorMsgs& errmsgs) override;
    bool addbody(qint32 user, const QString& body, qint64& bodyId, qevClsErrorMsgs& errmsgs,
                 ProgressSink* prgProgress);
    bool addHoliday(qint32 user, qevClsHoliday& holiday, qevClsholidays& holidays,
                    qevClsErrorMsgs& errmsgs) override;
    bool addcolor(qint32 user, qevClsColor& color, qevClsErrorMsgs& errmsgs) override;
    bool addcolor(qint32 user, qevClsColor& color, qevClsErrorMsgs& errmsgs,
                  ProgressSink* prgProgress);
    bool addFeature(qint32 user, qevClsVehicleFeature& feature, qevClsErrorMsgs& errmsgs) override;
    bool addFeature(qint32 user, qevClsVehicleFeature& feature, qevClsErrorMsgs& errmsgs,
                    ProgressSink* prgProgress);

    // Deal edits, name lists and settings.
    bool editDeal(qevClsDeal& deal, const QString& oldvin, qint32 SalesPerson, qint32 user,
                  qevClsErrorMsgs& errmsgs) override;
    bool editDeal(qevClsDeal& deal, const QString& oldvin, qint32 SalesPerson, qint32 user,
                  qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool updatePersonList(qevClsPersonList& customers, qint32 user,
                          qevClsErrorMsgs& errmsgs) const override;
    bool updateothernameList(qevClsOtherNameList& otherNames, qint32 user,
                             qevClsErrorMsgs& errmsgs) const override;
    bool updateCompanyList(qevClsCompanyList& companies, qint32 user,
                           qevClsErrorMsgs& errmsgs) const override;
    bool editTitleFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs) override;
    bool editTitleFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool editLateInfo(qint32 user, qevClsLateHandler& lateSettings,
                      qevClsErrorMsgs& errmsgs) override;
    bool editLateInfo(qint32 user, qevClsLateHandler& lateSettings, qevClsErrorMsgs& errmsgs,
                      ProgressSink* prgProgress);
    bool updateReportDefaults(qint32 user, const qevClsReportDefaults& thresholds,
                              qevClsErrorMsgs& errmsgs) override;
    bool updateAdminPwd(qint32 user, const QString& currentPassword, const QString& newPassword,
                        qevClsErrorMsgs& errmsgs) override;
    bool updateAdminPwd(qint32 user, const QString& currentPassword, const QString& newPassword,
                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool updateACV(qint32 user, bool showPrice, bool showACV, qevClsErrorMsgs& errmsgs) override;
    bool updateACV(qint32 user, bool showPrice, bool showACV, qevClsErrorMsgs& errmsgs,
                   ProgressSink* prgProgress);
    bool updateErrorPrintingInfo(qint32 user, qevClsPrintDays& schedule,
                                 bool overrideHolidaysAndTimes, bool resetAllPrintTasks,
                                 qevClsErrorMsgs& errmsgs) override;
    bool editdocFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs) override;
    bool editdocFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool editlicenseFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs) override;
    bool editlicenseFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs,
                        ProgressSink* prgProgress);

    // Vehicles, comments, alerts, labour, warnings, balances and check data.
    bool addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs) override;
    bool addComment(qevClsComment& comment, qint32 stockNumber, qevClsCommentList& comments,
                    qint32 user, qevClsErrorMsgs& errmsgs) override;
    bool addComments(const qevClsDealList& deals, const qevClsComment& comment, qint32 user,
                     qevClsErrorMsgs& errmsgs) override;
    bool addAlert(qevClsAlert& alert, qint32 stockNumber, qevClsAlertList& alerts, qint32 user,
                  qevClsErrorMsgs& errmsgs) override;
    bool addLabor(qevClsLaborTrackingEntry& entry, qevClsLaborTrackingList& entries, qint32 user,
                  qevClsErrorMsgs& errmsgs) override;
    bool getComments(qevClsCommentList& comments, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errmsgs) const override;
    bool getAlerts(qevClsAlertList& alerts, qint32 stockNumber, qint32 user,
                   qevClsErrorMsgs& errmsgs) const override;
    bool getDealWarnings(qevClsStringList& warnings, qint32 stockNumber, qint32 user,
                         qevClsErrorMsgs& errmsgs) const override;
    double getTradePayoff(const QString& vin, const QDate& payoffDate, qint32 user,
                          qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsCashedChecks>
    getCashedCheckList(qint32 accountId, qint32 customerId, const QDate& minDate,
                       const QDate& maxDate, double minAmt, double maxAmt, const QString& location,
                       qint32 user, qevClsErrorMsgs& errmsgs,
                       ProgressSink* prgProgress) const override;
    std::unique_ptr<qevClsCarList> getCarList(const QString& vinEnding, const QString& make,
                                              const QString& model, const QString& body,
                                              qint16 year, const QString& color, bool inINV,
                                              const QString& stockId,
                                              qevClsErrorMsgs& errmsgs) const override;
    bool getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                      qevClsErrorMsgs& errmsgs, qint32 accountId) const override;
    bool getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                     qevClsTransactionList& outstanding1, qevClsTransactionList& outstanding2,
                     double& today1, double& yesterday1, double& today2, double& yesterday2,
                     qevClsErrorMsgs& errmsgs) const override;
    bool getEditPreferenceInfo(qevClsLateHandler& lateSettings, qevClsLocationList& locations,
                               qevClsholidays& holidays, qevClsPrintDays& schedule,
                               bool& overrideHolidaysAndTimes, qint32 user,
                               qevClsErrorMsgs& errmsgs) const override;

    // The same operations as their windows call them, with the window's
    // progress bar (none: no bar): the waits of the request show on it. The
    // facade's forms above show them on `progress`.
    bool addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addComment(qevClsComment& comment, qint32 stockNumber, qevClsCommentList& comments,
                    qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addComments(const qevClsDealList& deals, const qevClsComment& comment, qint32 user,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addAlert(qevClsAlert& alert, qint32 stockNumber, qevClsAlertList& alerts, qint32 user,
                  qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addLabor(qevClsLaborTrackingEntry& entry, qevClsLaborTrackingList& entries, qint32 user,
                  qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // The data replies: argument 1 is read as the data, and the reply's
    // own messages never reach the caller's error list.
    bool getComments(qevClsCommentList& comments, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    bool getAlerts(qevClsAlertList& alerts, qint32 stockNumber, qint32 user,
                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    bool getDealWarnings(qevClsStringList& warnings, qint32 stockNumber, qint32 user,
                         qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    double getTradePayoff(const QString& vin, const QDate& payoffDate, qint32 user,
                          qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsCarList> getCarList(const QString& vinEnding, const QString& make,
                                              const QString& model, const QString& body,
                                              qint16 year, const QString& color, bool inINV,
                                              const QString& stockId, qevClsErrorMsgs& errmsgs,
                                              ProgressSink* prgProgress) const;
    bool getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                      qevClsErrorMsgs& errmsgs, qint32 accountId, ProgressSink* prgProgress) const;
    bool getEditPreferenceInfo(qevClsLateHandler& lateSettings, qevClsLocationList& locations,
                               qevClsholidays& holidays, qevClsPrintDays& schedule,
                               bool& overrideHolidaysAndTimes, qint32 user,
                               qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    bool getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                     qevClsTransactionList& outstanding1, qevClsTransactionList& outstanding2,
                     double& today1, double& yesterday1, double& today2, double& yesterday2,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    bool addLocation(qint32 user, qevClsDealer& location, qevClsErrorMsgs& errmsgs,
                     ProgressSink* prgProgress);
    bool addOtherNAme(qint32 user, qevClsOtherName& otherName, qevClsErrorMsgs& errmsgs,
                      ProgressSink* prgProgress);
    bool updatePersonList(qevClsPersonList& customers, qint32 user, qevClsErrorMsgs& errmsgs,
                          ProgressSink* prgProgress) const;
    bool updateothernameList(qevClsOtherNameList& otherNames, qint32 user, qevClsErrorMsgs& errmsgs,
                             ProgressSink* prgProgress) const;
    bool updateCompanyList(qevClsCompanyList& companies, qint32 user, qevClsErrorMsgs& errmsgs,
                           ProgressSink* prgProgress) const;

    bool transferCar(qint32 user, qint32 stockNumber, const QString& location,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    bool associateAccountAndBucket(qint32 user, qevClsBucket& role, qevClsBucketList& roles,
                                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool associateItem(qint32 user, qevClsQBItem& item, qevClsQBItemList& items,
                       qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    std::unique_ptr<qevClsTransaction> loadCheck(qint32 transactionId, qevClsErrorMsgs& errmsgs,
                                                 ProgressSink* prgProgress) const;
    bool addcompany(qint32 user, qevClsCompany& company, qevClsErrorMsgs& errmsgs,
                    ProgressSink* prgProgress);
    bool removeDeal(qint32 stockNumber, bool addBack, qint32 user, qevClsErrorMsgs& errmsgs,
                    ProgressSink* prgProgress);
    bool addPerson(qint32 user, qevClsPerson& customer, qevClsErrorMsgs& errmsgs,
                   ProgressSink* prgProgress);
    bool addHoliday(qint32 user, qevClsHoliday& holiday, qevClsholidays& holidays,
                    qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool updateErrorPrintingInfo(qint32 user, qevClsPrintDays& schedule,
                                 bool overrideHolidaysAndTimes, bool resetAllPrintTasks,
                                 qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool updateReportDefaults(qint32 user, const qevClsReportDefaults& thresholds,
                              qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool deleteTransaction(qint32 user, qevClsTransaction& transaction,
                           qevClsTransactionList& unprinted, qevClsErrorMsgs& errmsgs,
                           ProgressSink* prgProgress);
    bool addTransaction(qint32 user, qevClsTransaction& transaction,
                        qevClsTransactionList& unprinted, QString& nextNumber,
                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addFee(qint32 user, qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove,
                ProgressSink* prgProgress);
    bool addInvestment(qevClsBuisnessInvestment& investment, bool remove, qint32 user,
                       qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    std::unique_ptr<qevClsLaborTrackingList>
    getLaborList(qevClsErrorMsgs& errmsgs, const QString& employee, const QDate& minDate,
                 const QDate& maxDate, double minAmount, double maxAmount, qint32 stockNumber,
                 ProgressSink* prgProgress) const;
    bool loadInvestment(qint32 investmentId, qevClsBuisnessInvestment& investment,
                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    bool loadJE(qint32 entryId, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs,
                ProgressSink* prgProgress) const;
    bool deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addJournalEntry(qint32 user, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs,
                         ProgressSink* prgProgress);
    bool addaccount(qint32 user, qevClsAccount& account, qevClsErrorMsgs& errmsgs,
                    ProgressSink* prgProgress);

    // Parties, pending checks, tax rates and the accounting-package lists.
    bool addcompany(qint32 user, qevClsCompany& company, qevClsErrorMsgs& errmsgs) override;
    bool addPerson(qint32 user, qevClsPerson& customer, qevClsErrorMsgs& errmsgs) override;
    bool addOtherNAme(qint32 user, qevClsOtherName& otherName, qevClsErrorMsgs& errmsgs) override;
    bool addPendingCheck(qint32 user, qevClsPendingCheck& pending,
                         qevClsErrorMsgs& errmsgs) override;
    bool addPendingCheck(qint32 user, qevClsPendingCheck& pending, qevClsErrorMsgs& errmsgs,
                         ProgressSink* prgProgress);
    bool deletePendingCheck(qint32 user, qint32 pendingCheckId, qevClsErrorMsgs& errmsgs) override;
    bool deletePendingCheck(qint32 user, qint32 pendingCheckId, qevClsErrorMsgs& errmsgs,
                            ProgressSink* prgProgress);
    bool addFees(qint32 user, qevClsTax& inventoryTax, qevClsTax& salesTax, qevClsTax& carSalesTax,
                 double repoFee, qevClsErrorMsgs& errmsgs) override;
    bool addFees(qint32 user, qevClsTax& inventoryTax, qevClsTax& salesTax, qevClsTax& carSalesTax,
                 double repoFee, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool synchronizeAccounts(qevClsAccountList& accounts, qevClsErrorMsgs& errmsgs,
                             ProgressSink* prgProgress = nullptr) const override;
    bool getUnsynchronizedAccounts(qevClsAccountList& qbAccounts, qevClsAccountList& accounts,
                                   qevClsAccountCompareList& compareList,
                                   qevClsAccountCompareList& forcedRelations,
                                   qevClsErrorMsgs& errmsgs,
                                   ProgressSink* prgProgress = nullptr) const override;

    // Deals, deposits, balances owed and the records of one vehicle.
    bool removeDeal(qint32 stockNumber, bool addBack, qint32 user,
                    qevClsErrorMsgs& errmsgs) override;
    bool transferCar(qint32 user, qint32 stockNumber, const QString& location,
                     qevClsErrorMsgs& errmsgs) const override;
    bool getDetailedDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                         ProgressSink* prgProgress) const override;
    bool getUndepositedPayments(const QString& location, qevClsAccountDeposit& deposit,
                                bool creditCardsOnly, bool checkCashMoneyOrderOnly,
                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const override;
    bool loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                             qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const override;
    bool addaccountDeposit(qevClsAccountDeposit& deposit, qint32 user, qevClsErrorMsgs& errmsgs,
                           ProgressSink* prgProgress) override;
    bool removeAccountDeposit(qevClsAccountDeposit& deposit, qint32 user, qevClsErrorMsgs& errmsgs,
                              ProgressSink* prgProgress) override;
    bool removeLastaccountDeposit(qint32 user, const QString& location, bool creditCard, bool cash,
                                  qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) override;
    // The same for the employee's display id, which no message carries.
    bool removeLastaccountDeposit(const QString& user, const QString& location, bool creditCard,
                                  bool cash, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool addCashedCheck(qint32 user, qevClsCashedCheck& check, bool remove,
                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) override;
    bool addBankDeposit(qevClsBankDeposit& deposit, qint32 user, qevClsErrorMsgs& errmsgs,
                        ProgressSink* prgProgress) override;
    bool removeBankDeposit(qint32 depositId, qint32 user, qevClsErrorMsgs& errmsgs,
                           ProgressSink* prgProgress) override;
    bool getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                     QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                     qevClsErrorMsgs& errmsgs, bool useLastpaymentdate) const override;
    bool getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff, double& notePayment,
                        double& NoteAmtCurrentlyDue, qevClsMiscRecords& miscList,
                        QDate& futurePaymentDate, double& futureNoteAmtDue, qint32 user,
                        qevClsArray& warnings, double& amtbehindahead, double& intTaxCar,
                        bool chargeLateFees, QDateTime& ServerTime, qint16& paySched,
                        double& payoffWSC, qevClsErrorMsgs& errmsgs) override;
    // The desk's payment and its removal with the facade's inputs: the
    // forms above, their waits shown on `progress`. The figures come back
    // as the server's reply carries them (a payment's reply carries no
    // installment, so contractPayment is left as given).
    bool makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                     qevClsMiscRecords& miscAfter, const qevClsMiscRecords& miscBefore,
                     double noteAmountDue, qevClsErrorMsgs& errmsgs) override;
    bool makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                     qevClsMiscRecords& miscAfter, const qevClsMiscRecords& miscBefore,
                     double noteAmountDue, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    bool removepayment(qint32 user, qint32 groupId, qint32 stockNumber, DeskPosition& position,
                       qevClsMiscRecords& miscList, bool& lockFlag, bool voidFlag, bool removeFlag,
                       qevClsErrorMsgs& errmsgs) override;
    // The two with the account's figures as outputs of their own, in the
    // order the desk's request form gives them.
    bool makePayment(qint32 user, qevClsPaymentGroup& group, double& nextPayment,
                     QDate& nextDate, double& balance, qevClsMiscRecords& miscAfter,
                     const qevClsMiscRecords& miscBefore, double noteAmountDue,
                     qevClsErrorMsgs& errmsgs, bool& paidOff, double& behindAhead,
                     ProgressSink* prgProgress);
    bool removepayment(qint32 user, qint32 groupId, qint32 stockNumber, double& nextPayment,
                       QDate& nextDate, double& balance, double& installment,
                       qevClsMiscRecords& miscList, bool& paidOff, double& behindAhead,
                       qevClsErrorMsgs& errmsgs, bool& tableLocked, bool voidFlag,
                       bool removeFlag, ProgressSink* prgProgress);
    bool transferDeposit(qint32 user, qint32 targetStockNumber, const qevClsPaymentGroup& deposit,
                         qevClsErrorMsgs& errmsgs) override;
    void GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) const override;
    std::unique_ptr<qevClsEmployeeList> GetEmployeeList(qevClsErrorMsgs& errmsgs) const override;
    bool unlockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errmsgs) override;
    qevClsMiscRecords getMiscAccount(qint32 stockNumber, qevClsErrorMsgs& errmsgs) const override;
    bool getDoc(qevClsDoc& document, qevClsErrorMsgs& errmsgs) const override;
    bool storeDocument(const qevClsDoc& document, qint32 user, qevClsErrorMsgs& errmsgs) override;

    // The misc-charge ledger of a vehicle and its repair bills.
    bool editMiscCharge(qint32 user, qint32 stockNumber, qint32 id, qint32 PaymentNumber,
                        qint32 paymentNumberToAddTo, qint32 paymentIDtoAddto, double newAmt,
                        const QDate& newDate, qevClsMiscRecords& miscAccount,
                        qevClsErrorMsgs& errmsgs) override;
    bool scheduleMiscCharge(qint32 user, qint32 stockNumber, qint32 id, qint32 PaymentNumber,
                            const qevClsArray& dateArray, const qevClsArray& amtArray,
                            qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs) override;
    bool scheduleMiscCharge(qint32 user, qint32 stockNumber, qint32 id, qint32 PaymentNumber,
                            const qevClsArray& dateArray, const qevClsArray& amtArray,
                            qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs,
                            ProgressSink* prgProgress);
    bool addMiscCharge(qint32 user, qint32 stockNumber, const QString& description, double amount,
                       const QDate& dueDate, qevClsMiscRecords& miscTable,
                       qevClsErrorMsgs& errmsgs) override;
    bool addMiscCharge(qint32 user, qint32 stockNumber, const QString& description, double amount,
                       const QDate& dueDate, qevClsMiscRecords& miscTable, qevClsErrorMsgs& errmsgs,
                       ProgressSink* prgProgress);
    bool removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                          qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs) override;
    bool removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                          qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs,
                          ProgressSink* prgProgress);
    bool removeRepair(qint32 user, qint32 PaymentNum, qevClsRepair& repair,
                      qevClsErrorMsgs& errmsgs) override;
    bool removeRepair(qint32 user, qint32 PaymentNum, qevClsRepair& repair,
                      qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);

    // The operations with a step at this workstation
    // (qevClsLocalClientWorkstation.cpp): the step runs here, around the
    // request, and the server stores what the request carries.
    // A sale: the payment taken here first, the deal sent with it, the
    // stored deal read back, then its papers printed here.
    // Result: whether the payment step at the desk stopped the sale.
    bool addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                 SalePaymentTaker& payments, CashSalePrintouts* printouts, bool& Result) override;
    // The same with the window's progress bar and the sale's result code:
    // 1 stored; -1 stopped at the desk (no payment came back, the deposits
    // do not match the down payment) or refused by the server; -2 no
    // server reached, or the server's refusal says so (-1 in argument 2).
    bool addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                 SalePaymentTaker& payments, CashSalePrintouts* printouts, qint32& Result,
                 ProgressSink* prgProgress);
    // A repair bill with the payment its window took for a bill paid on the spot.
    bool addRepair(qint32 user, qevClsRepair& repair, qevClsErrorMsgs& errmsgs) override;
    // A repair bill whose payment, for a bill paid on the spot, is taken
    // here first from the payer, in the payment window; a window closed
    // without a payment stops the bill before any request. The waits show
    // on the window's progress bar.
    bool addRepair(qint32 user, qevClsRepair& repair, const std::shared_ptr<qevClsPerson>& payer,
                   qevClsErrorMsgs& errmsgs, SalePaymentTaker& payments, ProgressSink* prgProgress);
    // A refund; its receipt is shown here once the server stored it.
    bool addRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs) override;
    bool addRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs,
                   ProgressSink* prgProgress);
    // A status change; its letters are printed here once the server stored it.
    bool changeStatus(qint32 stockNumber, qint32 newStatus, bool restock, double repoFee,
                      const QDate& newPlateExpiration, const QDate& newInspectionExpiration,
                      const QString& newPlates, const QString& newLocation, qint32 newMileage,
                      const QString& StockId, qint32 user, bool giveBack, const QDate& StatusDate,
                      qevClsErrorMsgs& errmsgs, double BlueBookVal) override;
    bool changeStatus(qint32 stockNumber, qint32 newStatus, bool restock, double repoFee,
                      const QDate& newPlateExpiration, const QDate& newInspectionExpiration,
                      const QString& newPlates, const QString& newLocation, qint32 newMileage,
                      const QString& StockId, qint32 user, bool giveBack, const QDate& StatusDate,
                      qevClsErrorMsgs& errmsgs, double BlueBookVal, ProgressSink* prgProgress);
    // This workstation's part written here first, the dealership's part
    // stored by the server.
    bool updateContractSettings(qint32 user, const fuvClsContractWizCfg& settings,
                                qevClsErrorMsgs& errmsgs) override;
    bool updateContractSettings(qint32 user, const fuvClsContractWizCfg& settings,
                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // Asks the location's server to bring itself up to date.
    bool forceUpdate(qevClsErrorMsgs& errmsgs) const override;
    bool forceUpdate(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    // The scan made here, its bytes sent with sendDocument.
    bool addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errmsgs) override;
    bool addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress, const QString& sizeStr);

    // Requests of the server without a facade operation of their own.
    // The misc-charge ledger of a stock number; with ReadOnly false it is
    // loaded for change, and the ledger changes that follow come under the
    // session of its reply (kept in lockedID). None when no ledger came.
    std::unique_ptr<qevClsMiscRecords> getMiscAccount(qint32 stockNumber, bool ReadOnly,
                                                      qevClsErrorMsgs& errmsgs,
                                                      ProgressSink* prgProgress);
    bool removeFee(qint32 feeId, qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // Asks the main server to bring its spreadsheet copy up to date; the
    // connection stays open afterwards unless disconnect. Only a reply of
    // exactly "False" is a refusal.
    bool ForceExcelUpdate(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress, bool disconnect);
    // The next check number of the bank account; empty when none came.
    QString getCurrentCheckNumber(qint32 accountId, qevClsErrorMsgs& errmsgs,
                                  ProgressSink* prgProgress);

    // Sends the payments and removals kept as pending, in the order they
    // were stored, each under the permanent id it was first sent with, so
    // the server takes none twice. One is marked sent once the server takes
    // it (or says it has it already); a refusal is recorded as the answer.
    // Stops at the first the server cannot be reached for, which stays
    // pending with those after it. Each outcome is told in errmsgs; the
    // result is how many the server answered. Every session request sends
    // them first, so they reach the server before the next request.
    int sendPending(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // What the sending before requests told, oldest first, for the user.
    const QStringList& pendingNotices() const { return m_pendingNotices; }
    void clearPendingNotices() { m_pendingNotices.clear(); }

    // How many messages have gone out on this client's connections.
    int messagesSent() const { return m_messagesSent; }
    // The text of the last message that went out.
    const QString& lastMessageSent() const { return m_lastMessageSent; }

signals:
    // Something a wait may be waiting for happened on the connection.
    void progressed();
    // A pending payment or removal was answered by the server (the notice
    // says how) while sending it before a request.
    void pendingTold(const QString& notice);

private:
    // The typed operations' common road: the row's request with the
    // argument texts for the employee (0: none). The reply, when one came,
    // is in reply; true when the row accepts it. A load that keeps a lock
    // leaves its session in lockedID.
    bool exchange(const QString& operation, const QStringList& arguments, qint32 employee,
                  qevClsErrorMsgs& errmsgs, qevClsCommandRequest::Reply& reply, float wait = -1,
                  const std::function<void(qint32 sentId)>& beforeSend = {});
    // Sends the record's text as the one argument and reads argument 1 of
    // the reply back into it (the reports and queries).
    template <typename Record>
    bool roundTrip(const QString& operation, qint32 employee, Record& record,
                   qevClsErrorMsgs& errmsgs);
    // How a list request reads its reply: the reply's reasons replace the
    // caller's and with them the list stays empty (Judged); they replace the
    // caller's and the list is read all the same (ReasonsAndList); or the
    // caller's list is left alone and the list read whatever the reply says
    // (Data).
    enum class ListReply { Judged, ReasonsAndList, Data };
    // The list requests: a new list read from argument 1 of the reply, or
    // none when no reply came, read as the kind says. The request is made
    // for the employee given (0: the desk's own).
    template <typename List>
    std::unique_ptr<List> listRequest(const QString& operation, const QStringList& arguments,
                                      qevClsErrorMsgs& errmsgs, ListReply kind = ListReply::Judged,
                                      qint32 employee = 0);
    // Shows the waits of one operation on the caller's progress bar.
    class ProgressScope {
    public:
        ProgressScope(qevClsLocalClient& client, ProgressSink* shown)
            : m_client(client), m_before(client.progress)
        {
            client.progress = shown;
        }
        ~ProgressScope() { m_client.progress = m_before; }
        ProgressScope(const ProgressScope&) = delete;
        ProgressScope& operator=(const ProgressScope&) = delete;

    private:
        qevClsLocalClient& m_client;
        ProgressSink* m_before;
    };
    // The facade's reads are const; asking the server changes only this
    // client's connection and queue, which a caller's const view leaves out.
    qevClsLocalClient& self() const { return const_cast<qevClsLocalClient&>(*this); }

    void DataArrival();
    void SendComplete();
    // Runs the event loop until done() holds (true) or the deadline passes.
    bool pumpUntil(const std::function<bool()>& done, const QDeadlineTimer& deadline,
                   const std::function<void()>& eachSecond = {});
    void pause();
    bool connected() const;
    bool writeFrame(const QString& message);
    bool waitForReply(qint32 expectedReply, float timeOutTime, bool isPayment,
                      ProgressSink* prgProgress, bool disconnect);
    bool lostConnection(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    QString initialValue(const QString& column) const;
    QString locationValue(const QString& column) const;
    qevClsInternetMsg request(qint32 command);
    // The main server's address and port, read together in one look.
    struct Endpoint {
        QString address;
        qint32 port = 0;
    };
    Endpoint mainServer() const;
    Endpoint locationServer() const;
    // The session request of getSessionID made of the server given.
    bool sessionFrom(const Endpoint& server, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                     bool disconnect);

    Settings m_settings;
    std::unique_ptr<QSslSocket> m_socket;
    FrameReceiver m_receiver;
    mutable QString m_location;
    mutable bool m_locationRead = false;
    bool m_sendCompleted = false;
    bool m_inFlight = false;
    // The server the last session came from: the request it is for goes there.
    Endpoint m_sessionServer;
    int m_messagesSent = 0;
    QString m_lastMessageSent;
    QString m_employeePassword;
    // Tells this desk's sessions and locks from another desk's of the
    // same employee.
    QString m_deskToken;
    enum class Verdict { None, Accepted, Refused };
    Verdict m_employeeVerdict = Verdict::None;
    QString m_logOnRefusal;
    bool logOnEmployee();
    // The sale of both addDeal forms; stoppedAtDesk tells a sale the
    // payment step stopped.
    bool sell(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
              SalePaymentTaker& payments, CashSalePrintouts* printouts, qint32& code,
              bool& stoppedAtDesk);
    // One pending request sent again; false when the server was not reached.
    struct PendingSend;
    bool sendOnePending(const PendingSend& pending, qevClsErrorMsgs& errmsgs,
                        ProgressSink* prgProgress);
    bool openPendingSession(const PendingSend& pending, qevClsErrorMsgs& told,
                            ProgressSink* prgProgress);
    void sendPendingFirst(ProgressSink* prgProgress);
    bool m_sendingPending = false;
    QStringList m_pendingNotices;
};
