#include "MiscLedgerFixture.h"
#include "accounting/qevClsInvoice.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"

using namespace Qt::Literals::StringLiterals;

// A long account: a charge posted after 300 open rows, then a payment of 30
// rows taken back as a whole (more rows than the old mask-by-mask search of
// the payment's rows could count).
TEST_F(MiscLedgerTest, AThirtyRowPaymentOnALongLedgerIsTakenBack)
{
    for (int i = 0; i < 300; ++i)
        addRowsInBulk(i);
    qevClsMiscTable table;
    table.setStocknum(kStock);
    const auto invoice = newInvoice(day(3, 2), QDate(2025, 6, 1));
    addLine(*invoice, 25, kFeeAccount, 0, 23, u"Fee"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(table.postChargeToMisc(*invoice, errors)) << errors.Display().toStdString();
    ASSERT_EQ(row(300)->id, 300);
    EXPECT_MONEY(*row(300)->dueSum, 3025);

    double contract = 0;
    double code0 = 0;
    qevClsPaymentList payments;
    qevClsAccountPaymentList paid;
    auto cash = std::make_shared<qevClsWayPaid>();
    cash->setId(qevClsWayPaid::cash);
    table.makePayment(300, day(5, 1), contract, code0, payments, paid, nullptr, cash);
    ASSERT_EQ(paid.Count(), 30);
    EXPECT_MONEY(rows().last().dueSumOrZero(), 2725);
    ASSERT_TRUE(table.removepayment(300, day(5, 1), errors)) << errors.Display().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 301);
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(all[i].isOpen());
        EXPECT_MONEY(all[i].duePaymentOrZero(), 10);
        EXPECT_MONEY(all[i].dueSumOrZero(), 10.0 * (i + 1));
    }
    EXPECT_MONEY(all.last().dueSumOrZero(), 3025);
    EXPECT_MONEY(all.last().totalOrZero(), 3025);
}
