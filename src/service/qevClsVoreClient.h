#pragma once

#include "records/qevClsDocSearch.h"
#include "service/qevClsVoreOperations.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class ComboSink;
class LoginOutcome;
class qevClsAccount;
class qevClsAccountCompareList;
class qevClsAccountList;
class qevClsAccountReport;
class qevClsCompanyCompareList;
class qevClsOtherNameCompareList;
class qevClsPersonCompareList;
class qevClsVehicleValueReport;
class qevclsAccountDetailList;
class qevClsArray;
class qevClsAlert;
class qevClsAlertList;
class qevClsBucket;
class qevClsBucketList;
class qevClsCar;
class qevClsCarList;
class qevClsColor;
class qevClsComment;
class qevClsCounty;
class qevClsCommentList;
class qevClsCompany;
class qevClsCompanyList;
class qevClsDeal;
class qevClsDealList;
class qevClsDealer;
class qevClsDoc;
class qevClsEmployee;
class qevClsHoliday;
class qevClsholidays;
class qevClsEmployeeList;
class qevClsErrorMsgs;
class qevClsBuisnessInvestment;
class qevClsBuisnessInvestmentList;
class qevClsFee;
class qevClsFeeList;
class qevClsJournalEntry;
class qevClsJournalEntryList;
class qevClsTransaction;
class qevClsAccountDeposit;
class qevClsAccountDeposits;
class qevClsBankDeposit;
class qevClsBankDepositList;
class qevClsCashedCheck;
class qevClsCashedChecks;
class qevClsTransactionList;
class qevClsLateHandler;
class qevClsLocationList;
class qevClsLaborTrackingEntry;
class qevClsLaborTrackingList;
class qevClsMiscRecords;
class qevClsOtherName;
class qevClsOtherNameList;
class qevClsPaymentGroupList;
class qevClsPendingCheck;
class qevClsPendingCheckList;
class qevClsPerson;
class qevClsPersonList;
class qevClsPaymentGroup;
class qevClsPrintDays;
class ProgressSink;
class qevClsRecieptList;
class qevClsRefund;
class qevClsRefundList;
class qevClsQBItem;
class qevClsQBItemList;
class QXVclsBadCreditReport;
class QXVclsAccountExplanation;
class QXVclsLateReport;
class QXVclsCashSalesReport;
class QXVclsGoodCreditReport;
class QXVclsInsuranceSummary;
class QXVclsInventoryTaxReport;
class QXVclsLocReportList;
class QXVclsNotePrincipalBalReport;
class QXVclsReceiptByLocationAndType;
class QXVclsSalesCommissionReport;
class QXVclsSFTRSingleCounty;
class SellerFinancedCounties;
class QXVclsRepairSummary;
class QXVclsSNReportList;
class QXVclsGeneralQuery;
class QXVclsStatusQuery;
class QXVclsTitleQuery;
class qevClsRepair;
class qevClsRepairList;
class qevClsReportDefaults;
class qevClsStringList;
class qevClsTax;
class qevClsTaxJurisdiction;
class qevClsVehicleFeature;

// The data-service facade: the one object through which windows perform
// business operations. It is created once at start-up and handed to the
// windows that need it; tests make their own. Its operations live in one
// source file per area (qevClsVoreClient<Area>.cpp).
//
// Calling convention: business operations take the acting employee's id
// where they change something, the caller's error list, and return true when
// the work was done; a refusal adds one message per problem and returns
// false. Database failures are reported in the list, never thrown.
//
// Every operation that writes first checks that the acting employee exists,
// is current and may use the main-window feature the operation belongs to
// (a user logged in as administrator, or any user while no administrator
// password is set, may use every feature); it then runs as one unit of work,
// so a refusal or a failure leaves the database as it was. After the work is
// stored the facade announces it with changed(), once per operation.
//
// Operations whose records this installation does not keep yet answer with
// notAvailableMessage() in the error list and change nothing.
class qevClsVoreClient : public QObject, public qevClsVoreOperations {
    Q_OBJECT
public:
    // What a stored change concerns; the key is the changed record's id or
    // stock number (-1 when the change has none).
    enum class Change {
        Settings,
        ReferenceData,
        Location,
        Customer,
        Company,
        OtherName,
        Employee,
        Account,
        PostingRole,
        QuickBooksItem,
        JournalEntry,
        Deal,
        MiscCharge,
        BuyerLock,
        Document,
        Comment,
        Alert,
        Labor,
        Repair,
        Check,
    };
    Q_ENUM(Change)

    // Shortest administrator password accepted.
    static constexpr int minimumAdminPasswordLength = 8;

    explicit qevClsVoreClient(QObject* parent = nullptr);
    ~qevClsVoreClient() override;

    // The message of an operation whose records are not kept here yet.
    static QString notAvailableMessage(const QString& operation);

