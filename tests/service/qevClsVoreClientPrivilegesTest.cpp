#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "admin/qevClsCounty.h"
#include "admin/qevClsHoliday.h"
#include "admin/qevClsPrintDays.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "admin/qevClsholidays.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsg.h"
#include "contract/fuvClsContractWizCfg.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsLateHandler.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsTax.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRefund.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "repairs/qevClsRepair.h"
#include "reports/qevClsReportDefaults.h"
#include "service/SalePaymentTaker.h"
#include "service/VoreClientFixture.h"
#include "support/EmployeeRows.h"

#include <functional>

// Every operation of the facade that changes data accepts exactly the
// privileges of the main-window buttons whose windows call it: an employee
// holding one of them gets past the check, every other employee is refused
// with nothing written and nothing announced.

namespace {

using Call = std::function<bool(qevClsVoreClient&, qint32 user, qevClsErrorMsgs&)>;

struct Operation {
    const char* name;
    QStringList privileges; // empty: an administrator's log-in only
    Call call;
};

class NoPaymentTaken final : public SalePaymentTaker {
public:
    bool takePayment(const Request&, qevClsPaymentGroup&) override { return false; }
};

QStringList privileges(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

const QStringList vehicleReference =
    privileges({"PrivAdministration", "PrivAddCarToInventory", "PrivEditVehicle"});
const QStringList parties =
    privileges({"privNoteDeal", "PrivCashDeal", "PrivEditVehicle", "PrivAddCarToInventory",
                "PrivMakePayment", "PrivAdministration"});
const QStringList administration = privileges({"PrivAdministration"});
const QStringList comments = privileges({"PrivViewAccount", "PrivReports", "PrivLetters"});
const QStringList miscCharges = privileges({"PrivAddMiscCharge"});

constexpr qint32 noStock = 987654;

QList<Operation> accountingAndVehicleOperations()
{
    return {
        {"addaccount",
         {},
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsAccount account;
             return c.addaccount(u, account, e);
         }},
        {"associateAccountAndBucket",
         {},
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsBucket role;
             qevClsBucketList roles;
             return c.associateAccountAndBucket(u, role, roles, e);
         }},
        {"associateItem",
         {},
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsQBItem item;
             qevClsQBItemList items;
             return c.associateItem(u, item, items, e);
         }},
        {"addJournalEntry", privileges({"PrivAccounting"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsJournalEntry entry;
             return c.addJournalEntry(u, entry, e);
         }},
        {"deleteJE", privileges({"PrivAccounting"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.deleteJE(u, 4711, e);
         }},
        {"addFee",
         {},
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsFee fee;
             return c.addFee(u, fee, e, false);
         }},
        {"addInvestment",
         {},
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsBuisnessInvestment investment;
             return c.addInvestment(investment, false, u, e);
         }},
        {"addCar", privileges({"PrivAddCarToInventory"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsCar car;
             return c.addCar(car, u, e);
         }},
        {"addMake", vehicleReference,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qint64 id = -1;
             return c.addMake(u, QStringLiteral("Zeta"), id, e);
         }},
        {"addModel", vehicleReference,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qint64 id = -1;
             return c.addModel(u, QStringLiteral("Zed"), id, e);
         }},
        {"addbody", vehicleReference,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qint64 id = -1;
             return c.addbody(u, QStringLiteral("ZZ"), id, e);
         }},
        {"addMakeModelCombo", vehicleReference,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qint64 id = -1;
             return c.addMakeModelCombo(u, 1, 1, id, e);
         }},
        {"addcolor", vehicleReference,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsColor color(QStringLiteral("Teal"), -1);
             return c.addcolor(u, color, e);
         }},
        {"addFeature", vehicleReference,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsVehicleFeature feature(QStringLiteral("Sunroof"), -1);
             return c.addFeature(u, feature, e);
         }},
    };
}

