#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

class CashSalePrintouts;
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
class SalePaymentTaker;
class fuvClsContractWizCfg;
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

// The business operations every implementation of the data service offers
// under the same names, inputs and results: the stand-alone facade performs
// them on its own database, the networked client sends each one to a server
// and reads the caller's records back from the reply. Code written against
// this interface runs unchanged on either.
class qevClsVoreOperations {
public:
    virtual ~qevClsVoreOperations() = default;

    // What an account looks like after a payment went in or came out.
    struct DeskPosition {
        double nextPayment = 0;
        QDate nextDueDate;
        double balance = 0;
        double contractPayment = 0;
        bool paidOff = false;
        double behindAhead = 0; // positive: paid ahead
    };

    // Reports and queries: the caller's report object carries the settings in and the result back.
    virtual std::unique_ptr<qevClsAccountReport>
    getAccountReport(const QDate& startDate, const QDate& endDate, qint32 accountId,
                     qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsVehicleValueReport>
    getvehicleValueReport(const QString& vin, bool details, bool inInventoryOnly,
                          qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getLocReport(qint32 user, QXVclsLocReportList& list,
                              qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getDetailedSummaryReport(qint32 user, QXVclsSNReportList& list,
                                          qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getCashSalesReport(qint32 user, QXVclsCashSalesReport& report,
                                    qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getSalesCommisionReport(qint32 user, QXVclsSalesCommissionReport& report,
                                         qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getVehicleSoldReport(qint32 user, QXVclsSalesCommissionReport& report,
                                      qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getInsuranceSummary(qint32 user, QXVclsInsuranceSummary& report,
                                     qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getNotePrincipalBallanceReport(qint32 user, QXVclsNotePrincipalBalReport& report,
                                                qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getMonthlyReceiptSummaryByLocationType(qint32 user,
                                                        QXVclsReceiptByLocationAndType& report,
                                                        qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getbadCreditREport(qint32 user, QXVclsBadCreditReport& report,
                                    qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getGoodCreditREport(qint32 user, QXVclsGoodCreditReport& report,
                                     qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getLateREport(qint32 user, QXVclsLateReport& report,
                               qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool viewAccountSheet(qint32 user, QXVclsAccountExplanation& explanation,
                                  qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getSellerFinancedTaxReport(qint32 user, QXVclsSFTRSingleCounty& county,
                                            qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getInventoryTaxReport(qint32 user, QXVclsInventoryTaxReport& report,
                                       qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getStatusQueryResults(qint32 user, QXVclsStatusQuery& query,
                                       qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getTitleQueryResults(qint32 user, QXVclsTitleQuery& query,
                                      qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getGeneralQueryResults(qint32 user, QXVclsGeneralQuery& query,
                                        qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getRepairSummaryReport(QXVclsRepairSummary& report,
                                        qevClsErrorMsgs& errmsgs) const = 0;

    // The check register, journal entries, refunds and bank fees.
    virtual bool addTransaction(qint32 user, qevClsTransaction& transaction,
                                qevClsTransactionList& unprinted, QString& nextNumber,
                                qevClsErrorMsgs& errmsgs) = 0;
    virtual bool voidTransaction(qint32 user, qevClsTransaction& transaction,
                                 qevClsTransactionList& unprinted, QString& nextNumber,
                                 qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deleteTransaction(qint32 user, qevClsTransaction& transaction,
                                   qevClsTransactionList& unprinted, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool updateChecks(qint32 user, qevClsTransactionList& checks,
                              qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deleteRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addFee(qint32 user, qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove) = 0;

    // Investments and single records loaded for viewing or change.
    virtual bool addInvestment(qevClsBuisnessInvestment& investment, bool remove, qint32 user,
                               qevClsErrorMsgs& errmsgs) = 0;
    virtual bool loadInvestment(qint32 investmentId, qevClsBuisnessInvestment& investment,
                                qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool loadJE(qint32 entryId, qevClsJournalEntry& entry,
                        qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsTransaction> loadCheck(qint32 transactionId,
                                                         qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsTransaction> LoadNextCheck(const QString& checkNumber,
                                                             qint32 accountId,
                                                             qevClsErrorMsgs& errmsgs,
                                                             qint32 transactionId) const = 0;
    virtual std::unique_ptr<qevClsTransaction> loadPrevCheck(const QString& checkNumber,
                                                             qint32 accountId,
                                                             qevClsErrorMsgs& errmsgs,
                                                             qint32 transactionId) const = 0;
    virtual bool loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit,
                                 qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const = 0;
    virtual QString loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                                 qevClsErrorMsgs& errmsgs) = 0;

    // Lists and searches: a new list, never a null one from the facade.
    virtual std::unique_ptr<qevclsAccountDetailList> getAccountDetails(qevClsErrorMsgs& errmsgs,
                                                                       qint32 accountId) const = 0;
    virtual std::unique_ptr<qevclsAccountDetailList>
    getAccountDetails(qevClsErrorMsgs& errmsgs, qint32 accountId, const QDate& earliest,
                      const QDate& latest, qint32 customerId, qint32 vendorId,
                      qint32 otherAccountId, bool checksOnly, double minAmount, double maxAmount,
                      const QString& lowestNumber, const QString& highestNumber, qint32 stockNumber,
                      qint32 otherNameId, ProgressSink* prgProgress) const = 0;
    virtual std::unique_ptr<qevClsPaymentGroupList>
    getDepositList(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                   ProgressSink* prgProgress) const = 0;
    virtual std::unique_ptr<qevClsRefundList> getRefundList(double minAmount, double maxAmount,
                                                            const QDate& minDate,
                                                            const QDate& maxDate,
                                                            qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsRepairList> getRepairList(qint32 stockNumber,
                                                            qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsAccountDeposits>
    getaccountDepositList(qevClsErrorMsgs& errmsgs, bool creditCardOnly, bool cashOnly,
                          const QString& location, ProgressSink* prgProgress) const = 0;
    virtual std::unique_ptr<qevClsBankDepositList>
    getBankDepositList(qevClsErrorMsgs& errmsgs, qint32 acctId, qint32 intoId, double minAmt,
                       double maxAmt, const QDate& minDate, const QDate& maxDate, qint32 custId,
                       qint32 vendId, qint32 otherId, ProgressSink* prgProgress) const = 0;
    virtual std::unique_ptr<qevClsPendingCheckList>
    getPendingChecks(qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsDealList>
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
                ProgressSink* prgProgress) const = 0;
    virtual std::unique_ptr<qevClsTransactionList>
    gettransactionList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                       double maxAmount, const QString& minNumber, const QString& maxNumber,
                       const QDate& earliest, const QDate& latest, qint32 companyId,
                       qint32 customerId, qint32 stockNumber, qint32 lineAccountId,
                       bool fundTransfersOnly) const = 0;
    virtual std::unique_ptr<qevClsJournalEntryList>
    getJEList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount, double maxAmount,
              const QDate& minDate, const QDate& maxDate, qint32 companyId, qint32 customerId,
              qint32 stockNumber) const = 0;
    virtual std::unique_ptr<qevClsLaborTrackingList>
    getLaborList(qevClsErrorMsgs& errmsgs, const QString& employee, const QDate& minDate,
                 const QDate& maxDate, double minAmount, double maxAmount,
                 qint32 stockNumber) const = 0;
    virtual std::unique_ptr<qevClsRecieptList>
    getRecieptList(qevClsErrorMsgs& errmsgs, double minAmount, double maxAmount,
                   const QDate& fromDate, const QDate& toDate, qint32 wayPaid, qint32 payType,
                   const QString& companyName, qint32 stockNumber, const QString& lastName,
                   const QString& firstName, bool undeposited) const = 0;
    virtual std::unique_ptr<qevClsBuisnessInvestmentList>
    getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId, qint32 accountId,
                      double minAmount, double maxAmount, const QDate& minDate,
                      const QDate& maxDate) const = 0;
    virtual std::unique_ptr<qevClsFeeList> getFeeList(qevClsErrorMsgs& errmsgs,
                                                      const QString& description, qint32 accountId,
                                                      double minAmount, double maxAmount,
                                                      const QDate& minDate,
                                                      const QDate& maxDate) const = 0;
    virtual std::shared_ptr<qevClsPersonCompareList>
    getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress = nullptr) const = 0;
    virtual std::shared_ptr<qevClsOtherNameCompareList>
    getUnsynchronizedothername(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress = nullptr) const = 0;
    virtual std::shared_ptr<qevClsCompanyCompareList>
    getUnsynchronizedCompanies(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress = nullptr) const = 0;

    // Reference data, accounts and journal entries.
    virtual bool addTaxJurisdiction(qint32 user, qevClsTaxJurisdiction& jurisdiction,
                                    qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addCounty(qint32 user, qevClsCounty& county, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addLocation(qint32 user, qevClsDealer& location, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addaccount(qint32 user, qevClsAccount& account, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool associateAccountAndBucket(qint32 user, qevClsBucket& role, qevClsBucketList& roles,
                                           qevClsErrorMsgs& errmsgs) = 0;
    virtual bool associateItem(qint32 user, qevClsQBItem& item, qevClsQBItemList& items,
                               qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addEmployee(qint32 user, qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addMake(qint32 user, const QString& make, qint64& makeId,
                         qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addModel(qint32 user, const QString& model, qint64& modelId,
                          qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addMakeModelCombo(qint32 user, qint64 makeId, qint64 modelId, qint64& makeModelId,
                                   qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addJournalEntry(qint32 user, qevClsJournalEntry& entry,
                                 qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addbody(qint32 user, const QString& body, qint64& bodyId,
                         qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addHoliday(qint32 user, qevClsHoliday& holiday, qevClsholidays& holidays,
                            qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addcolor(qint32 user, qevClsColor& color, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addFeature(qint32 user, qevClsVehicleFeature& feature,
                            qevClsErrorMsgs& errmsgs) = 0;

    // Deal edits, name lists and settings.
    virtual bool editDeal(qevClsDeal& deal, const QString& oldvin, qint32 SalesPerson, qint32 user,
                          qevClsErrorMsgs& errmsgs) = 0;
    virtual bool updatePersonList(qevClsPersonList& customers, qint32 user,
                                  qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool updateothernameList(qevClsOtherNameList& otherNames, qint32 user,
                                     qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool updateCompanyList(qevClsCompanyList& companies, qint32 user,
                                   qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool editTitleFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool editLateInfo(qint32 user, qevClsLateHandler& lateSettings,
                              qevClsErrorMsgs& errmsgs) = 0;
    virtual bool updateReportDefaults(qint32 user, const qevClsReportDefaults& thresholds,
                                      qevClsErrorMsgs& errmsgs) = 0;
    virtual bool updateAdminPwd(qint32 user, const QString& currentPassword,
                                const QString& newPassword, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool updateACV(qint32 user, bool showPrice, bool showACV, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool updateErrorPrintingInfo(qint32 user, qevClsPrintDays& schedule,
                                         bool overrideHolidaysAndTimes, bool resetAllPrintTasks,
                                         qevClsErrorMsgs& errmsgs) = 0;
    virtual bool editdocFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool editlicenseFee(double fee, qint32 user, qevClsErrorMsgs& errmsgs) = 0;

    // Vehicles, comments, alerts, labour, warnings, balances and check data.
    virtual bool addCar(qevClsCar& car, qint32 user, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addComment(qevClsComment& comment, qint32 stockNumber, qevClsCommentList& comments,
                            qint32 user, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addComments(const qevClsDealList& deals, const qevClsComment& comment, qint32 user,
                             qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addAlert(qevClsAlert& alert, qint32 stockNumber, qevClsAlertList& alerts,
                          qint32 user, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addLabor(qevClsLaborTrackingEntry& entry, qevClsLaborTrackingList& entries,
                          qint32 user, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool getComments(qevClsCommentList& comments, qint32 stockNumber, qint32 user,
                             qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getAlerts(qevClsAlertList& alerts, qint32 stockNumber, qint32 user,
                           qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getDealWarnings(qevClsStringList& warnings, qint32 stockNumber, qint32 user,
                                 qevClsErrorMsgs& errmsgs) const = 0;
    virtual double getTradePayoff(const QString& vin, const QDate& payoffDate, qint32 user,
                                  qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsCashedChecks>
    getCashedCheckList(qint32 accountId, qint32 customerId, const QDate& minDate,
                       const QDate& maxDate, double minAmt, double maxAmt, const QString& location,
                       qint32 user, qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const = 0;
    virtual std::unique_ptr<qevClsCarList> getCarList(const QString& vinEnding, const QString& make,
                                                      const QString& model, const QString& body,
                                                      qint16 year, const QString& color, bool inINV,
                                                      const QString& stockId,
                                                      qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                              qevClsErrorMsgs& errmsgs, qint32 accountId) const = 0;
    virtual bool getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                             qevClsTransactionList& outstanding1,
                             qevClsTransactionList& outstanding2, double& today1,
                             double& yesterday1, double& today2, double& yesterday2,
                             qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getEditPreferenceInfo(qevClsLateHandler& lateSettings,
                                       qevClsLocationList& locations, qevClsholidays& holidays,
                                       qevClsPrintDays& schedule, bool& overrideHolidaysAndTimes,
                                       qint32 user, qevClsErrorMsgs& errmsgs) const = 0;

    // Parties, pending checks, tax rates and the accounting-package lists.
    virtual bool addcompany(qint32 user, qevClsCompany& company, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addPerson(qint32 user, qevClsPerson& customer, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addOtherNAme(qint32 user, qevClsOtherName& otherName,
                              qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addPendingCheck(qint32 user, qevClsPendingCheck& pending,
                                 qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deletePendingCheck(qint32 user, qint32 pendingCheckId,
                                    qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addFees(qint32 user, qevClsTax& inventoryTax, qevClsTax& salesTax,
                         qevClsTax& carSalesTax, double repoFee, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool synchronizeAccounts(qevClsAccountList& accounts, qevClsErrorMsgs& errmsgs,
                                     ProgressSink* progress = nullptr) const = 0;
    virtual bool getUnsynchronizedAccounts(qevClsAccountList& qbAccounts,
                                           qevClsAccountList& accounts,
                                           qevClsAccountCompareList& compareList,
                                           qevClsAccountCompareList& forcedRelations,
                                           qevClsErrorMsgs& errmsgs,
                                           ProgressSink* progress = nullptr) const = 0;

    // Deals, deposits, balances owed and the records of one vehicle.
    // addBack travels with the request; the car of a removed deal always
    // returns to stock.
    virtual bool removeDeal(qint32 stockNumber, bool addBack, qint32 user,
                            qevClsErrorMsgs& errmsgs) = 0;
    virtual bool transferCar(qint32 user, qint32 stockNumber, const QString& location,
                             qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getDetailedDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* prgProgress) const = 0;
    virtual bool getUndepositedPayments(const QString& location, qevClsAccountDeposit& deposit,
                                        bool creditCardsOnly, bool checkCashMoneyOrderOnly,
                                        qevClsErrorMsgs& errmsgs,
                                        ProgressSink* prgProgress) const = 0;
    virtual bool loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const = 0;
    virtual bool addaccountDeposit(qevClsAccountDeposit& deposit, qint32 user,
                                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) = 0;
    virtual bool removeAccountDeposit(qevClsAccountDeposit& deposit, qint32 user,
                                      qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) = 0;
    virtual bool removeLastaccountDeposit(qint32 user, const QString& location, bool creditCard,
                                          bool cash, qevClsErrorMsgs& errmsgs,
                                          ProgressSink* prgProgress) = 0;
    virtual bool addCashedCheck(qint32 user, qevClsCashedCheck& check, bool remove,
                                qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) = 0;
    virtual bool addBankDeposit(qevClsBankDeposit& deposit, qint32 user, qevClsErrorMsgs& errmsgs,
                                ProgressSink* prgProgress) = 0;
    virtual bool removeBankDeposit(qint32 depositId, qint32 user, qevClsErrorMsgs& errmsgs,
                                   ProgressSink* prgProgress) = 0;
    virtual bool getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                             QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                             qevClsErrorMsgs& errmsgs, bool useLastpaymentdate) const = 0;
    virtual bool getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff,
                                double& notePayment, double& NoteAmtCurrentlyDue,
                                qevClsMiscRecords& miscList, QDate& futurePaymentDate,
                                double& futureNoteAmtDue, qint32 user, qevClsArray& warnings,
                                double& amtbehindahead, double& intTaxCar, bool chargeLateFees,
                                QDateTime& ServerTime, qint16& paySched, double& payoffWSC,
                                qevClsErrorMsgs& errmsgs) = 0;
    // A payment taken at the desk, and the last one taken back: the caller's
    // position and misc rows are those of the account afterwards.
    virtual bool makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                             qevClsMiscRecords& miscAfter, const qevClsMiscRecords& miscBefore,
                             double noteAmountDue, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool removepayment(qint32 user, qint32 groupId, qint32 stockNumber,
                               DeskPosition& position, qevClsMiscRecords& miscList, bool& lockFlag,
                               bool voidFlag, bool removeFlag, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool transferDeposit(qint32 user, qint32 targetStockNumber,
                                 const qevClsPaymentGroup& deposit, qevClsErrorMsgs& errmsgs) = 0;
    virtual void GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) const = 0;
    virtual std::unique_ptr<qevClsEmployeeList> GetEmployeeList(qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool unlockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errmsgs) = 0;
    virtual qevClsMiscRecords getMiscAccount(qint32 stockNumber,
                                             qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool getDoc(qevClsDoc& document, qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool storeDocument(const qevClsDoc& document, qint32 user,
                               qevClsErrorMsgs& errmsgs) = 0;

    // The misc-charge ledger of a vehicle and its repair bills.
    virtual bool editMiscCharge(qint32 user, qint32 stockNumber, qint32 id, qint32 PaymentNumber,
                                qint32 paymentNumberToAddTo, qint32 paymentIDtoAddto, double newAmt,
                                const QDate& newDate, qevClsMiscRecords& miscAccount,
                                qevClsErrorMsgs& errmsgs) = 0;
    virtual bool scheduleMiscCharge(qint32 user, qint32 stockNumber, qint32 id,
                                    qint32 PaymentNumber, const qevClsArray& dateArray,
                                    const qevClsArray& amtArray, qevClsMiscRecords& miscAccount,
                                    qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addMiscCharge(qint32 user, qint32 stockNumber, const QString& description,
                               double amount, const QDate& dueDate, qevClsMiscRecords& miscTable,
                               qevClsErrorMsgs& errmsgs) = 0;
    virtual bool removeMiscCharge(qint32 user, qint32 stockNumber, qint32 PaymentNum,
                                  qevClsMiscRecords& miscAccount, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool removeRepair(qint32 user, qint32 PaymentNum, qevClsRepair& repair,
                              qevClsErrorMsgs& errmsgs) = 0;

    // The operations with a step at the user's own workstation (a payment
    // taken in the payment window, a scan, the receipts, bill of sale and
    // letters printed afterwards, the workstation's contract settings): it
    // runs where the caller is, and what it gives is stored.
    virtual bool addDeal(qevClsDeal& deal, qint32 dealAdder, qevClsErrorMsgs& errmsgs,
                         SalePaymentTaker& payments, CashSalePrintouts* printouts,
                         bool& Result) = 0;
    virtual bool addRepair(qint32 user, qevClsRepair& repair, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool changeStatus(qint32 stockNumber, qint32 newStatus, bool restock, double repoFee,
                              const QDate& newPlateExpiration, const QDate& newInspectionExpiration,
                              const QString& newPlates, const QString& newLocation,
                              qint32 newMileage, const QString& StockId, qint32 user, bool giveBack,
                              const QDate& StatusDate, qevClsErrorMsgs& errmsgs,
                              double BlueBookVal) = 0;
    virtual bool updateContractSettings(qint32 user, const fuvClsContractWizCfg& settings,
                                        qevClsErrorMsgs& errmsgs) = 0;
    virtual bool forceUpdate(qevClsErrorMsgs& errmsgs) const = 0;
    virtual bool addDocument(const QString& docType, qint32 stockNumber, qint32 user,
                             qevClsErrorMsgs& errmsgs) = 0;
};
