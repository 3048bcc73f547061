#include "service/qevClsRequestTable.h"

namespace qevClsRequestTableRows {

using S = qevClsRequestTable::Server;
using R = qevClsRequestTable::Reading;
using V = qevClsRequestTable::Variant;

std::vector<qevClsRequestTable::Row> makeRows()
{
    // clang-format off
    return {
        {QStringLiteral("getAccountReport"), 120, {QStringLiteral("StartDate"), QStringLiteral("EndDate"), QStringLiteral("acctid")}, S::Main, 120, R::Data, V::NoEmployee | V::ErrorsAlwaysTaken | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("getLocReport"), 58, {QStringLiteral("list")}, S::Main, 90, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getDetailedSummaryReport"), 83, {QStringLiteral("list")}, S::Main, 360, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getbadCreditREport"), 84, {QStringLiteral("report")}, S::Main, 120, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getGoodCreditREport"), 85, {QStringLiteral("report")}, S::Main, 120, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getLateREport"), 86, {QStringLiteral("report")}, S::Main, 120, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getVehicleSoldReport"), 70, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getvehicleValueReport"), 149, {QStringLiteral("Vin"), QStringLiteral("showDetails"), QStringLiteral("showinv")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getSalesCommisionReport"), 71, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getSellerFinancedTaxReport"), 75, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getMonthlyReceiptSummaryByLocationType"), 76, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getInsuranceSummary"), 77, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getNotePrincipalBallanceReport"), 78, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getInventoryTaxReport"), 73, {QStringLiteral("report")}, S::Main, 360, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getCashSalesReport"), 74, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getRepairSummaryReport"), 113, {QStringLiteral("report")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getStatusQueryResults"), 150, {QStringLiteral("query")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getTitleQueryResults"), 151, {QStringLiteral("query")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getGeneralQueryResults"), 153, {QStringLiteral("query")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("viewAccountSheet"), 72, {QStringLiteral("explanation")}, S::Main, 60, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("addTransaction"), 50, {QStringLiteral("transaction")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords},
        {QStringLiteral("voidTransaction"), 165, {QStringLiteral("transaction")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords},
        {QStringLiteral("updateChecks"), 164, {QStringLiteral("list")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords},
        {QStringLiteral("deleteTransaction"), 166, {QStringLiteral("transaction")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords},
        {QStringLiteral("deleteJE"), 172, {QStringLiteral("id")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("addRefund"), 146, {QStringLiteral("refund")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("deleteRefund"), 148, {QStringLiteral("refund")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("addFee"), 59, {QStringLiteral("fee"), QStringLiteral("delete")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addInvestment"), 55, {QStringLiteral("investment"), QStringLiteral("delete"), QStringLiteral("False"), QStringLiteral("False")}, S::Main, 25, R::True, V::NoLocationRows},
        {QStringLiteral("removeInvestment"), 56, {QStringLiteral("investment id")}, S::Main, 15, R::True, V::NoLocationRows},
        {QStringLiteral("removeFee"), 133, {QStringLiteral("fee id")}, S::Main, 15, R::True, V::NoLocationRows},
        {QStringLiteral("loadLastPayment"), 47, {QStringLiteral("stock number")}, S::Main, 15, R::True, V::KeepsLock | V::ReturnsRecords},
        {QStringLiteral("LoadNextCheck"), 168, {QStringLiteral("check number"), QStringLiteral("bank account id"), QStringLiteral("transaction id")}, S::Main, 15, R::True, V::KeepsLock | V::ReturnsRecords},
        {QStringLiteral("loadPrevCheck"), 167, {QStringLiteral("check number"), QStringLiteral("bank account id"), QStringLiteral("transaction id")}, S::Main, 15, R::True, V::KeepsLock},
        {QStringLiteral("loadCheck"), 175, {QStringLiteral("transaction id")}, S::Main, 15, R::True, V::KeepsLock},
        {QStringLiteral("loadJE"), 176, {QStringLiteral("journal entry id")}, S::Main, 15, R::True, V::KeepsLock | V::ReturnsRecords},
        {QStringLiteral("loadInvestment"), 177, {QStringLiteral("investment id")}, S::Main, 15, R::True, V::KeepsLock | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("loadBankDeposit"), 187, {QStringLiteral("bank deposit id")}, S::Main, 15, R::True, V::KeepsLock | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("loadNextCheckNum"), 169, {QStringLiteral("bank account id")}, S::Main, 15, R::Data, V::KeepsLock | V::NoLocationRows},
        {QStringLiteral("addRepair"), 46, {QStringLiteral("bill")}, S::Main, 15, R::True, V::CreatesRecord},
        {QStringLiteral("editMiscCharge"), 38, {QStringLiteral("stock number"), QStringLiteral("id"), QStringLiteral("PaymentNumber"), QStringLiteral("paymentNumberToAddTo"), QStringLiteral("paymentIDtoAddto"), QStringLiteral("newAmt"), QStringLiteral("newDate")}, S::Main, 15, R::True, V::LeavesIds | V::NoSessionRequest | V::CreatesRecord | V::ReturnsRecords},
        {QStringLiteral("scheduleMiscCharge"), 39, {QStringLiteral("stock number"), QStringLiteral("id"), QStringLiteral("PaymentNumber"), QStringLiteral("dateArray"), QStringLiteral("amtArray")}, S::Main, 15, R::True, V::LeavesIds | V::NoSessionRequest | V::CreatesRecord},
        {QStringLiteral("addMiscCharge"), 37, {QStringLiteral("stock number"), QStringLiteral("new invoice")}, S::Main, 15, R::True, V::LeavesIds | V::NoSessionRequest | V::CreatesRecord | V::ReturnsRecords},
        {QStringLiteral("removeMiscCharge"), 105, {QStringLiteral("stock number"), QStringLiteral("PaymentNum")}, S::Main, 15, R::True, V::LeavesIds | V::NoSessionRequest | V::CreatesRecord},
        {QStringLiteral("removeRepair"), 106, {QStringLiteral("bill"), QStringLiteral("PaymentNum")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("getMiscAccount"), 36, {QStringLiteral("stock number"), QStringLiteral("ReadOnly")}, S::Main, 15, R::Errors, V::ReturnsRecords},
        {QStringLiteral("getDoc"), 27, {QStringLiteral("stock number"), QStringLiteral("document type")}, S::Main, 240, R::Errors, V::ReturnsRecords},
        {QStringLiteral("getUndepositedPayments"), 18, {QStringLiteral("location id"), QStringLiteral("credit-card flag"), QStringLiteral("cash flag")}, S::Main, 20, R::Errors, V::ReturnsRecords},
        {QStringLiteral("loadExistingDeposit"), 43, {QStringLiteral("deposit number")}, S::Main, 20, R::True, V::ReturnsRecords},
        {QStringLiteral("unlockBuyerTable"), 31, {QStringLiteral("deal"), QStringLiteral("lockedID")}, S::Main, 15, R::NotFalse, 0},
        {QStringLiteral("getPayment"), -1, {}, S::None, 0, R::Data, 0},
        {QStringLiteral("makePayment"), 16, {QStringLiteral("payment group"), QStringLiteral("id of its pending transaction")}, S::Local, 25, R::True, V::LocalServer | V::CreatesRecord | V::ErrorsAlwaysTaken},
        {QStringLiteral("forceUpdate"), 95, {}, S::Local, 15, R::True, V::LocalServer | V::BalancePrompt | V::NoSessionRequest | V::CreatesRecord | V::ErrorsAlwaysTaken},
        {QStringLiteral("addCashedCheck"), 41, {QStringLiteral("check"), QStringLiteral("remove flag")}, S::Main, 25, R::True, V::BalancePrompt | V::CreatesRecord | V::ErrorsAlwaysTaken},
        {QStringLiteral("removeLastaccountDeposit"), 44, {QStringLiteral("location id"), QStringLiteral("credit-card flag"), QStringLiteral("cash flag")}, S::Main, 25, R::True, V::BalancePrompt | V::CreatesRecord | V::NoEmployee | V::EmployeeMinusOne | V::ErrorsAlwaysTaken},
        {QStringLiteral("addaccountDeposit"), 42, {QStringLiteral("deposit")}, S::Main, 25, R::True, V::BalancePrompt | V::CreatesRecord | V::ErrorsAlwaysTaken | V::ReturnsRecords},
        {QStringLiteral("addBankDeposit"), 184, {QStringLiteral("bank deposit")}, S::Main, 25, R::True, V::BalancePrompt | V::CreatesRecord | V::ErrorsAlwaysTaken | V::NoLocationRows},
        {QStringLiteral("removeAccountDeposit"), 161, {QStringLiteral("deposit")}, S::Main, 25, R::True, V::BalancePrompt | V::CreatesRecord | V::ErrorsAlwaysTaken},
        {QStringLiteral("removeBankDeposit"), 186, {QStringLiteral("id")}, S::Main, 25, R::True, V::BalancePrompt | V::CreatesRecord | V::ErrorsAlwaysTaken | V::NoLocationRows},
        {QStringLiteral("removepayment"), 40, {QStringLiteral("stock number"), QStringLiteral("payment group's id on the server"), QStringLiteral("id of the pending transaction"), QStringLiteral("void flag"), QStringLiteral("remove flag")}, S::Local, 30, R::True, V::LocalServer | V::BalancePrompt | V::NoSessionRequest | V::CreatesRecord | V::ErrorsAlwaysTaken},
        {QStringLiteral("ForceExcelUpdate"), 21, {}, S::Main, 240, R::NotFalse, V::DisconnectFalse},
        {QStringLiteral("getOwedForDeal"), 30, {QStringLiteral("stock number"), QStringLiteral("date"), QStringLiteral("charge late fees"), QStringLiteral("client's current date and time")}, S::Main, 30, R::True, V::KeepsLock | V::ErrorsAlwaysTaken},
        {QStringLiteral("getLateInfo"), 87, {QStringLiteral("stock number"), QStringLiteral("date"), QStringLiteral("last-payment-date option"), QStringLiteral("second option")}, S::Main, 30, R::True, V::ErrorsAlwaysTaken | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("transferDeposit"), 34, {QStringLiteral("stock number"), QStringLiteral("deposit")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("editDeal"), 26, {QStringLiteral("deal"), QStringLiteral("previous VIN"), QStringLiteral("salesperson id")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("updatePersonList"), 143, {QStringLiteral("list")}, S::Main, 120, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("updateothernameList"), 182, {QStringLiteral("list")}, S::Main, 120, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("updateCompanyList"), 136, {QStringLiteral("list")}, S::Main, 120, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("editTitleFee"), 67, {QStringLiteral("fee")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("editLateInfo"), 107, {QStringLiteral("settings")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("updateReportDefaults"), 123, {QStringLiteral("thresholds")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("updateAdminPwd"), 159, {QStringLiteral("password text"), QStringLiteral("current password")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("updateACV"), 160, {QStringLiteral("show-price switch"), QStringLiteral("show-ACV switch")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("updateErrorPrintingInfo"), 126, {QStringLiteral("schedule"), QStringLiteral("override switch"), QStringLiteral("reset switch")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("updateContractSettings"), 124, {QStringLiteral("settings")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("editdocFee"), 69, {QStringLiteral("fee")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("editlicenseFee"), 68, {QStringLiteral("fee")}, S::Main, 15, R::True, V::CreatesRecord | V::StampFirst | V::ErrorsAlwaysTaken | V::FailureMessage},
        {QStringLiteral("getDepositList"), 33, {QStringLiteral("stock number")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getRefundList"), 147, {QStringLiteral("minAmt"), QStringLiteral("maxAmt"), QStringLiteral("minDate"), QStringLiteral("maxDate")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getRepairList"), 104, {QStringLiteral("stock number")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getaccountDepositList"), 45, {QStringLiteral("credit-card switch"), QStringLiteral("cash switch"), QStringLiteral("location text")}, S::Main, 30, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getBankDepositList"), 185, {QStringLiteral("input 1"), QStringLiteral("input 2"), QStringLiteral("input 3"), QStringLiteral("input 4"), QStringLiteral("input 5"), QStringLiteral("input 6"), QStringLiteral("input 7"), QStringLiteral("input 8"), QStringLiteral("input 9")}, S::Main, 30, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getPendingChecks"), 180, {}, S::Main, 30, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getAccountDetails"), 174, {QStringLiteral("acctid"), QStringLiteral("checksOnly"), QStringLiteral("custID"), QStringLiteral("forAcctID"), QStringLiteral("maxAmount"), QStringLiteral("maxDate"), QStringLiteral("minAmount"), QStringLiteral("minDate"), QStringLiteral("vendID"), QStringLiteral("minNumber"), QStringLiteral("maxNumber"), QStringLiteral("stocknum"), QStringLiteral("OtherId")}, S::Main, 90, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getDetailedDeal"), 116, {QStringLiteral("deal")}, S::Main, 60, R::True, V::ReturnsRecords | V::FailureMessage | V::ErrorsAlwaysTaken},
        {QStringLiteral("getDealList"), 25, {QStringLiteral("input 1"), QStringLiteral("input 2"), QStringLiteral("input 3"), QStringLiteral("input 4"), QStringLiteral("input 5"), QStringLiteral("input 6"), QStringLiteral("input 7"), QStringLiteral("input 8"), QStringLiteral("input 9"), QStringLiteral("input 10"), QStringLiteral("input 11"), QStringLiteral("input 12"), QStringLiteral("input 13"), QStringLiteral("input 14"), QStringLiteral("input 15"), QStringLiteral("input 16"), QStringLiteral("input 17"), QStringLiteral("input 18"), QStringLiteral("input 19"), QStringLiteral("input 20"), QStringLiteral("input 21"), QStringLiteral("input 22"), QStringLiteral("input 23"), QStringLiteral("input 24"), QStringLiteral("input 25"), QStringLiteral("input 26"), QStringLiteral("input 27"), QStringLiteral("input 28"), QStringLiteral("input 29"), QStringLiteral("input 30"), QStringLiteral("input 31"), QStringLiteral("input 32"), QStringLiteral("input 33"), QStringLiteral("input 34"), QStringLiteral("input 35"), QStringLiteral("input 36"), QStringLiteral("input 37")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("gettransactionList"), 51, {QStringLiteral("input 1"), QStringLiteral("input 2"), QStringLiteral("input 3"), QStringLiteral("input 4"), QStringLiteral("input 5"), QStringLiteral("input 6"), QStringLiteral("input 7"), QStringLiteral("input 8"), QStringLiteral("input 9"), QStringLiteral("input 10"), QStringLiteral("input 11"), QStringLiteral("input 12"), QStringLiteral("input 13")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getJEList"), 173, {QStringLiteral("input 1"), QStringLiteral("input 2"), QStringLiteral("input 3"), QStringLiteral("input 4"), QStringLiteral("input 5"), QStringLiteral("input 6"), QStringLiteral("input 7"), QStringLiteral("input 8")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getLaborList"), 117, {QStringLiteral("input 1"), QStringLiteral("input 2"), QStringLiteral("input 3"), QStringLiteral("input 4"), QStringLiteral("input 5"), QStringLiteral("input 6")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getRecieptList"), 114, {QStringLiteral("input 1"), QStringLiteral("input 2"), QStringLiteral("input 3"), QStringLiteral("input 4"), QStringLiteral("input 5"), QStringLiteral("input 6"), QStringLiteral("input 7"), QStringLiteral("input 8"), QStringLiteral("input 9"), QStringLiteral("input 10"), QStringLiteral("input 11")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage},
        {QStringLiteral("getUnsynchronizedCustomers"), 127, {QStringLiteral("start"), QStringLiteral("endStr"), QStringLiteral("retNum")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("getUnsynchronizedothername"), 183, {QStringLiteral("start"), QStringLiteral("endStr"), QStringLiteral("retNum")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("getUnsynchronizedCompanies"), 135, {QStringLiteral("start"), QStringLiteral("endStr"), QStringLiteral("retNum")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("getInvestmentList"), 57, {QStringLiteral("bankAcctID"), QStringLiteral("companyid"), QStringLiteral("custID"), QStringLiteral("maxCheckAmount"), QStringLiteral("endtransactiondate"), QStringLiteral("minCheckAmount"), QStringLiteral("starttransactiondate")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("getFeeList"), 134, {QStringLiteral("acctid"), QStringLiteral("description"), QStringLiteral("maxAmount"), QStringLiteral("EndDate"), QStringLiteral("minAmount"), QStringLiteral("StartDate")}, S::Main, 60, R::Data, V::ListRequest | V::ReturnsRecords | V::FailureMessage | V::NoLocationRows},
        {QStringLiteral("transferCar"), 19, {QStringLiteral("stocknum"), QStringLiteral("transferTo")}, S::Main, 20, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("changeStatus"), 10, {QStringLiteral("stocknum"), QStringLiteral("newStatus"), QStringLiteral("StatusDate"), QStringLiteral("user"), QStringLiteral("restock"), QStringLiteral("repoFee"), QStringLiteral("newPlateExpiration"), QStringLiteral("newInspectionExpiration"), QStringLiteral("newPlates"), QStringLiteral("newLocation"), QStringLiteral("newMileage"), QStringLiteral("giveBack"), QStringLiteral("StockId"), QStringLiteral("BlueBookVal")}, S::Main, 30, R::NotFalse, V::DisconnectFalse | V::CreatesRecord | V::StampFirst | V::ReturnsRecords},
        {QStringLiteral("addDocument"), 29, {QStringLiteral("document's text form")}, S::Main, 60, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("removeDeal"), 65, {QStringLiteral("StockNumber"), QStringLiteral("addBack")}, S::Main, 15, R::NotFalse, V::CreatesRecord},
        {QStringLiteral("addCar"), 8, {QStringLiteral("vehicle")}, S::Main, 15, R::NotFalse, V::CreatesRecord},
        {QStringLiteral("addComment"), 79, {QStringLiteral("stock number"), QStringLiteral("comment")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::ReturnsRecords},
        {QStringLiteral("addComments"), 144, {QStringLiteral("deal list"), QStringLiteral("comment")}, S::Main, 15, R::NotFalse, V::CreatesRecord},
        {QStringLiteral("addAlert"), 81, {QStringLiteral("stock number"), QStringLiteral("alert")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::ReturnsRecords},
        {QStringLiteral("addLabor"), 118, {QStringLiteral("labour entry")}, S::Main, 15, R::NotFalse, V::CreatesRecord},
        {QStringLiteral("getComments"), 80, {QStringLiteral("stock number")}, S::Main, 15, R::Data, V::ReturnsRecords},
        {QStringLiteral("getDealWarnings"), 170, {QStringLiteral("stock number")}, S::Main, 15, R::Data, V::ReturnsRecords},
        {QStringLiteral("getTradePayoff"), 152, {QStringLiteral("VIN"), QStringLiteral("date")}, S::Main, 15, R::Data, 0},
        {QStringLiteral("getCashedCheckList"), 132, {QStringLiteral("account id"), QStringLiteral("customer id"), QStringLiteral("earliest date"), QStringLiteral("latest date"), QStringLiteral("least amount"), QStringLiteral("greatest amount"), QStringLiteral("location")}, S::Main, 15, R::Data, V::ReturnsRecords},
        {QStringLiteral("getUnsynchronizedAccounts"), 128, {}, S::Main, 15, R::True, V::NoEmployee | V::ReturnsRecords | V::ErrorsAlwaysTaken},
        {QStringLiteral("getEditPreferenceInfo"), 98, {}, S::Main, 15, R::Data, V::ReturnsRecords},
        {QStringLiteral("getAlerts"), 82, {QStringLiteral("stock number")}, S::Main, 15, R::Data, V::ReturnsRecords},
        {QStringLiteral("getCarList"), 24, {QStringLiteral("VIN"), QStringLiteral("make"), QStringLiteral("model"), QStringLiteral("body"), QStringLiteral("year"), QStringLiteral("colour"), QStringLiteral("flag"), QStringLiteral("stock id")}, S::Main, 15, R::Data, V::NoEmployee | V::ReturnsRecords},
        {QStringLiteral("getCheckInfo"), 163, {QStringLiteral("account id")}, S::Main, 15, R::Data, V::NoEmployee | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("getBallance"), 145, {QStringLiteral("flag"), QStringLiteral("first account id"), QStringLiteral("second account id")}, S::Main, 15, R::True, V::NoEmployee | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("getCurrentCheckNumber"), 96, {QStringLiteral("bank account id")}, S::Main, 15, R::Data, V::NoEmployee | V::NoLocationRows},
        {QStringLiteral("addDeal"), 13, {QStringLiteral("deal")}, S::Main, 20, R::NotFalse, V::CreatesRecord | V::ReturnsRecords},
        {QStringLiteral("addcompany"), 22, {QStringLiteral("company")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("addPendingCheck"), 178, {QStringLiteral("pending check")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("deletePendingCheck"), 179, {QStringLiteral("id")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("synchronizeAccounts"), 129, {QStringLiteral("account list")}, S::Main, 120, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoEmployee | V::NoLocationRows},
        {QStringLiteral("addPerson"), 49, {QStringLiteral("person")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("addOtherNAme"), 181, {QStringLiteral("other name")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("addFees"), 121, {QStringLiteral("inventoryTax"), QStringLiteral("SalesTax"), QStringLiteral("CarSalesTax"), QStringLiteral("repoFee")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst},
        {QStringLiteral("addTaxJurisdiction"), 109, {QStringLiteral("tax jurisdiction")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addCounty"), 110, {QStringLiteral("county")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addLocation"), 111, {QStringLiteral("location")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addaccount"), 99, {QStringLiteral("account")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("associateAccountAndBucket"), 130, {QStringLiteral("posting role")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("associateItem"), 131, {QStringLiteral("item mapping")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("addEmployee"), 66, {QStringLiteral("employee")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addMake"), 60, {QStringLiteral("Make"), QStringLiteral("makeid")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("addMakeModelCombo"), 64, {QStringLiteral("makeid"), QStringLiteral("modelid"), QStringLiteral("makemodelid")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addModel"), 61, {QStringLiteral("Model"), QStringLiteral("modelid")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("addJournalEntry"), 162, {QStringLiteral("journal entry")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords},
        {QStringLiteral("addbody"), 62, {QStringLiteral("body"), QStringLiteral("bodyid")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addHoliday"), 125, {QStringLiteral("holiday")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::ReturnsRecords | V::NoLocationRows},
        {QStringLiteral("addcolor"), 63, {QStringLiteral("colour")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
        {QStringLiteral("addFeature"), 97, {QStringLiteral("feature")}, S::Main, 15, R::NotFalse, V::CreatesRecord | V::StampFirst | V::NoLocationRows},
    };
    // clang-format on
}

} // namespace qevClsRequestTableRows

bool qevClsRequestTable::Row::writes() const
{
    static const QStringList readPrefixes{QStringLiteral("get"), QStringLiteral("load"),
                                          QStringLiteral("Load"), QStringLiteral("view")};
    for (const QString& prefix : readPrefixes) {
        if (operation.startsWith(prefix))
            return false;
    }
    return command >= 0;
}

const std::vector<qevClsRequestTable::Row>& qevClsRequestTable::rows()
{
    static const std::vector<Row> table = qevClsRequestTableRows::makeRows();
    return table;
}

const qevClsRequestTable::Row* qevClsRequestTable::byOperation(const QString& operation)
{
    for (const Row& row : rows()) {
        if (row.operation == operation)
            return &row;
    }
    return nullptr;
}

const qevClsRequestTable::Row* qevClsRequestTable::byCommand(qint32 command)
{
    if (command < 0)
        return nullptr;
    for (const Row& row : rows()) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

bool qevClsRequestTable::accepted(const Row& row, const QStringList& replyArguments,
                                  bool replyHasErrors)
{
    switch (row.reading) {
    case Reading::True:
        return !replyArguments.isEmpty() && replyArguments.first() == QStringLiteral("True");
    case Reading::NotFalse:
        return !replyArguments.isEmpty() && replyArguments.first() != QStringLiteral("False");
    case Reading::Errors:
        return !replyHasErrors && !replyArguments.isEmpty();
    case Reading::Data:
        // The data is read as it comes; the reply's own messages do not
        // judge it (a list request takes them, a data reply leaves them).
        return true;
    }
    return false;
}
