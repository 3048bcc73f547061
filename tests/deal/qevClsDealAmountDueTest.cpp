#include "DealFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/DealPostingRoles.h"
#include "deal/MiscPaymentSeam.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"

namespace qevClsDealAmountDueTestItems {

MiscPaymentItem dueItem(qint32 type, double amount, const QDate& due, const QString& description)
{
    MiscPaymentItem item;
    item.paymentType = type;
    item.amount = amount;
    item.dateDue = due;
    item.description = description;
    return item;
}

} // namespace qevClsDealAmountDueTestItems

class qevClsDealAmountDueTest : public DealTest {
protected:
    // A note sold on the stock number whose note charges 5 % late fees from
    // the first day.
    std::unique_ptr<qevClsDeal> lateNoteDeal(qint32 stock)
    {
        auto deal = saleOf(stock, 3);
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        qevClsAccountTable& note = deal->acctTable();
        note.setChargeLateFees(true);
        note.setLateRate(0.05);
        note.setMinLateDays(0);
        note.setMinLateAmount(0);
        return deal;
    }
};

TEST_F(qevClsDealAmountDueTest, AtMostOneInstallmentStaysDueAndTheRestIsBehind)
{
    struct Case {
        double due, behind, installment, dueAfter, behindAfter;
    };
    const QList<Case> cases{{450, 0, 200, 50, -400},
                            {200, 0, 200, 200, 0},
                            {200.01, -10, 200, 0.01, -210},
                            {0, 0, 200, 0, 0}};
    for (const Case& c : cases) {
        double due = c.due;
        double behind = c.behind;
        qevClsDeal::foldInstallments(due, behind, c.installment);
        EXPECT_NEAR(due, c.dueAfter, 0.001) << c.due;
        EXPECT_NEAR(behind, c.behindAfter, 0.001) << c.due;
    }
}

TEST_F(qevClsDealAmountDueTest, FoldingInstallmentsLeavesNoFloatingRemainder)
{
    // Four installments of 312.47 due with three paid ahead: subtracting
    // the installment three times leaves a hair below zero unless each step
    // stays in cents, and a hair below zero reads as "behind".
    double due = 1249.88;
    double ahead = 937.41;
    qevClsDeal::foldInstallments(due, ahead, 312.47);
    EXPECT_NEAR(due, 312.47, 0.001);
    EXPECT_EQ(ahead, 0.0);
    EXPECT_FALSE(ahead < 0);
}

TEST_F(qevClsDealAmountDueTest, APaymentIsSpentOnTheDueListInOrder)
{
    using qevClsDealAmountDueTestItems::dueItem;
    const QDate day(2024, 6, 3);
    const QList<MiscPaymentItem> lateFirst{dueItem(2, 15, day, QStringLiteral("21")),
                                           dueItem(1, 200, day, QString()),
                                           dueItem(2, 30, day, QStringLiteral("23"))};
    EXPECT_NEAR(qevClsDeal::miscShareOf(100, lateFirst), 15.00, 0.001);
    const QList<MiscPaymentItem> chargeFirst{dueItem(2, 30, day, QStringLiteral("23")),
                                             dueItem(1, 200, day, QString())};
    EXPECT_NEAR(qevClsDeal::miscShareOf(10, chargeFirst), 10.00, 0.001);
}

TEST_F(qevClsDealAmountDueTest, TheDueListPutsFeesFirstAndChargesBeforeInstallments)
{
    using qevClsDealAmountDueTestItems::dueItem;
    const QDate day(2024, 6, 3);
    QList<MiscPaymentItem> items{dueItem(1, 200, day.addDays(5), QString()),
                                 dueItem(2, 30, day.addDays(5), QStringLiteral("23")),
                                 dueItem(2, 40, day.addDays(-3), QStringLiteral("23")),
                                 dueItem(2, 50, day.addDays(9), QStringLiteral("24")),
                                 dueItem(2, 15, day.addDays(9), QStringLiteral("21"))};
    qevClsDeal::sortDueList(items, day);
    QList<double> amounts;
    for (const MiscPaymentItem& item : items)
        amounts.append(item.amount);
    EXPECT_EQ(amounts, (QList<double>{15, 50, 40, 30, 200}));
}

