#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/EmptyDates.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsVehicleValueReport.h"
#include "inventory/qevClsCarList.h"
#include "inventory/qevClsColor.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsRecieptList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "repairs/QXVclsRepairSummary.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "reports/QXVclsAccountExplanation.h"
#include "reports/QXVclsBadCreditReport.h"
#include "reports/QXVclsCashSalesReport.h"
#include "reports/QXVclsGeneralQuery.h"
#include "reports/QXVclsGoodCreditReport.h"
#include "reports/QXVclsInsuranceSummary.h"
#include "reports/QXVclsInventoryTaxReport.h"
#include "reports/QXVclsLateReport.h"
#include "reports/QXVclsLocReportList.h"
#include "reports/QXVclsNotePrincipalBalReport.h"
#include "reports/QXVclsReceiptByLocationAndType.h"
#include "reports/QXVclsSFTRSingleCounty.h"
#include "reports/QXVclsSNReportList.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "reports/QXVclsStatusQuery.h"
#include "reports/QXVclsTitleQuery.h"
#include "service/LoopbackFixture.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsRequestTable.h"

#include <QSet>
#include <functional>

// The server answers each command of the request table from the facade
// operation of the same name; only the commands listed here answer "not
// available".

namespace {

const QSet<QString> kDispatchUnavailable{
    // The facade has no operation of that name.
    QStringLiteral("ForceExcelUpdate"),
};

// A report request: what the client sends, and the text the facade itself
// computes for the same settings (empty when it refuses).
struct DispatchReportCase {
    const char* operation;
    QStringList request;
    std::function<QString(qevClsVoreClient&, qint32, qevClsErrorMsgs&)> direct;
};

// The settings a window fills in go out; the facade computes the same
// settings read back from their text.
template <typename Report>
DispatchReportCase dispatchReportCase(const char* operation,
                                      bool (qevClsVoreClient::*compute)(qint32, Report&,
                                                                        qevClsErrorMsgs&) const,
                                      const std::function<void(Report&)>& fill = {})
{
    Report settings;
    if (fill)
        fill(settings);
    const QString text = settings.ToString();
    return {operation,
            {text},
            [compute, text](qevClsVoreClient& facade, qint32 user, qevClsErrorMsgs& errors) {
                Report report;
                report.FromString(text);
                return (facade.*compute)(user, report, errors) ? report.ToString() : QString();
            }};
}

std::vector<DispatchReportCase> dispatchReportCases()
{
    using F = qevClsVoreClient;
    const QDate day(2026, 3, 1);
    const auto period = [day](QXVclsSalesCommissionReport& report) {
        report.StartDate = day;
        report.EndDate = day.addMonths(1);
    };
    QXVclsRepairSummary repairs;
    repairs.setReportdate(day);
    repairs.setEndDate(day.addMonths(1));
    return {
        dispatchReportCase("getbadCreditREport", &F::getbadCreditREport),
        dispatchReportCase("getGoodCreditREport", &F::getGoodCreditREport),
        dispatchReportCase("getLateREport", &F::getLateREport),
        dispatchReportCase<QXVclsSalesCommissionReport>("getVehicleSoldReport",
                                                        &F::getVehicleSoldReport, period),
        dispatchReportCase<QXVclsSalesCommissionReport>("getSalesCommisionReport",
                                                        &F::getSalesCommisionReport, period),
        dispatchReportCase<QXVclsSFTRSingleCounty>("getSellerFinancedTaxReport",
                                                   &F::getSellerFinancedTaxReport,
                                                   [day](auto& r) { r.setRDate(day); }),
        dispatchReportCase<QXVclsReceiptByLocationAndType>(
            "getMonthlyReceiptSummaryByLocationType", &F::getMonthlyReceiptSummaryByLocationType,
            [day](auto& r) { r.setReportdate(day); }),
        dispatchReportCase("getInsuranceSummary", &F::getInsuranceSummary),
        dispatchReportCase<QXVclsNotePrincipalBalReport>("getNotePrincipalBallanceReport",
                                                         &F::getNotePrincipalBallanceReport,
                                                         [day](auto& r) { r.setReportdate(day); }),
        dispatchReportCase<QXVclsInventoryTaxReport>("getInventoryTaxReport",
                                                     &F::getInventoryTaxReport,
                                                     [day](auto& r) {
                                                         r.setReportdate(day);
                                                         r.setEndReportdate(day.addMonths(1));
                                                     }),
        dispatchReportCase<QXVclsCashSalesReport>("getCashSalesReport", &F::getCashSalesReport,
                                                  [day](auto& r) { r.setReportdate(day); }),
        dispatchReportCase("getStatusQueryResults", &F::getStatusQueryResults),
        dispatchReportCase("getTitleQueryResults", &F::getTitleQueryResults),
        dispatchReportCase("getGeneralQueryResults", &F::getGeneralQueryResults),
        {"getLocReport",
         {ValueText::fromDate(day)},
         [day](qevClsVoreClient& facade, qint32 user, qevClsErrorMsgs& errors) {
             QXVclsLocReportList list;
             list.setRDate(day);
             return facade.getLocReport(user, list, errors) ? list.ToString() : QString();
         }},
        {"getDetailedSummaryReport",
         {ValueText::fromDate(day)},
         [day](qevClsVoreClient& facade, qint32 user, qevClsErrorMsgs& errors) {
             QXVclsSNReportList list;
             list.setRDate(day);
             return facade.getDetailedSummaryReport(user, list, errors) ? list.ToString()
                                                                        : QString();
         }},
        {"getRepairSummaryReport",
         {repairs.ToString()},
         [text = repairs.ToString()](qevClsVoreClient& facade, qint32, qevClsErrorMsgs& errors) {
             QXVclsRepairSummary report;
             report.FromString(text);
             return facade.getRepairSummaryReport(report, errors) ? report.ToString() : QString();
         }},
        {"getAccountReport",
         {ValueText::fromDate(day), ValueText::fromDate(day.addMonths(1)), QStringLiteral("-1")},
         [day](qevClsVoreClient& facade, qint32, qevClsErrorMsgs& errors) {
             return facade.getAccountReport(day, day.addMonths(1), -1, errors)->ToString();
         }},
        {"getvehicleValueReport",
         {QString(), QStringLiteral("True"), QStringLiteral("False")},
         [](qevClsVoreClient& facade, qint32, qevClsErrorMsgs& errors) {
             return facade.getvehicleValueReport(QString(), true, false, errors)->ToString();
         }},
    };
}

class ServerDispatch : public LoopbackFixture {
protected:
    // A plain connection logged on for location "01".
    std::unique_ptr<QTcpSocket> loggedOn() { return loggedOnConnection(); }
    // The server's reply to one message on the connection.
    static std::unique_ptr<qevClsInternetMsg> exchange(QTcpSocket& socket,
                                                       const qevClsInternetMsg& msg)
    {
        socket.write(frameOf(msg));
        auto replies = nextReply(socket);
        return replies.empty() ? nullptr : std::move(replies.front());
    }
    static qint32 session(QTcpSocket& socket)
    {
        const auto reply = exchange(socket, message(0, -1));
        return reply ? reply->id() : -1;
    }
    // The server's reply to the request carries, first, the text the facade
    // gives directly.
    void expectAsTheFacade(const char* operation, const QStringList& request,
                           const std::function<QString(qevClsErrorMsgs&)>& direct)
    {
        SCOPED_TRACE(operation);
        qevClsErrorMsgs directErrors;
        const QString expected = direct(directErrors);
        ASSERT_EQ(directErrors.Count(), 0) << directErrors.Display().toStdString();
        qevClsCommandRequest::Reply reply;
        errors.Clear();
        ASSERT_TRUE(
            networked->call(QString::fromLatin1(operation), request, 0, errors, nullptr, &reply))
            << shownErrors();
        ASSERT_TRUE(reply.has(1));
        EXPECT_EQ(reply.arg(1), expected);
    }
};

} // namespace

