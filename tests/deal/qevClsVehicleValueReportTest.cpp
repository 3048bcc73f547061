#include "deal/qevClsVehicleValueReport.h"

#include "DealFixture.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealDetailList.h"
#include "deal/qevClsDealDetailType.h"
#include "deal/qevClsDetailedDealList.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsVehicleValueMemberList.h"
#include "support/FakeGridSink.h"
#include "support/ProgressSteps.h"

namespace {

// A member whose stays hold lines on the given dates (amount 10 each).
std::shared_ptr<qevClsDetailedDealList> valueReportStays(const QList<QList<QDate>>& stays,
                                                         qint32 firstStock)
{
    auto type = std::make_shared<qevClsDealDetailType>();
    type->id = 4;
    auto list = std::make_shared<qevClsDetailedDealList>();
    qint32 stock = firstStock;
    for (const QList<QDate>& dates : stays) {
        auto lines = std::make_shared<qevClsDealDetailList>();
        for (const QDate& date : dates)
            lines->Add(QDateTime(date, QTime(0, 0)), 10, QStringLiteral("line"), type);
        auto deal = std::make_shared<qevClsDeal>();
        deal->setStocknum(stock++);
        list->Add(lines, deal);
    }
    return list;
}

} // namespace

TEST(qevClsVehicleValueReportTest, MembersOrderByTheirLastLineDateAndTheBalanceRunsAcrossThem)
{
    qevClsVehicleValueMemberList members;
    members.Add(valueReportStays(
        {{QDate(2004, 2, 1), QDate(2005, 3, 5)}, {QDate(2005, 1, 10), QDate(2005, 1, 20)}}, 1));
    members.Add(valueReportStays({{QDate(2004, 6, 1)}}, 7));
    members.Add(valueReportStays({{}}, 9));
    EXPECT_EQ(members.item(1).firstDetailDate(), QDateTime(QDate(2005, 1, 20), QTime(0, 0)));
    EXPECT_EQ(members.item(3).firstDetailDate(), QDateTime(QDate(2075, 1, 1), QTime(0, 0)));
    EXPECT_EQ(members.item(1).firststock(), 2);
    members.Sort();
    EXPECT_EQ(members.item(1).firststock(), 7);
    EXPECT_EQ(members.item(2).firststock(), 2);
    EXPECT_EQ(members.item(3).firststock(), 9);
    // The first line of the second member already counts the first member.
    EXPECT_NEAR(members.Balance(2, 1, 1), 20, 0.005);
    EXPECT_NEAR(members.Balance(2, 2, 2), 50, 0.005);

    qevClsVehicleValueReport report;
    report.Vin = QStringLiteral("X");
    report.list().Add(valueReportStays({{QDate(2004, 6, 1)}, {}}, 3));
    qevClsVehicleValueReport back;
    back.FromString(report.ToString());
    ASSERT_EQ(back.list().Count(), 1);
    EXPECT_EQ(back.list().item(1).detailedDeals().Count(), 2);
    EXPECT_EQ(back.list().item(1).detailedDeals().item(1).details().Count(), 1);
    EXPECT_EQ(back.Vin, QString());
}

