#pragma once

#include "common/TableItem.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class BillOfSaleFigures;
class ComboSink;
class QDomElement;
class Recordset;
class qevClsAccount;
class qevClsAccountTable;
class qevClsArray;
class qevClsBuyer;
class qevClsCar;
class qevClsClosedAmountList;
class qevClsDealList;
class qevClsDealPrintouts;
struct NoteReceiptFigures;
class qevClsEmployee;
class qevClsErrorMsgs;
class qevClsInvoice;
class qevClsInvoiceList;
class qevClsItemizedCharges;
class qevClsJournalEntry;
class qevClsMiscRecords;
class qevClsMiscTable;
struct MiscPaymentItem;
class qevClsPaymentGroup;
class qevClsPaymentGroupList;
class qevClsStatus;
class qevClsAccountPaymentList;
class qevClsPaymentList;
class qevClsWayPaid;
class qevClsTradeInList;
class qevClsTxnItemList;
class fuvCtlPainter;
class fuvClsCollectionList;

// One stay of one vehicle in inventory together with the sale made on it,
// keyed by stock number: the vehicle, the buyers, the note, the misc ledger,
// the itemized charges, the trade-ins, the payment taken at the sale and the
// sale's accounting links. Raises Change when a property changes and
// NumberChange when a figure of the bill of sale may have changed.
class qevClsDeal : public QObject, public TableItem {
    Q_OBJECT

public:
    // The steps of a new sale that write; a save probe sees each one before
    // it runs (the tests make one fail to prove the sale leaves nothing).
    enum class SaveStep {
        BuyerDeal,
        BuyerLock,
        Buyers,
        TradeIns,
        Note,
        Misc,
        Itemized,
        FirstStatus,
        SaleColumns,
        OpeningAccounting,
        Payment,
        JournalLinks,
        Unlock,
    };
    using SaveProbe = std::function<void(SaveStep)>;

    explicit qevClsDeal(QObject* parent = nullptr);
    ~qevClsDeal() override;

    // --- owned parts (made on first use where the record says so)
    qevClsBuyer& buyer() const;
    qevClsAccountTable& acctTable() const;
    qevClsPaymentGroup& dealPayment() const;
    // The same group as a shared object, for a receipt that keeps it.
    std::shared_ptr<qevClsPaymentGroup> sharedDealPayment() const;
    // Puts another payment group in place (an empty pointer is ignored).
    void setDealPayment(std::unique_ptr<qevClsPaymentGroup> payment);
    qevClsInvoice& invoice() const;
    qevClsJournalEntry& closedjear() const;
    qevClsJournalEntry& closedJEnote() const;
    qevClsJournalEntry& BlueBook() const;
    qevClsJournalEntry& cogsJE() const;
    qevClsJournalEntry& depositJE() const;
    qevClsJournalEntry& tradeJE() const;
    qevClsJournalEntry& tradeBad() const;
    qevClsClosedAmountList& closedAmts() const;
    qevClsMiscTable& miscTable() const { return *m_miscTable; }
    qevClsTradeInList& TradeIn() const { return *m_tradeIn; }
    qevClsCar& car() const { return *m_car; }
    // Puts another vehicle in place (its inventory-tax change is followed).
    void setCar(std::shared_ptr<qevClsCar> car);
    qevClsItemizedCharges& itemized() const { return *m_itemized; }

