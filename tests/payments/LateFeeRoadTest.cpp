#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "PaymentRemovalFixture.h"
#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "payments/ui/PaymentStateFrames.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <random>

using namespace Qt::Literals::StringLiterals;

// The late fee of a note at the payment desk: opening Receive Payment books
// the fee owed that day when the note charges late fees (and shows it among
// the misc charges due), a posting charges it only when the note does, and
// what the window shows as due is what the posting takes.

namespace {

class LateFeeRoadTest : public PaymentRemovalTest {
protected:
    struct Late {
        bool charge = false;
        double rate = 0;
        double minAmount = 0;
        qint32 minDays = 0;
    };

    void setLate(qint32 stock, const Late& late) const
    {
        execute(u"UPDATE tblNote SET Min_Due_Late_Amt = ?, Late_Day_Count = ?, Late_rate = ?, "
                u"Charge_Late_fees = ? WHERE Stock_Number = ?"_s,
                {late.minAmount, late.minDays, late.rate, late.charge, stock});
    }

    // The late fees booked on the stock number: how many, and their sum.
    std::pair<qint64, double> lateFees(qint32 stock) const
    {
        const QString from =
            u" FROM tblMiscInvoiceLines l JOIN tblMiscInvoices i ON i.id = l.invoiceID JOIN "
            u"tblAccounts a ON a.id = l.fromAccount WHERE a.bucketid = 9 AND i.stockNum = ?"_s;
        return {value(u"SELECT COUNT(*)"_s + from, {stock}).toLongLong(),
                value(u"SELECT COALESCE(SUM(l.amount), 0)"_s + from, {stock}).toDouble()};
    }

    // The fee owed at the date, as a posting that charges it would book it.
    static double feeOwed(qint32 stock, const QDate& date)
    {
        qevClsDeal deal;
        qevClsErrorMsgs errors;
        deal.fromStock(stock, errors, true);
        QDate day = date;
        qint32 noRow = -1;
        return deal.calcLateFee(errors, day, true, noRow, false);
    }

    // What is behind (below 0) and the misc charges due at the date.
    static std::pair<double, double> dueAt(qint32 stock, const QDate& date)
    {
        qevClsDeal deal;
        qevClsErrorMsgs errors;
        deal.fromStock(stock, errors, true);
        double behindAhead = 0;
        double dueNow = 0;
        double futureDue = 0;
        qevClsMiscRecords misc;
        qevClsMiscRecords futureMisc;
        QDate day = date;
        QDate future = EmptyDates::noDate();
        deal.getPaymentDue(day, behindAhead, dueNow, misc, future, futureDue, futureMisc);
        return {behindAhead, future == EmptyDates::noDate() ? misc.total() : 0.0};
    }

    void throughTheWindow(qint32 stock, const Late& late, const QString& context);
    void throughAPosting(qint32 stock, const Late& late, const QDate& date, const QString& context);
    void runCase(quint32 seed, int index);

    ScriptedMessageBox boxes;
    FakeDeskNavigator navigator;
};

void LateFeeRoadTest::throughTheWindow(qint32 stock, const Late& late, const QString& context)
{
    const std::string where = context.toStdString();
    const QDate today = QDate::currentDate();
    const double owed = fuvModMath::roundTo(feeOwed(stock, today), 2);
    const auto before = lateFees(stock);
    qevClsVoreClient client;
    qevFrmMakePayment window(client, navigator, 1);
    ASSERT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock)) << where;
    DeskWindowHelpers::activate(window);
    const auto opened = lateFees(stock);
    if (late.charge && owed > 0) {
        EXPECT_EQ(opened.first, before.first + 1) << where;
        EXPECT_NEAR(opened.second, before.second + owed, 0.001) << where;
    } else {
        EXPECT_EQ(opened.first, before.first) << where;
    }
    const double totalDue = window.frames()->totalDue();
    const double paid = totalDue > 0 ? totalDue : 25.0;
    DeskWindowHelpers::enter(window, u"Cash"_s, paid);
    QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(window, "cmdMakePayment"),
                      Qt::LeftButton);
    ASSERT_EQ(window.visibleFrame(), 3) << where << " paying " << paid;
    // The posting takes no fee of its own: the window showed it already.
    const auto posted = lateFees(stock);
    EXPECT_EQ(posted.first, opened.first) << where;
    if (totalDue > 0) {
        const auto [behindAhead, miscDue] = dueAt(stock, today);
        EXPECT_GT(behindAhead, -0.005) << where << " paying the total due " << totalDue;
        EXPECT_LT(miscDue, 0.005) << where << " paying the total due " << totalDue;
    }
    // Taking the payment back gives back what it paid: a fee booked when the
    // account was opened stays booked and is owed again.
    window.close();
    qevClsErrorMsgs errors;
    ASSERT_TRUE(removeLast(stock, errors)) << where << ": " << errors.Display().toStdString();
    EXPECT_EQ(lateFees(stock).first, opened.first) << where;
    if (totalDue > 0 && opened.first > before.first) {
        EXPECT_GT(dueAt(stock, today).second, owed - 0.005) << where;
    }
}

