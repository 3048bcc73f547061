#include "MiscLedgerFixture.h"
#include "deal/qevClsMiscTable.h"

#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

// Rough figures for a long account: a charge posted into a ledger of 300
// rows, and a payment of 30 rows taken back (a search the old way of trying
// every combination could not finish).
TEST_F(MiscLedgerTest, ALongLedgerStaysQuick)
{
    for (int i = 0; i < 300; ++i)
        addRowsInBulk(i);
    qevClsMiscTable table;
    table.setStocknum(kStock);
    MiscInvoice invoice;
    invoice.tDate = day(3, 2);
    invoice.dueDate = QDate(2025, 6, 1);
    invoice.lines.append({25, -1, -1, -1, 23, u"Fee"_s});
    qevClsErrorMsgs errors;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(table.postChargeToMisc(invoice, errors)) << errors.Display().toStdString();
    const qint64 post = timer.restart();

    double contract = 0;
    double code0 = 0;
    MiscPaymentSeam payments;
    QList<MiscPaymentItem> paid;
    ASSERT_TRUE(table.makePayment(30 * 10.0, day(5, 1), contract, code0, payments, paid,
                                  MiscInvoice(), 1, errors));
    const qint64 pay = timer.restart();
    ASSERT_EQ(paid.size(), 30);
    ASSERT_TRUE(table.removepayment(30 * 10.0, day(5, 1), errors))
        << errors.Display().toStdString();
    const qint64 remove = timer.elapsed();
    std::printf("301-row ledger: post %lld ms, 30-row payment %lld ms, its removal %lld ms\n",
                static_cast<long long>(post), static_cast<long long>(pay),
                static_cast<long long>(remove));
    EXPECT_LT(post + pay + remove, 60000);
}