    // The part objects a deal list's copy of this deal shares with it. The
    // buyer pair and the note table are always there; a journal entry, the
    // invoice or the closed amounts not asked for yet are null, and the copy
    // then makes its own when asked.
    struct Parts {
        std::shared_ptr<qevClsCar> car;
        std::shared_ptr<qevClsItemizedCharges> itemized;
        std::shared_ptr<qevClsTradeInList> TradeIn;
        std::shared_ptr<qevClsMiscTable> miscTable;
        std::shared_ptr<qevClsAccountTable> acctTable;
        std::shared_ptr<qevClsBuyer> buyer;
        std::shared_ptr<qevClsInvoice> invoice;
        std::shared_ptr<qevClsJournalEntry> cogsJE;
        std::shared_ptr<qevClsJournalEntry> closedJEnote;
        std::shared_ptr<qevClsJournalEntry> closedjear;
        std::shared_ptr<qevClsJournalEntry> BlueBook;
        std::shared_ptr<qevClsJournalEntry> depositJE;
        std::shared_ptr<qevClsJournalEntry> tradeJE;
        std::shared_ptr<qevClsJournalEntry> tradeBad;
        std::shared_ptr<qevClsClosedAmountList> closedAmts;
    };
    Parts parts() const;
    // Points the part members at the given objects (a null one is left as
    // it is).
    void setParts(const Parts& parts);
    // Each part's writer: the deal holds the given object from then on
    // (and follows the events of the misc table, trade-ins and itemized
    // charges it is given); an empty pointer is ignored.
    void setBuyer(std::shared_ptr<qevClsBuyer> value);
    void setAcctTable(std::shared_ptr<qevClsAccountTable> value);
    void setInvoice(std::shared_ptr<qevClsInvoice> value);
    void setClosedjear(std::shared_ptr<qevClsJournalEntry> value);
    void setClosedJEnote(std::shared_ptr<qevClsJournalEntry> value);
    void setBlueBook(std::shared_ptr<qevClsJournalEntry> value);
    void setCogsJE(std::shared_ptr<qevClsJournalEntry> value);
    void setDepositJE(std::shared_ptr<qevClsJournalEntry> value);
    void setTradeJE(std::shared_ptr<qevClsJournalEntry> value);
    void setTradeBad(std::shared_ptr<qevClsJournalEntry> value);
    void setClosedAmts(std::shared_ptr<qevClsClosedAmountList> value);
    void setMiscTable(std::shared_ptr<qevClsMiscTable> value);
    void setTradeIn(std::shared_ptr<qevClsTradeInList> value);
    void setItemized(std::shared_ptr<qevClsItemizedCharges> value);

