#include "DealFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"

class qevClsDealAccountingPaymentsTest : public DealTest {
protected:
    // A note deal sold today on a new car, loaded back whole.
    std::unique_ptr<qevClsDeal> soldNote(const QString& vin)
    {
        const qint32 stock = stockCar(vin);
        auto sale = saleOf(stock, 3);
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
        auto deal = std::make_unique<qevClsDeal>();
        deal->fromStock(stock, errors, true);
        return deal;
    }
    // Takes the note part in the way paid on the deal.
    bool pay(qevClsDeal& deal, double& note, qint32 way, qevClsPaymentList& payments,
             qevClsErrorMsgs& errors, double& otherDeferred) const
    {
        qevClsPaymentGroup group;
        group.paymentDate = QDate::currentDate();
        qevClsAccountPaymentList paid;
        auto wayPaid = std::make_shared<qevClsWayPaid>();
        wayPaid->setId(way);
        return deal.makePayment(0, note, group.paymentDate, otherDeferred, payments, paid, wayPaid,
                                group, errors);
    }
};

TEST(qevClsDealAccountingPaymentsSplit, TheNotePartIsCappedOnceAndTheExcessMovesOn)
{
    struct Case {
        const char* name;
        double note, interest, tax, openPrincipal, openTax, openInterest;
        double principalOut, interestOut, taxOut;
    };
    const QList<Case> cases{
        {"no cap", 300, 40, 20, 5000, 100, 100, 240, 40, 20},
        {"principal cap, excess to tax", 300, 10, 20, 200, 200, 100, 200, 10, 90},
        {"principal cap, tax takes the open tax, interest the rest", 300, 10, 20, 200, 50, 100, 200,
         50, 50},
        {"tax cap, excess to principal", 300, 10, 60, 5000, 20, 100, 270, 10, 20},
        {"tax cap, principal full, interest the rest", 300, 10, 60, 250, 20, 100, 250, 30, 20},
        {"interest cap, excess to principal", 300, 50, 0, 5000, 0, 30, 270, 30, 0},
        {"negative open tax counts as none", 100, 0, 10, 5000, -5, 0, 100, 0, 0},
        {"parts below a cent", 100, 0.004, 0.004, 5000, 100, 100, 100, 0.004, 0.004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double principal = 0;
        double interest = c.interest;
        double tax = c.tax;
        qevClsDeal::splitNotePart(c.note, c.openPrincipal, c.openTax, c.openInterest, principal,
                                  interest, tax);
        EXPECT_NEAR(principal, c.principalOut, 0.005);
        EXPECT_NEAR(interest, c.interestOut, 0.005);
        EXPECT_NEAR(tax, c.taxOut, 0.005);
    }
}

TEST(qevClsDealAccountingPaymentsSplit, TheMiscTaxLeavesTheSaleInvoiceLinesOfItsWayPaid)
{
    auto sale = std::make_shared<qevClsInvoice>();
    sale->id = 9;
    const auto paying = [&sale](qint32 way, double amount) {
        qevClsPayment payment;
        payment.wayPaid->setId(way);
        payment.list->Add(-1, amount, sale, false);
        return payment;
    };
    qevClsPaymentList list;
    list.addPayment(paying(qevClsWayPaid::check, 80), true);
    list.addPayment(paying(qevClsWayPaid::cash, 50), true);
    qevClsDeal::takeMiscTaxOff(list, qevClsWayPaid::cash, 9, 12.34);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_NEAR(list.item(1)->total(), 80, 0.005);
    EXPECT_NEAR(list.item(2)->total(), 37.66, 0.005);
    // Below a cent nothing moves; a line smaller than the tax goes, and the
    // payment with it.
    qevClsDeal::takeMiscTaxOff(list, qevClsWayPaid::cash, 9, 0.004);
    EXPECT_NEAR(list.item(2)->total(), 37.66, 0.005);
    qevClsDeal::takeMiscTaxOff(list, qevClsWayPaid::cash, 9, 40);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(1)->wayPaid->id(), qevClsWayPaid::check);
}

TEST_F(qevClsDealAccountingPaymentsTest, WithoutNotesRecievableNothingIsTaken)
{
    auto deal = soldNote(QStringLiteral("1FTFW1ET5DFD10001"));
    unbindRole(22);
    const QStringList before = snapshot();
    qevClsPaymentList payments;
    qevClsErrorMsgs errors;
    double note = 100;
    double otherDeferred = -1;
    EXPECT_FALSE(pay(*deal, note, qevClsWayPaid::cash, payments, errors, otherDeferred));
    EXPECT_EQ(errors.Display(), QStringLiteral("Notes Recievable account not setup."));
    EXPECT_EQ(payments.Count(), 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsDealAccountingPaymentsTest, ANotePaymentPaysPrincipalOnTheSaleInvoice)
{
    auto deal = soldNote(QStringLiteral("1FTFW1ET5DFD10002"));
    qevClsPaymentList payments;
    qevClsErrorMsgs errors;
    double note = 250;
    double otherDeferred = -1;
    ASSERT_TRUE(pay(*deal, note, qevClsWayPaid::check, payments, errors, otherDeferred))
        << errors.Display().toStdString();
    EXPECT_EQ(otherDeferred, 0);
    // Sold today: no interest or tax is due yet, the whole part is principal.
    EXPECT_NEAR(note, 250, 0.005);
    ASSERT_EQ(payments.Count(), 1);
    EXPECT_EQ(payments.item(1)->wayPaid->id(), qevClsWayPaid::check);
    EXPECT_EQ(payments.item(1)->list->item(1)->invoice()->id, deal->invoice().id);
    EXPECT_NEAR(payments.total(), 250, 0.005);
}
