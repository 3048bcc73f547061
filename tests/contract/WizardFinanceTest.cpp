#include "ContractFixture.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsAprTable.h"
#include "contract/fuvClsFigureLoop.h"
#include "contract/fuvClsPaymentLimits.h"
#include "contract/fuvClsTradeInKeys.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// A new car financed for 10,000.00 with nothing else on the contract: the
// add-on rate is 7.5 % and every payment helper can be worked by hand.
QSharedPointer<fuvClsContract> tenThousandFinanced(int period)
{
    const QDate today = QDate::currentDate();
    const ContractTerms terms = {"tenThousand", 10000,  0,  0, 0, today.year(),
                                 today,         period, 12, 0, 0, 0};
    return makeContract(terms);
}

double cents(double amount)
{
    return fuvModMath::roundTo(amount, 2);
}

} // namespace

TEST(PaymentLimits, AddOnEstimatesOfAMonthlyContract)
{
    const auto contract = tenThousandFinanced(fuvClsPaymentSchedule::Monthly);
    ASSERT_DOUBLE_EQ(contract->AmountFinanced()->AmountFinanced(), 10000.00);
    const auto limits = fuvClsPaymentLimits::forContract(*contract);
    EXPECT_EQ(limits.maxPayments(), 60);
    EXPECT_DOUBLE_EQ(cents(limits.paymentForCount(12)), 895.83);
    EXPECT_DOUBLE_EQ(limits.minimumPaymentLimit(), 229.17);
    EXPECT_LT(200.00, limits.minimumPaymentLimit()); // refused by the page
    const struct {
        double limit;
        int payments;
    } cases[] = {{300.00, 42},
                 {300.49, 42},
                 {229.17, 60},
                 {895.83, 12},
                 // whole dollars + 0.99 below the interest part: the longest contract
                 {61.00, 60},
                 {0.00, 60},
                 // an estimate below one payment is out of range as well
                 {20000.00, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(limits.paymentsForLimit(c.limit), c.payments) << c.limit;
}

TEST(PaymentLimits, LongestContractFollowsThePeriod)
{
    const struct {
        int period;
        int perYear;
        int most;
    } cases[] = {{fuvClsPaymentSchedule::Monthly, 12, 60},
                 {fuvClsPaymentSchedule::Semimonthly, 24, 120},
                 {fuvClsPaymentSchedule::Biweekly, 26, 130},
                 {fuvClsPaymentSchedule::Weekly, 52, 260}};
    for (const auto& c : cases) {
        const auto contract = tenThousandFinanced(c.period);
        EXPECT_EQ(contract->PaymentSchedule()->PaymentsPerYear(), c.perYear);
        EXPECT_EQ(fuvClsPaymentLimits::forContract(*contract).maxPayments(), c.most);
    }
}

TEST(FigureLoop, StopsAtTheFirstLengthWhosePaymentFitsTheLimit)
{
    const auto contract = tenThousandFinanced(fuvClsPaymentSchedule::Monthly);
    fuvClsFigureLoop loop(*contract, 60);
    loop.figureToLimit(300.00);
    ASSERT_TRUE(contract->Figured());
    const int found = contract->PaymentSchedule()->NumberOfPayments();
    EXPECT_GE(found, 42);
    EXPECT_LE(contract->ContractPayment(), 300.99);
    EXPECT_EQ(loop.passes(), found - 42 + 1);
    if (found > 42) {
        const auto shorter = contract->copy();
        shorter->setSuppressUsRuleMsgBox(true);
        shorter->PaymentSchedule()->setNumberOfPayments(found - 1);
        shorter->Figure();
        EXPECT_GT(shorter->ContractPayment(), 300.99);
    }
}

TEST(FigureLoop, AnUnreachableLimitStopsAtTheLongestContract)
{
    const auto contract = tenThousandFinanced(fuvClsPaymentSchedule::Monthly);
    fuvClsFigureLoop loop(*contract, 60);
    loop.figureToLimit(100.00);
    EXPECT_EQ(contract->PaymentSchedule()->NumberOfPayments(), 60);
    EXPECT_GT(contract->ContractPayment(), 100.99);
}

TEST(AprTable, SeventyRowsOfFourAgeBands)
{
    const fuvClsAprTable table;
    ASSERT_EQ(table.rows(), 70);
    EXPECT_EQ(table.text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(table.text(69, 0), QStringLiteral("70"));
    for (int row : {0, 35, 69})
        for (int band = 1; band < 4; ++band)
            EXPECT_LT(table.text(row, band).chopped(1).toDouble(),
                      table.text(row, band + 1).chopped(1).toDouble())
                << row << " " << band;
    const struct {
        int age;
        int column;
    } ages[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {12, 4}};
    for (const auto& a : ages)
        EXPECT_EQ(fuvClsAprTable::ageColumn(a.age), a.column) << a.age;
}

TEST(AprTable, MarksTheContractsOwnMaximum)
{
    const fuvClsAprTable table;
    const auto contract = tenThousandFinanced(fuvClsPaymentSchedule::Monthly);
    contract->vehicle()->setYear(QDate::currentDate().year() - 3);
    contract->PaymentSchedule()->setNumberOfPayments(36);
    const auto cell = table.markedCell(*contract);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(*cell, (fuvClsAprTable::Cell{35, 3}));
    EXPECT_EQ(table.text(cell->row, cell->column),
              fuvClsAprTable::aprText(contract->MaxLegalApr()));

    contract->PaymentSchedule()->setNumberOfPayments(71);
    EXPECT_FALSE(table.markedCell(*contract).has_value());
}

TEST(TradeInKeys, VinAndPlateKeys)
{
    const struct {
        char16_t key;
        std::optional<QChar> vin;
        std::optional<QChar> plate;
    } cases[] = {{u'i', QChar(u'1'), QChar(u'I')},  {u'I', QChar(u'1'), QChar(u'I')},
                 {u'o', QChar(u'0'), QChar(u'O')},  {u'O', QChar(u'0'), QChar(u'O')},
                 {u'a', QChar(u'A'), QChar(u'A')},  {u'7', QChar(u'7'), QChar(u'7')},
                 {u' ', std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(fuvClsTradeInKeys::vinKey(QChar(c.key)), c.vin);
        EXPECT_EQ(fuvClsTradeInKeys::plateKey(QChar(c.key)), c.plate);
    }
}

TEST(TradeInKeys, PlateWarningsAndTitleOrder)
{
    EXPECT_TRUE(fuvClsTradeInKeys::plateWarnings(QStringLiteral("ABC123")).isEmpty());
    EXPECT_EQ(fuvClsTradeInKeys::plateWarnings(QStringLiteral("o1i")),
              (QStringList{QStringLiteral("License plate contains a I"),
                           QStringLiteral("License plate contains a O")}));
    EXPECT_EQ(fuvClsTradeInKeys::plateWarnings(QStringLiteral("XO5")),
              QStringList{QStringLiteral("License plate contains a O")});

    QList<int> titles{1, 2, 3, 4};
    fuvClsTradeInKeys::orderTitles(titles);
    EXPECT_EQ(titles, (QList<int>{3, 4, 2, 1}));
    EXPECT_EQ(fuvClsTradeInKeys::titleText(QStringLiteral("No Title")), QStringLiteral("None"));
    EXPECT_EQ(fuvClsTradeInKeys::titleText(QStringLiteral("Clear Title")), QStringLiteral("Clear"));
}
