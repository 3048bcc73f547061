#include "service/qevClsRequestTable.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Table = qevClsRequestTable;

struct Expected {
    const char* operation;
    qint32 command;
    int arguments;
};

// Every request's command code and how many arguments it sends.
const Expected kExpected[] = {
    {"addCar", 8, 1},
    {"changeStatus", 10, 14},
    {"addDeal", 13, 1},
    {"makePayment", 16, 2},
    {"getUndepositedPayments", 18, 3},
    {"transferCar", 19, 2},
    {"ForceExcelUpdate", 21, 0},
    {"addcompany", 22, 1},
    {"getCarList", 24, 8},
    {"getDealList", 25, 37},
    {"editDeal", 26, 3},
    {"getDoc", 27, 2},
    {"addDocument", 29, 1},
    {"getOwedForDeal", 30, 4},
    {"unlockBuyerTable", 31, 2},
    {"getDepositList", 33, 1},
    {"transferDeposit", 34, 2},
    {"getMiscAccount", 36, 2},
    {"addMiscCharge", 37, 2},
    {"editMiscCharge", 38, 7},
    {"scheduleMiscCharge", 39, 5},
    {"removepayment", 40, 5},
    {"addCashedCheck", 41, 2},
    {"addaccountDeposit", 42, 1},
    {"loadExistingDeposit", 43, 1},
    {"removeLastaccountDeposit", 44, 3},
    {"getaccountDepositList", 45, 3},
    {"addRepair", 46, 1},
    {"loadLastPayment", 47, 1},
    {"addPerson", 49, 1},
    {"addTransaction", 50, 1},
    {"gettransactionList", 51, 13},
    {"addInvestment", 55, 4},
    {"removeInvestment", 56, 1},
    {"getInvestmentList", 57, 7},
    {"getLocReport", 58, 1},
    {"addFee", 59, 2},
    {"addMake", 60, 2},
    {"addModel", 61, 2},
    {"addbody", 62, 2},
    {"addcolor", 63, 1},
    {"addMakeModelCombo", 64, 3},
    {"removeDeal", 65, 2},
    {"addEmployee", 66, 1},
    {"editTitleFee", 67, 1},
    {"editlicenseFee", 68, 1},
    {"editdocFee", 69, 1},
    {"getVehicleSoldReport", 70, 1},
    {"getSalesCommisionReport", 71, 1},
    {"viewAccountSheet", 72, 1},
    {"getInventoryTaxReport", 73, 1},
    {"getCashSalesReport", 74, 1},
    {"getSellerFinancedTaxReport", 75, 1},
    {"getMonthlyReceiptSummaryByLocationType", 76, 1},
    {"getInsuranceSummary", 77, 1},
    {"getNotePrincipalBallanceReport", 78, 1},
    {"addComment", 79, 2},
    {"getComments", 80, 1},
    {"addAlert", 81, 2},
    {"getAlerts", 82, 1},
    {"getDetailedSummaryReport", 83, 1},
    {"getbadCreditREport", 84, 1},
    {"getGoodCreditREport", 85, 1},
    {"getLateREport", 86, 1},
    {"getLateInfo", 87, 4},
    {"forceUpdate", 95, 0},
    {"getCurrentCheckNumber", 96, 1},
    {"addFeature", 97, 1},
    {"getEditPreferenceInfo", 98, 0},
    {"addaccount", 99, 1},
    {"getRepairList", 104, 1},
    {"removeMiscCharge", 105, 2},
    {"removeRepair", 106, 2},
    {"editLateInfo", 107, 1},
    {"addTaxJurisdiction", 109, 1},
    {"addCounty", 110, 1},
    {"addLocation", 111, 1},
    {"getRepairSummaryReport", 113, 1},
    {"getRecieptList", 114, 11},
    {"getDetailedDeal", 116, 1},
    {"getLaborList", 117, 6},
    {"addLabor", 118, 1},
    {"getAccountReport", 120, 3},
    {"addFees", 121, 4},
    {"updateReportDefaults", 123, 1},
    {"updateContractSettings", 124, 1},
    {"addHoliday", 125, 1},
    {"updateErrorPrintingInfo", 126, 3},
    {"getUnsynchronizedCustomers", 127, 3},
    {"getUnsynchronizedAccounts", 128, 0},
    {"synchronizeAccounts", 129, 1},
    {"associateAccountAndBucket", 130, 1},
    {"associateItem", 131, 1},
    {"getCashedCheckList", 132, 7},
    {"removeFee", 133, 1},
    {"getFeeList", 134, 6},
    {"getUnsynchronizedCompanies", 135, 3},
    {"updateCompanyList", 136, 1},
    {"updatePersonList", 143, 1},
    {"addComments", 144, 2},
    {"getBallance", 145, 3},
    {"addRefund", 146, 1},
    {"getRefundList", 147, 4},
    {"deleteRefund", 148, 1},
    {"getvehicleValueReport", 149, 3},
    {"getStatusQueryResults", 150, 1},
    {"getTitleQueryResults", 151, 1},
    {"getTradePayoff", 152, 2},
    {"getGeneralQueryResults", 153, 1},
    {"updateAdminPwd", 159, 2},
    {"updateACV", 160, 2},
    {"removeAccountDeposit", 161, 1},
    {"addJournalEntry", 162, 1},
    {"getCheckInfo", 163, 1},
    {"updateChecks", 164, 1},
    {"voidTransaction", 165, 1},
    {"deleteTransaction", 166, 1},
    {"loadPrevCheck", 167, 3},
    {"LoadNextCheck", 168, 3},
    {"loadNextCheckNum", 169, 1},
    {"getDealWarnings", 170, 1},
    {"deleteJE", 172, 1},
    {"getJEList", 173, 8},
    {"getAccountDetails", 174, 13},
    {"loadCheck", 175, 1},
    {"loadJE", 176, 1},
    {"loadInvestment", 177, 1},
    {"addPendingCheck", 178, 1},
    {"deletePendingCheck", 179, 1},
    {"getPendingChecks", 180, 0},
    {"addOtherNAme", 181, 1},
    {"updateothernameList", 182, 1},
    {"getUnsynchronizedothername", 183, 3},
    {"addBankDeposit", 184, 1},
    {"getBankDepositList", 185, 9},
    {"removeBankDeposit", 186, 1},
    {"loadBankDeposit", 187, 1},
};

} // namespace