TEST_F(qevClsDealAmountDueTest, ALateFeeThatCannotBeBookedIsNotCharged)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A204352"));
    auto deal = lateNoteDeal(stock);
    qevClsErrorMsgs errors;
    unbindRole(9);
    const QStringList before = snapshot();
    QDate late = QDate::currentDate().addMonths(4);
    qint32 miscId = -7;
    const double fee = deal->calcLateFee(errors, late, true, miscId, true);
    EXPECT_EQ(fee, 0);
    EXPECT_EQ(miscId, -7);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(errors.Display().contains(QStringLiteral("The late fee was not charged.")))
        << errors.Display().toStdString();
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

TEST_F(qevClsDealAmountDueTest, AFreshNoteSaleIsNotPaidOffAndAnEmptyDateBecomesToday)
{
    const qint32 stock = stockCar(QStringLiteral("2HGCM82633A204352"));
    auto deal = saleOf(stock, 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    QDate day = EmptyDates::noDate();
    EXPECT_FALSE(deal->AccountPaidOff(day));
    EXPECT_EQ(day, QDate::currentDate());
}

TEST_F(qevClsDealAmountDueTest, AnAccountOwingLessThanHalfACentIsPaidOff)
{
    // What is owed counts to the cent: 0.004 is nothing, 0.01 is owed.
    const struct {
        const char* vin;
        double owed;
        bool paidOff;
    } cases[] = {{"4HGCM82633A204352", 0.004, true}, {"5HGCM82633A204352", 0.01, false}};
    const auto receivable = DealPostingRoles::accountOf(17);
    ASSERT_TRUE(receivable);
    for (const auto& c : cases) {
        const qint32 stock = stockCar(QString::fromLatin1(c.vin));
        qevClsErrorMsgs errors;
        qevClsInvoice fee;
        ASSERT_TRUE(fee.addMiscFee(c.owed, QStringLiteral("Fee"), errors))
            << errors.Display().toStdString();
        fee.accountTo()->id = receivable->id;
        fee.tDate = QDate::currentDate();
        fee.dueDate = QDate::currentDate();
        ASSERT_TRUE(fee.addToDB(stock, errors)) << errors.Display().toStdString();
        QDate day = QDate::currentDate();
        EXPECT_EQ(stored(stock)->AccountPaidOff(day), c.paidOff) << c.owed;
    }
}

TEST_F(qevClsDealAmountDueTest, ALateFeeChargedIsBookedInTheMiscLedger)
{
    const qint32 stock = stockCar(QStringLiteral("3HGCM82633A204352"));
    auto deal = lateNoteDeal(stock);
    qevClsErrorMsgs errors;
    QDate late = QDate::currentDate().addMonths(4);
    qint32 miscId = -7;
    const double fee = deal->calcLateFee(errors, late, true, miscId, true);
    EXPECT_GT(fee, 0) << errors.Display().toStdString();
    EXPECT_NE(miscId, -7);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(l.amount) FROM tblMiscInvoiceLines l JOIN "
                                     "tblMiscInvoices i ON i.id = l.invoiceID WHERE i.stockNum = ? "
                                     "AND l.fromAccount = ?"),
                      {stock, 109})
                    .toDouble(),
                fee, 0.001);
    EXPECT_NEAR(journalSum(), 0, 0.005);
}

// The installments not yet due take their turn by date too: a payment ahead
// reaches a charge due later only after the installments due before it.
TEST_F(qevClsDealAmountDueTest, APaymentAheadPaysTheInstallmentsDueBeforeALaterCharge)
{
    const qint32 stock = stockCar(QStringLiteral("4HGCM82633A204352"));
    auto deal = saleOf(stock, 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
    qevClsInvoice charge;
    ASSERT_TRUE(charge.addMiscFee(30, QStringLiteral("Key"), errors))
        << errors.Display().toStdString();
    charge.dueDate = QDate::currentDate().addDays(100);
    ASSERT_TRUE(deal->addMiscCharge(charge, errors, true)) << errors.Display().toStdString();
    // Installments of 300 fall due in one, two and three months; the
    // charge after them. 700 covers two installments and part of the third.
    EXPECT_NEAR(deal->getMiscPaymentDue(700, QDate::currentDate()), 0, 0.001);
    // Once the charge is due, it comes before the installments not yet due.
    EXPECT_NEAR(deal->getMiscPaymentDue(700, QDate::currentDate().addDays(100)), 30, 0.001);
}