void LateFeeRoadTest::throughAPosting(qint32 stock, const Late& late, const QDate& date,
                                      const QString& context)
{
    const std::string where = context.toStdString();
    const double owed = fuvModMath::roundTo(feeOwed(stock, date), 2);
    const auto before = lateFees(stock);
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
    group->paymentDate = date;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(post(*group, stock, errors)) << where << ": " << errors.Display().toStdString();
    const auto after = lateFees(stock);
    if (late.charge && owed > 0) {
        EXPECT_NEAR(group->posted().lateFee, owed, 0.001) << where;
        EXPECT_EQ(after.first, before.first + 1) << where;
    } else {
        EXPECT_EQ(group->posted().lateFee, 0) << where;
        EXPECT_EQ(after.first, before.first) << where;
    }
}

void LateFeeRoadTest::runCase(quint32 seed, int index)
{
    std::mt19937 random(seed);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const QDate today = QDate::currentDate();
    const Terms terms = randomTerms(random, today.addDays(-400), 340, 4000, 24);
    Late late;
    late.charge = between(0, 1) == 1;
    late.rate = fuvModMath::roundTo(uniform(0.01, 0.1), 3);
    late.minAmount = between(0, 2) == 0 ? 0.0 : fuvModMath::roundTo(uniform(1, 120), 2);
    late.minDays = between(0, 15);
    const bool window = between(0, 1) == 1;
    const qint32 stock =
        sellNote(u"1FTFW1ET5DL%1"_s.arg(QString::number(index).rightJustified(6, u'0')), terms);
    setLate(stock, late);
    QString context =
        u"seed %1: "_s.arg(seed) + termsText(terms) +
        u"; late fees %1, rate %2, over %3, after %4 days; "_s.arg(late.charge ? u"on"_s : u"off"_s)
            .arg(late.rate)
            .arg(late.minAmount)
            .arg(late.minDays);
    // Sometimes a payment made earlier moved the late counter already.
    QDate notBefore = terms.firstDue;
    if (between(0, 2) == 0) {
        const QDate earlier = std::min(today, terms.firstDue.addDays(between(0, 90)));
        context += u"paid 50.00 on %1; "_s.arg(earlier.toString(Qt::ISODate));
        throughAPosting(stock, late, earlier, context);
        notBefore = earlier;
    }
    if (window) {
        context += u"through the window today"_s;
        throughTheWindow(stock, late, context);
    } else {
        const QDate date = std::min(today, notBefore.addDays(between(0, 200)));
        context += u"posted on %1"_s.arg(date.toString(Qt::ISODate));
        throughAPosting(stock, late, date, context);
    }
    if (!late.charge) {
        EXPECT_EQ(lateFees(stock).first, 0) << context.toStdString();
    }
}

} // namespace

// Random late notes, late fees on and off, taken through the window and by
// postings made without it. DXM_LATE_SEED runs that case alone.
TEST_F(LateFeeRoadTest, TheFeeShownIsTheFeeTakenAndANoteWithoutLateFeesIsNeverCharged)
{
    const int cases = TestDatabase::engineUnderTest() == SqlEngine::Postgres ? 40 : 240;
    const int only = qEnvironmentVariableIntValue("DXM_LATE_SEED");
    constexpr int firstSeed = 94000;
    const int from = only > 0 ? only - firstSeed : 0;
    const int to = only > 0 ? from + 1 : cases;
    for (int c = from; c < to && !HasFailure(); ++c)
        runCase(quint32(firstSeed + c), c);
}

