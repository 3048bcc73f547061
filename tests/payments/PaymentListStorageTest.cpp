#include "PaymentFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "common/RaisedError.h"
#include "deal/qevClsDeal.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentAcctEntryList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbException.h"

class PaymentListStorageTest : public PaymentTest {
protected:
    // A one-line cash payment of the amount on a stored invoice owed into
    // the receivable account.
    static qevClsPayment cashOn(double amount, qint32 invoice, qint32 receivable)
    {
        qevClsPayment payment;
        payment.wayPaid->setId(qevClsWayPaid::cash);
        payment.totalPayment = amount;
        auto owed = std::make_shared<qevClsInvoice>();
        owed->id = invoice;
        owed->accountTo()->id = receivable;
        payment.list->Add(-1, amount, owed, false);
        return payment;
    }
};

// The payment the list adds holds the very record objects of the payment
// given, its deal too, made on first use if the caller had not made it.
TEST_F(PaymentListStorageTest, AnAddedPaymentSharesTheGivenPaymentsRecords)
{
    qevClsPayment payment = cashOn(25, 7, 117);
    qevClsPaymentList payments;
    const auto added = payments.addPayment(payment, true);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->deal.ptr(), payment.deal.ptr());
    EXPECT_EQ(added->wayPaid.ptr(), payment.wayPaid.ptr());
    EXPECT_EQ(added->list.ptr(), payment.list.ptr());
}

// Writing the payments gives each its row's id and leaves the rest of it as
// it was: a payment no deposit has taken still reads as new (-1) until it is
// read back, while its row holds 0.
TEST_F(PaymentListStorageTest, WritingThePaymentsLeavesTheirDepositIdsAlone)
{
    qevClsPaymentGroup group;
    group.id = 500;
    group.toAccount->id = 114;
    qevClsPaymentList payments;
    payments.addPayment(cashOn(25, 7, 117), true);
    ASSERT_TRUE(payments.addToDB(group));
    const auto written = payments.item(1);
    EXPECT_NE(written->id, -1);
    EXPECT_EQ(written->depositId, -1);
    EXPECT_TRUE(payments.deposited());
    EXPECT_EQ(value(QStringLiteral("SELECT depositid FROM tblPayment WHERE id = ?"), {written->id})
                  .toInt(),
              0);
}

// A payment without lines has no receivable to be written from: the write
// stops there with "Subscript out of range", and the payments before it
// stay written.
TEST_F(PaymentListStorageTest, APaymentWithoutLinesStopsTheWrite)
{
    qevClsPaymentGroup group;
    group.id = 501;
    group.toAccount->id = 114;
    qevClsPaymentList payments;
    payments.addPayment(cashOn(25, 7, 117), true);
    qevClsPayment empty;
    empty.wayPaid->setId(qevClsWayPaid::check);
    empty.totalPayment = 10;
    payments.addPayment(empty, true);
    qint32 raised = 0;
    try {
        payments.addToDB(group);
    } catch (const RaisedError& failure) {
        raised = failure.number();
    }
    EXPECT_EQ(raised, RaisedError::SubscriptOutOfRange);
    EXPECT_EQ(count(QStringLiteral("tblPayment"), QStringLiteral("paymentGroupID = 501")), 1);
    EXPECT_EQ(count(QStringLiteral("tblPayment"), QStringLiteral("fromAccount = -1")), 0);
}

// A stored entry whose amount or date is empty is a fault of the table: the
// load stops with "Invalid use of Null" (the rows come in the engine's own
// order, so the good entry may or may not have been read before it).
TEST_F(PaymentListStorageTest, AnEntryWithoutItsAmountOrDateStopsTheLoad)
{
    execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (61, 'Ana', "
                           "'Ruiz')"));
    execute(QStringLiteral("INSERT INTO tblReceipt (Stock_Number, Amount_Paid, Receipt_Number) "
                           "VALUES (1, 50, 910)"));
    for (const char* column : {"amount", "date"}) {
        SCOPED_TRACE(column);
        execute(QStringLiteral("DELETE FROM tblPaymentAccounting"));
        execute(QStringLiteral("INSERT INTO tblPaymentAccounting (ID, payer, toaccountid, "
                               "fromaccountid, date, amount, recnum) VALUES (1, 61, 114, 117, ?, "
                               "50, 910)"),
                {QDate(2024, 2, 3)});
        execute(QStringLiteral("INSERT INTO tblPaymentAccounting (ID, payer, toaccountid, "
                               "fromaccountid, date, amount, recnum) VALUES (2, 61, 114, 117, ?, "
                               "70, 910)"),
                {QDate(2024, 2, 4)});
        execute(QStringLiteral("UPDATE tblPaymentAccounting SET %1 = NULL WHERE ID = 2")
                    .arg(QLatin1String(column)));
        qevClsPaymentAcctEntryList entries;
        qint32 raised = 0;
        try {
            entries.fillList();
        } catch (const DbException& failure) {
            raised = failure.number();
        }
        EXPECT_EQ(raised, 94);
        EXPECT_LT(entries.Count(), 2);
    }
}