QList<Operation> saleAndPaymentOperations()
{
    return {
        {"addDeal cash", privileges({"PrivCashDeal", "PrivDriveOut"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsDeal deal;
             deal.setStocknum(noStock);
             deal.setDealTypeID(1);
             deal.setDealType(QStringLiteral("Retail"));
             NoPaymentTaken payments;
             bool stopped = false;
             return c.addDeal(deal, u, e, payments, nullptr, stopped);
         }},
        {"addDeal note", privileges({"privNoteDeal"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsDeal deal;
             deal.setStocknum(noStock);
             deal.setDealTypeID(3);
             deal.setDealType(QStringLiteral("Note"));
             NoPaymentTaken payments;
             bool stopped = false;
             return c.addDeal(deal, u, e, payments, nullptr, stopped);
         }},
        {"removeDeal", privileges({"PrivRemoveDeal", "PrivRemoveCar"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.removeDeal(noStock, true, u, e);
         }},
        {"editDeal", privileges({"PrivEditVehicle"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsDeal deal;
             deal.setStocknum(noStock);
             return c.editDeal(deal, QString(), 1, u, e);
         }},
        {"changeStatus",
         privileges({"PrivStatusChange", "PrivPutACarUpForRepo", "PrivRepoCar", "PrivReturnCar"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.changeStatus(noStock, 7, false, 0, QDate(), QDate(), QString(), QString(), 0,
                                   QString(), u, false, QDate::currentDate(), e, 0);
         }},
        {"getOwedForDeal",
         privileges({"PrivMakePayment", "PrivCalculatePayoff", "PrivAddMiscCharge"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             double payoff = 0, payment = 0, due = 0, future = 0, behind = 0, left = 0, wsc = 0;
             qevClsMiscRecords misc;
             QDate futureDate;
             qevClsArray warnings;
             QDateTime serverTime;
             qint16 perYear = 0;
             return c.getOwedForDeal(noStock, QDate::currentDate(), payoff, payment, due, misc,
                                     futureDate, future, u, warnings, behind, left, false,
                                     serverTime, perYear, wsc, e);
         }},
        {"makePayment", privileges({"PrivMakePayment"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsPaymentGroup group;
             qevClsVoreClient::DeskPosition position;
             qevClsMiscRecords after;
             return c.makePayment(u, group, position, after, qevClsMiscRecords(), 0, e);
         }},
        // Receive Payment takes back only the payment its cashier has just
        // posted (tested on its own below).
        {"removepayment", privileges({"PrivRemoveLastPayment"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsVoreClient::DeskPosition position;
             qevClsMiscRecords misc;
             bool locked = false;
             return c.removepayment(u, 4711, noStock, position, misc, locked, false, true, e);
         }},
        {"addRefund", privileges({"PrivMakePayment"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsRefund refund;
             return c.addRefund(u, refund, e);
         }},
        {"deleteRefund", privileges({"PrivMakePayment"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsRefund refund;
             return c.deleteRefund(u, refund, e);
         }},
        {"transferDeposit", privileges({"PrivTransferDeposit"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsPaymentGroup deposit;
             deposit.id = 4711;
             return c.transferDeposit(u, noStock, deposit, e);
         }},
        {"deletePendingCheck",
         {},
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.deletePendingCheck(u, 4711, e);
         }},
        {"addMiscCharge", miscCharges,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsMiscRecords misc;
             return c.addMiscCharge(u, noStock, QStringLiteral("Tow"), 25, QDate::currentDate(),
                                    misc, e);
         }},
        {"editMiscCharge", miscCharges,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsMiscRecords misc;
             return c.editMiscCharge(u, noStock, 1, 1, -1, -1, 10, QDate::currentDate(), misc, e);
         }},
        {"removeMiscCharge", miscCharges,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsMiscRecords misc;
             return c.removeMiscCharge(u, noStock, 1, misc, e);
         }},
        {"scheduleMiscCharge", miscCharges,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsMiscRecords misc;
             return c.scheduleMiscCharge(u, noStock, 1, 1, qevClsArray(), qevClsArray(), misc, e);
         }},
        {"addRepair", privileges({"PrivAddRepair"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsRepair repair;
             return c.addRepair(u, repair, e);
         }},
        {"removeRepair", privileges({"PrivAddRepair"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsRepair repair;
             return c.removeRepair(u, 1, repair, e);
         }},
    };
}

QList<Operation> partyAndRecordOperations()
{
    QStringList companies = parties;
    companies.append(QStringLiteral("PrivAddRepair"));
    return {
        {"addPerson", parties,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsPerson person;
             return c.addPerson(u, person, e);
         }},
        {"addcompany", companies,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsCompany company;
             return c.addcompany(u, company, e);
         }},
        {"addOtherNAme", parties,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsOtherName other;
             return c.addOtherNAme(u, other, e);
         }},
        {"addEmployee", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsEmployee employee;
             return c.addEmployee(u, employee, e);
         }},
        {"addDocument", privileges({"PrivAddNewDoc"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.addDocument(QStringLiteral("Contract"), noStock, u, e);
         }},
        {"addComment", comments,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsComment comment;
             qevClsCommentList list;
             return c.addComment(comment, noStock, list, u, e);
         }},
        {"addAlert", comments,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsAlert alert;
             qevClsAlertList list;
             return c.addAlert(alert, noStock, list, u, e);
         }},
        {"addLabor", privileges({"PrivTrackLabor"}),
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsLaborTrackingEntry entry;
             qevClsLaborTrackingList list;
             return c.addLabor(entry, list, u, e);
         }},
    };
}

QList<Operation> settingOperations()
{
    return {
        {"addLocation", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsDealer location;
             return c.addLocation(u, location, e);
         }},
        {"addCounty", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsCounty county;
             return c.addCounty(u, county, e);
         }},
        {"addTaxJurisdiction", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsTaxJurisdiction jurisdiction;
             return c.addTaxJurisdiction(u, jurisdiction, e);
         }},
        {"addHoliday", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsHoliday holiday;
             qevClsholidays holidays;
             return c.addHoliday(u, holiday, holidays, e);
         }},
        {"updateContractSettings", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.updateContractSettings(u, fuvClsContractWizCfg(), e);
         }},
        {"updateAdminPwd", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.updateAdminPwd(u, QStringLiteral("wrong"), QStringLiteral("New#2025"), e);
         }},
        {"editTitleFee", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.editTitleFee(10, u, e);
         }},
        {"editdocFee", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.editdocFee(10, u, e);
         }},
        {"editlicenseFee", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.editlicenseFee(10, u, e);
         }},
        {"updateACV", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.updateACV(u, false, false, e);
         }},
        {"addFees", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsTax inventory, sales, car;
             return c.addFees(u, inventory, sales, car, 0, e);
         }},
        {"editLateInfo", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsLateHandler late;
             late.lateRate = 0.05;
             late.minLateDays = 15;
             return c.editLateInfo(u, late, e);
         }},
        {"updateErrorPrintingInfo", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsPrintDays days;
             return c.updateErrorPrintingInfo(u, days, false, false, e);
         }},
        {"updateReportDefaults", administration,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.updateReportDefaults(u, qevClsReportDefaults(), e);
         }},
    };
}