// A late installment is charged its fee once: a payment taken back and taken
// again finds the installments it was charged for already counted late, at
// the facade and at the Receive Payment window alike.
TEST_F(LateFeeRoadTest, APaymentTakenBackAndTakenAgainChargesItsLateFeeOnce)
{
    const QDate today = QDate::currentDate();
    Terms terms;
    terms.firstDue = today.addMonths(-2).addDays(-15); // three installments ten days late
    terms.sold = terms.firstDue.addDays(-30);
    terms.price = 6500;
    terms.financed = 6000;
    terms.count = 24;
    terms.apr = 0.12;
    terms.payment = 282.44;
    terms.paymentPT = 282.44;
    const Late late{true, 0.05, 0, 10};
    const auto counter = [this](qint32 stock) {
        return value(u"SELECT Late_Payment FROM tblLate WHERE Stock_Number = ?"_s, {stock}).toInt();
    };

    qevClsVoreClient client;
    const auto byTheFacade = [&](qint32 stock) {
        qevClsErrorMsgs errors;
        const auto payOnce = [&] {
            auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 282.44}});
            group->deal->setStocknum(stock);
            group->casher->setId(1);
            qevClsVoreClient::DeskPosition position;
            qevClsMiscRecords after;
            EXPECT_TRUE(client.makePayment(1, *group, position, after, qevClsMiscRecords(), 282.44,
                                           errors))
                << errors.Display().toStdString();
        };
        payOnce();
        EXPECT_EQ(counter(stock), 3);
        qevClsPaymentGroup last;
        ASSERT_TRUE(client.loadLastPayment(stock, last, errors)) << errors.Display().toStdString();
        qevClsVoreClient::DeskPosition position;
        qevClsMiscRecords misc;
        bool locked = true;
        ASSERT_TRUE(
            client.removepayment(1, last.id, stock, position, misc, locked, false, true, errors))
            << errors.Display().toStdString();
        EXPECT_EQ(counter(stock), 3);
        payOnce();
    };
    // Pays one installment in cash at the window; with takeBack, Remove Last
    // Payment takes it back before the window is closed.
    const auto atTheWindowOnce = [&](qint32 stock, bool takeBack) {
        qevFrmMakePayment window(client, navigator, 1);
        ASSERT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock));
        DeskWindowHelpers::activate(window);
        DeskWindowHelpers::enter(window, u"Cash"_s, 282.44);
        QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(window, "cmdMakePayment"),
                          Qt::LeftButton);
        ASSERT_EQ(window.visibleFrame(), 3);
        EXPECT_EQ(counter(stock), 3);
        if (takeBack) {
            QTest::mouseClick(DeskWindowHelpers::child<QPushButton>(window, "cmdRemoveLastPayment"),
                              Qt::LeftButton);
            ASSERT_EQ(count(u"tblPaymentGroup"_s,
                            u"stocknum = ? AND payType = 3 AND (removed IS NULL OR removed = ?)"_s,
                            {stock, false}),
                      0);
            EXPECT_EQ(counter(stock), 3);
        }
        window.reject();
    };
    const auto atTheWindow = [&](qint32 stock) {
        atTheWindowOnce(stock, true);
        atTheWindowOnce(stock, false);
    };
    const struct {
        const char* road;
        std::function<void(qint32)> takeBackAndPayAgain;
    } roads[] = {{"the facade", byTheFacade}, {"the Receive Payment window", atTheWindow}};
    int vin = 0;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        const qint32 stock = sellNote(u"1FTFW1ET5DL9%1"_s.arg(++vin, 5, 10, QLatin1Char('0')), terms);
        setLate(stock, late);
        r.takeBackAndPayAgain(stock);
        // 5 % of the three installments late, 3 x 282.44: charged once.
        const auto [fees, charged] = lateFees(stock);
        EXPECT_EQ(fees, 1);
        EXPECT_NEAR(charged, 42.37, 0.005);
        EXPECT_EQ(counter(stock), 3);
        EXPECT_EQ(count(u"tblPaymentGroup"_s,
                        u"stocknum = ? AND payType = 3 AND (removed IS NULL OR removed = ?)"_s,
                        {stock, false}),
                  1);
    }
}