TEST_F(ServerDispatch, ReportsComeBackAsTheFacadeComputesThem)
{
    networked->loggedInEmployee = admin;
    for (const DispatchReportCase& c : dispatchReportCases())
        expectAsTheFacade(c.operation, c.request,
                          [&](qevClsErrorMsgs& e) { return c.direct(client, admin, e); });
}

TEST_F(ServerDispatch, AReportNeedsTheRightAndAKnownSession)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    const auto clerkDesk = makeClient(kPassword, clerk, QStringLiteral("pw-clerk"));
    // A report is a data reply: the server's refusal carries no report, so
    // none can be read, and the desk is told the server's reasons with it.
    QXVclsLateReport late;
    QXVclsAccountExplanation sheet;
    QXVclsStatusQuery status;
    const struct {
        const char* operation;
        std::function<bool()> ask;
    } refused[] = {
        {"getLateREport", [&] { return clerkDesk->getLateREport(clerk, late, errors); }},
        {"viewAccountSheet", [&] { return clerkDesk->viewAccountSheet(clerk, sheet, errors); }},
        {"getStatusQueryResults",
         [&] { return clerkDesk->getStatusQueryResults(clerk, status, errors); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.operation);
        errors.Clear();
        EXPECT_FALSE(c.ask());
        EXPECT_TRUE(errorsHold(errors, QStringLiteral("clerk does not have the privilege to do "
                                                      "this.")))
            << shownErrors();
    }
    // A session the server never gave is refused before any facade work.
    auto socket = loggedOn();
    qevClsInternetMsg unknown = message(86, 9999);
    unknown.args.Add(QXVclsLateReport().ToString());
    unknown.setEmployeeID(admin);
    const auto reply = exchange(*socket, unknown);
    ASSERT_NE(reply, nullptr);
    ASSERT_GE(reply->args.Count(), 1);
    EXPECT_EQ(reply->args.item(1).arg(), QStringLiteral("False"));
    EXPECT_TRUE(
        errorsHold(reply->errmsgs, QStringLiteral("The session of this request is not known to the "
                                                  "server. Please try again.")));
}