    // ---- frame (qevClsVoreClientFrame.cpp) ----
    // Provider 1 is the local server, 2 the main server. This program works
    // stand-alone on its own database, so both always answer.
    bool isConnected(int provider) const;
    // Releases this workstation's lock on the buyer rows of a stock number,
    // taken when a payment, misc-charge or payoff window asked what is owed.
    bool unlockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errmsgs);
    // The same for the deal's stock number.
    bool unlockBuyerTable(const qevClsDeal& deal, qevClsErrorMsgs& errmsgs);
    // The id of a buyer-table lock held on a main server, -1 for none. This
    // program holds no such lock, so it stays -1 here; the payment windows
    // set it back to -1 when they give an account back.
    qint32 lockedID = -1;
    // The payment a sale's payment window handed back (made afresh by each
    // sale), and whether the window closed without one: set by addDeal just
    // before it opens the window, cleared when a payment comes back.
    std::shared_ptr<qevClsPaymentGroup> paymentGroup;
    bool Error_Occurred = false;
    // The stand-alone program has no server to bring up to date.
    bool forceUpdate(qevClsErrorMsgs& errmsgs) const;
    // Moving a car between installations needs the main server.
    bool transferCar(qint32 user, qint32 stockNumber, const QString& location,
                     qevClsErrorMsgs& errmsgs) const;
    // The stored password of the current location, as the location keeps it.
    QString getPassword() const;
    // The folders of scanned documents, receipt files and unsubmitted
    // contracts inside the program's data folder, each ending in a separator.
    QString getDocPath() const;
    QString getRECpath() const;
    QString getUnsubmittedContractPath() const;

    // ---- settings (qevClsVoreClientSettings.cpp) ----
    // Whether the database holds an administrator password; a failed read
    // counts as set, so that nobody gets past the login on a broken read.
    bool hasAdminPassword(qevClsErrorMsgs& errmsgs) const;
    // Whether the typed text is the administrator password; nothing matches
    // while none is set, and a failed read matches nothing.
    bool isAdminPassword(const QString& typed, qevClsErrorMsgs& errmsgs) const;
    // The first administrator password of an installation: typed twice, at
    // least minimumAdminPasswordLength characters. Refused once one is set.
    bool setFirstAdminPwd(const QString& password, const QString& repeated,
                          qevClsErrorMsgs& errmsgs);
    // Replaces the administrator password; the acting employee must exist and
    // hold the administration privilege, and the current password must match.
    bool updateAdminPwd(qint32 user, const QString& currentPassword, const QString& newPassword,
                        qevClsErrorMsgs& errmsgs);
    // The current location's id; empty (after telling the user) when none.
    QString getCurrentLocationId(qevClsErrorMsgs& errmsgs) const;
    // True when users who are not administrators may see purchase prices.
    bool showsPrices(qevClsErrorMsgs& errmsgs) const;
    // Default fees of new sales.
    bool editTitleFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs);
    bool editdocFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs);
    bool editlicenseFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs);
    // Whether users who are not administrators see purchase prices and the
    // actual cash value.
    bool updateACV(qint32 user, bool showPrice, bool showACV, qevClsErrorMsgs& errmsgs);
    // The program-wide late-fee defaults.
    bool editLateInfo(qint32 user, qevClsLateHandler& lateSettings, qevClsErrorMsgs& errmsgs);
    // The thresholds of the good and bad credit reports.
    bool updateReportDefaults(qint32 user, const qevClsReportDefaults& thresholds,
                              qevClsErrorMsgs& errmsgs);
    // Stores the weekly print schedule and whether holidays and schedule are
    // overridden; the reset of all print tasks has no effect here.
    bool updateErrorPrintingInfo(qint32 user, qevClsPrintDays& schedule,
                                 bool overrideHolidaysAndTimes, bool resetAllPrintTasks,
                                 qevClsErrorMsgs& errmsgs);
    // What the preferences window shows: locations, holidays, the print
    // schedule, the late-fee defaults and the override flag. Always true.
    bool getEditPreferenceInfo(qevClsLateHandler& lateSettings, qevClsLocationList& locations,
                               qevClsholidays& holidays, qevClsPrintDays& schedule,
                               bool& overrideHolidaysAndTimes, qint32 user,
                               qevClsErrorMsgs& errmsgs) const;
    // Stores each tax rate that is not 0 and the default repossession fee;
    // False when a rate was refused (the others and the fee are stored).
    bool addFees(qint32 user, qevClsTax& inventoryTax, qevClsTax& salesTax, qevClsTax& carSalesTax,
                 double repoFee, qevClsErrorMsgs& errmsgs);

    // ---- reference data (qevClsVoreClientReference.cpp) ----
    // A make, model or body by name; a new one when the id is -1 and no
    // stored one has that name. The stored id is written back.
    bool addMake(qint32 user, const QString& make, qint64& makeId, qevClsErrorMsgs& errmsgs);
    bool addModel(qint32 user, const QString& model, qint64& modelId, qevClsErrorMsgs& errmsgs);
    bool addbody(qint32 user, const QString& body, qint64& bodyId, qevClsErrorMsgs& errmsgs);
    // Links a make and a model; the link's id is written back.
    bool addMakeModelCombo(qint32 user, qint64 makeId, qint64 modelId, qint64& makeModelId,
                           qevClsErrorMsgs& errmsgs);
    bool addcolor(qint32 user, qevClsColor& color, qevClsErrorMsgs& errmsgs);
    bool addFeature(qint32 user, qevClsVehicleFeature& feature, qevClsErrorMsgs& errmsgs);
    bool addLocation(qint32 user, qevClsDealer& location, qevClsErrorMsgs& errmsgs);
    bool addCounty(qint32 user, qevClsCounty& county, qevClsErrorMsgs& errmsgs);
    bool addTaxJurisdiction(qint32 user, qevClsTaxJurisdiction& jurisdiction,
                            qevClsErrorMsgs& errmsgs);
    // Saves the holiday, then refills the holiday list whatever the save did.
    bool addHoliday(qint32 user, qevClsHoliday& holiday, qevClsholidays& holidays,
                    qevClsErrorMsgs& errmsgs);

    // ---- parties (qevClsVoreClientParties.cpp) ----
    // The display ids of the employees (current ones only when asked), each
    // carrying the employee id.
    bool fillEmployeeCombo(ComboSink& combo, bool currentOnly, qevClsErrorMsgs& errmsgs) const;
    // Reloads the employee from the database by its own id.
    void GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) const;
    // Decides a log-in: the administrator password makes an administrator;
    // otherwise the typed text must be the employee's own password. An
    // employee without a password cannot log in while an administrator
    // password is set. The typed text is used for the check only. The
    // facade remembers who logged in as administrator for its access checks.
    bool logIn(qint32 employeeId, const QString& typedPassword, LoginOutcome& outcome,
               qevClsErrorMsgs& errmsgs);
    // A customer, which must be valid.
    bool addPerson(qint32 user, qevClsPerson& customer, qevClsErrorMsgs& errmsgs);
    // A company; the three companies the program itself keeps (ids 0 to 2)
    // are not changed from here.
    bool addcompany(qint32 user, qevClsCompany& company, qevClsErrorMsgs& errmsgs);
    bool addOtherNAme(qint32 user, qevClsOtherName& otherName, qevClsErrorMsgs& errmsgs);
    bool addEmployee(qint32 user, qevClsEmployee& employee, qevClsErrorMsgs& errmsgs);

    // ---- accounting (qevClsVoreClientAccounting.cpp) ----
    // Adds "All Buckets have not yet been associated" when a posting role
    // the program binds (1 to 24) has no account; true when all are bound.
    bool checkBuckets(qevClsErrorMsgs& errmsgs) const;
    // A full save of an account, its opening balance and date included.
    bool addaccount(qint32 user, qevClsAccount& account, qevClsErrorMsgs& errmsgs);
    // Every movement of the account, in date order.
    std::unique_ptr<qevclsAccountDetailList> getAccountDetails(qevClsErrorMsgs& errmsgs,
                                                               qint32 accountId) const;
    // Binds the posting role to the account it is given (the Accounts window
    // offers only accounts of the role's type); on success the role list
    // holds the bound roles.
    bool associateAccountAndBucket(qint32 user, qevClsBucket& role, qevClsBucketList& roles,
                                   qevClsErrorMsgs& errmsgs);
    // Saves the QuickBooks item of an item type, then refills the list with
    // the mapped types whatever the save did.
    bool associateItem(qint32 user, qevClsQBItem& item, qevClsQBItemList& items,
                       qevClsErrorMsgs& errmsgs);
    // Loads the entry by id; true when it was found.
    bool loadJE(qint32 entryId, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) const;
    // Stores the entry; refused without lines or when its debits and
    // credits differ by a cent or more.
    bool addJournalEntry(qint32 user, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs);
    // Removes an entry written by hand; the system's own entries stay.
    bool deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs);

    // ---- fees, investments and balances (qevClsVoreClientFees.cpp) ----
    // Stores the fee (or removes it when remove is set) with its journal
    // entry; afterwards each line's account is read again by its id.
    bool addFee(qint32 user, qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove);
    bool addInvestment(qevClsBuisnessInvestment& investment, bool remove, qint32 user,
                       qevClsErrorMsgs& errmsgs);
    // False when no stored investment has the id; the object is then as it was.
    bool loadInvestment(qint32 investmentId, qevClsBuisnessInvestment& investment,
                        qevClsErrorMsgs& errmsgs) const;
    std::unique_ptr<qevClsFeeList> getFeeList(qevClsErrorMsgs& errmsgs, const QString& description,
                                              qint32 accountId, double minAmount, double maxAmount,
                                              const QDate& minDate, const QDate& maxDate) const;
    std::unique_ptr<qevClsBuisnessInvestmentList>
    getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId, qint32 accountId,
                      double minAmount, double maxAmount, const QDate& minDate,
                      const QDate& maxDate) const;
    // The balances of up to two accounts (-1: none) as of today and as of
    // yesterday and, when listOutstanding is set, each account's checks not
    // yet cleared.
    bool getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                     qevClsTransactionList& outstanding1, qevClsTransactionList& outstanding2,
                     double& today1, double& yesterday1, double& today2, double& yesterday2,
                     qevClsErrorMsgs& errmsgs) const;

    // ---- check register (qevClsVoreClientChecks.cpp) ----
    // A stored transaction by id; a new one (id -1) when there is none.
    std::unique_ptr<qevClsTransaction> loadCheck(qint32 transactionId,
                                                 qevClsErrorMsgs& errmsgs) const;
    // The account's transaction after or before the one given: by check
    // number when transactionId is -1, else by id; id -1 at the end.
    std::unique_ptr<qevClsTransaction> LoadNextCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs,
                                                     qint32 transactionId) const;
    std::unique_ptr<qevClsTransaction> loadPrevCheck(const QString& checkNumber, qint32 accountId,
                                                     qevClsErrorMsgs& errmsgs,
                                                     qint32 transactionId) const;
    // Stores the check (administrators) and, in the same unit of work,
    // deletes the queued check it was written from; then, whatever the
    // save did, gives the account's next number and its unprinted checks.
    bool addTransaction(qint32 user, qevClsTransaction& transaction,
                        qevClsTransactionList& unprinted, QString& nextNumber,
                        qevClsErrorMsgs& errmsgs);
    bool voidTransaction(qint32 user, qevClsTransaction& transaction,
                         qevClsTransactionList& unprinted, QString& nextNumber,
                         qevClsErrorMsgs& errmsgs);
    bool deleteTransaction(qint32 user, qevClsTransaction& transaction,
                           qevClsTransactionList& unprinted, qevClsErrorMsgs& errmsgs);
    // Saves every check of the list again, then refills it with the
    // unprinted checks of its first check's account.
    bool updateChecks(qint32 user, qevClsTransactionList& checks, qevClsErrorMsgs& errmsgs);
    // The number of queued checks and the account's unprinted checks.
    bool getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                      qevClsErrorMsgs& errmsgs, qint32 accountId) const;
    std::unique_ptr<qevClsPendingCheckList> getPendingChecks(qevClsErrorMsgs& errmsgs) const;
    // Of the given check numbers, those a transaction of the account holds.
    QStringList checkNumbersInUse(qint32 accountId, const QStringList& numbers,
                                  qevClsErrorMsgs& errmsgs) const;
    bool addPendingCheck(qint32 user, qevClsPendingCheck& pending, qevClsErrorMsgs& errmsgs);
    // The register search: each filter only when set (-1, 1/1/1900, empty).
    std::unique_ptr<qevClsTransactionList>
    gettransactionList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                       double maxAmount, const QString& minNumber, const QString& maxNumber,
                       const QDate& earliest, const QDate& latest, qint32 companyId,
                       qint32 customerId, qint32 stockNumber, qint32 lineAccountId,
                       bool fundTransfersOnly) const;

    // ---- lists (qevClsVoreClientLists.cpp) ----
    // Each request makes a new list, sets the filters it is given (unset:
    // -1, 1/1/1900, empty text, false) and fills it; never a null list.
    std::unique_ptr<qevClsEmployeeList> GetEmployeeList(qevClsErrorMsgs& errmsgs) const;
    std::unique_ptr<qevClsCarList> getCarList(const QString& vinEnding, const QString& make,
                                              const QString& model, const QString& body,
                                              qint16 year, const QString& color, bool inINV,
                                              const QString& stockId,
                                              qevClsErrorMsgs& errmsgs) const;
    std::unique_ptr<qevClsJournalEntryList> getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId,
                                                      double minAmount, double maxAmount,
                                                      const QDate& minDate, const QDate& maxDate,
                                                      qint32 companyId, qint32 customerId,
                                                      qint32 stockNumber) const;

    std::unique_ptr<qevClsLaborTrackingList>
    getLaborList(qevClsErrorMsgs& errmsgs, const QString& employee, const QDate& minDate,
                 const QDate& maxDate, double minAmount, double maxAmount,
                 qint32 stockNumber) const;

    // ---- reports (qevClsVoreClientReports.cpp) ----
    // The account report of a period for one account (-1: all), in the
    // chart's standard order; never a null report.
    std::unique_ptr<qevClsAccountReport> getAccountReport(const QDate& startDate,
                                                          const QDate& endDate, qint32 accountId,
                                                          qevClsErrorMsgs& errmsgs) const;
    // The vehicle value report of the car with the VIN (empty: every car);
    // never a null report.
    std::unique_ptr<qevClsVehicleValueReport> getvehicleValueReport(const QString& vin,
                                                                    bool details,
                                                                    bool inInventoryOnly,
                                                                    qevClsErrorMsgs& errmsgs) const;
    // The monthly location report of the list's month, appended to the list
    // (one report per location). False with the message when the employee
    // may not see reports or the database could not be read; the list then
    // keeps what was appended before the failure.
    bool getLocReport(qint32 user, QXVclsLocReportList& list, qevClsErrorMsgs& errmsgs) const;
    // The detailed summary of the list's month, one report per account in
    // progress, appended to the list; false as getLocReport.
    bool getDetailedSummaryReport(qint32 user, QXVclsSNReportList& list,
                                  qevClsErrorMsgs& errmsgs) const;
    // The cash sales of the report's month; false with the message when the
    // employee may not see reports or the database could not be read.
    bool getCashSalesReport(qint32 user, QXVclsCashSalesReport& report,
                            qevClsErrorMsgs& errmsgs) const;
    // The receipts of the report's month by location, pay type and way
    // paid; false as getCashSalesReport.
    // The sales of the report's period, location and deal type, for the
    // sales commission and the vehicles sold reports; false as
    // getCashSalesReport.
    bool getSalesCommisionReport(qint32 user, QXVclsSalesCommissionReport& report,
                                 qevClsErrorMsgs& errmsgs) const;
    bool getVehicleSoldReport(qint32 user, QXVclsSalesCommissionReport& report,
                              qevClsErrorMsgs& errmsgs) const;
    // The sold note accounts with their insurance, by the report's location
    // and insurance type; false as getCashSalesReport.
    bool getInsuranceSummary(qint32 user, QXVclsInsuranceSummary& report,
                             qevClsErrorMsgs& errmsgs) const;
    // The car principal balances of the active note accounts at the end of
    // the report's month; false as getCashSalesReport. A check list that
    // could not be written leaves the report computed and says why in
    // checkListFailure.
    bool getNotePrincipalBallanceReport(qint32 user, QXVclsNotePrincipalBalReport& report,
                                        qevClsErrorMsgs& errmsgs) const;
    bool getMonthlyReceiptSummaryByLocationType(qint32 user, QXVclsReceiptByLocationAndType& report,
                                                qevClsErrorMsgs& errmsgs) const;
    // The bad and good credit reports of the report's criteria; false with
    // the message when the employee may not see reports or the database
    // could not be read.
    bool getbadCreditREport(qint32 user, QXVclsBadCreditReport& report,
                            qevClsErrorMsgs& errmsgs) const;
    bool getGoodCreditREport(qint32 user, QXVclsGoodCreditReport& report,
                             qevClsErrorMsgs& errmsgs) const;
    // The late accounts over the report's thresholds; false with the message
    // when the employee may not see reports or the database could not be read.
    bool getLateREport(qint32 user, QXVclsLateReport& report, qevClsErrorMsgs& errmsgs) const;
    // One note account explained payment by payment up to the explanation's
    // view date; false with the message when the employee may not view
    // accounts or the database could not be read.
    bool viewAccountSheet(qint32 user, QXVclsAccountExplanation& explanation,
                          qevClsErrorMsgs& errmsgs) const;
    // One county's seller-financed sales tax figures of the county's month;
    // false as getCashSalesReport.
    bool getSellerFinancedTaxReport(qint32 user, QXVclsSFTRSingleCounty& county,
                                    qevClsErrorMsgs& errmsgs) const;
    // The counties of the active locations and the current car sales tax
    // rate that the seller-financed return is built over; false as
    // getCashSalesReport.
    bool getSellerFinancedCounties(qint32 user, SellerFinancedCounties& counties,
                                   qevClsErrorMsgs& errmsgs) const;
    // The inventory tax statement of the report's location and period; false
    // as getCashSalesReport.
    bool getInventoryTaxReport(qint32 user, QXVclsInventoryTaxReport& report,
                               qevClsErrorMsgs& errmsgs) const;
    // The status, title and general queries run for an employee with the
    // Queries privilege; the answer stays in the query. False with the
    // message when the employee may not query or the database failed; a
    // general query the allow-list refuses still answers true with its
    // FieldsToReturn "error".
    bool getStatusQueryResults(qint32 user, QXVclsStatusQuery& query,
                               qevClsErrorMsgs& errmsgs) const;
    bool getTitleQueryResults(qint32 user, QXVclsTitleQuery& query, qevClsErrorMsgs& errmsgs) const;
    bool getGeneralQueryResults(qint32 user, QXVclsGeneralQuery& query,
                                qevClsErrorMsgs& errmsgs) const;

    // ---- sales (qevClsVoreClientSales.cpp) ----
    // Warnings before a car is sold: a previous deal of the same car
    // repossessed less than 10 days ago (code 1) and a title that is neither
    // type 2 nor 3 (code -1). Always true.
    bool getDealWarnings(qevClsStringList& warnings, qint32 stockNumber, qint32 user,
                         qevClsErrorMsgs& errmsgs) const;
    // Takes a sale back (its car returns to stock) unless a car traded in on
    // it has been sold again.
    // addBack is not used.
    bool removeDeal(qint32 stockNumber, bool addBack, qint32 user, qevClsErrorMsgs& errmsgs);
    // Stores the changes of a stored deal; true only when they were stored.
    bool editDeal(qevClsDeal& deal, const QString& oldvin, qint32 SalesPerson, qint32 user,
                  qevClsErrorMsgs& errmsgs);
    // Changes the account status of the deal with its accounting (restock,
    // repossession fee, give-back) and then prints the repossession letters:
    // "10dayrepo.ltr" for status 7 with repoLetterOptions, the authorization
    // and invoice letters for status 2. Nothing is printed after a refusal.
    bool changeStatus(qint32 stockNumber, qint32 newStatus, bool restock, double repoFee,
                      const QDate& newPlateExpiration, const QDate& newInspectionExpiration,
                      const QString& newPlates, const QString& newLocation, qint32 newMileage,
                      const QString& StockId, qint32 user, bool giveBack, const QDate& StatusDate,
                      qevClsErrorMsgs& errmsgs, double BlueBookVal);
    double getTradePayoff(const QString& vin, const QDate& payoffDate, qint32 user,
                          qevClsErrorMsgs& errmsgs) const;

    // ---- deal status letters (qevClsVoreClientSales.cpp) ----
    // The option texts of the ten-day repossession letter: what is owed
    // besides the fee, with two decimals, and the fee as a plain number.
    static QStringList repoLetterOptions(double payoff, double repoFee);
    // What a deal owes once its status changed, as the ten-day repossession
    // letter states it.
    static double payoffAfterStatusChange(qint32 stockNumber, qevClsErrorMsgs& errmsgs);

    // ---- answering networked desks (qevClsServerDispatch) ----
    // A facade answering networked desks stores what their requests carry
    // and leaves the steps of the desk's own workstation (the receipts, bill
    // of sale and letters printed after a sale, a refund or a status change,
    // the workstation's contract settings) to the desk that asked.
    void setServingDesks(bool serving) { m_servingDesks = serving; }

    // ---- cars (qevClsVoreClientCars.cpp) ----
    // Takes the car into inventory under a new stock number. True once the
    // car is stored; a purchase check that could not be queued is told in
    // the list even then.
    bool addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs);

    // ---- payments (qevClsVoreClientPayments.cpp) ----
    bool getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                     QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                     qevClsErrorMsgs& errmsgs, bool useLastpaymentdate) const;
    // The same; useMisc is not used.
    bool getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                     QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                     qevClsErrorMsgs& errmsgs, bool useLastpaymentdate, bool useMisc) const;

    // ---- misc charges (qevClsVoreClientMiscCharges.cpp) ----
    // The misc-ledger rows of a stock number, repair rows included.
    qevClsMiscRecords getMiscAccount(qint32 stockNumber, qevClsErrorMsgs& errmsgs) const;
    // ReadOnly is not read: the rows are the same whether or not they are
    // to be changed.
    qevClsMiscRecords getMiscAccount(qint32 stockNumber, bool ReadOnly,
                                     qevClsErrorMsgs& errmsgs) const;
    // Moves the charge numbered PaymentNumber to newDate (a date of 0
    // changes nothing); the ledger rows come back in miscAccount.
    bool editMiscCharge(qint32 user, qint32 stockNumber, qint32 id, qint32 PaymentNumber,
                        qint32 paymentNumberToAddTo, qint32 paymentIDtoAddto, double newAmt,
                        const QDate& newDate, qevClsMiscRecords& miscAccount,
                        qevClsErrorMsgs& errmsgs);
    // Charges a misc fee to the account of a sold vehicle, due between the
    // sale and the note's last installment, on an open account; every rule
    // is checked before anything is posted. The ledger rows come back in
    // miscTable whatever the result.
    bool addMiscCharge(qint32 user, qint32 stockNumber, const QString& description, double amount,
                       const QDate& dueDate, qevClsMiscRecords& miscTable,
                       qevClsErrorMsgs& errmsgs);
    // Splits the charge into parts due on the given dates; none may fall
    // after the note's last installment. Rows come back whatever the result.
    bool scheduleMiscCharge(qint32 user, qint32 stockNumber, qint32 id, qint32 PaymentNumber,
                            const qevClsArray& dateArray, const qevClsArray& amtArray,
                            qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs);
    // Removes an unpaid late, misc or repossession fee with its invoice; the
    // ledger rows come back in miscAccount whatever the result.
    bool removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                          qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs);

    // ---- repairs (qevClsVoreClientRepairs.cpp) ----
    // Checks the bill against its account (dates, status), stores it with its
    // charge and gives the buyer rows back. The acting employee needs the
    // Repair privilege.
    bool addRepair(qint32 user, qevClsRepair& repair, qevClsErrorMsgs& errmsgs);
    // The same, with the payer the bill window chose; the payment of a bill
    // paid at once is already in the bill's payment group here, so the payer
    // is not asked again.
    bool addRepair(qint32 user, qevClsRepair& repair, const std::shared_ptr<qevClsPerson>& payer,
                   qevClsErrorMsgs& errmsgs);
    // Removes the stored bill with its invoice and the misc charge numbered
    // PaymentNum (-1 for none).
    bool removeRepair(qint32 user, qint32 PaymentNum, qevClsRepair& repair,
                      qevClsErrorMsgs& errmsgs);
    // The stored bills of the stock number; never a null list.
    std::unique_ptr<qevClsRepairList> getRepairList(qint32 stockNumber,
                                                    qevClsErrorMsgs& errmsgs) const;
    // Computes the repair summary of the month starting at its report date;
    // false with the message when the database could not be read.
    bool getRepairSummaryReport(QXVclsRepairSummary& report, qevClsErrorMsgs& errmsgs) const;

    // ---- documents, comments and alerts (qevClsVoreClientDocuments.cpp) ----
    // Talks the user through scanning a document into the documents folder;
    // an older file of that name is kept under a numbered backup name first.
    bool addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errmsgs);
    // As above, with the networked client's further arguments: the bar is
    // not moved here and the further text is not used.
    bool addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress, const QString& further);
    // Reads the document's file into the record.
    bool getDoc(qevClsDoc& document, qevClsErrorMsgs& errmsgs) const;
    // As above; the stock number and type are the record's own, the two
    // first arguments not used, and the bar not moved here.
    bool getDoc(qint32 stockNumber, qint32 docType, qevClsDoc& document, qevClsErrorMsgs& errmsgs,
                ProgressSink* prgProgress) const;
    // The stored documents matching the criteria, for an employee who may
    // view documents.
    bool findDocuments(const qevClsDocSearch& criteria, QList<qevClsDocSearch::Row>& rows,
                       qint32 user, qevClsErrorMsgs& errmsgs) const;
    // Stores a document scanned on another workstation: its bytes become the
    // file of its stock number and type, which is registered as addDocument
    // registers a scan (the same right).
    bool storeDocument(const qevClsDoc& document, qint32 user, qevClsErrorMsgs& errmsgs);
    // Saves the comment (alert) on the stock number, then refills the list
    // whatever the save did.
    bool addComment(qevClsComment& comment, qint32 stockNumber, qevClsCommentList& comments,
                    qint32 user, qevClsErrorMsgs& errmsgs);
    bool addAlert(qevClsAlert& alert, qint32 stockNumber, qevClsAlertList& alerts, qint32 user,
                  qevClsErrorMsgs& errmsgs);
    // Stores the comment on every deal of the list, all or none, for an
    // employee who may write comments (as addComment).
    bool addComments(const qevClsDealList& deals, const qevClsComment& comment, qint32 user,
                     qevClsErrorMsgs& errmsgs);
    bool getComments(qevClsCommentList& comments, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errmsgs) const;
    bool getAlerts(qevClsAlertList& alerts, qint32 stockNumber, qint32 user,
                   qevClsErrorMsgs& errmsgs) const;

    // Saves a line of the inside-labour log, then refills the list with the
    // filters it holds whatever the save did.
    bool addLabor(qevClsLaborTrackingEntry& entry, qevClsLaborTrackingList& entries, qint32 user,
                  qevClsErrorMsgs& errmsgs);

    // ---- QuickBooks (qevClsVoreClientQuickBooks.cpp) ----
    // The stand-alone program has no QuickBooks link: each request adds its
    // one message, leaves its arguments alone and fails.
    bool updatePersonList(qevClsPersonList& customers, qint32 user, qevClsErrorMsgs& errmsgs) const;
    bool updateothernameList(qevClsOtherNameList& otherNames, qint32 user,
                             qevClsErrorMsgs& errmsgs) const;
    bool updateCompanyList(qevClsCompanyList& companies, qint32 user,
                           qevClsErrorMsgs& errmsgs) const;
    // The three loaders answer with the comparison list of the name range,
    // or none (null) with the reason in the error list.
    std::shared_ptr<qevClsPersonCompareList>
    getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress = nullptr) const;
    std::shared_ptr<qevClsOtherNameCompareList>
    getUnsynchronizedothername(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress = nullptr) const;
    std::shared_ptr<qevClsCompanyCompareList>
    getUnsynchronizedCompanies(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress = nullptr) const;
    // Fills the package's and the program's unpaired accounts, the pairs
    // already matched and the relations later pairs must respect.
    bool getUnsynchronizedAccounts(qevClsAccountList& qbAccounts, qevClsAccountList& accounts,
                                   qevClsAccountCompareList& compareList,
                                   qevClsAccountCompareList& forcedRelations,
                                   qevClsErrorMsgs& errmsgs,
                                   ProgressSink* progress = nullptr) const;
    bool synchronizeAccounts(qevClsAccountList& accounts, qevClsErrorMsgs& errmsgs,
                             ProgressSink* progress = nullptr) const;

    // ---- record pickers (qevClsVoreClientLists.cpp) ----
    // The deal search of the find-vehicle window: a new list with each
    // argument in the filter of the same meaning (unset: empty text, year 0,
    // false, 1/1/1900), filled. showNoteDealsOnly sets the deal type "Note",
    // which a DealType given replaces. Never a null list; a database failure
    // is told in the list and leaves the list empty.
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
                ProgressSink* prgProgress) const;
    // The customer deposits (payment groups of pay type 7 not removed) taken
    // on the stock number; stock number 0 gives those that belong to no car.
    std::unique_ptr<qevClsPaymentGroupList>
    getDepositList(qint32 stockNumber, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    // ---- deposits of received money and cashed checks
    // (qevClsVoreClientDeposits.cpp); writes for administrators only ----
    // Fills the deposit with the location's undeposited payments of the
    // kind and its undeposited cashed checks.
    bool getUndepositedPayments(const QString& location, qevClsAccountDeposit& deposit,
                                bool creditCardsOnly, bool checkCashMoneyOrderOnly,
                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    // The saved deposit of that number; false with the message when none.
    bool loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                             qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    bool addaccountDeposit(qevClsAccountDeposit& deposit, qint32 user, qevClsErrorMsgs& errmsgs,
                           ProgressSink* prgProgress);
    bool removeAccountDeposit(qevClsAccountDeposit& deposit, qint32 user, qevClsErrorMsgs& errmsgs,
                              ProgressSink* prgProgress);
    bool removeLastaccountDeposit(qint32 user, const QString& location, bool creditCard, bool cash,
                                  qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // Saved deposits as summaries (not fully loaded).
    std::unique_ptr<qevClsAccountDeposits> getaccountDepositList(qevClsErrorMsgs& errmsgs,
                                                                 bool creditCardOnly, bool cashOnly,
                                                                 const QString& location,
                                                                 ProgressSink* prgProgress) const;
    std::unique_ptr<qevClsCashedChecks>
    getCashedCheckList(qint32 accountId, qint32 customerId, const QDate& minDate,
                       const QDate& maxDate, double minAmt, double maxAmt, const QString& location,
                       qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const;
    // Stores (or with remove set, removes) the cashed check; the acting
    // employee is recorded as the one who cashed it.
    bool addCashedCheck(qint32 user, qevClsCashedCheck& check, bool remove,
                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress);
    // ---- misc bank deposits ----
    bool addBankDeposit(qevClsBankDeposit& deposit, qint32 user, qevClsErrorMsgs& errmsgs,
                        ProgressSink* prgProgress);
    bool removeBankDeposit(qint32 depositId, qint32 user, qevClsErrorMsgs& errmsgs,
                           ProgressSink* prgProgress);
    bool loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs,
                         ProgressSink* prgProgress) const;
    // Each filter only when set (-1, 1/1/1900).
    std::unique_ptr<qevClsBankDepositList>
    getBankDepositList(qevClsErrorMsgs& errmsgs, qint32 acctId, qint32 intoId, double minAmt,
                       double maxAmt, const QDate& minDate, const QDate& maxDate, qint32 custId,
                       qint32 vendId, qint32 otherId, ProgressSink* prgProgress) const;
    // Loads the deal with all its parts by its own stocknum; true when the
    // error list stayed empty.
    bool getDetailedDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                         ProgressSink* prgProgress) const;
    // Without checksOnly the register of accountId (every movement of the
    // account, the other filters ignored); with it the register transactions
    // that match every set filter (unset: ids and amounts -1, dates 1/1/1900,
    // numbers empty), one line per transaction.
    std::unique_ptr<qevclsAccountDetailList>
    getAccountDetails(qevClsErrorMsgs& errmsgs, qint32 accountId, const QDate& earliest,
                      const QDate& latest, qint32 customerId, qint32 vendorId,
                      qint32 otherAccountId, bool checksOnly, double minAmount, double maxAmount,
                      const QString& lowestNumber, const QString& highestNumber, qint32 stockNumber,
                      qint32 otherNameId, ProgressSink* prgProgress) const;
    // ---- cash sales (qevClsVoreClientSales2.cpp) ----
    // Stores a new sale. The rest of a note's down payment, or a cash sale's
    // cash on delivery, is taken first through the payment taker; a payment
    // not taken stores nothing and sets Result. The sale is stored in one
    // unit of work. Afterwards the receipt of the payment taken is shown
    // (a receipt problem is told as a notice of its own); a cash sale's
    // title-release letter and bill of sale go through the printouts when
    // given, the bill of sale opens on its own otherwise.
    bool addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                 class SalePaymentTaker& payments, class CashSalePrintouts* printouts,
                 bool& Result);
    // The same as the calling window asks it: tForm is the window the
    // payment is taken through; printTitleApp and printBG are not used.
    bool addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                 bool printTitleApp, bool printBG, class SalePaymentTaker& tForm,
                 class CashSalePrintouts* printouts, bool& Result);
    // What an open account owes at a date, with its payoffs. Takes this
    // workstation's lock on the buyer rows of the stock number, which
    // unlockBuyerTable or the payment's posting gives back. With
    // chargeLateFees the late fee owed is booked; without it, it is only
    // added to Payoff.
    bool getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff, double& notePayment,
                        double& NoteAmtCurrentlyDue, qevClsMiscRecords& miscList,
                        QDate& futurePaymentDate, double& futureNoteAmtDue, qint32 user,
                        qevClsArray& warnings, double& amtbehindahead, double& intTaxCar,
                        bool chargeLateFees, QDateTime& ServerTime, qint16& paySched,
                        double& payoffWSC, qevClsErrorMsgs& errmsgs);
    // ---- contract settings (qevClsVoreClientContract.cpp) ----
    // Stores the contract settings an administrator edited: this
    // workstation's part (the local switch and, while it is on, the printer,
    // its kind, margins, contract type and copies) in the workstation's
    // settings, then the dealership's part in the database. A workstation
    // part that cannot be written is reported and nothing is stored.
    bool updateContractSettings(qint32 user, const class fuvClsContractWizCfg& settings,
                                qevClsErrorMsgs& errmsgs);
    // ---- payment desk (qevClsVoreClientDesk.cpp, qevClsVoreClientDeskPayments.cpp) ----
    // Stores the refund against its made payment (the acting employee needs
    // the Receive Payment privilege); refused when the refunds of that
    // payment would total more than it. A stored refund's receipt is shown
    // afterwards (a receipt problem is told as a notice of its own).
    bool addRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs);
    // Deletes the stored refund; refused when it is not stored.
    bool deleteRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs);
    // Refunds by line amount and refund date (-1 and 1/1/1900 leave a bound
    // unset); never a null list.
    std::unique_ptr<qevClsRefundList> getRefundList(double minAmount, double maxAmount,
                                                    const QDate& minDate, const QDate& maxDate,
                                                    qevClsErrorMsgs& errmsgs) const;
    // The receipts the filters find (unset: -1, 1/1/1900, empty text,
    // false); a set to date takes in the whole day. Never a null list.
    std::unique_ptr<qevClsRecieptList>
    getRecieptList(qevClsErrorMsgs& errmsgs, double minAmount, double maxAmount,
                   const QDate& fromDate, const QDate& toDate, qint32 wayPaid, qint32 payType,
                   const QString& companyName, qint32 stockNumber, const QString& lastName,
                   const QString& firstName, bool undeposited) const;
    // Moves a customer deposit (a stored payment group of the deposit pay
    // type) to the vehicle of the target stock number, or to no vehicle for
    // 0. A target that names no stored vehicle is refused. Only the
    // deposit's id is taken from the group given: the rest is as stored.
    bool transferDeposit(qint32 user, qint32 targetStockNumber, const qevClsPaymentGroup& deposit,
                         qevClsErrorMsgs& errmsgs);
    // The next check number of a bank account: the highest stored one plus
    // one, empty when the account has none.
    QString loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) const;
    // Deletes a queued check that is still to be written (administrators).
    bool deletePendingCheck(qint32 user, qint32 pendingCheckId, qevClsErrorMsgs& errmsgs);
    // Posts the payment group the Receive Payment window prepared (the
    // acting employee needs the Receive Payment privilege); a group dated
    // today is stamped with the time of day it is posted at: saved, posted and
    // the account's rows given back in one unit of work, the late fee owed
    // booked with it. Then the account's position and the misc charges due
    // with the next payment, and the receipt printed at once (none under
    // "/Debug"); a receipt that cannot be saved or printed is told as a
    // notice of its own and leaves the payment posted.
    bool makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                     qevClsMiscRecords& miscAfter, const qevClsMiscRecords& miscBefore,
                     double noteAmountDue, qevClsErrorMsgs& errmsgs);
    // The same with the account's position after the payment as outputs of
    // their own (paymentDate: the next due date).
    bool makePayment(qint32 user, qevClsPaymentGroup& paymentGroup, double& nextPayment,
                     QDate& paymentDate, double& ballance, qevClsMiscRecords& miscList,
                     const qevClsMiscRecords& miscListBeforePayment, double noteDueBeforePayment,
                     qevClsErrorMsgs& errmsgs, bool& paidOff, double& amtbehindahead);
    // Takes the stored group back (the Remove Last Payment privilege, or
    // Receive Payment for the window that just posted it); the lock flag is
    // cleared on success. The change check handed out with the payment is
    // voided (kept in the register as a void check) with the void flag and
    // without the remove flag, deleted otherwise.
    bool removepayment(qint32 user, qint32 groupId, qint32 stockNumber, DeskPosition& position,
                       qevClsMiscRecords& miscList, bool& lockFlag, bool voidFlag, bool removeFlag,
                       qevClsErrorMsgs& errmsgs);
    // The same with the account's position after the removal as outputs of
    // their own (paymentPT: the installment).
    bool removepayment(qint32 user, qint32 serverGroupID, qint32 stockNumber, double& nextPayment,
                       QDate& nextpaymentdate, double& ballance, double& paymentPT,
                       qevClsMiscRecords& miscList, bool& paidOff, double& amtbehindahead,
                       qevClsErrorMsgs& errmsgs, bool& tableLocked, bool voidFlag,
                       bool removeFlag);
    // The newest desk payment of the stock number that can be taken back;
    // an account payment takes the account's rows for this workstation.
    bool loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group, qevClsErrorMsgs& errmsgs);