TEST(RequestTable, EveryOperationHasItsCommandAndArguments)
{
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.operation);
        const Table::Row* row = Table::byOperation(QString::fromLatin1(expected.operation));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->command, expected.command);
        EXPECT_EQ(row->arguments.size(), expected.arguments);
        EXPECT_EQ(Table::byCommand(expected.command), row);
        EXPECT_GT(row->wait, 0);
        EXPECT_NE(row->server, Table::Server::None);
    }
    // The rows above and getPayment, which sends nothing.
    EXPECT_EQ(Table::rows().size(), std::size(kExpected) + 1);
    const Table::Row* payment = Table::byOperation(QStringLiteral("getPayment"));
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->command, -1);
    EXPECT_EQ(payment->server, Table::Server::None);
    EXPECT_EQ(Table::byCommand(-1), nullptr);
}

TEST(RequestTable, NoTwoOperationsShareACode)
{
    QSet<qint32> codes;
    for (const auto& row : Table::rows()) {
        if (row.command < 0)
            continue;
        EXPECT_FALSE(codes.contains(row.command)) << row.operation.toStdString();
        codes.insert(row.command);
    }
}

TEST(RequestTable, ArgumentsKeepTheirOrder)
{
    const struct {
        const char* operation;
        QStringList arguments;
    } cases[] = {
        {"getAccountReport",
         {QStringLiteral("StartDate"), QStringLiteral("EndDate"), QStringLiteral("acctid")}},
        {"unlockBuyerTable", {QStringLiteral("deal"), QStringLiteral("lockedID")}},
        {"makePayment",
         {QStringLiteral("payment group"), QStringLiteral("id of its pending transaction")}},
        {"getLateInfo",
         {QStringLiteral("stock number"), QStringLiteral("date"),
          QStringLiteral("last-payment-date option"), QStringLiteral("second option")}},
        {"transferCar", {QStringLiteral("stocknum"), QStringLiteral("transferTo")}},
        {"removeDeal", {QStringLiteral("StockNumber"), QStringLiteral("addBack")}},
    };
    for (const auto& c : cases) {
        const Table::Row* row = Table::byOperation(QString::fromLatin1(c.operation));
        ASSERT_NE(row, nullptr) << c.operation;
        EXPECT_EQ(row->arguments, c.arguments) << c.operation;
    }
    const Table::Row* status = Table::byOperation(QStringLiteral("changeStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->arguments.first(), QStringLiteral("stocknum"));
    EXPECT_EQ(status->arguments.at(3), QStringLiteral("user"));
    EXPECT_EQ(status->arguments.last(), QStringLiteral("BlueBookVal"));
}

TEST(RequestTable, VariantsOfTheRowsThatPartFromTheCommonRequest)
{
    using V = Table::Variant;
    const auto row = [](const char* name) {
        return *Table::byOperation(QString::fromLatin1(name));
    };
    EXPECT_EQ(row("makePayment").server, Table::Server::Local);
    EXPECT_TRUE(row("makePayment").has(V::CreatesRecord));
    EXPECT_EQ(row("removepayment").server, Table::Server::Local);
    EXPECT_TRUE(row("forceUpdate").has(V::NoSessionRequest));
    EXPECT_TRUE(row("forceUpdate").has(V::BalancePrompt));
    EXPECT_TRUE(row("getOwedForDeal").has(V::KeepsLock));
    EXPECT_TRUE(row("changeStatus").has(V::DisconnectFalse));
    EXPECT_TRUE(row("transferDeposit").has(V::StampFirst));
    EXPECT_TRUE(row("addDocument").has(V::StampFirst));
    EXPECT_FALSE(row("removeDeal").has(V::StampFirst));
    EXPECT_TRUE(row("removeDeal").has(V::CreatesRecord));
    EXPECT_TRUE(row("editMiscCharge").has(V::NoSessionRequest));
    EXPECT_TRUE(row("getDepositList").has(V::ListRequest));
    EXPECT_FLOAT_EQ(row("getDoc").wait, 240);
    EXPECT_FLOAT_EQ(row("getInventoryTaxReport").wait, 360);
    EXPECT_EQ(row("getDoc").reading, Table::Reading::Errors);
    EXPECT_EQ(row("removeInvestment").reading, Table::Reading::True);
    EXPECT_EQ(row("transferCar").reading, Table::Reading::NotFalse);
    EXPECT_EQ(row("addcolor").reading, Table::Reading::NotFalse);
    EXPECT_EQ(row("editTitleFee").reading, Table::Reading::True);
    EXPECT_TRUE(row("editTitleFee").writes());
    EXPECT_FALSE(row("getLateInfo").writes());
    EXPECT_FALSE(row("loadJE").writes());
}

TEST(RequestTable, OnlyExactlyTrueIsAcceptanceAndOnlyExactlyFalseARefusal)
{
    const Table::Row& strict = *Table::byOperation(QStringLiteral("removeInvestment"));
    const Table::Row& lenient = *Table::byOperation(QStringLiteral("addcolor"));
    const Table::Row& judged = *Table::byOperation(QStringLiteral("getDoc"));
    const struct {
        QStringList reply;
        bool strictAccepts;
        bool lenientAccepts;
    } cases[] = {
        {{QStringLiteral("True")}, true, true},
        {{QStringLiteral("true")}, false, true},
        {{QStringLiteral("0")}, false, true},
        {{QString()}, false, true},
        {{QStringLiteral("False")}, false, false},
        {{}, false, false}, // no argument at all: a refusal, never a crash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(Table::accepted(strict, c.reply, false), c.strictAccepts);
        EXPECT_EQ(Table::accepted(lenient, c.reply, false), c.lenientAccepts);
    }
    EXPECT_TRUE(Table::accepted(judged, {QStringLiteral("data")}, false));
    EXPECT_FALSE(Table::accepted(judged, {QStringLiteral("data")}, true));
    EXPECT_FALSE(Table::accepted(judged, {}, false));
    const Table::Row& report = *Table::byOperation(QStringLiteral("getLateREport"));
    // A data reply is read as it comes: the reply's messages do not judge it.
    EXPECT_TRUE(Table::accepted(report, {QStringLiteral("<report/>")}, false));
    EXPECT_TRUE(Table::accepted(report, {QStringLiteral("<report/>")}, true));
    EXPECT_TRUE(Table::accepted(report, {}, true));
}