    // --- properties
    double sellPrice() const { return m_sellPrice; }
    void setSellPrice(double value) { m_sellPrice = value; }
    double DownPrice() const { return m_downPrice; }
    void setDownPrice(double value) { m_downPrice = value; }
    qint32 closedPaymentID() const { return m_closedPaymentId; }
    void setClosedPaymentID(qint32 value) { m_closedPaymentId = value; }
    bool restocked() const { return m_restocked; }
    void setRestocked(bool value) { m_restocked = value; }
    bool loadDeposits() const { return m_loadDeposits; }
    void setLoadDeposits(bool value) { m_loadDeposits = value; }
    const QDate& closedDate() const { return m_closedDate; }
    void setClosedDate(const QDate& value) { m_closedDate = value; }
    bool isOutOfStateSale() const { return m_isOutOfStateSale; }
    void setIsOutOfStateSale(bool value);
    bool chargeInvTaxToCust() const { return m_chargeInvTaxToCust; }
    void setChargeInvTaxToCust(bool value);
    quint8 selectedTarget() const { return m_selectedTarget; }
    void setSelectedTarget(quint8 value);
    double targetValue() const { return m_targetValue; }
    void setTargetValue(double value);
    bool taxAdvanced() const { return m_taxAdvanced; }
    void setTaxAdvanced(bool value);
    bool buyer2OnTitle() const { return m_buyer2OnTitle; }
    void setBuyer2OnTitle(bool value);
    qint32 inventoryTaxID() const { return m_inventoryTaxId; }
    void setInventoryTaxID(qint32 value);
    qint32 salestaxid() const { return m_salesTaxId; }
    void setSalestaxid(qint32 value);
    double debtAtPurchaseTime() const { return m_debtAtPurchaseTime; }
    void setDebtAtPurchaseTime(double value);
    double totalDeposits() const { return m_totalDeposits; }
    void setTotalDeposits(double value);
    bool loadtradeIn() const { return m_loadtradeIn; }
    void setLoadtradeIn(bool value);
    bool loadAmount() const { return m_loadAmount; }
    void setLoadAmount(bool value);
    bool loadItemized() const { return m_loadItemized; }
    void setLoadItemized(bool value);
    bool loadmisc() const { return m_loadmisc; }
    void setLoadmisc(bool value);
    const QString& location() const { return m_location; }
    void setLocation(const QString& value);
    double Price() const { return m_price; }
    void setPrice(double value);
    const QDate& SellDate() const { return m_sellDate; }
    void setSellDate(const QDate& value);
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value);
    qint32 DealTypeID() const { return m_dealTypeId; }
    void setDealTypeID(qint32 value);
    qint32 salespersonID() const;
    void setSalespersonID(qint32 value);
    QString SalesPerson() const;
    void setSalesPerson(const QString& value);
    QString enteredBy() const;
    void setEnteredBy(const QString& value);
    qint32 enteredByID() const;
    void setEnteredByID(qint32 value);
    bool loadBuyer() const { return m_loadBuyer; }
    void setLoadBuyer(bool value);
    bool loadAcct() const { return m_loadAcct; }
    void setLoadAcct(bool value);
    bool loadCar() const { return m_loadCar; }
    void setLoadCar(bool value) { m_loadCar = value; }
    const QString& DealType() const { return m_dealType; }
    void setDealType(const QString& value);
    double SalesTaxRate() const { return m_salesTaxRate; }
    void setSalesTaxRate(double value);
    double InvTaxRate() const { return m_invTaxRate; }
    void setInvTaxRate(double value);
    qint32 stocknum() const { return m_stocknum; }
    void setStocknum(qint32 value);

    // The employee records behind the salesperson and the entering user.
    qevClsEmployee& salespersonEmployee() const;
    qevClsEmployee& enteredByEmployee() const;

    // Program-wide: purchase prices hidden from this user (the main window
    // sets it at log-in).
    static bool hidePrices();
    static void setHidePrices(bool hide);

    // --- loading
    // Fills the deal in place from the stored row of the stock number; the
    // stock number is -1 afterwards when there is none. A Null vehicle key,
    // or a column or part that cannot be read, ends the load with a message
    // in errmsgs; past the vehicle keys a Null column leaves its field as
    // the deal held it.
    void fromStock(qint32 stockNumber, qevClsErrorMsgs& errmsgs, bool loadDetails);
    // Fills the deal from the current row of a deal search (no part is read
    // from its own table; a Null that must hold a value raises DbException).
    // The stock number is set last, then loadOptions (the list's options)
    // run on it. With allColors the row set then moves past every row of
    // this stock number, taking in their colours and features; otherwise to
    // the next row.
    void loadSearchRow(Recordset& row, bool clientInfoOnly, bool allColors,
                       const std::function<void(qevClsDeal&)>& loadOptions = {});
    void loadPrevDeal(qint32 stockNumber);
    void getTradeInDeal(qint32 stockNumber);

    // --- XML and text forms
    QDomElement ExportElement(const QString& elementName) const;
    // Reads a whole deal element. Raises RaisedError (TypeMismatch) for a
    // value child of the wrong kind and ObjectNotSet for a missing part; the
    // deal is then left as it was.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    void ImportDocument(const QString& path);

    // --- validation and misc charges
    bool verifyClass(qevClsErrorMsgs& errmsgs, bool requireCar, bool requireCarBuyer,
                     bool requirelateCheck);
    bool addMiscCharge(qevClsInvoice& invoice, qevClsErrorMsgs& errmsgs, bool ignoreWarnings);
    bool scheduleMiscCharge(qint16 id, qint16 num, const qevClsArray& amtArray,
                            const qevClsArray& dateArray, qevClsErrorMsgs& errmsgs);

    // --- saving and removal
    // 1 saved, 0 not saved (messages in errmsgs), -1 refused because the car
    // was repossessed less than 10 days ago. A sale and an edit each run in
    // one transaction: a refusal or failure leaves the database as it was.
    // The trade-ins append to retTrades each earlier deal they close, loaded,
    // and add to closedPaymentList the payment groups those closings book.
    // paymentList is not used.
    qint16 addToDB(qevClsDealList& retTrades, qevClsErrorMsgs& errmsgs,
                   qevClsPaymentGroupList& closedPaymentList, bool editOnly, const QString& oldvin,
                   qint32 SalesPerson, const qevClsPaymentList& paymentList);
    // Takes the sale off the stock number in one transaction. retTrades
    // receives the earlier deals that were reopened, each under its stock
    // number; invoices are the misc invoices to delete; deleteList receives, when given, the QuickBooks
    // received payments of the removed sale payments to be deleted there.
    bool removeFromDB(qevClsDealList& retTrades, const qevClsInvoiceList& invoices,
                      qevClsErrorMsgs& errmsgs, bool backToStock, qevClsTxnItemList* deleteList);
    bool updateExcelID(const QString& newId);
    bool AddOldIdToNotesummary(const QString& oldId, qevClsErrorMsgs& errmsgs);
    void setSaveProbe(SaveProbe probe) { m_saveProbe = std::move(probe); }
    // The figures a new note is built from: the inventory tax on the price
    // to the cent with the contract charges and the cash to the buyer, and
    // the sale's sales tax (0 when no sales tax is charged).
    double noteTotalItemized() const;
    double noteSalesTax() const;

    // --- look-ups
    static qint32 getStockFromOldID(const QString& stockId);
    bool updateSalesman(qint32 employeeId, qevClsErrorMsgs& errmsgs);
    bool isNoteDeal() const;
    bool isRetailDeal() const;
    bool isWholesaleDeal() const;
    QDate getNextPaymentDateAfterToday(QDate& referenceDate) const;
    bool setDefaultTitleFee(double amount, qevClsErrorMsgs& errmsgs);
    bool setDefaultRepoFee(double amount, qevClsErrorMsgs& errmsgs);
    bool setDefaultlicenseFee(double amount, qevClsErrorMsgs& errmsgs);
    bool setDefaultDocumentFee(double amount, qevClsErrorMsgs& errmsgs);
    double getDebtAtPurchaseTime() const;
    static bool getDefaultChargeInvTaxCash();
    static void fillDealTypeCombo(ComboSink& combo);

    // --- the deal accounting this record needs
    // Records a status change of the stock number (nothing when it already
    // has that status) and keeps the deal's closing date in step; refused
    // while another workstation holds the deal's row.
    bool addANewStatusChange(const QDateTime& entryDate, const QDate& changeDate,
                             qint32 newStatus, qint32 employeeId, qevClsErrorMsgs& errmsgs);
    // Books a new sale: the sale invoice and the trade-in, write-down,
    // cost-of-goods and deposits entries; refuses before writing when a
    // posting role it needs has no account. Runs inside the sale's
    // transaction, so a failure leaves nothing.
    bool addOpeningAccountingInfo(qevClsErrorMsgs& errmsgs);
    // Opening figures of a note deal (the whole history of the stock number).
    double openingInv() const;
    double openingCarPrinc() const;
    double openingInterest() const;
    double openingTax() const;
    double openingItemized() const;
    // The down payment's share of the sales tax: it carries the one-cent
    // difference between the rounded parts and the rounded whole.
    static double openingTaxShare(double downTax, double deferredTax);
    // True when the cost of goods booked for the sale agrees with the cost
    // recomputed from the books within a cent; cogs receives the latter.
    bool cogsVerified(double& cogs) const;
    static bool cogsAgree(double booked, double computed);

    // What is still open in the books: the note's interest not yet billed,
    // the sales tax not yet billed, and the open balance of the receivable
    // invoices (only the sale invoice; or every invoice of the stock number
    // owed on the note, with arToo also those owed into other receivables).
    double intBal() const;
    double taxBal() const;
    double invoiceBal(bool princpalOnly, bool arToo) const;
    // The amounts still open on the account, each with the invoice it is
    // owed on: the sale invoice's open principal and the open misc charges.
    // The three arguments are not used.
    std::shared_ptr<qevClsClosedAmountList> getclosedAmts(double interestAmt, const QDate& tDate,
                                                          bool dataConversion) const;
    // Writes the ids of the closing entries and the trade-in entries the deal
    // holds into its row (Null for an entry without an id).
    void updateClosedJEID();

    // The warnings that go with what a note account owes: insurance run
    // out or not full coverage, a closed account or one with another status
    // than the first. Other deals have none.
    qevClsArray getWarnings() const;
    // The last payment on the deal (note or misc ledger); the sale date when
    // there is none yet.
    QDate getlastActualpaymentDateMade() const;
    QDate getlastpaymentDateMade() const;
    QDate getNextAllowablePaymentDate() const;
    // Adds the deposits held on the stock number (not removed) to the list.
    void getDepositHistory(qevClsPaymentGroupList& DepositList) const;
    // The note's sales tax and principal still open after its last paid
    // installment row.
    double getUnpaidTax() const;
    double getUnpaidPrincipal() const;
    // Stores the text on the stock number in pieces of at most 100
    // characters, cut after a blank where there is one; all pieces or none
    // (a piece whose row another workstation holds stores none). The text
    // is empty on return; a database failure reaches the caller.
    void addcoment(QString& comment);
    static QStringList commentPieces(const QString& comment);

    // --- what is due
    // Nothing owed (a credit or an amount under half a cent counts as paid
    // off); an empty date becomes today, also in the caller's variable.
    bool AccountPaidOff(QDate& refDate) const;
    double calculatePayoff(QDate& thisDate, bool fullamt, bool specialCredit) const;
    double getAmountDue(QDate& tDate, qevClsMiscRecords& miscList) const;
    double getAmountBehindAhead(QDate& tDate, bool lstPayment) const;
    void getPaymentDue(QDate& refDate, double& amtbehindahead, double& NoteAmtCurrentlyDue,
                       qevClsMiscRecords& miscList, QDate& futureDuedate, double& futureNoteAmtDue,
                       qevClsMiscRecords& futureMiscList) const;
    // Leaves at most one installment in the amount due; every installment
    // taken off it is taken off the amount behind or ahead too; both stay
    // in whole cents.
    static void foldInstallments(double& amountDue, double& behindAhead, double paymentPT);
    // The part of a payment that goes to misc charges.
    double getMiscPaymentDue(double payAmount, const QDate& refDate) const;
    // Orders a due list for the date: late fees, repossession fees, misc
    // charges already due, then by date (a misc charge before an
    // installment of the same date).
    static void sortDueList(QList<MiscPaymentItem>& items, const QDate& refDate);
    // Spends the payment on the due list in order; what lands on misc.
    static double miscShareOf(double payAmount, const QList<MiscPaymentItem>& items);
    // The late fee owed at the payment date; when charged and saved it is
    // booked on a late-fee invoice in the misc ledger (miscID receives its
    // misc id). A fee that cannot be booked is reported and returned as 0:
    // it was not charged.
    double calcLateFee(qevClsErrorMsgs& errmsgs, QDate& pmtDate, bool chargeFees, qint32& miscID,
                       bool SaveLateNumber);

    // --- payments on the deal
    // Takes a received payment's misc part onto the misc ledger and its
    // note part onto the note, then books the note part: principal on the
    // sale invoice, interest and sales tax each on a new invoice paid at
    // once (and the misc ledger's deferred sales tax moved off the sale
    // invoice onto one of its own). The payments go to paymentList; on
    // return acctAmount holds the principal part, and notePartOnRows (when
    // given) what the note's rows took of the note part: the note part less
    // the principal beyond the note a payoff pays on top. Runs inside the
    // posting's transaction: a False leaves the rollback to it.
    bool makePayment(double miscAmount, double& acctAmount, const QDate& paymentDate,
                     double& otherDeferred, qevClsPaymentList& paymentList,
                     qevClsAccountPaymentList& paidlist,
                     const std::shared_ptr<qevClsWayPaid>& wayPaid,
                     const qevClsPaymentGroup& paymentGroup, qevClsErrorMsgs& errmsgs,
                     double* notePartOnRows = nullptr);
    // The sale invoice's principal that a payoff of the note's own payoff
    // (in cents, with or without the special-credit rule) would leave
    // unpaid: the cent at most by which the books' split of the opening
    // sales tax leaves the invoice's principal above the rows', when the
    // payoff has no tax or interest to pay it from.
    double principalBeyondNote(double notePayoff) const;
    // That cent, when the note part of a payment at the date reaches the
    // note's payoff with it; 0 otherwise.
    double payoffBeyondNote(double notePart, const QDate& paymentDate, bool specialCredit) const;
    // Splits a payment's note part into principal, interest and tax: what
    // the note reports for interest and tax (in interest and tax), the
    // principal the rest, with at most one cap: principal at the open
    // principal, else tax at the open tax (floored at 0), else interest at
    // the interest still to be billed; the excess moves on.
    static void splitNotePart(double notePart, double openPrincipal, double openTax,
                              double openInterest, double& principal, double& interest,
                              double& tax);
    // Takes the misc ledger's deferred sales tax off the sale-invoice lines
    // of the way paid, in list order; emptied payments leave the list.
    static void takeMiscTaxOff(qevClsPaymentList& paymentList, qint32 wayPaid, qint32 saleId,
                               double miscTax);
    // Takes a payment back off the misc ledger and the note (both are asked
    // even when the first refuses); True when both took it back.
    bool removepayment(double acctAmt, double miscAmt, const QDate& paymentDate,
                       qevClsErrorMsgs& errmsgs);

    // A change of the account status with what a restock needs.
    struct StatusChange {
        qint32 newStatus = 0;
        QDate updateDate;
        qint32 updater = -1;
        bool restock = false;
        double repoFee = 0;
        QDate newPlateExpiration;
        QDate newInspectionExpiration;
        QString newPlates;
        QString newLocation;
        qint64 newMileage = 0;
        QString StockId;
        double BlueBookVal = 0;
        bool useDiscount = false;
        // Give the car back to the customer: the deal it was repossessed
        // from reopens and its in-stock record goes.
        bool giveBackToCust = false;
        // When given, the group that pays the account off at the trade-in
        // status is stored in it, so the caller holds what was booked.
        qevClsPaymentGroup* closedPaymentGroup = nullptr;
        // Taken for the callers that pass them; the change does not use
        // them.
        double Payoff = 0;
        double extraOver = 0;
    };
    // Records the change with its accounting in one transaction: a closing
    // books its closing entries, a restock re-enters the car under a new
    // stock number (newStock), a reopening removes the closing entries. A
    // refusal or failure leaves the database as it was.
    bool ChangeAccountStatus(const StatusChange& change, qint32& newStock,
                             qevClsErrorMsgs& errmsgs);
    // The same; removeStock receives the in-stock record a reopening removed
    // (-1 when none).
    bool ChangeAccountStatus(const StatusChange& change, qint32& newStock, qint32& removeStock,
                             qevClsErrorMsgs& errmsgs);
    // The same with each input of the change apart, all by reference; a
    // change that neither restocks nor reopens writes back the updater it
    // recorded (0 for none given, -1).
    bool ChangeAccountStatus(qint32& newStatus, QDate& updateDate, qint32& updater, bool& restock,
                             double& repoFee, QDate& newPlateExpiration,
                             QDate& newInspectionExpiration, QString& newPlates,
                             QString& newLocation, qint64& newMileage, bool& giveBackToCust,
                             QString& StockId, qint32& newStock, qint32& removeStock,
                             qevClsErrorMsgs& errmsgs, double& BlueBookVal,
                             qevClsPaymentGroup& closedPaymentGroup, double& Payoff,
                             double& extraOver, bool& useDiscount);

    // --- bill of sale
    double calcSalesTax() const;
    double calcInvTax() const;
    double calcBOSBallance() const;
    double calcBOSTotal() const;
    double calcCOD() const;
    double calcActualBOSTotal() const;
    double calculateBOSPrice(const double& wantedCod) const;

    // --- printouts: bill of sale
    // Shows this deal's bill of sale in its preview window (one window per
    // deal object: while it is open it is only brought forward). With an
    // owner window the preview is modal over it.
    void PrintBillOfSale2(std::optional<double> left = std::nullopt,
                          std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    // Draws the bill of sale on the painter (reads the selling location and
    // the car's colours and features afresh).
    void BoSPaint(fuvCtlPainter& painter) const;
    // Prints the car invoice and bill of sale straight to the printer,
    // asking for the copies and, after each job, whether to print again;
    // previewOnly prints the reduced page of the buyer, car, trade-in and
    // prices.
    void PrintBillOfSale(bool previewOnly) const;
    // The printouts' state: open preview windows and what the receipts print.
    qevClsDealPrintouts& printouts() const;

    // --- printouts: receipts
    // Keeps what the receipt prints, saves it as the stock number's last
    // receipt of its kind, then shows it (modal) or, with FastPrint, prints
    // it at once. False with a message when the file could not be written:
    // the payment it is for stays posted. A print that fails is told by the
    // preview window alone. The deal keeps the group itself (not a copy) for
    // as long as the receipt may repaint; it must be set.
    bool printRecipt(const QString& purpose, bool nonRefund,
                     const std::shared_ptr<qevClsPaymentGroup>& group, qevClsErrorMsgs& errmsgs,
                     std::optional<double> left = std::nullopt,
                     std::optional<double> top = std::nullopt, QObject* owner = nullptr,
                     bool FastPrint = false);
    void ReceiptPaint(fuvCtlPainter& painter) const;
    bool printNoteRecipt(const std::shared_ptr<qevClsPaymentGroup>& group,
                         const NoteReceiptFigures& figures, qevClsErrorMsgs& errmsgs,
                         std::optional<double> left = std::nullopt,
                         std::optional<double> top = std::nullopt, QObject* owner = nullptr,
                         bool FastPrint = false);
    void NoteReceiptPaint(fuvCtlPainter& painter) const;
    // Shows the last receipt of each kind again from its file; a file that
    // cannot be read is reported ("Error loading last reciept. ...") and
    // changes nothing.
    void printReciptFromFile();
    void printNoteRecieptFromFile();
    // The receipt files (savedOtherREC<n>, savedREC<n>) of the stock number.
    QDomElement ExportRec(const qevClsPaymentGroup& group, const QString& purpose,
                          bool nonRefund) const;
    bool ExportRecDocument(const qevClsPaymentGroup& group, const QString& purpose, bool nonRefund,
                           qevClsErrorMsgs& errmsgs) const;
    void ImportRec(const QDomElement& root, qevClsPaymentGroup& group, QString& purpose,
                   bool& nonRefund) const;
    bool ImportRecDocument(qevClsPaymentGroup& group, QString& purpose, bool& nonRefund) const;
    QDomElement ExportNoteRec(const qevClsPaymentGroup& group,
                              const NoteReceiptFigures& figures) const;
    bool ExportNoteRecDocument(const qevClsPaymentGroup& group, const NoteReceiptFigures& figures,
                               qevClsErrorMsgs& errmsgs) const;
    // Also reloads this deal from the file's deal.
    void ImportNoteRec(const QDomElement& root, qevClsPaymentGroup& group,
                       NoteReceiptFigures& figures);
    bool ImportNoteRecDocument(qevClsPaymentGroup& group, NoteReceiptFigures& figures);
    // The receipts printed straight to the printer on a blank sheet, when
    // the start-up switch lets receipts print: the payment receipt, and the
    // note receipt whose texts are kept as the stock number's receipt log
    // ("<n>.txt") for PrintRecieptFromFile2 to print again. A note receipt
    // with no next due date (1/1/1900) is given today's.
    void printRecpt(const QString& purpose, bool nonRefund,
                    const qevClsPaymentGroup& Payment) const;
    void printNoteRecipt2(const qevClsPaymentGroup& Payment, NoteReceiptFigures& figures) const;
    void PrintRecieptFromFile2() const;

    // --- copy, compare, display
    void copy(const qevClsDeal& newDeal);
    qint16 compare(const qevClsDeal& otherDeal, qint32 Field) const;
    QString Column(qint16 index) const override;
    // The deal lists holding this deal; the same list on every read.
    fuvClsCollectionList& CollectionList() const override;
    QString getPrintOut(bool showBuyAmount, bool showPurchaseDate, bool ShowCustomer,
                        bool showCarDescription, bool showDebtAtPurchase, bool showInsurance,
                        bool showDealType, bool showSellDate, bool ShowSource, bool showStatus,
                        bool showStockID, bool ShowTitle, bool showCarBuyer) const;

signals:
    void Change();
    void NumberChange();

private:
    // The note's open installments and the misc ledger's unpaid charges,
    // ordered for the date.
    QList<MiscPaymentItem> buildPaymentDueList(const QDate& refDate) const;
    mutable std::unique_ptr<fuvClsCollectionList> m_collectionList;

    void onCarChargeInvTaxChange();
    void raiseNumberChange();
    // Passes the changes of the misc, trade-in and itemized parts on.
    void followParts();
    qint32 getDealTypeID(const QString& typeName) const;
    bool addBuyerDeal(qevClsErrorMsgs& errmsgs);
    void getPreviousDealOfVin();
    bool setDefaultFee(const QString& column, double amount);
    BillOfSaleFigures billOfSale() const;
    // Reads the element after its shape was checked.
    void importChecked(const QDomElement& element);
    void probe(SaveStep step) const;
    // Deal accounting helpers.
    double computeCogs() const;
    void getCogsBooked(double& amount) const;
    // Re-enters the car into inventory under a new stock number (newStock);
    // a repossession's fee is charged on repoInvoice.
    bool applyStatusChange(StatusChange& change, qint32& newStock, qint32& removeStock,
                           qevClsErrorMsgs& errmsgs);
    bool restockCar(qint32 updater, qint32 newStatus, double repoFee,
                    const QDate& newPlateExpiration, const QDate& newInspectionExpiration,
                    const QString& newPlates, const QString& newLocation, qint64 newMileage,
                    qint32& newStock, const QString& StockId, const QDate& updateDate,
                    qevClsErrorMsgs& errmsgs, qevClsInvoice& repoInvoice);
    // Give-back: this object becomes the earlier deal of the car from which
    // it was repossessed; refused when there is none.
    bool becomeRepossessedDeal(qevClsErrorMsgs& errmsgs);
    // Before an old deal reopens: refused when a later record of the car is
    // sold; otherwise every later in-stock record of the car is removed
    // (removeStock: the last one removed).
    bool reopenOldDeal(qint32& removeStock, qevClsErrorMsgs& errmsgs);
    // Books a closing (from an active to a closed status) or undoes one (a
    // closed status made active again); any other change books nothing.
    // repoInvoice, dataConversion and extraOver are not used.
    bool addStatusChangeAccounting(qevClsErrorMsgs& errmsgs, const QDate& refDate,
                                   const qevClsStatus& oldStatus, const qevClsStatus& newStatus,
                                   qevClsInvoice& repoInvoice, double blueBookVal, bool isRepo,
                                   bool isTrade, qevClsPaymentGroup* closedPayGroup,
                                   bool dataConversion, bool useDiscount, double extraOver);
    // Pays the amount still owed off with a credit payment on the sale
    // invoice (a car traded in on a new deal); the group's id becomes the
    // deal's closing payment.
    // closedPayGroup, when given, is the group the payoff is stored in.
    bool payOffTradeIn(double amount, const QDate& refDate,
                       const std::shared_ptr<qevClsAccount>& inventoryAccount,
                       qevClsPaymentGroup* closedPayGroup, qevClsErrorMsgs& errmsgs);
    bool reopenAccounting();
    // The closing and trade-in entry columns of tblDeal with the ids held.
    QList<std::pair<QString, qint32>> closingLinks() const;

    // Load helpers (one per block of the row). A deal's own load and a
    // row of the deal search read some columns by different Null rules.
    enum class RowSource { Deal, Search };
    void loadVehicleKeys(const Recordset& row, RowSource source);
    void loadClosingAndSources(const Recordset& row, RowSource source);
    void loadSalesperson(const Recordset& row);
    void loadSearchPeople(const Recordset& row);
    void loadTitleAndType(const Recordset& row, RowSource source);
    void loadDealTitleAndType(const Recordset& row, bool passOver);
    void loadCoverageAndStatus(const Recordset& row, RowSource source);
    void loadSaleTerms(const Recordset& row, RowSource source);
    void loadStatusCode(const Recordset& row, RowSource source);
    void loadNoteTerms(const Recordset& row);
    void loadLateSettings(const Recordset& row, RowSource source);
    void loadBuyers(const Recordset& row);
    void loadAuctionBuyer(const Recordset& row);
    void loadColorsAndFeatures(Recordset& row);
    void loadColorRun(Recordset& row);

    // Save helpers.
    qint16 saveNewSale(qevClsDealList& retTrades, qevClsErrorMsgs& errmsgs,
                       qevClsPaymentGroupList& closedPaymentList);
    bool saveEdit(qevClsErrorMsgs& errmsgs, const QString& oldvin, qint32 salesPerson);
    bool saveNote(qevClsErrorMsgs& errmsgs, bool editOnly);
    bool writeSaleColumns(qevClsErrorMsgs& errmsgs, bool editOnly, qint32 salesPerson);
    void writeJournalLinks();
    bool recentlyRepossessed() const;
    bool amountsAreFinite(qevClsErrorMsgs& errmsgs) const;

    // Removal helpers.
    bool removalRefused(qevClsErrorMsgs& errmsgs) const;
    void undoTradeIns(QList<qint32>& retTrades, qevClsErrorMsgs& errmsgs);

    mutable std::shared_ptr<qevClsBuyer> m_buyer;
    mutable std::shared_ptr<qevClsAccountTable> m_acctTable;
    mutable std::shared_ptr<qevClsPaymentGroup> m_dealPayment;
    mutable std::shared_ptr<qevClsInvoice> m_invoice;
    mutable std::shared_ptr<qevClsJournalEntry> m_closedjear;
    mutable std::shared_ptr<qevClsJournalEntry> m_closedJEnote;
    mutable std::shared_ptr<qevClsJournalEntry> m_blueBook;
    mutable std::shared_ptr<qevClsJournalEntry> m_cogsJE;
    mutable std::shared_ptr<qevClsJournalEntry> m_depositJE;
    mutable std::shared_ptr<qevClsJournalEntry> m_tradeJE;
    mutable std::shared_ptr<qevClsJournalEntry> m_tradeBad;
    mutable std::shared_ptr<qevClsClosedAmountList> m_closedAmts;
    // Shared with the copies a deal list makes of this deal.
    std::shared_ptr<qevClsMiscTable> m_miscTable;
    std::shared_ptr<qevClsTradeInList> m_tradeIn;
    std::shared_ptr<qevClsItemizedCharges> m_itemized;
    std::shared_ptr<qevClsCar> m_car;
    mutable std::unique_ptr<qevClsEmployee> m_salesperson;
    mutable std::unique_ptr<qevClsEmployee> m_enteredBy;

    double m_sellPrice = 0;
    double m_downPrice = 0;
    qint32 m_closedPaymentId = -1;
    bool m_restocked = false;
    bool m_loadDeposits = false;
    QDate m_closedDate;
    bool m_isOutOfStateSale = false;
    bool m_chargeInvTaxToCust = false;
    quint8 m_selectedTarget = 0;
    double m_targetValue = 9999999999.99;
    bool m_taxAdvanced = false;
    bool m_buyer2OnTitle = false;
    qint32 m_inventoryTaxId = 0;
    qint32 m_salesTaxId = 0;
    double m_debtAtPurchaseTime = 0;
    double m_totalDeposits = 0;
    bool m_loadtradeIn = true;
    bool m_loadAmount = true;
    bool m_loadItemized = true;
    bool m_loadmisc = true;
    QString m_location;
    double m_price = 0;
    QDate m_sellDate;
    bool m_clientInfoOnly = false;
    qint32 m_dealTypeId = 0;
    bool m_loadBuyer = true;
    bool m_loadAcct = true;
    bool m_loadCar = true;
    QString m_dealType;
    double m_salesTaxRate = 0;
    double m_invTaxRate = 0;
    qint32 m_stocknum = -1;

    SaveProbe m_saveProbe;
    // Set while a trade-in payoff posts: its paid-off status is not recorded.
    bool m_payingOffTradeIn = false;
    // Made on first use by the printouts.
    mutable std::shared_ptr<qevClsDealPrintouts> m_printouts;
};