// The check register, the deposit windows and the fund transfers are all
// reached through the Accounting button.
QList<Operation> checkAndDepositOperations()
{
    const QStringList accounting = privileges({"PrivAccounting"});
    return {
        {"addTransaction", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsTransaction check;
             qevClsTransactionList unprinted;
             QString next;
             return c.addTransaction(u, check, unprinted, next, e);
         }},
        {"voidTransaction", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsTransaction check;
             qevClsTransactionList unprinted;
             QString next;
             return c.voidTransaction(u, check, unprinted, next, e);
         }},
        {"deleteTransaction", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsTransaction check;
             qevClsTransactionList unprinted;
             return c.deleteTransaction(u, check, unprinted, e);
         }},
        {"updateChecks", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsTransactionList printed;
             printed.addTransaction(qevClsTransaction());
             return c.updateChecks(u, printed, e);
         }},
        {"addPendingCheck", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsPendingCheck pending;
             return c.addPendingCheck(u, pending, e);
         }},
        {"addaccountDeposit", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsAccountDeposit deposit;
             return c.addaccountDeposit(deposit, u, e, nullptr);
         }},
        {"removeAccountDeposit", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsAccountDeposit deposit;
             deposit.DepositNumber = 4711;
             return c.removeAccountDeposit(deposit, u, e, nullptr);
         }},
        {"removeLastaccountDeposit", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.removeLastaccountDeposit(u, QStringLiteral("1"), false, false, e, nullptr);
         }},
        {"addCashedCheck", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsCashedCheck check;
             return c.addCashedCheck(u, check, false, e, nullptr);
         }},
        {"addBankDeposit", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             qevClsBankDeposit deposit;
             return c.addBankDeposit(deposit, u, e, nullptr);
         }},
        {"removeBankDeposit", accounting,
         [](qevClsVoreClient& c, qint32 u, qevClsErrorMsgs& e) {
             return c.removeBankDeposit(4711, u, e, nullptr);
         }},
    };
}

bool refusedForPrivilege(const QString& shown)
{
    return shown.endsWith(QStringLiteral(" does not have the privilege to do this.")) ||
           shown.endsWith(QStringLiteral(" must log in as an administrator to do this."));
}

class VoreClientPrivilegesTest : public VoreClientFixture {
protected:
    // Rows of the tables the operations above could write, in one statement.
    qint64 storedRows() const
    {
        static const QStringList tables{QStringLiteral("tblAccounts"),
                                        QStringLiteral("tblJournalEntry"),
                                        QStringLiteral("tblCar"),
                                        QStringLiteral("tblDeal"),
                                        QStringLiteral("tblMakes"),
                                        QStringLiteral("tblModels"),
                                        QStringLiteral("tblBodys"),
                                        QStringLiteral("tblMakeModel"),
                                        QStringLiteral("tblCarColors"),
                                        QStringLiteral("tblCarFeatures"),
                                        QStringLiteral("tblPerson"),
                                        QStringLiteral("tblCompanies"),
                                        QStringLiteral("tblOtherName"),
                                        QStringLiteral("tblEmployee"),
                                        QStringLiteral("tblComments"),
                                        QStringLiteral("tblAlerts"),
                                        QStringLiteral("tblLocation"),
                                        QStringLiteral("tblCounties"),
                                        QStringLiteral("tblTaxJurisdictions"),
                                        QStringLiteral("tblHolidays"),
                                        QStringLiteral("tblPaymentGroup"),
                                        QStringLiteral("tblcustacctsmisc"),
                                        QStringLiteral("tblTransactionRegister"),
                                        QStringLiteral("tblPendingchecks"),
                                        QStringLiteral("tblDeposit"),
                                        QStringLiteral("tblCashedChecks"),
                                        QStringLiteral("tblBankDepositLines")};
        QStringList sums;
        for (const QString& table : tables)
            sums.append(QStringLiteral("(SELECT COUNT(*) FROM %1)").arg(table));
        return value(QStringLiteral("SELECT ") + sums.join(QStringLiteral(" + "))).toLongLong();
    }
};

} // namespace