signals:
    void changed(qevClsVoreClient::Change what, qint64 key);

private:
    using Privilege = bool qevClsEmployee::*;
    // The privileges of the main-window buttons that lead to an operation.
    using Access = std::vector<Privilege>;

    // Whether the employee exists, is current and holds the privilege; adds
    // the refusal otherwise.
    bool mayAct(qint32 user, Privilege privilege, qevClsErrorMsgs& errmsgs) const;
    // The same for a feature reached from several buttons: any one of the
    // privileges will do. With none given only an administrator may act.
    bool mayAct(qint32 user, const Access& anyOf, qevClsErrorMsgs& errmsgs) const;
    // Whether the employee works as an administrator in this program run.
    bool actsAsAdministrator(qint32 user) const;
    // Runs the work as one unit: it is stored only when the work returns
    // true; a database failure is reported in the list.
    static bool inOneTransaction(qevClsErrorMsgs& errmsgs, const std::function<bool()>& work);
    // Access check, unit of work and change notice of one writing operation.
    bool write(qint32 user, const Access& anyOf, qevClsErrorMsgs& errmsgs, Change what,
               const std::function<bool()>& work, const std::function<qint64()>& key = {});
    // Makes, models, bodies, colours and features are added from the
    // add-car and edit-vehicle windows as well as the administration window.
    static Access vehicleReferenceAccess();
    static Access partyAccess();
    // Refills a caller's list; a database failure is told in the list.
    static void refill(qevClsErrorMsgs& errmsgs, const std::function<void()>& fill);
    static bool notAvailable(const QString& operation, qevClsErrorMsgs& errmsgs);

    QSet<qint32> m_administrators;
    bool m_servingDesks = false;
    // The late fee booked when Receive Payment opened a note account, by
    // stock number, until the payment on it is posted: the late-payment
    // letter after that payment names it.
    QHash<qint32, double> m_lateFeesBookedOnOpening;
};