TEST(qevClsVehicleValueReportTest, ASortShowsItsCopyItsSiftsAndItsRefillOnTheProgressBar)
{
    qevClsVehicleValueMemberList members;
    members.Add(valueReportStays({{QDate(2005, 1, 1)}}, 3));
    members.Add(valueReportStays({{QDate(2004, 1, 1)}}, 1));
    members.Add(valueReportStays({{QDate(2004, 6, 1)}}, 2));
    ProgressSteps progress;
    members.Sort(&progress);
    EXPECT_EQ(members.item(1).firststock(), 1);
    EXPECT_EQ(members.item(2).firststock(), 2);
    EXPECT_EQ(members.item(3).firststock(), 3);
    EXPECT_EQ(progress.steps,
              (QStringList{QStringLiteral("max 3"), QStringLiteral("shown"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("0"), QStringLiteral("max 9"), QStringLiteral("1"),
                           QStringLiteral("0"), QStringLiteral("max 3"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"),
                           QStringLiteral("hidden")}));
}

TEST(qevClsVehicleValueReportTest, AnAbsentPositionOrKeyIsRaisedToTheCaller)
{
    qevClsVehicleValueMemberList members;
    members.Add(valueReportStays({{QDate(2004, 6, 1)}}, 7));
    const auto raised = [](const auto& access) {
        try {
            access();
        } catch (const RaisedError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(raised([&] { members.item(0); }), RaisedError::SubscriptOutOfRange);
    EXPECT_EQ(raised([&] { members.item(2); }), RaisedError::SubscriptOutOfRange);
    EXPECT_EQ(raised([&] { members.Remove(2); }), RaisedError::SubscriptOutOfRange);
    EXPECT_EQ(raised([&] { members.item(QStringLiteral("1")); }), RaisedError::InvalidArgument);
    EXPECT_EQ(raised([&] { members.Remove(QStringLiteral("1")); }), RaisedError::InvalidArgument);
    EXPECT_EQ(members.Count(), 1);
}

TEST(qevClsVehicleValueReportTest, StaysWithoutLinesNeverWritePastTheLastGridRow)
{
    qevClsVehicleValueMemberList members;
    members.Add(valueReportStays({{}, {}, {}, {}, {}}, 1));
    FakeGridSink grid;
    members.addToGrid(grid, 12000);
    // Heading, five stays of two rows each, the member's blank row.
    EXPECT_EQ(grid.rowCount(), 12);
    EXPECT_TRUE(grid.text(9, 0).startsWith(QStringLiteral("5 ")));
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("Deal"));
    EXPECT_EQ(grid.columnWidth(0), 3000);
    EXPECT_EQ(grid.columnWidth(1), 1000);

    qevClsVehicleValueMemberList empty;
    FakeGridSink headingOnly;
    empty.addToGrid(headingOnly, 1200);
    EXPECT_EQ(headingOnly.rowCount(), 2);
}

class qevClsVehicleValueReportDbTest : public DealTest {};

TEST_F(qevClsVehicleValueReportDbTest, ARestockedStayJoinsTheNextRowWhateverItsVin)
{
    // Consecutive rows join by deal type and the restocked flag alone: the
    // VIN is not compared.
    const qint32 first = stockCar(QStringLiteral("1FTEX8888AAA88888"));
    const qint32 second = stockCar(QStringLiteral("1FTEX9999AAA99999"));
    const qint32 third = stockCar(QStringLiteral("1FTEXB777AAA77777"));
    execute(QStringLiteral("UPDATE tblDeal SET restocked = ? WHERE Stock_Number = ?"),
            {true, first});
    execute(QStringLiteral("UPDATE tblDeal SET restocked = ? WHERE Stock_Number = ?"),
            {true, third});
    auto sale = saleOf(second, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();

    qevClsVehicleValueReport report;
    report.fill();
    ASSERT_EQ(report.list().Count(), 2);
    qevClsDetailedDealList* chain = nullptr;
    qevClsDetailedDealList* open = nullptr;
    for (qint32 i = 1; i <= 2; ++i) {
        qevClsDetailedDealList& stays = report.list().item(i).detailedDeals();
        (stays.Count() == 2 ? chain : open) = &stays;
    }
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(chain->item(1).deal().stocknum(), first);
    EXPECT_EQ(chain->item(2).deal().stocknum(), second);
    // The cash sale closes the chain; the restocked last row stays open
    // until the rows run out.
    ASSERT_EQ(open->Count(), 1);
    EXPECT_EQ(open->item(1).deal().stocknum(), third);
    const qevClsDealDetailList& lines = chain->item(2).details();
    ASSERT_GE(lines.Count(), 1);
    EXPECT_EQ(lines.item(1).description(), QStringLiteral("Car Sold"));
    EXPECT_NEAR(lines.item(1).amount(), 10000, 0.005);

    qevClsVehicleValueReport one;
    one.Vin = QStringLiteral("1FTEX8888AAA88888");
    one.inINV = true;
    one.fill();
    ASSERT_EQ(one.list().Count(), 1);
    EXPECT_EQ(one.list().item(1).firststock(), first);
}

TEST_F(qevClsVehicleValueReportDbTest, ACheckForTwoCarsIsListedWithItsWholeTotalUnderEachStay)
{
    const QString vin = QStringLiteral("1FTEX1212AAA12121");
    const qint32 first = stockCar(vin);
    const qint32 second = stockCar(QStringLiteral("1FTEX3434AAA34343"));
    execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, transaction_Date, "
                           "memo) VALUES (71, 1, ?, 'Body shop')"),
            {QDate(2025, 7, 1)});
    execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, stockNum, amount) "
                           "VALUES (71, ?, 300), (71, ?, 200)"),
            {first, second});
    execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, \"for id\", \"for\", "
                           "\"date due\", \"payment date\", \"amount paid or charged\") VALUES "
                           "(?, 1, 23, 'Misc fee', ?, NULL, -40), (?, 2, 23, 'Misc fee', NULL, ?, "
                           "25), (?, 3, 25, 'Repair', NULL, ?, 15)"),
            {first, QDate(2025, 7, 2), first, QDate(2025, 7, 3), first, QDate(2025, 7, 3)});
    qevClsVehicleValueReport report;
    report.Vin = vin;
    report.fill();
    ASSERT_EQ(report.list().Count(), 1);
    const qevClsDealDetailList& lines = report.list().item(1).detailedDeals().item(1).details();
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.item(1).tType().description(), QStringLiteral("Check"));
    EXPECT_NEAR(lines.item(1).amount(), -500, 0.005);
    EXPECT_EQ(lines.item(1).description(), QStringLiteral("Body shop"));
    EXPECT_EQ(lines.item(2).tType().description(), QStringLiteral("Charge"));
    EXPECT_NEAR(lines.item(2).amount(), -40, 0.005);
    EXPECT_EQ(lines.item(3).tType().description(), QStringLiteral("Recieved Payment"));
    EXPECT_NEAR(lines.item(3).amount(), 40, 0.005);
    EXPECT_NEAR(report.list().Balance(1, 1, 3), -500, 0.005);

    qevClsVehicleValueReport other;
    other.Vin = QStringLiteral("1FTEX3434AAA34343");
    other.fill();
    ASSERT_EQ(other.list().Count(), 1);
    const qevClsDealDetailList& otherLines = other.list().item(1).detailedDeals().item(1).details();
    ASSERT_EQ(otherLines.Count(), 1);
    EXPECT_NEAR(otherLines.item(1).amount(), -500, 0.005);
    EXPECT_EQ(otherLines.item(1).description(), QStringLiteral("Body shop"));
}