TEST_F(VoreClientPrivilegesTest, EveryChangingOperationAcceptsExactlyTheButtonsThatLeadToIt)
{
    protectWithAdminPassword();
    QList<Operation> operations = accountingAndVehicleOperations();
    operations += saleAndPaymentOperations();
    operations += partyAndRecordOperations();
    operations += settingOperations();
    operations += checkAndDepositOperations();

    QList<std::pair<QString, qint32>> clerks;
    int n = 0;
    for (const QString& privilege : EmployeeRows::allPrivileges())
        clerks.append({privilege, addClerk(QStringLiteral("clerk%1").arg(++n), {privilege})});

    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        for (const QString& privilege : operation.privileges)
            EXPECT_TRUE(EmployeeRows::allPrivileges().contains(privilege))
                << privilege.toStdString();
        // The refused first, around one count of the stored rows; then the
        // accepted, which may store what their arguments allow.
        const qint64 before = storedRows();
        takeChanges();
        for (const bool accepted : {false, true}) {
            for (const auto& [privilege, clerk] : clerks) {
                if (operation.privileges.contains(privilege) != accepted)
                    continue;
                SCOPED_TRACE(privilege.toStdString());
                errors.Clear();
                bool done = false;
                try {
                    done = operation.call(client, clerk, errors);
                } catch (const std::exception& failure) {
                    // Past the check: what the empty arguments do next is
                    // not this test's matter.
                    EXPECT_TRUE(accepted) << failure.what();
                    continue;
                }
                const QString shown = errors.Count() > 0 ? errors.item(1)->ErrorMsg() : QString();
                if (accepted) {
                    EXPECT_FALSE(refusedForPrivilege(shown)) << shown.toStdString();
                    continue;
                }
                EXPECT_FALSE(done);
                EXPECT_EQ(errors.Count(), 1) << errors.Display().toStdString();
                EXPECT_TRUE(refusedForPrivilege(shown)) << shown.toStdString();
            }
            if (!accepted) {
                EXPECT_EQ(storedRows(), before);
                EXPECT_TRUE(takeChanges().isEmpty());
            }
        }
    }
}

// Remove Car From Inventory takes a car in stock out; a sold car's deal
// stays for Edit/Remove Deal.
TEST_F(VoreClientPrivilegesTest, RemoveCarTakesACarInStockAndNoSale)
{
    bindEveryPostingRole();
    protectWithAdminPassword();
    const qint32 remover = addClerk(QStringLiteral("yard"), {QStringLiteral("PrivRemoveCar")});
    const qint32 inStock = qint32(addCar(QStringLiteral("1HGCM82633A004352")));
    const qint32 sold = qint32(addCar(QStringLiteral("3VWFE21C04M000001")));
    storedSale().sellRetail(sold);
    const qint64 deals = count(QStringLiteral("tblDeal"));

    EXPECT_FALSE(client.removeDeal(sold, true, remover, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("yard does not have the privilege to do this."));
    EXPECT_EQ(count(QStringLiteral("tblDeal")), deals);
    EXPECT_TRUE(takeChanges().isEmpty());

    errors.Clear();
    ASSERT_TRUE(client.removeDeal(inStock, true, remover, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"), {inStock}), 0);
}

// The repair windows add the outside shop a bill goes to.
TEST_F(VoreClientPrivilegesTest, ARepairClerkAddsTheOutsideRepairer)
{
    protectWithAdminPassword();
    const qint32 mechanic = addClerk(QStringLiteral("shop"), {QStringLiteral("PrivAddRepair")});
    qevClsCompany repairer;
    repairer.companyName = QStringLiteral("Bob's Transmission");
    repairer.companyid = -1;
    ASSERT_TRUE(client.addcompany(mechanic, repairer, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblCompanies"), QStringLiteral("Company_Name = ?"),
                    {QStringLiteral("Bob's Transmission")}),
              1);
}