TEST_F(ServerDispatch, TheAdministratorPasswordIsStoredOnlyAsItsHash)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    const auto clerkDesk = makeClient(kPassword, clerk, QStringLiteral("pw-clerk"));
    const auto stored = [this] {
        return value(QStringLiteral("SELECT adminpwd FROM tblInitialValues")).toString();
    };
    const QString before = stored();
    const struct {
        qint32 user;
        const char* current;
        bool accepted;
    } cases[] = {
        {clerk, "Admin#2024", false}, // no Administration privilege
        {admin, "Wrong#2024", false}, // not the current password
        {admin, "Admin#2024", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        errors.Clear();
        auto& desk = c.user == clerk ? *clerkDesk : *networked;
        EXPECT_EQ(desk.call(QStringLiteral("updateAdminPwd"),
                            {QStringLiteral("Fresh#2026"), QString::fromLatin1(c.current)}, c.user,
                            errors, nullptr),
                  c.accepted)
            << shownErrors();
        EXPECT_EQ(stored() == before, !c.accepted);
    }
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("Fresh#2026"), stored()));
    EXPECT_FALSE(stored().contains(QStringLiteral("Fresh#2026")));
}

TEST_F(ServerDispatch, RecordsAreStoredForTheActingEmployeeUnderTheFacadesRights)
{
    const qint32 stock = qint32(addCar(QStringLiteral("1HGCM82633A004352")));
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivMakePayment")});
    const auto clerkDesk = makeClient(kPassword, clerk, QStringLiteral("pw-clerk"));
    qevClsComment comment;
    comment.setcomment(QStringLiteral("Called about the title."));
    qevClsEmployee employee;
    employee.setDisplay_ID(QStringLiteral("second"));
    employee.setCurrent_Employee(true);
    employee.personalInfo = std::make_shared<qevClsPerson>();
    employee.personalInfo->setFirstName(QStringLiteral("Second"));
    employee.personalInfo->setLastName(QStringLiteral("Desk"));
    const struct {
        const char* operation;
        QStringList request;
        QString table;
        QString condition;
        QVariantList values;
    } cases[] = {
        {"addcolor",
         {qevClsColor(QStringLiteral("Teal"), -1).ToString()},
         QStringLiteral("tblCarColors"),
         QStringLiteral("Color = ?"),
         {QStringLiteral("Teal")}},
        {"addComment",
         {QString::number(stock), comment.ToString()},
         QStringLiteral("tblComments"),
         QStringLiteral("Comment = ?"),
         {comment.comment()}},
        {"addEmployee",
         {employee.ToString()},
         QStringLiteral("tblEmployee"),
         QStringLiteral("Display_ID = ?"),
         {QStringLiteral("second")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        errors.Clear();
        EXPECT_FALSE(
            clerkDesk->call(QString::fromLatin1(c.operation), c.request, clerk, errors, nullptr));
        EXPECT_TRUE(errorsHold(errors, QStringLiteral("clerk does not have the privilege to do "
                                                      "this.")))
            << shownErrors();
        EXPECT_EQ(count(c.table, c.condition, c.values), 0);
        ASSERT_TRUE(
            networked->call(QString::fromLatin1(c.operation), c.request, admin, errors, nullptr))
            << shownErrors();
        EXPECT_EQ(count(c.table, c.condition, c.values), 1);
    }
    // The comments come back as the facade reads them.
    networked->loggedInEmployee = admin;
    qevClsCommandRequest::Reply reply;
    ASSERT_TRUE(networked->call(QStringLiteral("getComments"), {QString::number(stock)}, 0, errors,
                                nullptr, &reply))
        << shownErrors();
    qevClsCommentList comments;
    comments.FromString(reply.arg(1));
    ASSERT_EQ(comments.Count(), 1);
    EXPECT_EQ(comments.item(1)->comment(), comment.comment());
}

TEST_F(ServerDispatch, SearchesReadTheirFiltersInTheOrderSent)
{
    addCar(QStringLiteral("1HGCM82633A004352"));
    addCar(QStringLiteral("2T1BURHE0JC014471"));
    networked->loggedInEmployee = admin;
    const QString none = ValueText::fromDate(EmptyDates::noDate());
    const QDate noDate = EmptyDates::noDate();
    const QString unset = QStringLiteral("-1");
    const QString no = QStringLiteral("False");
    using Direct = std::function<QString(qevClsErrorMsgs&)>;
    QStringList deals(37);
    deals[4] = QStringLiteral("0");
    for (const int flag : {16, 17, 19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34, 36, 37})
        deals[flag - 1] = no;
    deals[8] = deals[9] = deals[10] = deals[11] = none;
    deals[18] = QStringLiteral("True");
    deals[1] = QStringLiteral("4352");
    const struct {
        const char* operation;
        QStringList request;
        Direct direct;
    } cases[] = {
        {"getCarList",
         {QStringLiteral("4352"), {}, {}, {}, unset, {}, no, {}},
         [&](qevClsErrorMsgs& e) {
             return client.getCarList(QStringLiteral("4352"), {}, {}, {}, -1, {}, false, {}, e)
                 ->ToString();
         }},
        {"getDealList", deals,
         [&](qevClsErrorMsgs& e) {
             return client
                 .getDealList(e, {}, QStringLiteral("4352"), {}, {}, 0, {}, {}, {}, noDate, noDate,
                              noDate, noDate, {}, {}, {}, false, false, {}, true, {}, {}, false,
                              false, false, false, false, false, false, false, false, false, {}, {},
                              false, {}, false, false, nullptr)
                 ->ToString(false, false);
         }},
        {"getJEList",
         {unset, unset, unset, none, none, unset, unset, unset},
         [&](qevClsErrorMsgs& e) {
             return client.getJEList(e, -1, -1, -1, noDate, noDate, -1, -1, -1)->ToString();
         }},
        {"gettransactionList",
         {unset, unset, unset, {}, {}, none, none, unset, unset, unset, unset, unset, no},
         [&](qevClsErrorMsgs& e) {
             return client
                 .gettransactionList(e, -1, -1, -1, {}, {}, noDate, noDate, -1, -1, -1, -1, false)
                 ->ToString();
         }},
        {"getRecieptList",
         {unset, unset, none, none, unset, unset, {}, unset, {}, {}, no},
         [&](qevClsErrorMsgs& e) {
             return client.getRecieptList(e, -1, -1, noDate, noDate, -1, -1, {}, -1, {}, {}, false)
                 ->ToString();
         }},
        {"getAccountDetails",
         {QStringLiteral("102"),
          no,
          unset,
          unset,
          unset,
          none,
          unset,
          none,
          unset,
          {},
          {},
          unset,
          unset},
         [&](qevClsErrorMsgs& e) {
             return client
                 .getAccountDetails(e, 102, noDate, noDate, -1, -1, -1, false, -1, -1, {}, {}, -1,
                                    -1, nullptr)
                 ->ToString();
         }},
        {"getFeeList",
         {unset, {}, unset, none, unset, none},
         [&](qevClsErrorMsgs& e) {
             return client.getFeeList(e, {}, -1, -1, -1, noDate, noDate)->ToString();
         }},
        {"getInvestmentList",
         {unset, unset, unset, unset, none, unset, none},
         [&](qevClsErrorMsgs& e) {
             return client.getInvestmentList(e, -1, -1, -1, -1, -1, noDate, noDate)->ToString();
         }},
        {"getBankDepositList",
         {unset, unset, unset, unset, none, none, unset, unset, unset},
         [&](qevClsErrorMsgs& e) {
             return client
                 .getBankDepositList(e, -1, -1, -1, -1, noDate, noDate, -1, -1, -1, nullptr)
                 ->ToString();
         }},
        {"getLaborList",
         {{}, none, none, unset, unset, unset},
         [&](qevClsErrorMsgs& e) {
             return client.getLaborList(e, {}, noDate, noDate, -1, -1, -1)->ToString();
         }},
    };
    for (const auto& c : cases)
        expectAsTheFacade(c.operation, c.request, c.direct);
    // The VIN filter reached its place: one car of the two.
    qevClsErrorMsgs e;
    qevClsCarList cars;
    cars.FromString(cases[0].direct(e));
    EXPECT_EQ(cars.Count(), 1);
}

TEST_F(ServerDispatch, OnlyTheListedCommandsAnswerNotAvailable)
{
    auto socket = loggedOn();
    for (const auto& row : qevClsRequestTable::rows()) {
        if (row.command < 0)
            continue;
        SCOPED_TRACE(row.operation.toStdString());
        qevClsInternetMsg request = message(row.command, session(*socket));
        request.setEmployeeID(admin);
        const auto reply = exchange(*socket, request);
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->Command(), row.command);
        EXPECT_EQ(errorsHold(reply->errmsgs, qevClsVoreClient::notAvailableMessage(row.operation)),
                  kDispatchUnavailable.contains(row.operation));
    }
    for (const QString& operation : kDispatchUnavailable)
        EXPECT_NE(qevClsRequestTable::byOperation(operation), nullptr) << operation.toStdString();
}