TEST_F(qevClsVehicleValueReportDbTest, TheDetailedFormShowsNotePaymentsInsteadOfTheSale)
{
    const QString vin = QStringLiteral("1FTEX5656AAA56565");
    auto sale = saleOf(stockCar(vin), 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    const auto descriptions = [&vin](bool detailed) {
        qevClsVehicleValueReport report;
        report.Vin = vin;
        report.detailed = detailed;
        report.fill();
        QStringList texts;
        for (const auto& line : report.list().item(1).detailedDeals().item(1).details().NewEnum())
            texts.append(line->description());
        return texts;
    };
    EXPECT_TRUE(descriptions(false).contains(QStringLiteral("Car Sold")));
    EXPECT_FALSE(descriptions(true).contains(QStringLiteral("Car Sold")));
}

TEST_F(qevClsVehicleValueReportDbTest, ARepairBillCountsItsLabourAndTaxOnly)
{
    const QString vin = QStringLiteral("1FTEX7878AAA78787");
    const qint32 stock = stockCar(vin);
    execute(QStringLiteral("INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (61, 0.0825)"));
    // Labour 120, parts 2 x 100 taxed at 8.25 % (16.50), towing 30, outside
    // repair 50: the bill's total is 416.50, its line 120 + 16.50.
    execute(QStringLiteral("INSERT INTO tblRepairs (Transaction_Number, Stock_Number, Date, "
                           "Repair_Made, Labor_Amount, Outside_Repair_Amount, towing, "
                           "Sales_Tax_ID, Charged) VALUES (5, ?, ?, 'Brakes', 120, 50, 30, 61, ?)"),
            {stock, QDate(2025, 8, 4), true});
    execute(QStringLiteral("INSERT INTO tblRepairParts (Part_ID, Repair_ID, Part_Description, "
                           "Part_Price, Quanity) VALUES (1, 5, 'Pads', 100, 2)"));
    qevClsVehicleValueReport report;
    report.Vin = vin;
    report.fill();
    ASSERT_EQ(report.list().Count(), 1);
    const qevClsDealDetailList& lines = report.list().item(1).detailedDeals().item(1).details();
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.item(1).tType().description(), QStringLiteral("Repair"));
    EXPECT_EQ(lines.item(1).description(), QStringLiteral("Brakes"));
    EXPECT_EQ(lines.item(1).tDate().date(), QDate(2025, 8, 4));
    EXPECT_NEAR(lines.item(1).amount(), -136.50, 0.005);
}

TEST_F(qevClsVehicleValueReportDbTest, ACheckKeepsItsTimeOfDayAndFollowsThatDaysRepair)
{
    const QString vin = QStringLiteral("1FTEX6767AAA67676");
    const qint32 stock = stockCar(vin);
    const QDateTime afternoon(QDate(2025, 8, 4), QTime(14, 30));
    execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, transaction_Date, "
                           "memo) VALUES (72, 1, ?, 'Afternoon check')"),
            {afternoon});
    execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, stockNum, amount) "
                           "VALUES (72, ?, 80)"),
            {stock});
    execute(QStringLiteral("INSERT INTO tblRepairs (Transaction_Number, Stock_Number, Date, "
                           "Repair_Made, Labor_Amount, Outside_Repair_Amount, towing, "
                           "Charged) VALUES (6, ?, ?, 'Brakes', 120, 0, 0, ?)"),
            {stock, QDate(2025, 8, 4), true});
    qevClsVehicleValueReport report;
    report.Vin = vin;
    report.fill();
    ASSERT_EQ(report.list().Count(), 1);
    const qevClsDealDetailList& lines = report.list().item(1).detailedDeals().item(1).details();
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.item(1).description(), QStringLiteral("Brakes"));
    EXPECT_EQ(lines.item(2).description(), QStringLiteral("Afternoon check"));
    EXPECT_EQ(lines.item(2).tDate(), afternoon);
    EXPECT_NEAR(report.list().Balance(1, 1, 1), -120, 0.005);
    EXPECT_NEAR(report.list().Balance(1, 1, 2), -200, 0.005);
    EXPECT_EQ(report.list().item(1).firstDetailDate(), afternoon);
    EXPECT_TRUE(report.ToString().contains(QStringLiteral("8/4/2025 2:30:00 PM")))
        << report.ToString().toStdString();
}

// The fees of a note stay (title, license and inventory tax) are paid first
// from the down payment and then from the deferred down payments, date by
// date, until they are covered.
TEST_F(qevClsVehicleValueReportDbTest, ANoteStaysFeesArePaidFromTheDownPaymentThenTheDeferredOnes)
{
    struct Case {
        double titleFee, licenseFee, invTaxRate, down;
        QList<double> deferredPaid; // one payment date each, a day apart
        QList<std::pair<QString, double>> expected;
    };
    const QString fromDown = QStringLiteral("Deal fees paid from down");
    const QString fromDdp = QStringLiteral("Deal fees paid from ddp");
    const QList<Case> cases{
        // 100 + 50 + 0.015 x 10,000 = 300 of fees: 100 from the down
        // payment, then 150 and 50 from the first two deferred payments.
        {100, 50, 0.015, 100, {150, 150, 150}, {{fromDown, 100}, {fromDdp, 150}, {fromDdp, 50}}},
        {100, 50, 0.015, 300, {150}, {{fromDown, 300}}},
        {0, 0, 0, 500, {150}, {{fromDown, 0}}},
    };
    execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (?, ?)"),
            {45, 0.015});
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        const QString vin = QStringLiteral("1FTEX4545AAA4545") + QString::number(index++);
        auto sale = saleOf(stockCar(vin), 3);
        if (c.invTaxRate > 0)
            sale->setInventoryTaxID(45);
        sale->setInvTaxRate(c.invTaxRate);
        sale->setChargeInvTaxToCust(c.invTaxRate > 0);
        sale->itemized().setTitleFee(c.titleFee);
        sale->itemized().setLicenseFee(c.licenseFee);
        sale->itemized().setDownPayment(c.down);
        qevClsErrorMsgs errors;
        ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
        const qint32 stock = sale->stocknum();
        for (int i = 0; i < c.deferredPaid.size(); ++i)
            execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, \"for id\", "
                                   "\"for\", \"payment date\", \"amount paid or charged\") "
                                   "VALUES (?, ?, 3, 'Deferred down', ?, ?)"),
                    {stock, 100 + i, QDate::currentDate().addDays(1 + i), c.deferredPaid.at(i)});
        qevClsVehicleValueReport report;
        report.Vin = vin;
        report.fill();
        ASSERT_EQ(report.list().Count(), 1);
        QList<std::pair<QString, double>> fees;
        for (const auto& line : report.list().item(1).detailedDeals().item(1).details().NewEnum())
            if (line->description().startsWith(QStringLiteral("Deal fees paid")))
                fees.append({line->description(), line->amount()});
        ASSERT_EQ(fees.size(), c.expected.size());
        for (int i = 0; i < fees.size(); ++i) {
            EXPECT_EQ(fees.at(i).first, c.expected.at(i).first) << i;
            EXPECT_NEAR(fees.at(i).second, c.expected.at(i).second, 0.005) << i;
        }
    }
}
